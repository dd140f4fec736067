// The stage's camera manager over the bus: tag registry and activation, the
// battle camera controller's zoom and spell camera, the follow camera binding
// and image effects on the current camera.
#include <gtest/gtest.h>

#include "../StagingFixture.h"
#include "battle/view/BattleCamControler.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/cameras/CameraManager.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "presentation/paths/Points.h"
#include "presentation/staging/cameras/SceneCamera.h"

using Cam = BattleCamControler;

namespace camera_manager_test {

// Records the speed-up suspensions the manager raises.
struct SpeedUpProbe : engine::Component {
    // Keeps each value in the order received, so a test can tell no message at all from a single
    // false.
    std::vector<bool> values;
    void Awake() override { EventNote::Add(EventKeys::TEMPCANCEL_SPEEDUP, EventNote::Message<bool>(this, &SpeedUpProbe::On)); }
    void OnDestroy() override {
        // The handler is removed with a newly built message for the same object and method, which
        // the bus matches to the one added in Awake. Without this the bus would go on calling a
        // destroyed probe.
        EventNote::Remove(EventKeys::TEMPCANCEL_SPEEDUP, EventNote::Message<bool>(this, &SpeedUpProbe::On));
    }
    void On(bool v) { values.push_back(v); }
};

// A running stage with a scene root.
struct StageWithRoot : IBattleStage {
    // Must be set before the stage is asked for its root, because SceneRoot reads the transform
    // through it without a check.
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Transform> SceneRoot() override { return engine::Ref<engine::Transform>(root->transform()); }
};

// Holds a manager with three registered cameras. All three objects start active and none is
// current, so a test must send ACTIVE_CAMERA before anything that works on the current camera.
class CameraManagerTest : public tztest::StagingFixture {
protected:
    void SetUp() override {
        StagingFixture::SetUp();
        // The manager comes before the cameras because they reach it only as messages on the bus.
        // A registration sent earlier would have no listener and be lost.
        m_Manager = engine::SceneObject::Create("CameraManager")->AddComponent<CameraManager>();
        m_Loading = Register("LoadingCamera", "Camera");
        m_Normal = Register("NormalCamera", "Camera1");
        m_Boss = Register("BossCamera", "Camera2");
    }
    // Returns the camera it made whether or not the manager accepted it. With a tag already in use
    // the result is a camera the manager does not know, which one test relies on.
    engine::Ref<engine::Camera> Register(const std::string& tag, const std::string& object) {
        engine::Ref<engine::Camera> cam = engine::SceneObject::Create(object)->AddComponent<engine::Camera>();
        EventNote::Invoke(EventKeys::ADD_CAMERA_INFO, std::make_shared<CameraInfo>(tag, cam));
        return cam;
    }
    // Reads the object's own active flag, which is what the manager switches, and not the enabled
    // flag of the camera component.
    static bool Active(const engine::Ref<engine::Camera>& c) { return c->gameObject()->activeSelf(); }
    Cam& Controller() { return *m_Manager->m_battleCamCtrl; }

    engine::Ref<CameraManager> m_Manager;
    engine::Ref<engine::Camera> m_Loading, m_Normal, m_Boss;
};

}  // namespace camera_manager_test

using namespace camera_manager_test;

