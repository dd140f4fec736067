// A whole sample battle through the real battle view: the sample tables, the
// sample heroes' models against the sample monsters' models, the sample
// battle root with its stand points, played frame by frame (the actors' own
// animations reporting the hits, the unique skills and the deaths) until
// "BATTLE_RESULT".
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/IBattlePresentation.h"
#include "battle/engine/IBattleSettings.h"
#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/engine/state/AttackDamgeData.h"
#include "battle/view/HUDText.h"
#include "battle/view/HUDTextControler.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattlePresentation.h"
#include "battle/view/TurnBattleViewer.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/BioData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/UIComponents.h"
#include "presentation/actors/ActorComponents.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/actors/IActor.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "world/DataResourcePreLoader.h"
#include "src/battle/engine/BattleDoubles.h"
#include "support/PackedLoader.h"
#include "SampleBattle.h"

namespace tztest {
namespace {

using namespace TzTurnBattle;

constexpr int kForestScene = 1010;  // a stage of the sample map
constexpr float kFrame = 1.0f / 30.0f;

class SampleBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Loader = std::make_unique<LoaderRun>(SamplePatch(), kFrame);
        m_Loader->LoadTables();
        DB::instance();
        engine::RegisterUIComponents();
        engine::Camera::RegisterComponents();
        RegisterActorComponents();
        RegisterBattleViewComponents();
        auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
        for (const auto& bio : SampleHeroes()) batch->Add(bio->ModelIcon, LoadingType::Hero);
        for (const auto& bio : SampleMonsters(10001)) batch->Add(bio->ModelIcon, LoadingType::Bio);
        batch->Add(HUDText::BATTLE_HUD_TEXT, LoadingType::UI);
        batch->Add(HUDText::BUFF_HUD_TEXT, LoadingType::UI);
        batch->Add("BattleSceneRoot", LoadingType::Prefab);
        ASSERT_TRUE(LoaderRun::Settle());
        engine::Random::InitState(7);
        Service<ITurnBattleStage>::Wire(m_Stage);
        auto settings = std::make_shared<TestSettings>();
        settings->autoBattle = true;  // the heroes choose their skills, unique skills included
        Service<IBattleSettings>::Wire(settings);
        Service<IBattlePresentation>::Wire(std::make_shared<TurnBattlePresentation>());
        EventNote::Add(EventKeys::BATTLE_RESULT, m_OnResult);
    }
    void TearDown() override { EventNote::Remove(EventKeys::BATTLE_RESULT, m_OnResult); }

    // The sample battle root under the battle manager, started on its first wave.
    void Start(const SBattlePrePareData::BioList& heroes, const SBattlePrePareData::BioList& monsters) {
        m_Stage->stage = std::make_shared<SBattleStagePrePareData>();
        auto battle = std::make_shared<SBattlePrePareData>(0);
        battle->AddPass(std::make_shared<SBattlePreParePassData>(QueryDB::Scene()->GetDataByID(kForestScene), "",
                                                                 "", heroes, monsters));
        m_Stage->stage->AddBattle(battle);
        m_Stage->stage->SetCurrentBattleByIndex(0);
        m_Stage->manager = MakeSampleBattleRoot().manager;
        ASSERT_TRUE(m_Stage->manager);
        m_Stage->manager->InitBattleGame(*battle->GetCurrentRound());
    }

    TurnBattleViewer* Viewer() {
        return m_Stage->manager ? dynamic_cast<TurnBattleViewer*>(m_Stage->manager->Viewer()) : nullptr;
    }

    std::unique_ptr<LoaderRun> m_Loader;
    std::shared_ptr<TestStage> m_Stage = std::make_shared<TestStage>();
    std::vector<EBattleResult> m_Results;
    EventNote::Message<EBattleResult> m_OnResult =
        EventNote::Message<EBattleResult>::FromCallable([this](EBattleResult r) { m_Results.push_back(r); });
};

