/*
 * Checks cameras from their template settings through to the picture they record. A render starts
 * with the camera's own picture, passes it through the enabled image effects in component order,
 * and leaves a frame record that the tests read back. Lights, animation curves, delayed
 * destruction and the mapping of world points to the screen are checked as well. Shaders, layer
 * names, the time scale and the screen size are shared state, and the tests count on starting from
 * a fresh world: one expects Test/Tint to be unknown although another registers it.
 */
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/AnimationCurve.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace engine;

// Named (not anonymous): component types need program-wide unique names.
namespace camera_test {

// The material is made on the first render, not when the component is added. The shader must be
// registered by then, because Find gives null for an unknown name. The blit is what writes the
// destination and shows up as a pass in the frame record.
struct Tint : ImageEffect {
    std::shared_ptr<Material> material;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        if (!material) material = std::make_shared<Material>(Shader::Find("Test/Tint"));
        material->SetFloat("_Amount", 0.5f);
        Graphics::Blit(source, destination, *material);
    }
};

// Leaves its destination untouched, which makes the camera's final picture count as not drawn.
struct Blank : ImageEffect {
    void OnRenderImage(RenderTexture&, RenderTexture&) override {}
};

// The object's name is also what the camera's frame record reports, so tests can tell cameras
// apart by it.
Ref<Camera> NewCamera(const std::string& name, float depth) {
    Ref<Camera> c = SceneObject::Create(name)->AddComponent<Camera>();
    c->depth = depth;
    return c;
}

}  // namespace camera_test

using namespace camera_test;

TEST(CameraTest, SettingsComeFromTheTemplate) {
    Camera::RegisterComponents();
    // The template lists layers by name, so the name has to be set before the template is
    // instantiated.
    Layers::SetName(8, "Actors");
    auto tpl = nlohmann::json::parse(R"({"name": "Cam", "components": [{"type": "engine.Camera",
        "fieldOfView": 45, "depth": 2, "clearFlags": "SolidColor", "cullingMask": ["Default", "Actors"],
        "backgroundColor": [0, 0, 0, 1]}]})");
    Ref<Camera> cam = ObjectTemplate::Instantiate(tpl)->GetComponent<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(cam->depth, 2.0f);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    // Default is layer 0 and Actors layer 8, so the mask is 1 + 256 = 257. Layer 5 has no bit in
    // it.
    EXPECT_EQ(cam->cullingMask, (1 << 0) | (1 << 8));
    EXPECT_TRUE(cam->DrawsLayer(8));
    EXPECT_FALSE(cam->DrawsLayer(5));
    EXPECT_EQ(cam->backgroundColor, Color::black());

    auto ortho = nlohmann::json::parse(R"({"name": "Ortho", "components": [{"type": "engine.Camera",
        "orthographic": true, "orthographicSize": 2.5, "nearClipPlane": 0.1, "farClipPlane": 50}]})");
    Ref<Camera> flat = ObjectTemplate::Instantiate(ortho)->GetComponent<Camera>();
    ASSERT_TRUE(flat);
    EXPECT_TRUE(flat->orthographic);
    EXPECT_FLOAT_EQ(flat->orthographicSize, 2.5f);
    EXPECT_FLOAT_EQ(flat->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(flat->farClipPlane, 50.0f);

    // A camera added in code shows the defaults that a template leaves alone. Layer 31 is the
    // highest bit of a 32-bit mask, the one a signed shift or comparison would get wrong.
    Ref<Camera> plain = SceneObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_FALSE(plain->orthographic);
    EXPECT_FLOAT_EQ(plain->farClipPlane, 1000.0f);
    EXPECT_FLOAT_EQ(plain->fieldOfView, 60.0f);
    EXPECT_EQ(plain->cullingMask, Camera::kEverything);
    EXPECT_TRUE(plain->DrawsLayer(31));
}

TEST(CameraTest, ALightsColourAndIntensityComeFromTheTemplate) {
    Camera::RegisterComponents();
    auto tpl = nlohmann::json::parse(R"({"name": "Sun", "components": [{"type": "engine.Light",
        "color": [1, 0.5, 0], "intensity": 0.8}]})");
    Ref<Light> sun = ObjectTemplate::Instantiate(tpl)->GetComponent<Light>();
    ASSERT_TRUE(sun);
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(sun->color, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
    // A colour that is not numbers leaves the white default.
    auto bad = nlohmann::json::parse(R"({"name": "Bad", "components": [{"type": "engine.Light",
        "color": ["red", 0, 0]}]})");
    // One bad entry rejects the whole colour. Green and blue stay 1 instead of taking the zeros
    // given, and the light is still created.
    Ref<Light> plain = ObjectTemplate::Instantiate(bad)->GetComponent<Light>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->color, Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(plain->intensity, 1.0f);
}

TEST(CameraTest, CamerasRenderByDepthAndMainIsTheTaggedOne) {
    // The far camera is made first, so the expected order can only come from depth: -1 before 5.
    // The inactive one has a depth between them and must not be listed.
    Ref<Camera> far = NewCamera("Far", 5.0f);
    Ref<Camera> near = NewCamera("Near", -1.0f);
    Ref<Camera> off = NewCamera("Off", 0.0f);
    off->gameObject()->SetActive(false);
    std::vector<std::string> order;
    for (const Ref<Camera>& c : Camera::allCameras()) order.push_back(c->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Near", "Far"}));
    // Without a tagged camera there is no main one; the first in the list does not stand in.
    EXPECT_EQ(Camera::main(), nullptr);
    far->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), far);

    // Stepping the world renders the active cameras. A last render frame of -1 means the camera
    // has never rendered.
    App::Step(0.1f);
    EXPECT_EQ(far->lastRenderFrame(), Time::frameCount());
    EXPECT_EQ(off->lastRenderFrame(), -1);
    EXPECT_TRUE(far->lastFrame().drawn);
    EXPECT_EQ(far->lastFrame().camera, "Far");
}