TEST_F(CameraManagerTest, ActivatingATagLeavesOneCameraActive) {
    EXPECT_EQ(m_Manager->GetCurrentCamera(), nullptr);
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "BossCamera");
    EXPECT_TRUE(Active(m_Boss));
    EXPECT_FALSE(Active(m_Normal));
    EXPECT_FALSE(Active(m_Loading));
    EXPECT_EQ(m_Manager->GetCurrentCamera(), m_Boss);

    // An unknown tag changes nothing; deactivating keeps the camera current.
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "NoCamera");
    // The tag is looked up before anything is switched off, so a wrong name cannot leave the stage
    // without a camera.
    EXPECT_EQ(m_Manager->GetCurrentCamera(), m_Boss);
    EventNote::Invoke(EventKeys::INACTIVE_CAMERA, "BossCamera");
    EXPECT_FALSE(Active(m_Boss));
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, true);
    // The battle controller takes the current camera even though its object is inactive, which
    // shows that deactivating did not clear it. Passing false afterwards makes the controller let
    // go of the camera.
    EXPECT_EQ(Controller().m_Cam, m_Boss);
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, false);
    EXPECT_FALSE(Controller().IsCamValid());

    // The first registration of a tag wins.
    engine::Ref<engine::Camera> other = Register("NormalCamera", "Camera3");
    EXPECT_EQ(m_Manager->GetCamera("NormalCamera"), m_Normal);
    // The second NormalCamera is not added under the tag, so the list keeps three entries and
    // later activations neither show nor hide that camera.
    EXPECT_EQ(m_Manager->m_cameraList.size(), 3u);
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "NormalCamera");
    EXPECT_TRUE(Active(m_Normal));
    EXPECT_FALSE(Active(m_Boss));
    EXPECT_TRUE(Active(other));  // not registered: left alone
}

TEST_F(CameraManagerTest, OnlyACriticalHitShakes) {
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "NormalCamera");
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, true);
    // The value 1 must be sent before 0: captured log lines stay, so after the critical hit the
    // check for no error could not hold.
    EventNote::Invoke(EventKeys::EVENT_CAMERA_SHAKE, 1);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "Skill_Animation"));
    EventNote::Invoke(EventKeys::EVENT_CAMERA_SHAKE, 0);  // the controller looks for its shake clips
    // The prefab with the shake clips is not available here, so the error from the search is the
    // sign that the controller tried to shake.
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "FetchPrefab: Skill_Animation no find."));
}

TEST_F(CameraManagerTest, ASpellCameraThatCannotBeShownZoomsOnTheCaster) {
    engine::Ref<SpeedUpProbe> probe = engine::SceneObject::Create("probe")->AddComponent<SpeedUpProbe>();
    // A default camera already has a field of view of 60, the very value this spell zooms to. A
    // zoom to the present view only settles the state, so without this line eZoomIn would not be
    // reached.
    m_Normal->fieldOfView = 50.0f;
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "NormalCamera");
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, true);
    engine::Ref<engine::SceneObject> caster = engine::SceneObject::Create("caster");
    caster->transform()->SetPosition(engine::Vector3(0, 0, 10));
    SpellQueryRow spell;
    spell.m_IsForward = 2;
    // The message carries the spell as a plain pointer, so the row has to outlive the call.
    EventNote::Invoke(EventKeys::EVENT_SPELL_CAMERA, SpellCamInfo(&spell, engine::Ref<engine::Transform>(caster->transform())));
    // The stage camera stays active because the spell camera cannot take over, and the zoom on the
    // caster runs on it instead.
    EXPECT_TRUE(Active(m_Normal));
    EXPECT_EQ(Controller().BattleCamState(), Cam::eZoomIn);
    EXPECT_FLOAT_EQ(Controller().m_ZoomInFov, 60.0f);
    EXPECT_TRUE(probe->values.empty());
    EventNote::Invoke(EventKeys::EVENT_RESUME_SPELL_CAMERA);
    // The fallback zoom itself sent no speed-up message, and resuming sends exactly one, with
    // false.
    EXPECT_EQ(probe->values, std::vector<bool>{false});

    SpellQueryRow stand, move;
    stand.m_IsForward = 0;
    move.m_IsForward = 1;
    // Without a spell row the result is 55 for both first arguments. A row with m_IsForward 0
    // gives 70 and one with 1 gives 55, while the value 2 led to 60 in the zoom above.
    EXPECT_FLOAT_EQ(CameraManager::GetZoomInFov(1, nullptr), 55.0f);
    EXPECT_FLOAT_EQ(CameraManager::GetZoomInFov(1, &stand), 70.0f);
    EXPECT_FLOAT_EQ(CameraManager::GetZoomInFov(2, &move), 55.0f);
    EXPECT_FLOAT_EQ(CameraManager::GetZoomInFov(2), 55.0f);
}

