/*
 * Builds a small battle world on test doubles and gives tests the verbs to drive it. SetUp fills
 * and loads the tables, wires the service doubles and starts recording bus events. A test then
 * calls MakeManager for the scene tree, Stage for the battle data and StartWave to begin, in that
 * order, because StartWave reads the manager from the first and the wave from the second. From
 * there Step and RunUntilResult advance time, while HasEvent, Errors and Attackers read back what
 * was recorded.
 */
#include "BattleFixture.h"

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/IBattlePresentation.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/state/BattleAttrData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/ESpeedUpState.h"
#include "data/player/BioData.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneObject.h"
#include "presentation/staging/CutsceneNameData.h"
#include "src/data/player/CreatureRows.h"

namespace tztest {

// Rows go in first, then Load, then the services. Code that queries the tables or asks for a
// service, such as Scene() or MakeManager(), therefore has to run after this method.
void BattleFixture::SetUp() {
    engine::Paths::SetPersistentDataPath(m_Dir.Path());
    m_Tables = std::make_unique<TestTables>(std::filesystem::path(m_Dir.Path()) / "tables");
    TestTables& t = *m_Tables;
    t.Parameter(307, "100");  // action value limit (and top action speed)
    t.Parameter(308, "0.1");  // idle wait
    t.Parameter(398, "0");
    t.Parameter(399, "2");
    t.Parameter(400, "1");
    t.Parameter(435, "6");  // arena turn limit
    t.Parameter(436, "6");  // guild turn limit
    t.Parameter(466, "100");
    t.Parameter(467, "1");
    t.Parameter(469, "0");
    const EBioJobType jobs[] = {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Remote};
    const int speeds[] = {50, 45, 20, 10};
    // Jobs and speeds pair up by index, so 10001 is a defender with speed 50 and 10004 is ranged
    // with speed 10. AddCreature hands back the stored row, which can still be changed here
    // because the tables are not loaded yet.
    for (int k = 0; k < 4; ++k) AddCreature(t, 10001 + k, EBioType::eBT_Monster, 1, jobs[k]).m_AttackSpeed = speeds[k];
    AddCreature(t, 10005, EBioType::eBT_Elite, 1, eBJT_Melee).m_AttackSpeed = 30;
    AddCreature(t, 10006, EBioType::eBT_Boss, 1, eBJT_Melee).m_AttackSpeed = 30;
    AddMonsterLevel(t, 1);
    SceneQueryRow scene;
    scene.m_ID = kScene;
    scene.m_sceneType = ESceneType::eST_BattleScene;
    scene.m_HPInher = 1;
    t.Row<SceneQueryTable>(scene);
    BuffQueryRow survivor;
    survivor.m_BuffID = 56002;
    survivor.m_BuffType = eBFT_Positive;
    t.Row<BuffQueryTable>(survivor);
    // The hook for a test class's own rows. It is virtual and runs before Load, so an override's
    // rows are loaded together with the common ones.
    AddRows(t);
    t.Load();

    m_Stage = std::make_shared<TestStage>();
    m_Settings = std::make_shared<TestSettings>();
    Service<IBattlePresentation>::Wire(std::make_shared<TestPresentation>());
    // The stage and settings doubles stay in members as well, so a test can change the same object
    // that the battle gets from Service.
    Service<ITurnBattleStage>::Wire(m_Stage);
    Service<IBattleSettings>::Wire(m_Settings);
    ScriptedAttackCommand::Register();
    Record();
}

// Releases the tables while the other members, among them the temporary directory that their path
// lies under, still exist.
void BattleFixture::TearDown() { m_Tables.reset(); }

void BattleFixture::Record() {
    auto add = [this](std::string line) { m_Events.push_back(std::move(line)); };
    // A line is the key, a space and the value. Tests compare whole lines such as "BATTLE_RESULT
    // eBR_BattleWin", and RunUntilResult looks for the key at the start, so a change of wording
    // here breaks both.
    EventNote::Add(EventKeys::BATTLE_RESULT, EventNote::Message<EBattleResult>::FromCallable([add](EBattleResult r) {
                       add("BATTLE_RESULT " + engine::EnumName(r));
                   }));
    EventNote::Add(EventKeys::TIMER_ACTIVE,
                   EventNote::Message<bool>::FromCallable([add](bool on) { add(std::string("TIMER_ACTIVE ") + (on ? "true" : "false")); }));
    EventNote::Add(EventKeys::PLAY_CUTSCENE_DELAY,
                   EventNote::Message<std::shared_ptr<CutsceneNameData>>::FromCallable(
                       [add](std::shared_ptr<CutsceneNameData> c) { add("PLAY_CUTSCENE_DELAY " + c->m_name); }));
    EventNote::Add(EventKeys::TIP_BATTLE_ENTER, EventNote::Message<EBattleType>::FromCallable(
                                                    [add](EBattleType t) { add("TIP_BATTLE_ENTER " + engine::EnumName(t)); }));
    EventNote::Add(EventKeys::TIP_CONTINUE_BATTLE, EventNote::Message<>::FromCallable([add] { add("TIP_CONTINUE_BATTLE"); }));
    EventNote::Add(EventKeys::RESTART_TO_BATTLE, EventNote::Message<bool>::FromCallable([add](bool full) {
                       add(std::string("RESTART_TO_BATTLE ") + (full ? "true" : "false"));
                   }));
    // The speed state is written as its number, not its name, so a test looks for "BATTLE_SPEEDUP
    // 0".
    EventNote::Add(EventKeys::BATTLE_SPEEDUP, EventNote::Message<ESpeedUpState>::FromCallable(
                                                  [add](ESpeedUpState s) { add("BATTLE_SPEEDUP " + std::to_string(s)); }));
}

// Each call builds a new tree and points m_Manager at the new manager, which Viewer, Process and
// StartWave then use. The cameras must exist before SetStageGameObject, which refuses a scene
// without them.
TurnBattleManager& BattleFixture::MakeManager() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BattleRoot");
    engine::SceneObject::Create("FlyAttackDummy", root->transform());
    engine::Ref<engine::SceneObject> scene = engine::SceneObject::Create("BattleSceneRoot");
    engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("CommCam", scene->transform());
    engine::SceneObject::Create("Camera1", cams->transform());
    engine::SceneObject::Create("Camera2", cams->transform());
    // Read only here, so a test has to set m_StandPoints before it calls MakeManager.
    if (m_StandPoints) {
        engine::Ref<engine::SceneObject> dummy = engine::SceneObject::Create("Dummy", root->transform());
        engine::Ref<engine::SceneObject> normal = engine::SceneObject::Create("NormalFight", dummy->transform());
        // The sides' second-shot points (a view's stand-point set reads them).
        for (const char* side : {"Home", "Away"})
            engine::SceneObject::Create("Shoot2", engine::SceneObject::Create(side, normal->transform())->transform());
        engine::SceneObject::Create("BossFight", dummy->transform());
    }
    engine::Ref<engine::SceneObject> ui = engine::SceneObject::Create("BattleUI");
    m_Manager = root->AddComponent<TurnBattleManager>();
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(m_Manager->SetStageGameObject(scene.get(), ui.get()));
    // Links the stage double held at this moment. A test that swaps in another stage has to do so,
    // and wire it, before this call.
    m_Stage->manager = m_Manager;
    return *m_Manager;
}

