// The darkening and blur image effects on a camera, as the renderer sees
// them, and their controller's callback queue.
#include <gtest/gtest.h>

#include <any>

#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/ui/Screen.h"
#include "presentation/staging/cameras/KyImageEffectControler.h"
#include "presentation/staging/cameras/KyImageEffect_BlurFocus.h"
#include "presentation/staging/cameras/KyImageEffect_SceneBlack.h"

namespace {

// The lit layer comes from the engine's default layer table.
constexpr int kLitLayer = 9;
// Bits 0, 8 and 9 give 1 + 256 + 512 = 769. Taking out the lit layer leaves 257, so the
// darkening's split of the mask between two cameras shows in the numbers.
constexpr int kSceneMask = (1 << 0) | (1 << 8) | (1 << kLitLayer);

// Each test starts with one camera carrying the controller and no effect yet. A test opens or
// closes effects through the controller, steps frames, then reads the camera's fields or the
// passes recorded in lastFrame().
class ImageEffects : public ::testing::Test {
protected:
    void SetUp() override {
        // The effects need their shaders to render a pass. With none registered, the picture is
        // copied and lastFrame().passes stays empty.
        KyImageEffectControler::RegisterShaders();
        m_Cam = engine::SceneObject::Create("BattleCam")->AddComponent<engine::Camera>();
        // The mask is set before an effect can open, because this is the value the darkening has
        // to put back later.
        m_Cam->cullingMask = kSceneMask;
        m_Effects = m_Cam->gameObject()->AddComponent<KyImageEffectControler>();
    }
    // Looks the effect up anew on each call. The cast is unchecked and keeps a null pointer null,
    // so tests assert the result before using it when they rely on the effect having been added.
    KyImageEffect_SceneBlack* Black() {
        return static_cast<KyImageEffect_SceneBlack*>(m_Effects->GetEffect(KyIET_SceneBlack));
    }
    // The default step of 0.1 s is what the frame counts in the tests are built on: a ramp of 0.3
    // s takes three calls.
    static void Frame(float dt = 0.1f) { engine::App::Step(dt); }

    engine::Ref<engine::Camera> m_Cam;
    engine::Ref<KyImageEffectControler> m_Effects;
};

}  // namespace

