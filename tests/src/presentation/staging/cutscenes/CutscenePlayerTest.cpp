// The cutscene player over the packed sample cutscenes: play by name with
// the team's heroes bound to the placeholders, what it hides and shows
// again, taps to the next pause clip, the world events raised at the end,
// requests kept until the player exists, the battle state, and the
// player's own character as an actor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/EStageState.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "data/tables/QueryDB.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSource.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/ModelHelper.h"
#include "presentation/staging/CutsceneNameData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/staging/cutscenes/ICutsceneAvatar.h"
#include "presentation/staging/cutscenes/ICutsceneScreens.h"
#include "support/StageWorld.h"
#include "../StagingFixture.h"
#include "world/EventRequirement.h"
#include "world/scene/WorldManager.h"

using TzUI::UIName;
using EUI = TzUI::UIName::EUI;

namespace cutscene_player_test {

// The screens as the player sees them: every screen is open; records the calls.
struct ScreensRecorder : ICutsceneScreens {
    // Entries read like "ui_menu hidden", in the order of the calls. Tests clear the list before a
    // step when they want that step's calls alone.
    std::vector<std::string> calls;
    int refreshes = 0;
    bool SetScreenActive(EUI ui, bool active) override {
        calls.push_back(std::string(UIName::GetUIName(ui)) + (active ? " shown" : " hidden"));
        return true;
    }
    void RefreshDialogModel() override { ++refreshes; }
};

// The field avatar, bound in the repository.
class AvatarProbe : public engine::Component, public IRepositoryAble, public ICutsceneAvatar {
public:
    std::int32_t RepositoryUID() override { return 1; }
    // Each call is kept in order, so a full cutscene outside battle leaves {false, true}, and a
    // repeated or missing call shows.
    void SetPeripheryActive(bool active) override { periphery.push_back(active); }
    void SwitchToStand() override { ++stands; }
    std::vector<bool> periphery;
    int stands = 0;
};

// The fixture supplies what the player touches: screens, audio, main camera, event system, avatar,
// world and a team of two. It does not create the player; that happens at the first call of
// Controller(), which lets a test raise requests before the player exists.
class CutscenePlayer : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        engine::Log::SetCapture(true);
        m_Loader->LoadTables();
        // The recorder takes the place of the real screens, so what the player shows and hides can
        // be read as text.
        Service<ICutsceneScreens>::Wire(m_Screens);
        MakeAudioMgr();
        m_Camera = engine::SceneObject::Create("Main Camera");
        m_Camera->SetTag("MainCamera");
        m_Camera->AddComponent<engine::Camera>();
        // A position unlike the one the cutscene data uses, so that both the move and the return
        // can be seen.
        m_Camera->transform()->SetPosition(engine::Vector3(5, 6, 7));
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        m_Avatar = engine::SceneObject::Create("Avatar")->AddComponent<AvatarProbe>();
        // The key is added to the repository before the avatar is bound to it.
        DataRepository::Add(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
        DataRepository::BindData(EDataRespositoryKey::eDRK_MainPlayerInBattleScene, m_Avatar.get());
        m_World = engine::SceneObject::Create("WorldManager")->AddComponent<WorldManager>();
        EventNote::Add(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Add(EventKeys::EVENT_TRIGGER, m_OnEvent);
        SelectTeam({1001, 1002});
    }
    // Both messages call lambdas that hold this fixture. Left registered, they would be called
    // after the fixture is gone.
    void TearDown() override {
        EventNote::Remove(EventKeys::CHANGE_STATE, m_OnState);
        EventNote::Remove(EventKeys::EVENT_TRIGGER, m_OnEvent);
    }
    static void SelectTeam(const std::vector<int>& heroes) { tztest::StageWorld::SelectTeam(heroes); }
    // Runs the load to its end, so the cutscene can be played right after. The first call also
    // creates the player, through Controller().
    void Load(const std::string& name, bool canSkip = true) {
        m_Loader->Run(CutsceneController::Controller()->LoadCutscene(name, false, canSkip));
    }
    // Playing goes through the event, so the player has to be listening already, or early requests
    // have to be kept.
    static void Play(const std::string& name, bool canSkip = true) {
        EventNote::Invoke(EventKeys::PLAY_CUTSCENE, std::make_shared<CutsceneNameData>(name, canSkip));
    }
    // The pointer is good while the cutscene lasts. Most are destroyed when they end, so tests ask
    // again rather than hold on to it.
    static engine::Cutscene* Current() { return CutsceneController::Controller()->CurrentCutscene(); }
    // A tap on empty screen, then one frame.
    static void Tap() {
        // The tap is handled in the frame stepped after it, so when it has no effect the cutscene
        // still moves on by 1/30 s.
        engine::InputSource::Tap({5, 5});
        engine::App::Step(1.0f / 30);
    }
    // Returns "-" for a group without an actor, so empty slots can be compared like names.
    static std::string ActorName(std::size_t group) {
        engine::SceneObject* actor = Current()->groups()[group]->actor();
        return actor != nullptr ? actor->name() : "-";
    }
    bool Called(const std::string& call) const {
        return std::find(m_Screens->calls.begin(), m_Screens->calls.end(), call) != m_Screens->calls.end();
    }

    std::shared_ptr<ScreensRecorder> m_Screens = std::make_shared<ScreensRecorder>();
    engine::Ref<engine::SceneObject> m_Camera;
    engine::Ref<AvatarProbe> m_Avatar;
    engine::Ref<WorldManager> m_World;
    std::vector<EStageState> m_States;
    std::vector<int> m_Events;
    // The messages are members because Remove() in TearDown has to be given the same ones that
    // were added.
    EventNote::Message<EStageState> m_OnState =
        EventNote::Message<EStageState>::FromCallable([this](EStageState s) { m_States.push_back(s); });
    EventNote::Message<std::shared_ptr<EventRequirement>> m_OnEvent =
        EventNote::Message<std::shared_ptr<EventRequirement>>::FromCallable(
            [this](std::shared_ptr<EventRequirement> er) { m_Events.push_back(er->m_eventNo); });
};

}  // namespace cutscene_player_test