TestBattleViewer* BattleFixture::Viewer() { return dynamic_cast<TestBattleViewer*>(m_Manager->Viewer()); }

// The uid is the position plus one and the job repeats after four. Heroes({50, 40}) gives uid 1, a
// defender with speed 50, and uid 2, a melee hero with speed 40; a fifth would be a defender
// again. Attack is 100 for all.
SBattlePrePareData::BioList BattleFixture::Heroes(std::vector<int> speeds, int hp) {
    const EBioJobType jobs[] = {eBJT_Defense, eBJT_Melee, eBJT_Remote, eBJT_Remote};
    SBattlePrePareData::BioList heroes;
    for (std::size_t k = 0; k < speeds.size(); ++k)
        heroes.push_back(std::make_shared<TestHero>(static_cast<int>(k) + 1, jobs[k % 4], hp, 100, speeds[k]));
    return heroes;
}

// The list holds creature ids such as 10001, not speeds; the speeds were set on the table rows in
// SetUp.
SBattlePrePareData::BioList BattleFixture::Monsters(std::vector<int> ids) {
    SBattlePrePareData::BioList monsters;
    for (int id : ids) monsters.push_back(std::make_shared<BioData>(id));
    return monsters;
}

const SceneQueryRow* BattleFixture::Scene(int id) { return QueryDB::Scene()->GetDataByID(id); }