TEST_F(CameraManagerTest, AZoomOutEndsInItsNormalStateAfterOneAndAQuarterSeconds) {
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "NormalCamera");
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, true);
    const engine::Quaternion rest = m_Normal->transform()->rotation();
    engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("target");
    // Seen from the origin this point lies 45 degrees to the side of the forward axis. An angle
    // above 40 degrees later therefore means that the turn is nearly finished.
    target->transform()->SetPosition(engine::Vector3(10, 0, 10));

    SZoomINData zoom;
    zoom.m_ZoomInFov = 40.0f;
    zoom.m_target = engine::Ref<engine::Transform>(target->transform());
    EventNote::Invoke(EventKeys::EVENT_ZOOM_IN, zoom);
    EventNote::Invoke(EventKeys::EVENT_ZOOM_IN, zoom);  // ignored while zooming in
    // After 0.75 s the field of view has come from 60 to less than one degree above its goal of
    // 40. The state stays eZoomIn until a zoom-out is asked for.
    Frames(6, 0.125f);
    EXPECT_EQ(Controller().BattleCamState(), Cam::eZoomIn);
    EXPECT_LT(m_Normal->fieldOfView, 41.0f);
    EXPECT_GT(engine::Quaternion::Angle(m_Normal->transform()->rotation(), rest), 40.0f);
    EventNote::Invoke(EventKeys::EVENT_FREECAM_WALK, 0.5f);  // locked while zoomed
    // The walk request is dropped and not stored for later, since the target is still 0 here and
    // moves only when the event is sent again after the zoom.
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotTargetProgress(), 0.0f);

    EventNote::Invoke(EventKeys::EVENT_ZOOM_OUT);
    Frames(10, 0.125f);  // 1.25 s of zoom-out time counted
    EXPECT_EQ(Controller().BattleCamState(), Cam::eZoomOut);
    // At 1.25 s the view is within one degree of 60 but not there yet, so the state must still be
    // eZoomOut. The next frame sets the exact rest values, leaving no remainder from the curve.
    EXPECT_GT(m_Normal->fieldOfView, 59.0f);
    EXPECT_LT(m_Normal->fieldOfView, 60.0f);
    Frames(1, 0.125f);  // the curve's end: normal, with the rest view
    EXPECT_EQ(Controller().BattleCamState(), Cam::eNormal);
    EXPECT_FLOAT_EQ(m_Normal->fieldOfView, 60.0f);
    EXPECT_TRUE(engine::Quaternion::Approximately(m_Normal->transform()->rotation(), rest));
    // The lock on the free camera is released one frame after the state has become normal, hence
    // this extra step before the walk is tried again.
    Frames(1, 0.125f);
    EXPECT_EQ(Controller().m_lockFlag, Cam::eFCL_None);
    EventNote::Invoke(EventKeys::EVENT_FREECAM_WALK, 0.5f);
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotTargetProgress(), 0.5f);

    // A zoom to the view the camera already has only settles the state.
    zoom.m_ZoomInFov = 60.0f;
    // The camera is back at 60, so there is no distance to zoom. Entering eZoomIn here would lock
    // the free camera for nothing.
    EventNote::Invoke(EventKeys::EVENT_ZOOM_IN, zoom);
    EXPECT_EQ(Controller().BattleCamState(), Cam::eNormal);
}

TEST_F(CameraManagerTest, TheFreeCameraProgressIsSetAtOnce) {
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "NormalCamera");
    EventNote::Invoke(EventKeys::USE_BATTLECAMCTRL, true);
    engine::Ref<Points> path = engine::SceneObject::Create("FreeCam")->AddComponent<Points>();
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM_PATH, path);
    EventNote::Invoke(EventKeys::USE_FREECAM, true);
    EXPECT_TRUE(Controller().m_freeCamWalker.OnOff());
    EXPECT_EQ(Controller().m_freeCamWalker.RotPath(), path.get());
    // Setting the progress writes both the current and the target value, so no walk follows, and
    // 100 is taken as it is without a limit.
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM, 100.0f);
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotCurrentProgress(), 100.0f);
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotTargetProgress(), 100.0f);
    EventNote::Invoke(EventKeys::EVENT_SET_FREECAM, 0.0f);
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotCurrentProgress(), 0.0f);
    // A walk, in contrast, changes only the target and adds to it within limits: from 0, a request
    // of 1.5 ends at 1.0. The progress is set to 0 just before so that this sum has a known start.
    EventNote::Invoke(EventKeys::EVENT_FREECAM_WALK, 1.5f);
    EXPECT_FLOAT_EQ(Controller().m_freeCamWalker.RotTargetProgress(), 1.0f);
}