TEST_F(SampleBattleTest, AWholeBattleRunsThroughTheViewToItsResult) {
    Start(SampleHeroes(), SampleMonsters(10001));
    TurnBattleViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    std::set<std::string> models;
    for (EBattleTeamType side : {eBBTT_HomeTeam, eBBTT_AwayTeam}) {
        const std::vector<TrunBattleActor*> actors = viewer->BattleActorList(side);
        ASSERT_EQ(actors.size(), 4u);
        for (TrunBattleActor* actor : actors) {
            ASSERT_NE(actor->GetActorModelData(), nullptr);
            models.insert(actor->GetActorModelData()->gameObject()->name());
        }
    }
    EXPECT_EQ(models, (std::set<std::string>{"m001", "m002", "m201", "m202"}));

    std::set<std::string> texts;
    std::set<int> pushed;  // combatants whose actor a hit pushed
    int frames = 0;
    while (m_Results.empty() && frames < 20000) {
        engine::App::Step(kFrame);
        ++frames;
        for (const auto& text : viewer->HudText()->texts)
            if (text) texts.insert(text->m_text);
        for (EBattleTeamType side : {eBBTT_HomeTeam, eBBTT_AwayTeam})
            for (TrunBattleActor* actor : viewer->BattleActorList(side))
                if (actor->RigidBody() != nullptr && !actor->RigidBody()->forces().empty())
                    pushed.insert(actor->AttrData()->UId);
    }
    if (m_Results.empty()) {  // what the battle last logged, to see where it stood
        const auto& all = engine::Log::Captured();
        for (std::size_t i = all.size() > 40 ? all.size() - 40 : 0; i < all.size(); ++i)
            std::printf("%s\n", all[i].text.c_str());
    }
    ASSERT_EQ(m_Results.size(), 1u) << frames << " frames";
    EXPECT_TRUE(m_Results[0] == eBR_BattleWin || m_Results[0] == eBR_BattleFail);
    EXPECT_FALSE(texts.empty());  // hit numbers floated over the actors
    EXPECT_FALSE(pushed.empty());  // the targets' bodies were dynamic for the hits
    // No command ran into the battle's guard time, and no actor lacked its model.
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "did not end within"), 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "TurnBattleActor Start"), 0);
}

// The attacks' presentation over the whole battle, the combatants' resources
// preloaded as a stage preloads them: the actors' animation events reach the
// attack commands (hits, projectile launches, shoot starts, screen effects
// started and ended); the spells' shoot, fly, hit and screen effects are
// shown, the camera zooms in on each caster, the caster's model may slow the
// battle time, and while a spell shoots its caster and the new effects are
// on the layer the darkened scene leaves lit, the effects' layer back to the
// default one at the end. No spell lacks its shoot animation or its screen
// effect, and no shoot start comes without an attacker.
TEST_F(SampleBattleTest, TheAttacksShowTheirShotsEffectsAndCameras) {
    std::vector<std::shared_ptr<IBioData>> combatants;
    for (const auto& bio : SampleHeroes()) combatants.push_back(bio);
    for (const auto& bio : SampleMonsters(10001)) combatants.push_back(bio);
    DataResourcePreLoader::PreLoadBioList(combatants);
    ASSERT_TRUE(LoaderRun::Settle());

    std::map<std::string, int> raised;
    auto count = [&raised](const char* what) { return [&raised, what](auto&&...) { ++raised[what]; }; };
    auto hit = EventNote::Message<std::shared_ptr<AttackDamgeData>>::FromCallable(count("hit"));
    auto fly = EventNote::Message<engine::Ref<engine::Transform>>::FromCallable(count("fly"));
    auto shoot = EventNote::Message<>::FromCallable(count("shoot start"));
    auto effectStart = EventNote::Message<engine::Ref<IActor>>::FromCallable(count("screen effect start"));
    auto effectEnd = EventNote::Message<engine::Ref<IActor>>::FromCallable(count("screen effect end"));
    auto zoom = EventNote::Message<SZoomINData>::FromCallable(count("zoom in"));
    auto on = [&](bool add) {
        auto one = [add](const EventKey& key, auto& handler) {
            if (add) EventNote::Add(key, handler);
            else EventNote::Remove(key, handler);
        };
        one(EventKeys::EVENT_BATTLE_HIT, hit);
        one(EventKeys::EVENT_BATTLE_SF, fly);
        one(EventKeys::EVENT_BATTLE_SS, shoot);
        one(EventKeys::EVENT_UI_EFFECT_START, effectStart);
        one(EventKeys::EVENT_UI_EFFECT_END, effectEnd);
        one(EventKeys::EVENT_ZOOM_IN, zoom);
    };
    on(true);
    Start(SampleHeroes(), SampleMonsters(10001));
    TurnBattleViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    const int lit = engine::Layers::NameToLayer("UnSceneBlack");
    std::set<int> seen;
    std::map<std::string, int> shown;
    int frames = 0;
    while (m_Results.empty() && frames < 20000) {
        engine::App::Step(kFrame);
        ++frames;
        if (EffectManager::IsValid()) {
            if (EffectManager::instance()->NowEffectLayer == "UnSceneBlack") ++shown["effects lit"];
            for (const auto& effect : EffectManager::instance()->effects()) {
                if (!effect || !effect->m_ActorEffectControler || !seen.insert(effect->m_EffectID).second) continue;
                const ActorEffectControler& controller = *effect->m_ActorEffectControler;
                if (effect->m_EffectID == viewer->UIEffectID()) ++shown["screen effect"];
                else if (controller.m_flyMode) ++shown["fly effect"];
                else if (controller.m_DestroyTimer == 5.0f) ++shown["shoot effect"];
                else if (controller.m_DestroyTimer == 2.0f) ++shown["hit effect"];
            }
        }
        for (EBattleTeamType side : {eBBTT_HomeTeam, eBBTT_AwayTeam}) {
            for (TrunBattleActor* actor : viewer->BattleActorList(side)) {
                if (actor->gameObject()->layer() == lit) ++shown["actor lit"];
                if (actor->GetActorModelData() && actor->GetActorModelData()->SlowMotion()) ++shown["slow motion"];
            }
        }
    }
    on(false);
    ASSERT_EQ(m_Results.size(), 1u) << frames << " frames";
    const int spells = engine::Log::CountCaptured(engine::LogType::Log, "BattleAttack Spell:");
    EXPECT_GT(spells, 0);
    for (const char* what : {"hit", "fly", "shoot start", "screen effect start", "screen effect end", "zoom in"})
        EXPECT_GE(raised[what], spells) << what;
    for (const char* what : {"screen effect", "fly effect", "shoot effect", "hit effect", "effects lit", "actor lit",
                             "slow motion"})
        EXPECT_GT(shown[what], 0) << what;
    EXPECT_EQ(EffectManager::instance()->NowEffectLayer, "Default");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "NO Shoot Action"), 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, " UI Effect Name Is Empty"), 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "SS Attacker NULL"), 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "did not end within"), 0);
}