using cutscene_player_test::CutscenePlayer;

TEST_F(CutscenePlayer, PlayBindsTeamHeroesHidesAvatarWorldAndScreensAndRaisesTheShowState) {
    Load("battlewin");
    ASSERT_NE(CutsceneController::Controller()->GetCutsceneInfo("battlewin"), nullptr);
    Play("battlewin");
    ASSERT_TRUE(CutsceneController::IsPlaying());
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->isPlaying());
    // Hero1 and Hero2 are the team's heroes by their rank-one icons; the
    // team has two heroes, so the slots 3 and 4 get no actor.
    EXPECT_EQ(ActorName(1), "m001");
    EXPECT_EQ(ActorName(2), "m002");
    EXPECT_EQ(ActorName(3), "-");
    EXPECT_EQ(ActorName(4), "-");
    // The heroes' models are placed directly under the cutscene's own object.
    EXPECT_EQ(Current()->groups()[1]->actor()->transform()->parent()->gameObject(), Current()->gameObject());
    EXPECT_FALSE(m_Avatar->gameObject()->activeSelf());
    EXPECT_EQ(m_Avatar->periphery, std::vector<bool>{false});
    EXPECT_FALSE(m_World->gameObject()->activeSelf());
    // The screens are checked one by one, so the order in which they are hidden is left open.
    for (const char* hidden : {"ui_map_scene hidden", "ui_menu hidden", "ui_map_tower hidden", "ui_map_event hidden",
                               "ui_map_maze hidden", "ui_dialog hidden"})
        EXPECT_TRUE(Called(hidden)) << hidden;
    EXPECT_EQ(m_States, std::vector<EStageState>{eSS_InShow});
    // The main camera stands where the cutscene data puts it.
    EXPECT_EQ(m_Camera->transform()->position(), engine::Vector3(0, 4, -10));
    EXPECT_TRUE(CutsceneController::CanSkip());
}

