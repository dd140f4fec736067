// The awakening show over the packed sample: the stage without the gacha
// door and plate, the cutscene "heroawake" with the awakened hero's actors,
// the awakening screen two seconds in, the end refresh once the cutscene has
// ended, the release locker; an unknown hero lets go of the locker at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/ResourceLoader.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/RefreshBroadcast.h"
#include "core/Service.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "presentation/staging/shows/AwakeController.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "../StagingFixture.h"

namespace awake_show_test {

// Runs the awakening show against a small hand-built scene and checks what it switches, plays and
// asks of the screens. The recorder stands in for the real screens through Service and turns each
// call into a text line, while a refresh listener collects broadcast codes. The fixture wires both
// and builds the stage, cameras and event system before a test creates the controller. Each test
// then steps the engine frame by frame and compares scene state, release locker, recorded calls
// and refresh codes at chosen moments.
struct ShowScreensRecorder : IShowScreens {
    std::vector<std::string> calls;
    void HideTopUI() override { calls.push_back("hide top"); }
    void ShowTopUI() override { calls.push_back("show top"); }
    void ReSetNowUI() override { calls.push_back("reset now"); }
    void RenderTerrainResume() override { calls.push_back("terrain resume"); }
    void OpenAwakeScreen() override { calls.push_back("open ui_awake"); }
    void DestroyScreen(TzUI::UIName::EUI ui) override {
        calls.push_back("destroy " + std::string(TzUI::UIName::GetUIName(ui)));
    }
};

class AwakeShow : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        m_Loader->LoadTables();
        Service<IShowScreens>::Wire(m_Screens);
        MakeAudioMgr();
        engine::Ref<engine::SceneObject> camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Object");
        m_Stage = engine::SceneObject::Create("04", object->transform());
        m_Door = engine::SceneObject::Create("UA00158", m_Stage->transform());
        m_Plate = engine::SceneObject::Create("UA00157", m_Stage->transform());
        engine::Ref<engine::SceneObject> cams = engine::SceneObject::Create("Camera_Transforms");
        m_CamRoot = engine::SceneObject::Create("Camera_Transform_4", cams->transform());
        // Starts switched off, so that finding it active during the cutscene proves the show
        // turned it on.
        m_CamRoot->SetActive(false);
        RefreshBroadcast::Listen(m_OnRefresh);
    }
    void TearDown() override { RefreshBroadcast::StopListening(m_OnRefresh); }
    // Counts the hero-awake code alone, so other refresh codes broadcast during the show do not
    // disturb the tests.
    int Awakes() const {
        return static_cast<int>(std::count(m_Refreshes.begin(), m_Refreshes.end(), TzUI::ERefresh::eER_HeroAwake));
    }
    // Searches the whole history since SetUp: it tells that a call happened at some point, not
    // when or how often. Timing is tested by asking before and after a run of frames.
    bool Called(const std::string& call) const {
        return std::find(m_Screens->calls.begin(), m_Screens->calls.end(), call) != m_Screens->calls.end();
    }

    std::shared_ptr<ShowScreensRecorder> m_Screens = std::make_shared<ShowScreensRecorder>();
    engine::Ref<engine::SceneObject> m_Stage, m_Door, m_Plate, m_CamRoot;
    std::vector<TzUI::ERefresh> m_Refreshes;
    // Kept as a member because the same listener must be handed to Listen and later to
    // StopListening. Its lambda holds this, so it has to be taken off before the fixture goes
    // away.
    RefreshBroadcast::Listener m_OnRefresh =
        RefreshBroadcast::Listener::FromCallable([this](TzUI::ERefresh code) { m_Refreshes.push_back(code); });
};

}  // namespace awake_show_test

using awake_show_test::AwakeShow;