// The battle's final cutscene, loaded by the cutscene player as a stage's
// loader does: the battle waits while it plays (the player in its battle
// state), each of its pauses resumed as the dialog would resume it, and the
// result comes only once it has ended.
TEST_F(SampleBattleTest, TheFinalCutsceneHoldsTheResultUntilItHasPlayed) {
    engine::Ref<engine::SceneObject> camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    RegisterStagingComponents();
    for (const char* name : {"battlewin", "battlefail", "battleeven"})
        m_Loader->Run(CutsceneController::Controller()->LoadCutscene(name, false, true));
    ASSERT_NE(CutsceneController::Controller()->GetCutsceneInfo("battlewin"), nullptr);
    int pauses = 0;
    bool playingAtResult = true;
    auto onDialog = EventNote::Message<bool>::FromCallable([&pauses](bool show) { pauses += show ? 1 : 0; });
    auto onResult = EventNote::Message<EBattleResult>::FromCallable(
        [&playingAtResult](EBattleResult) { playingAtResult = CutsceneController::IsPlaying(); });
    EventNote::Add(EventKeys::SHOW_DIALOG, onDialog);
    EventNote::Add(EventKeys::BATTLE_RESULT, onResult);
    Start(SampleHeroes(), SampleMonsters(10001));
    int frames = 0;
    int played = 0;
    int resumed = 0;
    bool battleState = true;
    while (m_Results.empty() && frames < 20000) {
        if (pauses > resumed) {
            ++resumed;
            EventNote::Invoke(EventKeys::RESUME_FROM_PAUSE);
        }
        engine::App::Step(kFrame);
        ++frames;
        if (!CutsceneController::IsPlaying()) continue;
        ++played;
        battleState = battleState && CutsceneController::IsBattleState();
    }
    EventNote::Remove(EventKeys::SHOW_DIALOG, onDialog);
    EventNote::Remove(EventKeys::BATTLE_RESULT, onResult);
    ASSERT_EQ(m_Results.size(), 1u) << frames << " frames";
    const bool won = m_Results[0] == eBR_BattleWin;
    EXPECT_EQ(pauses, won ? 2 : 1);                      // "battlewin" pauses twice, "battlefail" once
    EXPECT_GE(played, static_cast<int>((won ? 4.0f : 3.0f) / kFrame) - 2);  // its whole length played
    EXPECT_TRUE(battleState);
    EXPECT_FALSE(playingAtResult);
    EXPECT_FALSE(CutsceneController::IsBattleState());
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "did not end within"), 0);
}

// A final cutscene the player cannot set up plays nothing: the battle goes on
// to its result.
TEST_F(SampleBattleTest, AFinalCutsceneThatIsNotLoadedDoesNotHoldTheBattle) {
    CutsceneController::Controller();
    Start(SampleHeroes(), SampleMonsters(10001));
    int frames = 0;
    while (m_Results.empty() && frames < 20000) {
        engine::App::Step(kFrame);
        ++frames;
    }
    ASSERT_EQ(m_Results.size(), 1u) << frames << " frames";
    EXPECT_FALSE(CutsceneController::IsPlaying());
    EXPECT_FALSE(CutsceneController::IsBattleState());
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "did not end within"), 0);
}

}  // namespace
}  // namespace tztest