TEST_F(CutscenePlayer, ATapJumpsToTheNextPauseClipAndShowsTheDialog) {
    Load("battlewin");
    Play("battlewin");
    engine::App::Step(1.0f / 30);
    // Play() has already recorded its hidden screens. Clearing the list leaves only what the tap
    // causes.
    m_Screens->calls.clear();
    Tap();
    // The jump goes straight to the first pause clip at 1 s, although just one frame has been
    // played before the tap.
    EXPECT_FLOAT_EQ(Current()->time(), 1.0f);
    EXPECT_TRUE(Current()->isPaused());
    EXPECT_TRUE(Called("ui_dialog shown"));
    EXPECT_GE(m_Screens->refreshes, 1);
    // The dialog resumes the cutscene and is hidden.
    m_Screens->calls.clear();
    EventNote::Invoke(EventKeys::RESUME_FROM_PAUSE);
    EXPECT_FALSE(Current()->isPaused());
    EXPECT_TRUE(Called("ui_dialog hidden"));
    // The next tap (past the first pause) passes the world event clip on its
    // way to the second pause.
    engine::App::Step(1.0f / 30);
    Tap();
    EXPECT_FLOAT_EQ(Current()->time(), 2.5f);
    // The event clip lies between the two pauses. The jump does not lose its event but puts it in
    // the queue, to be raised when the cutscene ends.
    EXPECT_EQ(CutsceneController::Controller()->QueuedWorldEventCount(), 1u);
    // A pause clip at the current time matches again.
    Tap();
    EXPECT_FLOAT_EQ(Current()->time(), 2.5f);
    EXPECT_TRUE(CutsceneController::IsPlaying());
}

TEST_F(CutscenePlayer, TheEndRestoresCameraMixerAvatarWorldAndScreensAndRaisesTheQueuedWorldEvents) {
    AudioMgr* mgr = AudioMgr::getInstance();
    ASSERT_NE(mgr, nullptr);
    // The mixer gets a known state first, so that the return from CutScene to the earlier state
    // can be checked at the end.
    AudioMgr::StatusChange(EAudioMgrStatusName::MainScene, false, 0.0f);
    Load("battlewin");
    Play("battlewin");
    Tap();
    EventNote::Invoke(EventKeys::RESUME_FROM_PAUSE);
    // The frame moves the time past the pause clip. A clip at the current time matches again, so a
    // tap without this step would stay at the first pause.
    engine::App::Step(1.0f / 30);
    Tap();  // to the second pause, the world event queued
    EventNote::Invoke(EventKeys::RESUME_FROM_PAUSE);
    engine::App::Step(1.0f / 30);
    EXPECT_EQ(mgr->Status(), EAudioMgrStatusName::CutScene);
    // The event clip has been passed, but its event is held back while the cutscene plays.
    EXPECT_TRUE(m_Events.empty());
    m_Screens->calls.clear();
    Tap();  // no pause clip ahead: the cutscene stops
    EXPECT_FALSE(CutsceneController::IsPlaying());
    EXPECT_EQ(m_Events, std::vector<int>{9001});
    EXPECT_EQ(CutsceneController::Controller()->QueuedWorldEventCount(), 0u);
    EXPECT_EQ(m_Camera->transform()->position(), engine::Vector3(5, 6, 7));
    EXPECT_EQ(mgr->Status(), EAudioMgrStatusName::MainScene);
    EXPECT_TRUE(m_Avatar->gameObject()->activeSelf());
    EXPECT_EQ(m_Avatar->periphery, (std::vector<bool>{false, true}));
    // The avatar is told to stand once, at the end; that call is separate from being switched on
    // again.
    EXPECT_EQ(m_Avatar->stands, 1);
    EXPECT_TRUE(m_World->gameObject()->activeSelf());
    EXPECT_TRUE(Called("ui_menu shown"));
    EXPECT_TRUE(CutsceneController::CanSkip());
    // "battlewin" stays set up for a replay, hidden.
    CutsceneInfo* kept = CutsceneController::Controller()->GetCutsceneInfo("battlewin");
    ASSERT_NE(kept, nullptr);
    // The kept cutscene is inactive rather than destroyed, which is why its info can still be
    // found by name.
    EXPECT_FALSE(kept->m_cutscene->gameObject()->activeSelf());
}

