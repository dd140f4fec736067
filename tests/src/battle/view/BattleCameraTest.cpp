// The battle camera over the camera manager's keys with the sample's
// "Skill_Animation" clips: a critical hit shakes the camera under its
// anchor and puts it back, a spell take plays with its own camera and locks
// the free camera, the free camera walks its rotation path; the follow
// camera takes the zoom record the battle raises.
#include <gtest/gtest.h>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "battle/view/BattleCamControler.h"
#include "battle/view/FollowCamera.h"
#include "battle/view/TurnBattlePresentation.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/StagingComponents.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cameras/CameraManager.h"
#include "support/PackedLoader.h"
#include "presentation/paths/Points.h"

namespace {

using engine::Vector3;
using Cam = BattleCamControler;

// Each test starts from a camera manager with one registered and active camera, standing at (0, 5,
// -10) under the "CommCam" rig. That parent and position are what a finished shake has to restore.
class BattleCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStagingComponents();
        TzTurnBattle::RegisterBattleViewComponents();
        m_Loader = std::make_unique<tztest::LoaderRun>();
        // The spell-take prefab is settled before the manager is made, so ShowSpellCamera finds it
        // loaded. A failed settle is fatal here, and gtest then skips the test body.
        auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
        batch->Add(Cam::SPELL_TAKES_NAME, LoadingType::Prefab);
        ASSERT_TRUE(tztest::LoaderRun::Settle());
        m_Manager = engine::SceneObject::Create("CameraManager")->AddComponent<CameraManager>();
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("CommCam");
        m_Normal = engine::SceneObject::Create("Camera1", rig->transform())->AddComponent<engine::Camera>();
        m_Normal->transform()->SetPosition(Vector3(0, 5, -10));
        // These notes go out only once the manager exists, since a handler has to be on the bus to
        // receive them. The camera is added as "NormalCamera" before that same name is activated.
        EventNote::Invoke(EventKeys::ADD_CAMERA_INFO, std::make_shared<CameraInfo>("NormalCamera", m_Normal));
        EventNote::Invoke(EventKeys::ACTIVE_CAMERA, std::string("NormalCamera"));
        EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, true);
    }
    // Reaches through the manager, so it is usable only after SetUp has created it.
    Cam& Controller() { return *m_Manager->m_battleCamCtrl; }
    // One frame is 0.05 s, so Frames(12) runs 0.6 s.
    static void Frames(int n) { engine::App::StepFrames(n, 0.05f); }

    std::unique_ptr<tztest::LoaderRun> m_Loader;
    engine::Ref<CameraManager> m_Manager;
    engine::Ref<engine::Camera> m_Normal;
};

TEST_F(BattleCameraTest, ACriticalHitShakesUnderTheAnchorAndPutsTheCameraBack) {
    EventNote::Invoke(EventKeys::EVENT_CAMERA_SHAKE, 1);  // the manager forwards critical hits only
    EXPECT_FALSE(Controller().m_shakeFlag);
    Controller().CameraShake(2);  // no clip for that level
    EXPECT_FALSE(Controller().m_shakeFlag);
    EventNote::Invoke(EventKeys::EVENT_CAMERA_SHAKE, 0);
    ASSERT_TRUE(Controller().m_shakeFlag);
    engine::Ref<engine::Animation> player = m_Normal->GetComponent<engine::Animation>();
    ASSERT_TRUE(player);
    // The list holds exactly one clip, so the refused requests for 1 and 2 played nothing on this
    // player.
    EXPECT_EQ(player->played(), std::vector<std::string>{"Camera1"});
    EXPECT_EQ(m_Normal->transform()->parent()->name(), "ShakeAnchor");
    // While the shake runs, a caller of HybridCam gets the anchor's transform, not that of the
    // shaken camera.
    EXPECT_EQ(Controller().HybridCam(), Controller().m_shakeAnchorTS.get());
    Frames(12);  // the 0.4 s clip ends
    EXPECT_FALSE(Controller().m_shakeFlag);
    EXPECT_EQ(m_Normal->transform()->parent()->name(), "CommCam");
    EXPECT_EQ(m_Normal->transform()->position(), Vector3(0, 5, -10));
}