TEST_F(CameraManagerTest, TheFollowCameraIsMadeOnceAndRebound) {
    engine::Ref<engine::SceneObject> avatar = engine::SceneObject::Create("S_MainChar");
    avatar->transform()->SetPosition(engine::Vector3(3, 0, 4));
    // Sent while no follow camera exists, so the manager has to check for one before passing the
    // velocity on.
    EventNote::Invoke(EventKeys::EVENT_SIGNAL_SCENECAMERA, engine::Vector3(1, 0, 0));  // nothing to signal yet
    // The tag is resolved first: with no camera under it, no follow camera object is created.
    EventNote::Invoke(EventKeys::REGISTER_SCENE_CAMERA, SceneCamRegisterQuery("Nowhere", avatar));
    EXPECT_FALSE(m_Manager->m_sceneCam);
    engine::Ref<engine::Camera> scene = Register("SceneCamera", "Main Camera");
    EventNote::Invoke(EventKeys::REGISTER_SCENE_CAMERA, SceneCamRegisterQuery("SceneCamera", avatar));
    ASSERT_TRUE(m_Manager->m_sceneCam);
    EXPECT_EQ(m_Manager->m_sceneCam->gameObject()->name(), "SceneCam");
    // The avatar at (3, 0, 4) plus an offset of (0, 10, -5) gives (3, 10, -1). The camera is
    // placed during the registration itself, as no frame runs in between.
    EXPECT_EQ(scene->transform()->localPosition(), engine::Vector3(3, 10, -1));
    EXPECT_TRUE(engine::Quaternion::Approximately(scene->transform()->localRotation(), engine::Quaternion::Euler(60, 0, 0)));

    engine::Ref<engine::SceneObject> other = engine::SceneObject::Create("carrier");
    // Both the camera and the target change, but the existing SceneCamera component is reused. A
    // second one would also follow its target, which the count below rules out.
    EventNote::Invoke(EventKeys::REGISTER_SCENE_CAMERA, SceneCamRegisterQuery("NormalCamera", other));
    EXPECT_EQ(m_Manager->m_sceneCam->m_camera, m_Normal);
    EXPECT_EQ(m_Manager->m_sceneCam->m_target, other);
    int sceneCams = 0;
    for (const auto& c : engine::Object::FindObjectsOfType<SceneCamera>()) sceneCams += c ? 1 : 0;
    EXPECT_EQ(sceneCams, 1);

    EventNote::Invoke(EventKeys::EVENT_SIGNAL_SCENECAMERA, engine::Vector3(0, 0, 2));
    EXPECT_EQ(m_Manager->m_sceneCam->m_targetVelocity, engine::Vector3(0, 0, 2));
    // One message switches off the follow camera and the battle controller together, so neither
    // goes on steering a camera.
    EventNote::Invoke(EventKeys::EVENT_ACTIVE_CONTROL_CAMERA, false);
    EXPECT_FALSE(m_Manager->m_sceneCam->enabled());
    EXPECT_FALSE(Controller().enabled());
}

TEST_F(CameraManagerTest, TheFollowCameraJoinsTheStagesSceneRoot) {
    auto stage = std::make_shared<StageWithRoot>();
    stage->root = engine::SceneObject::Create("BattleSceneRoot");
    // The stage is wired before the registration because the follow camera gets its parent when it
    // is made.
    Service<IBattleStage>::Wire(stage);
    Register("SceneCamera", "Main Camera");
    EventNote::Invoke(EventKeys::REGISTER_SCENE_CAMERA,
                      SceneCamRegisterQuery("SceneCamera", engine::SceneObject::Create("S_MainChar")));
    ASSERT_TRUE(m_Manager->m_sceneCam);
    EXPECT_EQ(m_Manager->m_sceneCam->transform()->parent().get(), stage->root->transform());
}