TEST_F(CutscenePlayer, OtherCutscenesAreDestroyedAtTheirEndAndPlayedByTimeToTheEnd) {
    Load("battleeven");
    Play("battleeven");
    ASSERT_TRUE(CutsceneController::IsPlaying());
    // At most 90 frames, 3 s. The loop ends as soon as the cutscene does, and the limit stops the
    // test from hanging if it never ends.
    for (int i = 0; i < 90 && CutsceneController::IsPlaying(); ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(CutsceneController::IsPlaying());
    // Unlike "battlewin", this cutscene loses its entry at the end, and no current cutscene
    // remains either.
    EXPECT_EQ(CutsceneController::Controller()->GetCutsceneInfo("battleeven"), nullptr);
    EXPECT_EQ(CutsceneController::Controller()->CurrentCutsceneInfo(), nullptr);
    // Fetched anew from the still-loaded pack on its next play.
    Play("battleeven");
    EXPECT_TRUE(CutsceneController::IsPlaying());
}

TEST_F(CutscenePlayer, RequestsRaisedBeforeThePlayerExistsArePlayedOnceItDoes) {
    // Must come before the request: no player exists yet to hear the event, so without the keeping
    // it would be lost.
    CutsceneController::KeepEarlyRequests();
    Play("battlefail");
    EXPECT_EQ(CutsceneController::KeptRequestCount(), 1u);
    Load("battlefail");  // creates the player; the kept request plays once the cutscene is loaded
    EXPECT_EQ(CutsceneController::KeptRequestCount(), 0u);
    EXPECT_TRUE(CutsceneController::IsPlaying());
    EXPECT_EQ(CutsceneController::Controller()->CurrentCutsceneInfo()->m_cutsceneName, "battlefail");
}

TEST_F(CutscenePlayer, InBattleStateTheWorldHiddenIsShownAgainAndWorldEventsWaitForAPlayOutsideBattle) {
    // Set before the play, since the battle state decides what the player hides: the world, but
    // neither the avatar nor the screens.
    CutsceneController::SetIsBattleState(true);
    Load("battlewin");
    Play("battlewin");
    EXPECT_TRUE(m_Avatar->gameObject()->activeSelf());  // the avatar is left alone in battle
    EXPECT_TRUE(m_Screens->calls.empty());
    EXPECT_FALSE(m_World->gameObject()->activeSelf());
    // Raised while the cutscene plays, so it joins the queue. Stopping in battle leaves it there:
    // the count stays 1 and no event is seen.
    EventNote::Invoke(EventKeys::CUTSCENE_WORLD_EVENT, std::make_shared<EventRequirement>(77));
    EventNote::Invoke(EventKeys::STOP_CUTSCENE);
    EXPECT_FALSE(CutsceneController::IsPlaying());
    EXPECT_TRUE(m_World->gameObject()->activeSelf());
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(CutsceneController::Controller()->QueuedWorldEventCount(), 1u);
    // The queue outlives the cutscene that filled it. The next one to end outside battle raises
    // event 77, although that cutscene did not queue it.
    CutsceneController::SetIsBattleState(false);
    Load("battleeven");
    Play("battleeven");
    EventNote::Invoke(EventKeys::STOP_CUTSCENE);
    EXPECT_EQ(m_Events, std::vector<int>{77});
}

TEST_F(CutscenePlayer, TapsDoNothingWithoutSkipAndTheResumeKeyWorksOnlyInADebugBuild) {
    Load("battlewin", false);
    Play("battlewin", false);
    EXPECT_FALSE(CutsceneController::CanSkip());
    Tap();
    EXPECT_FALSE(Current()->isPaused());
    // Time has moved by the single frame of the tap, with no jump to the pause clip at 1 s.
    EXPECT_GT(Current()->time(), 0.0f);
    EXPECT_LT(Current()->time(), 1.0f);
    // With the frame of the tap this makes 31 frames, about 1.03 s, just past the pause clip at 1
    // s.
    for (int i = 0; i < 30; ++i) engine::App::Step(1.0f / 30);
    ASSERT_TRUE(Current()->isPaused());  // reached the first pause clip by time
    // With skipping allowed, the held S key resumes only in a debug build.
    CutsceneController::SetCanSkip(true);
    // The key stays held over both frames below, so the debug flag is the one thing that differs
    // between them.
    engine::InputSource::HoldKey(engine::KeyCode::S, true);
    engine::App::Step(1.0f / 30);
    EXPECT_TRUE(Current()->isPaused());
    engine::Application::SetDebugBuild(true);
    engine::App::Step(1.0f / 30);
    EXPECT_FALSE(Current()->isPaused());
}

TEST_F(CutscenePlayer, WithoutAnEventSystemTapsLogAndDoNotSkip) {
    // Removed at once, before the cutscene loads, so there is no event system when the tap is
    // handled.
    engine::Object::DestroyImmediate(engine::EventSystem::current()->gameObject());
    Load("battlewin");
    Play("battlewin");
    Tap();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "EventSystem is null"));
    // A tap that skipped would have left the cutscene paused at its first pause clip.
    EXPECT_FALSE(Current()->isPaused());
}