std::shared_ptr<SBattleStagePrePareData> BattleFixture::Stage(const SBattlePrePareData::BioList& home,
                                                             const std::vector<SBattlePrePareData::BioList>& waves,
                                                             EBattleEndType endType) {
    auto stage = std::make_shared<SBattleStagePrePareData>();
    auto battle = std::make_shared<SBattlePrePareData>(0);
    battle->HpInher = true;
    // The waves share the same home list, and so the same hero objects. The wave objects are new,
    // so a test may edit one between Stage and StartWave.
    for (const SBattlePrePareData::BioList& away : waves) {
        auto wave = std::make_shared<SBattlePreParePassData>(Scene(), "", "", home, away);
        wave->m_BattleEndType = endType;
        if (endType == eBET_PVP) wave->m_ResultStr = std::string();
        battle->AddPass(wave);
    }
    stage->AddBattle(battle);
    stage->SetCurrentBattleByIndex(0);
    m_Stage->stage = stage;
    return stage;
}

// Dereferences the current wave unchecked, so Stage must have been called with at least one away
// line-up.
void BattleFixture::StartWave() { m_Manager->InitBattleGame(*m_Stage->CurrentBattle()->GetCurrentRound()); }

void BattleFixture::ScriptDamage(int heroDamage, int monsterDamage) {
    // The amounts are captured by value because the function outlives this call. The attacker's
    // side decides: after ScriptDamage(600) a hero hits for 600 and a monster for 0.
    ScriptedAttackCommand::Damage() = [heroDamage, monsterDamage](BattleAttrData& attacker) {
        return attacker.TeamType == eBBTT_HomeTeam ? heroDamage : monsterDamage;
    };
}

// A frame is 0.1 s of game time, so Step(590) is 59 s.
void BattleFixture::Step(int frames) { engine::App::StepFrames(frames, kFrame); }

// Returns the number of frames stepped, from 1, or -1 at the limit, which is why callers assert a
// value above 0. The whole list is searched and nothing clears it, so a result recorded earlier
// ends the run after one frame.
int BattleFixture::RunUntilResult(int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Step();
        for (const std::string& event : m_Events)
            if (event.rfind("BATTLE_RESULT", 0) == 0) return frame;
    }
    return -1;
}

bool BattleFixture::HasEvent(const std::string& event) const {
    return std::find(m_Events.begin(), m_Events.end(), event) != m_Events.end();
}

int BattleFixture::Errors(std::string_view needle) const {
    return engine::Log::CountCaptured(engine::LogType::Error, needle);
}

// One entry per recorded attack, in recorded order, so a combatant that attacked twice appears
// twice.
std::vector<int> BattleFixture::Attackers() const {
    std::vector<int> attackers;
    for (const ScriptedHit& hit : ScriptedAttackCommand::Attacks()) attackers.push_back(hit.attacker);
    return attackers;
}

}  // namespace tztest