TEST(CameraTest, ImageEffectsChangeThePictureInComponentOrder) {
    // Registered before the first render, since the effect looks its shader up there.
    Shader::Register("Test/Tint");
    Ref<Camera> cam = NewCamera("Cam", 0.0f);
    cam->cullingMask = 1 << 3;
    Ref<Tint> tint = cam->AddComponent<Tint>();
    cam->Render();
    ASSERT_EQ(cam->lastFrame().passes.size(), 1u);
    EXPECT_EQ(cam->lastFrame().passes[0].shader, "Test/Tint");
    EXPECT_FLOAT_EQ(cam->lastFrame().passes[0].floats.at("_Amount"), 0.5f);
    EXPECT_EQ(cam->lastFrame().cullingMask, 1 << 3);

    // An effect that writes nothing leaves an empty picture; a disabled one is skipped.
    Ref<Blank> blank = cam->AddComponent<Blank>();
    // Blank was added after Tint and so runs last. Its empty result counts, even though Tint did
    // write its own.
    cam->Render();
    EXPECT_FALSE(cam->lastFrame().drawn);
    // With both effects off, the camera's picture is the result itself: drawn, with no passes.
    blank->SetEnabled(false);
    tint->SetEnabled(false);
    cam->Render();
    EXPECT_TRUE(cam->lastFrame().drawn);
    EXPECT_TRUE(cam->lastFrame().passes.empty());
}

TEST(CameraTest, ShadersAndSupportAreKnownUntilTheWorldResets) {
    EXPECT_EQ(Shader::Find("Test/Tint"), nullptr);
    Shader::Register("Test/Tint");
    ASSERT_NE(Shader::Find("Test/Tint"), nullptr);
    EXPECT_EQ(Shader::Find("Test/Tint")->name(), "Test/Tint");
    // Turned off first, so that the true read after the reset shows the value was put back.
    SystemInfo::SetSupportsImageEffects(false);
    App::ResetWorld();
    EXPECT_EQ(Shader::Find("Test/Tint"), nullptr);
    EXPECT_TRUE(SystemInfo::supportsImageEffects());
}

TEST(AnimationCurveTest, TwoFlatKeysEaseBetweenAndHoldOutside) {
    AnimationCurve curve{Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f)};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    // The midpoint is 0.5 on a straight line too. The next check tells the eased curve apart, as a
    // line would give 0.25 there.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.125f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3 at s = 0.25
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(ObjectDestroyTest, ADelayedDestroyWaitsItsScaledTime) {
    Ref<SceneObject> o = SceneObject::Create("temp");
    // The first step counts 0.125 s. At half speed each further step counts 0.0625, so the sum is
    // 0.1875 after the second and 0.25 after the third, when the object goes. These are exact
    // binary fractions, so the sum meets the delay without rounding.
    Object::Destroy(o.get(), 0.25f);
    App::Step(0.125f);
    EXPECT_TRUE(o);
    Time::SetTimeScale(0.5f);
    App::Step(0.125f);
    EXPECT_TRUE(o);
    App::Step(0.125f);
    EXPECT_FALSE(o);
}

namespace camera_test {

// A point straight ahead lands in the middle of the screen, one at the edge
// of the vertical field of view on the top edge; a point behind has no
// screen place (depth 0 or less). A screen-space canvas's rectangle takes a
// screen point as its local point relative to its pivot.
TEST(CameraProjection, WorldPointsLandOnTheScreenAndInACanvasRectangle) {
    Screen::SetNativeSize(1280, 720);
    Screen::SetResolution(1280, 720, true);
    Ref<SceneObject> go = SceneObject::Create("Cam");
    Ref<Camera> cam = go->AddComponent<Camera>();
    cam->fieldOfView = 90.0f;
    const Vector3 ahead = cam->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // At distance 10 half the view is 10 high, so y = 10 is the top row, 720.
    const Vector3 top = cam->WorldToScreenPoint({0.0f, 10.0f, 10.0f});
    EXPECT_NEAR(top.y, 720.0f, 1e-2f);
    EXPECT_LE(cam->WorldToScreenPoint({0.0f, 0.0f, -5.0f}).z, 0.0f);

    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    // Adding a RectTransform makes it the object's transform, so the pointer is taken only
    // afterwards.
    auto* rect = dynamic_cast<RectTransform*>(canvas->transform());
    ASSERT_NE(rect, nullptr);
    rect->SetPosition({640.0f, 360.0f, 0.0f});
    Vector2 local;
    // The pivot is at (640, 360), so the point is 60 to the right and 60 below: (60, -60).
    ASSERT_TRUE(rect->ScreenPointToLocalPoint({700.0f, 300.0f}, local));
    EXPECT_NEAR(local.x, 60.0f, 1e-3f);
    EXPECT_NEAR(local.y, -60.0f, 1e-3f);
}

}  // namespace camera_test