TEST_F(CutscenePlayer, AnUnknownNameOnlyLogsTheLoadersMiss) {
    // Creates the player, so that the event below has a listener. Nothing is loaded, so the name
    // cannot be found.
    CutsceneController::Controller();
    Play("nosuchcutscene");
    EXPECT_FALSE(CutsceneController::IsPlaying());
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FetchPrefab: nosuchcutscene no find."));
    // The request fails before the show state is raised, so the rest of the game does not notice
    // it.
    EXPECT_TRUE(m_States.empty());
}

TEST_F(CutscenePlayer, ACharacterActorIsThePlayersCostumedModelBuiltOnceAndKept) {
    std::shared_ptr<CharData> me = DB::instance()->CharDB()->CharData();
    // The style is set before the load, because the model's name checked below is derived from it.
    me->SetCharacterStyle("b|2|b2002s01|f|bf001s01|h|bh001s01");
    Load("cs_mainchar");
    Play("cs_mainchar");
    ASSERT_TRUE(CutsceneController::IsPlaying());
    engine::SceneObject* actor = Current()->groups()[1]->actor();
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->name(), "CS_MainChar");
    EXPECT_EQ(actor->tag(), "Player");
    engine::Ref<IActor> ia = actor->GetComponent<IActor>();
    ASSERT_TRUE(ia);
    engine::Ref<engine::SceneObject> model = ia->ModelRoot();
    ASSERT_TRUE(model);
    // The expected name comes from the same rule applied to the same style, so the test checks
    // that the costume was used without fixing the resulting text.
    EXPECT_EQ(model->name(), ModelHelper::ApplyCharacterItemRule(me->CharacterStyle()));
    engine::Ref<engine::Animator> animator = model->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->applyRootMotion);
    EXPECT_EQ(actor->transform()->position(), engine::Vector3(0, 0, 2));
    // Ninety frames, 3 s, are enough for the cutscene to reach its end by itself.
    engine::App::StepFrames(90, 1.0f / 30);
    EXPECT_FALSE(CutsceneController::IsPlaying());
    // The shared model stays for later cutscenes, switched off.
    engine::Ref<engine::SceneObject> kept = engine::SceneObject::FindByName("CS_MainChar");
    EXPECT_FALSE(kept);  // not found among the active objects
    Load("cs_mainchar");
    Play("cs_mainchar");
    ASSERT_TRUE(CutsceneController::IsPlaying());
    // The same object as before, not one that merely looks alike: the second play reuses the model
    // and switches it on again. The pointer taken earlier is still good because the actor is not
    // destroyed with the first cutscene.
    EXPECT_EQ(Current()->groups()[1]->actor(), actor);
    EXPECT_TRUE(actor->activeSelf());
}
