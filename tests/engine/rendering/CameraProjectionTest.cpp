#include "engine/rendering/CameraProjection.h"

#include <gtest/gtest.h>

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Screen.h"

using namespace engine;

// A 90-degree camera over a 2:1 screen: a point straight ahead is the centre,
// one at the edge of the view the border, and turning the camera turns the view.
TEST(CameraProjectionTest, WorldPointsFallInTheViewportByFieldOfViewAndAspect) {
    Screen::SetResolution(200, 100, false);
    Ref<Camera> camera = SceneObject::Create("cam")->AddComponent<Camera>();
    camera->fieldOfView = 90.0f;
    camera->transform()->SetPosition({1, 2, 3});
    struct Case {
        Vector3 world;
        Vector3 view;
    } cases[] = {
        {{1, 2, 13}, {0.5f, 0.5f, 10}},   // straight ahead
        {{1, 12, 13}, {0.5f, 1.0f, 10}},  // the top edge: tan 45 = 1 over 10
        {{21, 2, 13}, {1.0f, 0.5f, 10}},  // the right edge: twice as wide
        {{-9, -3, 13}, {0.25f, 0.25f, 10}},
        {{1, 2, -7}, {0.5f, 0.5f, -10}},  // behind the camera
    };
    for (const Case& c : cases) {
        const Vector3 v = WorldToViewportPoint(*camera, c.world);
        EXPECT_NEAR(v.x, c.view.x, 1e-5f);
        EXPECT_NEAR(v.y, c.view.y, 1e-5f);
        EXPECT_NEAR(v.z, c.view.z, 1e-4f);
    }
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
    const Vector3 v = WorldToViewportPoint(*camera, {11, 2, 3});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 10.0f, 1e-4f);
}

// An orthographic camera of size 5 over a 2:1 screen: the view is 10 units
// high and 20 wide at every distance, so depth moves nothing but z; switched
// back to perspective, the same point moves with its depth again.
TEST(CameraProjectionTest, AnOrthographicCameraSeesItsSizeAtEveryDistance) {
    Screen::SetResolution(200, 100, false);
    Ref<Camera> camera = SceneObject::Create("cam")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    struct Case {
        Vector3 world;
        Vector3 view;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 2}, {0.5f, 0.5f, 2}, {100, 50, 2}},
        {{0, 5, 2}, {0.5f, 1.0f, 2}, {100, 100, 2}},       // the top edge
        {{0, 5, 40}, {0.5f, 1.0f, 40}, {100, 100, 40}},    // as far off, still the top edge
        {{10, -2.5f, 7}, {1.0f, 0.25f, 7}, {200, 25, 7}},  // the right edge: twice as wide
    };
    for (const Case& c : cases) {
        const Vector3 v = WorldToViewportPoint(*camera, c.world);
        EXPECT_NEAR(v.x, c.view.x, 1e-5f);
        EXPECT_NEAR(v.y, c.view.y, 1e-5f);
        EXPECT_NEAR(v.z, c.view.z, 1e-4f);
        const Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    camera->orthographic = false;
    camera->fieldOfView = 90.0f;
    EXPECT_NEAR(WorldToViewportPoint(*camera, {0, 5, 40}).y, 0.5f + 0.5f * 5.0f / 40.0f, 1e-5f);
}
