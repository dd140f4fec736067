#pragma once
// A battle scene over small tables: the parameters the battle reads, four
// monsters (10001 defence, 10002 melee, 10003 and 10004 ranged), an elite
// 10005 and a boss 10006, a battle
// scene row, the survivor buff; the view, presentation, stage and settings
// doubles wired; the scripted attack command registered; the bus keys the
// battle raises written to Events().
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleDoubles.h"
#include "ScriptedAttack.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "support/TestTables.h"
#include "support/TempDir.h"

class SceneQueryRow;

namespace tztest {

class BattleFixture : public ::testing::Test {
protected:
    static constexpr int kScene = 2001;      // a battle scene
    static constexpr int kScoreScene = 2002;  // a battle-point scene of type 8
    static constexpr float kFrame = 0.1f;

    void SetUp() override;
    void TearDown() override;

    // Extra rows a test adds before the tables load.
    virtual void AddRows(TestTables&) {}

    // The battle root with its manager, cameras and fly point; the view and
    // battle data are added by SetStageGameObject.
    TurnBattleManager& MakeManager();
    // The battle scene of MakeManager has its stand-point nodes (so the battle
    // data is set up whole: the leader character is made).
    bool m_StandPoints = false;
    TestBattleViewer* Viewer();

    // Four heroes (uids 1..4: defence, melee, ranged, ranged; 1000 HP) with
    // the given speeds; four monsters with the given speeds.
    static SBattlePrePareData::BioList Heroes(std::vector<int> speeds, int hp = 1000);
    static SBattlePrePareData::BioList Monsters(std::vector<int> speeds);
    static const SceneQueryRow* Scene(int id = kScene);

    // A stage of one battle with one wave per away line-up.
    std::shared_ptr<SBattleStagePrePareData> Stage(const SBattlePrePareData::BioList& home,
                                                  const std::vector<SBattlePrePareData::BioList>& waves,
                                                  EBattleEndType endType = eBET_Normal);
    // Starts the stage's current wave.
    void StartWave();
    // Steps frames until BATTLE_RESULT was raised or the frame limit.
    int RunUntilResult(int maxFrames = 4000);
    void Step(int frames = 1);

    // Heroes hit for `heroDamage`, monsters for `monsterDamage`.
    static void ScriptDamage(int heroDamage, int monsterDamage = 0);
    std::vector<std::string>& Events() { return m_Events; }
    bool HasEvent(const std::string& event) const;
    int Errors(std::string_view needle = {}) const;
    std::vector<int> Attackers() const;
    BattleCommandProcess& Process() { return *m_Manager->GerProcess(); }

    std::shared_ptr<TestStage> m_Stage;
    std::shared_ptr<TestSettings> m_Settings;
    engine::Ref<TurnBattleManager> m_Manager;

private:
    void Record();

    TempDir m_Dir;
    std::unique_ptr<TestTables> m_Tables;
    std::vector<std::string> m_Events;
};

}  // namespace tztest
