// The sample's headless three-wave battle from a fixed random state gives
// the same battle every time it is played: every attack's attacker, spell,
// exit, targets and numbers (damage or heal, critical flag, drain, extra
// hits, rebound), each wave's recorded lottery outcomes and random values in
// the order drawn, and the hit points of both sides at each wave's end, as
// written down in tests/fixtures/battle/sample_three_waves.txt from the
// battle as it was first built. A change in how the battle computes or keeps
// its state must leave all of it as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "SampleTables.h"
#include "SampleThreeWaves.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "data/player/DB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using namespace tzsample;

class SampleBattleRecord : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetCapture(true);
        LoadSampleBattleTables();
        Service<IBattleSettings>::Wire(std::make_shared<AutoBattleSettings>());
    }
    void TearDown() override {
        Service<IBattleSettings>::Wire(nullptr);
        engine::App::ResetWorld();
    }

    // The battle written down as text.
    static std::string Play() {
        std::ostringstream out;
        engine::Random::InitState(5);
        SampleStage* watched = nullptr;
        const BattleRun run = PlayThreeWaves(SampleHeroes(), SampleWaves(), DecisionFrame(), [&](SampleStage& stage) {
            watched = &stage;
            stage.onAttack = [&out](IBattleAttackCommand& attack) {
                const BattleSpell* spell = attack.Spell();
                const SpellQueryRow* row = spell != nullptr ? spell->SPellQueryData() : nullptr;
                out << "attack " << (attack.Attacker() != nullptr ? attack.Attacker()->UId : 0) << " spell "
                    << (row != nullptr ? row->m_ID : 0) << " exit " << static_cast<int>(attack.ExitAttackCommandType())
                    << " cirt " << attack.DamgeResult().HasCirt << ":";
                for (const STurnDamageData& hit : attack.DamgeResult().m_DamgeDataList) {
                    out << " [" << (hit.m_InDefer != nullptr ? hit.m_InDefer->GetId() : 0) << " " << hit.m_OutTotalDamge
                        << (hit.m_OutCirt ? "c" : "") << (hit.TargetIsSelf ? " self" : "") << " hp+" << hit.HPAbsorbValue
                        << " ep+" << hit.EPAbsorbValue << " rebound " << hit.DeferReboundDamage;
                    for (int extra : hit.MultiDamgeResultList) out << " x" << extra;
                    out << "]";
                }
                out << "\n";
            };
            stage.onWaveEnd = [&out, &watched](BattleCommandProcess& process) {
                out << "wave " << watched->waves << " turns " << process.m_TotalTurn << " draws";
                for (bool drawn : process.ProbTable()) out << (drawn ? " 1" : " 0");
                out << " values";
                for (int value : process.RandRangeTable()) out << " " << value;
                Sides(out, *watched->manager);
                out << "\n";
            };
        });
        out << "result " << static_cast<int>(run.result) << " waves " << run.waves << " attacks " << run.attacks
            << " frames " << run.frames << "\n";
        return out.str();
    }
};

TEST_F(SampleBattleRecord, ThePlayedBattleIsTheOneWrittenDownAttackByAttack) {
    const std::string played = Play();
    std::ifstream in(TZ_SOURCE_DIR "/tests/fixtures/battle/sample_three_waves.txt");
    std::stringstream written;
    written << in.rdbuf();
    if (played != written.str()) {
        std::ofstream(TZ_BINARY_DIR "/sample_three_waves.played.txt") << played;
        ADD_FAILURE() << "the battle differs from the one written down; as played: " TZ_BINARY_DIR
                         "/sample_three_waves.played.txt";
    }
    EXPECT_NE(played.find("result "), std::string::npos);
    EXPECT_EQ(Play(), played) << "a second play from the same state";
}

}  // namespace