TEST_F(AwakeShow, PlaysHeroawakeWithTheHerosRanksOpensTheScreenTwoSecondsInAndRefreshesAtTheEnd) {
    AwakeController::CreateAwakeController(1001);
    ASSERT_TRUE(AwakeController::IsValid());
    // Creation alone already hides the stage; it comes back only after WaitAndStart, once the
    // cutscene is playing.
    EXPECT_FALSE(m_Stage->activeSelf());
    AwakeController::Controller()->WaitAndStart();
    EXPECT_TRUE(ResourceLoader::IsReleaseLock());
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([] { return CutsceneController::IsPlaying(); }));
    // The stage without the gacha door and plate, the stage camera.
    EXPECT_TRUE(m_Stage->activeSelf());
    EXPECT_FALSE(m_Door->activeSelf());
    EXPECT_FALSE(m_Plate->activeSelf());
    EXPECT_TRUE(m_CamRoot->activeSelf());
    EXPECT_FALSE(CutsceneController::CanSkip());
    engine::Cutscene* cutscene = CutsceneController::Controller()->CurrentCutscene();
    // An assert rather than an expect, since the next lines dereference the pointer.
    ASSERT_NE(cutscene, nullptr);
    EXPECT_EQ(cutscene->groups()[1]->actor()->name(), "m001");
    EXPECT_EQ(cutscene->groups()[2]->actor()->name(), "m101");
    EXPECT_TRUE(Called("hide top"));
    EXPECT_FALSE(Called("open ui_awake"));
    // 55 frames of 1/30 s make about 1.83 s, just short of the two-second mark. The ten frames
    // further down bring it to about 2.17 s, so the opening must fall between the two checks.
    for (int i = 0; i < 55; ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(Called("open ui_awake"));
    for (int i = 0; i < 10; ++i) engine::App::Step(1.0f / 30);
    EXPECT_TRUE(Called("open ui_awake"));
    // Held at the pause clip: no refresh while the cutscene plays.
    EXPECT_TRUE(CutsceneController::IsPlaying());
    EXPECT_EQ(Awakes(), 0);
    // The cutscene waits at its pause clip until this event arrives; without it the wait for the
    // refresh below would run out.
    EventNote::Invoke(EventKeys::RESUME_FROM_PAUSE);
    ASSERT_TRUE(tztest::LoaderRun::StepUntil([this] { return Awakes() > 0; }));
    EXPECT_FALSE(CutsceneController::IsPlaying());
    // By the time the refresh is seen the locker is already released, before the controller is
    // destroyed.
    EXPECT_FALSE(ResourceLoader::IsReleaseLock());
    // The screens end it on the refresh.
    AwakeController::DestroyController();
    EXPECT_FALSE(AwakeController::IsValid());
    EXPECT_FALSE(m_Stage->activeSelf());
    EXPECT_FALSE(m_CamRoot->activeSelf());
    EXPECT_TRUE(Called("destroy ui_awake"));
    EXPECT_TRUE(Called("show top"));
    EXPECT_TRUE(Called("reset now"));
}

TEST_F(AwakeShow, AnUnknownHeroShowsNothingAndLetsGoOfTheReleaseLocker) {
    AwakeController::CreateAwakeController(99999);
    AwakeController::Controller()->WaitAndStart();
    // Checked with no engine step after WaitAndStart, so the release must happen inside that call
    // and not in a later frame.
    EXPECT_FALSE(ResourceLoader::IsReleaseLock());
    // A third of a second of frames, to catch anything that would start late.
    for (int i = 0; i < 10; ++i) engine::App::Step(1.0f / 30);
    EXPECT_FALSE(m_Stage->activeSelf());
    EXPECT_FALSE(CutsceneController::IsPlaying());
    EXPECT_FALSE(Called("hide top"));
    EXPECT_EQ(Awakes(), 0);
    // A second creation only changes the hero.
    AwakeController* first = AwakeController::Controller();
    AwakeController::CreateAwakeController(1002);
    // The same pointer with a new hero ID: the existing controller is kept and updated, not
    // replaced.
    EXPECT_EQ(AwakeController::Controller(), first);
    EXPECT_EQ(first->HeroID(), 1002);
}
