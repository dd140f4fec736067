// The buffs before the first turn: a replay lays its recorded entries in
// order (an entry none of whose targets is there stops the laying) and the
// enemy heroes' adjustments of a played wave.
#include <gtest/gtest.h>

#include <memory>

#include "BattleFixture.h"
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/rules/BuffCommand.h"
#include "battle/rules/BuffCommandData.h"
#include "battle/rules/BuffController.h"
#include "core/Service.h"

namespace tztest {
namespace {

constexpr int kSurvivorBuff = 56002;

class BattlePreBattleBuffTest : public BattleFixture {
protected:
    BattleAttrData* Attr(int uid) { return m_Manager->DataBase()->GetBattleBioAttr(uid); }
    int BuffCount(int uid, int buffID) {
        int count = 0;
        for (const auto& command : Attr(uid)->BuffIntegrate->GetAllBuffCommand())
            if (command->buffCommandData()->buffID == buffID) ++count;
        return count;
    }
    void AdjustedWave(int hpAdjust, int damageAdjust, int defenseAdjust) {
        MakeManager();
        SBattlePrePareData::BioList away{std::make_shared<TestHero>(11, eBJT_Melee, 500, 100, 10)};
        Stage(Heroes({50}), {away});
        SBattlePrePareTeamData& team = *m_Stage->CurrentBattle()->GetCurrentRound()->m_AwayTeam;
        team.m_HpAdjust = hpAdjust;
        team.m_DamgeAdjust = damageAdjust;
        team.m_DefenseAdjust = defenseAdjust;
        StartWave();
    }
};

TEST_F(BattlePreBattleBuffTest, AReplayLaysTheRecordedEntriesUpToOneWithoutTargets) {
    MakeManager();
    Stage(Heroes({50, 40}), {Monsters({10001})}, eBET_PVP);
    StartWave();
    Process().m_PreBattleBuffData = {PreBattleBuffData(2, kSurvivorBuff, {99, 2}, PreBattleBuffData::kBuffMode),
                                     PreBattleBuffData(2, kSurvivorBuff, {2}, 7),
                                     PreBattleBuffData(1, kSurvivorBuff, {99}, PreBattleBuffData::kBuffMode),
                                     PreBattleBuffData(1, kSurvivorBuff, {1}, PreBattleBuffData::kBuffMode)};
    m_Manager->AddPreBattleBuff(true);
    EXPECT_EQ(BuffCount(2, kSurvivorBuff), 1);  // the missing uid passed over, the unknown mode laid nothing
    EXPECT_EQ(BuffCount(1, kSurvivorBuff), 0);  // the entry after the one without targets is not laid
    EXPECT_EQ(Errors("pre-battle entry 2 has no target"), 1);
}

// The away preparation's adjustments: 150 makes attack 1.5 times; 0 (below 1)
// leaves it; an expedition keeps its enemies as they are.
TEST_F(BattlePreBattleBuffTest, EnemyHeroesTakeTheWavesAdjustments) {
    AdjustedWave(0, 150, 0);
    EXPECT_EQ(Attr(11)->GetAtk(), 150);
    AdjustedWave(0, 0, 0);
    EXPECT_EQ(Attr(11)->GetAtk(), 100);

    class ExpeditionStage : public TestStage {
    public:
        bool IsExpeditionMode() override { return true; }
    };
    m_Stage = std::make_shared<ExpeditionStage>();
    Service<ITurnBattleStage>::Wire(m_Stage);
    AdjustedWave(0, 150, 0);
    EXPECT_EQ(Attr(11)->GetAtk(), 100);
}

}  // namespace
}  // namespace tztest