TEST_F(CameraManagerTest, AnImageEffectOpensOnTheCurrentCameraWithItsSound) {
    // The shaders are registered before any effect is asked for, since the blur effect is built on
    // them.
    KyImageEffectControler::RegisterShaders();
    ImageEffectQuery query;
    query.m_imgType = KyIET_BlurFocus;
    query.m_soundName = "se_roar";
    std::vector<int> ended;
    // The callback data travels as std::any and has to be read with the exact type put in.
    // any_cast throws if m_callbackData holds anything other than an int.
    query.m_endCallback = [&ended](const std::any& data) { ended.push_back(std::any_cast<int>(data)); };
    query.m_callbackData = 7;
    EventNote::Invoke(EventKeys::IMAGE_EFFECT, query);  // no current camera: nothing
    EXPECT_FALSE(m_Boss->GetComponent<KyImageEffectControler>());

    // Made before the second query, so that the effect's sound has a manager to play it and
    // appears as a one-shot event.
    MakeAudioMgr();
    AudioMgr::StatusChange(EAudioMgrStatusName::BattleScene, false, 0.5f);
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "BossCamera");
    EventNote::Invoke(EventKeys::IMAGE_EFFECT, query);
    engine::Ref<KyImageEffectControler> effects = m_Boss->GetComponent<KyImageEffectControler>();
    ASSERT_TRUE(effects);
    ASSERT_NE(effects->GetEffect(KyIET_BlurFocus), nullptr);
    EXPECT_TRUE(effects->GetEffect(KyIET_BlurFocus)->enabled());
    // The effect opens at once, but its sound must be loaded first, so the event is checked only
    // after this call.
    Complete();
    EXPECT_EQ(Events(engine::AudioEvent::Kind::OneShot, "se_roar").size(), 1u);
    effects->EventCloseEffect(KyIET_BlurFocus);  // what the blur animation's end calls
    // Closing hands back the data given with the query, here 7, exactly once. The effect is only
    // disabled, and its component stays on the camera.
    EXPECT_EQ(ended, std::vector<int>{7});
    EXPECT_FALSE(effects->GetEffect(KyIET_BlurFocus)->enabled());

    EXPECT_EQ(CameraManager::CheckAndGetImageEffectComponent(nullptr), nullptr);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Given camera is null!!"));
}

TEST_F(CameraManagerTest, ADestroyedManagerLeavesTheBus) {
    // Events with a value and events without one are counted by separate functions, so each key
    // must be asked through the matching one. The count of 1 is the manager's own handler.
    EXPECT_EQ(EventNote::ValueHandlerCount(EventKeys::ACTIVE_CAMERA), 1u);
    EXPECT_EQ(EventNote::HandlerCount(EventKeys::EVENT_ZOOM_OUT), 1u);
    // Destroyed at once and not at the end of the frame, so the handlers must already be gone at
    // the checks that follow.
    engine::Object::DestroyImmediate(m_Manager->gameObject());
    for (std::string_view key : {EventKeys::ADD_CAMERA_INFO, EventKeys::ACTIVE_CAMERA, EventKeys::IMAGE_EFFECT,
                                 EventKeys::REGISTER_SCENE_CAMERA, EventKeys::EVENT_SPELL_CAMERA})
        EXPECT_EQ(EventNote::ValueHandlerCount(key), 0u) << key;
    EXPECT_EQ(EventNote::HandlerCount(EventKeys::EVENT_ZOOM_OUT), 0u);
    // With no handler left, Invoke returns false, which lets a sender see that nobody received the
    // message.
    EXPECT_FALSE(EventNote::Invoke(EventKeys::ACTIVE_CAMERA, "BossCamera"));
}
