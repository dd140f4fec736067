// The stand-in rigid body: forces change the velocity in the fixed steps,
// drag slows it, the object moves; a kinematic body takes no force; a slow
// body sleeps until a force wakes it.
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

using engine::Rigidbody;
using engine::Vector3;

TEST(RigidbodyTest, AForceMovesADynamicBodyAndDragSlowsIt) {
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("body");
    engine::Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->mass = 2.0f;
    body->drag = 1.0f;
    body->AddForce(Vector3(0.0f, 0.0f, -100.0f));
    engine::App::Step(0.02f);
    // 100 / 2 x 0.02 = 1 unit a second, then / (1 + 1 x 0.02).
    EXPECT_NEAR(body->velocity().z, -1.0f / 1.02f, 1e-5f);
    EXPECT_NEAR(object->transform()->position().z, -0.02f / 1.02f, 1e-5f);
    const float before = body->velocity().z;
    engine::App::Step(0.02f);
    EXPECT_GT(body->velocity().z, before);  // slower
    ASSERT_EQ(body->forces().size(), 1u);
}

TEST(RigidbodyTest, AKinematicBodyTakesNoForceAndStops) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("body");
    engine::Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    body->SetKinematic(true);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    body->AddForce(Vector3(0.0f, 0.0f, 10.0f));
    engine::App::StepFrames(3, 0.02f);
    EXPECT_TRUE(body->forces().empty());
    EXPECT_EQ(object->transform()->position(), Vector3::zero());
}

// A push that drag slows ends at rest: once its energy of motion per mass is
// below the threshold the body sleeps, stopped dead, and stays put; a new
// force wakes it.
TEST(RigidbodyTest, ASlowedBodySleepsAtRestUntilAForceWakesIt) {
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("body");
    engine::Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->mass = 3.0f;
    body->drag = 3.0f;
    body->AddForce(Vector3(0.0f, 0.0f, -550.0f));
    int steps = 0;
    while (!body->IsSleeping() && steps < 1000) {
        engine::App::Step(0.02f);
        ++steps;
    }
    // 550 / 3 x 0.02 = 3.67 a second, divided by 1.06 each step until below
    // the speed sqrt(2 x 0.005) = 0.1: the 62nd step.
    EXPECT_EQ(steps, 62);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    const Vector3 rest = object->transform()->position();
    EXPECT_LT(rest.z, 0.0f);
    engine::App::StepFrames(5, 0.02f);
    EXPECT_EQ(object->transform()->position(), rest);

    body->AddForce(Vector3(0.0f, 0.0f, -550.0f));
    EXPECT_FALSE(body->IsSleeping());
    engine::App::Step(0.02f);
    EXPECT_LT(object->transform()->position().z, rest.z);
    EXPECT_LT(body->velocity().z, 0.0f);
}

}  // namespace