TEST_F(BattleCameraTest, ASpellTakePlaysWithItsCameraAndLocksTheFreeCamera) {
    SpellQueryRow none;
    none.m_spellTake = "take_missing";
    // A failed start returns false but leaves the take object set and active, so EndSpellCamera is
    // needed after a false return as well.
    EXPECT_FALSE(Controller().ShowSpellCamera(nullptr, &none));
    ASSERT_TRUE(Controller().m_spellTakes);
    EXPECT_TRUE(Controller().m_spellTakes->activeSelf());  // left for the manager's end of the take
    Controller().EndSpellCamera();
    EXPECT_FALSE(Controller().m_spellTakes->activeSelf());

    SpellQueryRow spell;
    spell.m_spellTake = "take_100121";
    engine::Ref<engine::SceneObject> caster = engine::SceneObject::Create("caster");
    caster->transform()->SetPosition(Vector3(2, 0, 3));
    // On success the take object is parented under the caster, so it moves with that transform,
    // and the row's m_spellTake becomes the clip of its Animation.
    EXPECT_TRUE(Controller().ShowSpellCamera(engine::Ref<engine::Transform>(caster->transform()), &spell));
    engine::Ref<engine::SceneObject> takes = Controller().m_spellTakes;
    EXPECT_TRUE(takes->activeSelf());
    EXPECT_EQ(takes->transform()->parent().get(), caster->transform());
    EXPECT_EQ(takes->GetComponent<engine::Animation>()->clip, "take_100121");
    EXPECT_TRUE(takes->GetComponent<engine::Camera>()->enabled());
    // m_lockFlag is a set of bits; masking with eFCL_Spell keeps this check independent of other
    // locks.
    EXPECT_EQ(Controller().m_lockFlag & Cam::eFCL_Spell, Cam::eFCL_Spell);
    Controller().AddRotProgress(0.5f);  // locked
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotTargetProgress(), 0.0f);
    // The event ends the take as EndSpellCamera does, switching its object off, and the spell bit
    // that held the free camera still is cleared.
    EventNote::Invoke(EventKeys::EVENT_RESUME_SPELL_CAMERA);
    EXPECT_FALSE(takes->activeSelf());
    EXPECT_EQ(Controller().m_lockFlag & Cam::eFCL_Spell, 0);
}

TEST_F(BattleCameraTest, TheFreeCameraJumpsToEitherEndOfItsPath) {
    engine::Ref<Points> path = engine::SceneObject::Create("FreeCam")->AddComponent<Points>();
    // The two points are the two ends of the path. Only positions are checked, and these differ in
    // x alone: -4 at the first, 4 at the last.
    path->m_points = {{Vector3(-4, 3, -8), Vector3(0, 0, 0)}, {Vector3(4, 3, -8), Vector3(0, -30, 0)}};
    // The path is handed over first, then the free camera is switched on, and the progress comes
    // last, when there is a path to apply it to.
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM_PATH, path);
    EventNote::Invoke(EventKeys::USE_FREECAM, true);
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM, 100.0f);
    // One frame is enough because this event jumps: a walk at three units of progress a second
    // would cover only 0.15 in 0.05 s.
    Frames(1);
    EXPECT_EQ(m_Normal->transform()->position(), Vector3(4, 3, -8));
    EXPECT_EQ(Controller().m_SourcePos, Vector3(4, 3, -8));  // the rest pose follows
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM, 0.0f);
    Frames(1);
    EXPECT_EQ(m_Normal->transform()->position(), Vector3(-4, 3, -8));
}

// Runs without the fixture: no packed prefab is needed, so the scene is built by hand.
TEST(FollowCameraTest, TakesTheZoomRecordAndTheFloatZoomOut) {
    TzTurnBattle::RegisterBattleViewComponents();
    // The camera manager's handlers of the same keys stay beside it.
    engine::Ref<CameraManager> manager = engine::SceneObject::Create("CameraManager")->AddComponent<CameraManager>();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("FollowCam");
    engine::Ref<engine::Camera> camera = object->AddComponent<engine::Camera>();
    engine::Ref<TzTurnBattle::FollowCamera> follow = object->AddComponent<TzTurnBattle::FollowCamera>();
    engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("target");
    target->transform()->SetPosition(Vector3(0, 0, 10));
    EventNote::Invoke(EventKeys::EVENT_FOLLOW_TARGET_TRANS, engine::Ref<engine::Transform>(target->transform()));
    ASSERT_EQ(follow->Target(), target->transform());
    SZoomINData zoom;
    zoom.m_ZoomInFov = 50.0f;
    EventNote::Invoke(EventKeys::EVENT_ZOOM_IN, zoom);
    EXPECT_TRUE(follow->ZoomedIn());
    // The record's 50 is stored in m_ZoomInFov, yet the field of view settles at 45 below, so the
    // two numbers are not interchangeable.
    EXPECT_FLOAT_EQ(follow->m_ZoomInFov, 50.0f);
    EXPECT_FLOAT_EQ(follow->ZoomTimer(), 0.0f);  // fully out: the zoom starts at 65
    engine::App::StepFrames(7, 0.05f);  // the frame after 0.3 s applies the full zoom
    EXPECT_NEAR(camera->fieldOfView, 45.0f, 0.01f);
    // Zooming out takes a bare float where zooming in takes a record. The 18 frames that follow
    // give it 0.9 s to return to 65.
    EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT, 1.0f);
    EXPECT_FALSE(follow->ZoomedIn());
    engine::App::StepFrames(18, 0.05f);
    EXPECT_NEAR(camera->fieldOfView, 65.0f, 0.01f);
}

}  // namespace