TEST_F(ImageEffects, TheDarkeningRampsToTheCullingStateAndBack) {
    m_Effects->OpenEffect(KyIET_SceneBlack);
    ASSERT_NE(Black(), nullptr);
    // The first argument is the ramp's length in seconds, here three default frames.
    Black()->ReCrateAnimationCurve(0.3f, 1.0f);
    EXPECT_EQ(Black()->m_CurrentSet, KyImageEffect_SceneBlack::eCCS_Gradually);
    // Gradually: the lit layer is taken from the main camera and drawn by the child camera on top.
    EXPECT_EQ(m_Cam->cullingMask, kSceneMask & ~(1 << kLitLayer));
    EXPECT_EQ(m_Cam->backgroundColor, engine::Color::black());
    ASSERT_TRUE(Black()->m_SubCamera);
    EXPECT_EQ(Black()->m_SubCamera->cullingMask, 1 << kLitLayer);
    EXPECT_EQ(Black()->m_SubCamera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_GT(Black()->m_SubCamera->depth, m_Cam->depth);

    Frame();
    ASSERT_EQ(m_Cam->lastFrame().passes.size(), 1u);
    // The reference points into the last frame's record, so it is read before the next Frame()
    // call.
    const engine::RenderPass& pass = m_Cam->lastFrame().passes[0];
    EXPECT_EQ(pass.shader, "Corvane/ImageEffect/SceneBlack");
    // The easing is 3t² - 2t³. At t = 1/3 that is 9/27 - 2/27 = 7/27, about 0.26, where a linear
    // ramp would give 0.33.
    EXPECT_NEAR(pass.floats.at("_LerpPer"), 7.0f / 27.0f, 1e-5f);  // eased at a third of the ramp
    EXPECT_EQ(pass.textures.at("_BlackTex"), "KyImageEffect/Icon/black");
    Frame();
    Frame();  // 0.3 s: full black
    // At full black the roles change: the main camera now draws the lit layer alone over a solid
    // colour, in place of the mask without that layer it had during the ramp.
    EXPECT_EQ(Black()->m_CurrentSet, KyImageEffect_SceneBlack::eCCS_Culling);
    EXPECT_EQ(m_Cam->cullingMask, 1 << kLitLayer);
    EXPECT_EQ(m_Cam->clearFlags, engine::CameraClearFlags::SolidColor);
    Frame();
    EXPECT_FALSE(m_Cam->lastFrame().drawn);  // the culling state draws nothing of its own

    // Ramping down changes nothing until it switches itself off, which restores the camera.
    m_Effects->CloseEffect(KyIET_SceneBlack);
    Frame();
    EXPECT_EQ(m_Cam->cullingMask, 1 << kLitLayer);
    // The loop is bounded, so an effect that fails to switch itself off fails the next check
    // rather than hanging the test.
    for (int i = 0; i < 5 && Black()->enabled(); ++i) Frame();
    EXPECT_FALSE(Black()->enabled());
    EXPECT_EQ(m_Cam->cullingMask, kSceneMask);
    EXPECT_EQ(m_Cam->clearFlags, engine::CameraClearFlags::Skybox);
    Frame();
    // The lookup comes one frame after the switch-off, which leaves the child camera that frame to
    // disappear.
    EXPECT_FALSE(engine::SceneObject::FindByName("UnSceneBlackCamera"));
}

// Twenty frames are 2 s, far beyond the 0.7 s ramp, yet the stamp stops by 0.6. With 0.1 s steps
// it never reaches the ramp's end, so the state stays Gradually and the blend stays below 1.
TEST_F(ImageEffects, TheTimeStampStopsJustPastHalfASecond) {
    m_Effects->OpenEffect(KyIET_SceneBlack);
    Black()->ReCrateAnimationCurve(0.7f, 1.0f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_LE(Black()->m_NowTimeStamp, 0.6f + 1e-5f);
    EXPECT_EQ(Black()->m_CurrentSet, KyImageEffect_SceneBlack::eCCS_Gradually);
    EXPECT_LT(m_Cam->lastFrame().passes[0].floats.at("_LerpPer"), 1.0f);
}

// Closing adds the missing effect, still enabled, and the next frame switches it off. The camera's
// mask comes out unchanged.
TEST_F(ImageEffects, ClosingAnEffectNeverOpenedSwitchesItOffAFrameLater) {
    m_Effects->CloseEffect(KyIET_SceneBlack);
    ASSERT_NE(Black(), nullptr);
    EXPECT_TRUE(Black()->enabled());
    Frame();
    EXPECT_FALSE(Black()->enabled());
    EXPECT_EQ(m_Cam->cullingMask, kSceneMask);
}

TEST_F(ImageEffects, DeactivatingTheCameraRestoresItAtOnce) {
    m_Effects->OpenEffect(KyIET_SceneBlack);
    Frame();
    // No frame is stepped after this, so the restoring has to happen within the deactivation
    // itself.
    m_Cam->gameObject()->SetActive(false);
    EXPECT_EQ(m_Cam->cullingMask, kSceneMask);
    EXPECT_EQ(Black()->m_CurrentSet, KyImageEffect_SceneBlack::eCCS_None);
}

TEST_F(ImageEffects, WithoutItsShaderTheDarkeningCopiesThePictureAndStillSwitchesTheCameras) {
    // The reset takes away the world SetUp built, so the camera and the controller are created
    // again below and the fixture's references replaced.
    engine::App::ResetWorld();  // no shaders registered
    engine::Log::SetCapture(true);
    // The sink discards the messages, while capture is switched on separately.
    engine::Log::SetSink([](engine::LogType, std::string_view) {});
    m_Cam = engine::SceneObject::Create("BattleCam")->AddComponent<engine::Camera>();
    m_Cam->cullingMask = kSceneMask;
    m_Effects = m_Cam->gameObject()->AddComponent<KyImageEffectControler>();
    m_Effects->OpenEffect(KyIET_SceneBlack);
    m_Effects->OpenEffect(KyIET_BlurFocus);
    Frame();
    EXPECT_TRUE(m_Cam->lastFrame().drawn);
    EXPECT_TRUE(m_Cam->lastFrame().passes.empty());
    // With the frame above this makes 0.6 s. No curve was set here, so the effect's own default
    // ramp has to finish within that time.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Black()->m_CurrentSet, KyImageEffect_SceneBlack::eCCS_Culling);
}

TEST_F(ImageEffects, AnUnsupportedDeviceSwitchesTheEffectsOffOnTheirFirstFrame) {
    // Support is turned off before the effects open; they are still added and switch themselves
    // off when the first frame runs.
    engine::SystemInfo::SetSupportsImageEffects(false);
    m_Effects->OpenEffect(KyIET_SceneBlack);
    m_Effects->OpenEffect(KyIET_BlurFocus);
    Frame();
    EXPECT_FALSE(m_Effects->GetEffect(KyIET_SceneBlack)->enabled());
    EXPECT_FALSE(m_Effects->GetEffect(KyIET_BlurFocus)->enabled());
    EXPECT_EQ(m_Cam->cullingMask, kSceneMask);
}

TEST_F(ImageEffects, TheBlurSnapsItsSizeAndKeepsItsTimeWithinAHundred) {
    engine::Screen::SetResolution(1280, 720, true);
    m_Effects->OpenEffect(KyIET_BlurFocus);
    auto* blur = static_cast<KyImageEffect_BlurFocus*>(m_Effects->GetEffect(KyIET_BlurFocus));
    ASSERT_NE(blur, nullptr);
    EXPECT_NE(m_Effects->m_EffectAnimator->runtimeAnimatorController, nullptr);
    EXPECT_EQ(m_Effects->m_EffectAnimator->runtimeAnimatorController->name(), "KyImageEffect/Animator/EnterBattleBlur");
    EXPECT_TRUE(m_Effects->m_EffectAnimator->enabled());
    Frame();
    struct Case {
        float size;
        float shader;
    };
    // 0.5 goes down to 0.4, while 0.7 goes up and 0.9 down to 0.8. 5.0 passes unchanged although
    // it is no multiple of 0.4, so the snapping does not cover the whole range.
    for (const Case& c : {Case{0.5f, 0.4f}, Case{0.7f, 0.8f}, Case{0.9f, 0.8f}, Case{5.0f, 5.0f}}) {
        KyImageEffect_BlurFocus::m_ChangeSize() = c.size;  // shared by every blur
        Frame();
        EXPECT_FLOAT_EQ(m_Cam->lastFrame().passes.at(0).floats.at("_Size"), c.shader) << c.size;
    }
    const engine::RenderPass& pass = m_Cam->lastFrame().passes.at(0);
    EXPECT_EQ(pass.shader, "Corvane/ImageEffect/BlurFocus");
    EXPECT_FLOAT_EQ(pass.floats.at("_Circle"), 2.0f);
    EXPECT_EQ(pass.vectors.at("_ScreenResolution"), engine::Vector4(1280, 720, 0, 0));
    // One frame takes 99.95 to 100.05, past the limit. The time then restarts at 0 rather than
    // carrying the 0.05 over, and the following frame shows 0.1.
    blur->m_TimeX = 99.95f;
    Frame();
    EXPECT_FLOAT_EQ(m_Cam->lastFrame().passes.at(0).floats.at("_TimeX"), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(m_Cam->lastFrame().passes.at(0).floats.at("_TimeX"), 0.1f);

    m_Effects->CloseEffect(KyIET_BlurFocus);
    EXPECT_FALSE(m_Effects->m_EffectAnimator->enabled());
    blur->EventCloseBlur();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "Open"));
}

TEST_F(ImageEffects, EndCallbacksGetTheDataOfTheirOpeningsInOrder) {
    std::vector<int> got;
    // An empty any is recorded as -1, because std::any_cast<int> would throw on it. It arrives
    // when an effect closes with nothing left in the queue.
    m_Effects->SetCurrentEndCallback([&got](const std::any& d) { got.push_back(d.has_value() ? std::any_cast<int>(d) : -1); });
    // Data is queued before the opening it belongs to. Each close then takes the oldest entry: 1,
    // then 2, then nothing.
    m_Effects->AddEffectEventDataToQueue(1);
    m_Effects->OpenEffect(KyIET_BlurFocus);
    m_Effects->AddEffectEventDataToQueue(2);
    m_Effects->OpenEffect(KyIET_BlurFocus);
    m_Effects->EventCloseEffect(KyIET_BlurFocus);
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_EQ(m_Effects->m_CloseEventDataQueue.size(), 1u);
    m_Effects->EventCloseEffect(KyIET_BlurFocus);
    m_Effects->EventCloseEffect(KyIET_BlurFocus);
    EXPECT_EQ(got, (std::vector<int>{1, 2, -1}));
}

TEST_F(ImageEffects, MoreThanAHundredQueuedCallbacksKeepTheLatestOnes) {
    std::vector<int> got;
    m_Effects->SetCurrentEndCallback([&got](const std::any& d) { got.push_back(std::any_cast<int>(d)); });
    // The values 0 to 100 fit. Each of the 49 that follow, 101 to 149, pushes out the oldest entry
    // and logs one error, which leaves 49 to 149.
    for (int i = 0; i < 150; ++i) m_Effects->AddEffectEventDataToQueue(i);
    EXPECT_EQ(m_Effects->m_CloseEventDataQueue.size(), 101u);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "To Many Event Data Not Send!!!!!"), 49);
    m_Effects->EventCloseEffect(KyIET_BlurFocus);
    EXPECT_EQ(got, std::vector<int>{49});
    EXPECT_EQ(std::any_cast<int>(m_Effects->m_CloseEventDataQueue.back()), 149);
}

TEST_F(ImageEffects, EachTypeIsAddedOnceAndRemovedTogether) {
    IKyImageEffect* first = m_Effects->GetAndAddEffect(KyIET_SceneBlack);
    // Asking again for a type already added returns the same object, so the list holds one entry
    // per type: two after the blur is added.
    EXPECT_EQ(m_Effects->GetAndAddEffect(KyIET_SceneBlack), first);
    m_Effects->GetAndAddEffect(KyIET_BlurFocus);
    EXPECT_EQ(m_Effects->m_ImageEffectList.size(), 2u);
    EXPECT_EQ(KyImageEffectControler::GetAnimatorName(KyIET_SceneBlack), "");
    m_Effects->RemoveAllEffect();
    EXPECT_TRUE(m_Effects->m_ImageEffectList.empty());
    // The list is empty at once, but the component is looked for only after a frame has passed.
    Frame();
    EXPECT_FALSE(m_Cam->GetComponent<KyImageEffect_SceneBlack>());
}
