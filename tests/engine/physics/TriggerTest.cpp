// Colliders: sphere overlap queries by layer, and trigger volumes that tell
// the receivers on both objects what came in and what went out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Physics;
using engine::Ref;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;

std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

class TriggerTestReceiver : public engine::Component, public engine::TriggerReceiver {
public:
    void OnTriggerEnter(Collider& other) override { Notes().push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { Notes().push_back(name() + " exit " + other.name()); }
};

Ref<SceneObject> Walker() {
    Ref<SceneObject> walker = SceneObject::Create("walker");
    Ref<CapsuleCollider> body = walker->AddComponent<CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 2.0f;
    body->center = Vector3(0, 1, 0);
    walker->AddComponent<TriggerTestReceiver>();
    return walker;
}

TEST(TriggerTest, OverlapSphereFindsTheShapesItTouchesOnTheMasksLayersInOrder) {
    Ref<SceneObject> a = SceneObject::Create("sphere");
    a->transform()->SetPosition(Vector3(3, 0, 0));
    a->AddComponent<SphereCollider>()->radius = 1.0f;  // reaches x = 2
    Ref<SceneObject> b = SceneObject::Create("box");
    b->transform()->SetPosition(Vector3(0, 0, 2.4f));
    b->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
    b->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);  // corner at z = 2.4 - 0.707
    Ref<SceneObject> c = Walker();
    c->transform()->SetPosition(Vector3(-2.3f, 0, 0));  // capsule's side at x = -1.9
    Ref<SceneObject> far = Walker();
    far->transform()->SetPosition(Vector3(0, 5, 0));  // its bottom at y = 5
    Ref<SceneObject> ui = SceneObject::Create("ui");
    ui->SetLayer(5);
    ui->AddComponent<SphereCollider>();

    auto names = [](float radius, int mask) {
        std::string out;
        for (const Ref<Collider>& hit : Physics::OverlapSphere(Vector3::zero(), radius, mask)) out += hit->name() + ";";
        return out;
    };
    EXPECT_EQ(names(2.0f, 1), "sphere;box;walker;");
    EXPECT_EQ(names(1.5f, 1), "");
    EXPECT_EQ(names(1.0f, 1 << 5), "ui;");
    EXPECT_EQ(names(1.0f, 1), "");
    c->SetActive(false);
    EXPECT_EQ(names(2.0f, 1), "sphere;box;");
    EXPECT_NEAR(a->GetComponent<SphereCollider>()->ClosestPoint(Vector3::zero()).x, 2.0f, 1e-5f);
}

TEST(TriggerTest, ATriggerTellsBothSidesOfEnterAndExitOncePerCrossing) {
    Notes().clear();
    Ref<SceneObject> gate = SceneObject::Create("gate");
    gate->transform()->SetPosition(Vector3(10, 0, 0));
    Ref<BoxCollider> box = gate->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(2, 4, 2);
    gate->AddComponent<TriggerTestReceiver>();
    Ref<SceneObject> walker = Walker();
    for (float x : {5.0f, 8.0f, 8.7f, 10.0f, 11.0f, 12.5f, 15.0f}) {
        walker->transform()->SetPosition(Vector3(x, 0, 0));
        engine::App::Step(0.02f);
    }
    const std::vector<std::string> expected = {"gate enter walker", "walker enter gate", "gate exit walker",
                                               "walker exit gate"};
    EXPECT_EQ(Notes(), expected);
    // Another trigger is not taken, nor a collider on the trigger's own object;
    // that collider is taken by the other trigger.
    Notes().clear();
    Ref<SceneObject> other = SceneObject::Create("other");
    other->transform()->SetPosition(Vector3(10, 0, 0));
    other->AddComponent<SphereCollider>()->isTrigger = true;
    engine::App::StepFrames(3, 0.02f);
    EXPECT_TRUE(Notes().empty());
    gate->AddComponent<SphereCollider>()->radius = 3.0f;
    engine::App::StepFrames(3, 0.02f);
    EXPECT_EQ(Notes(), std::vector<std::string>{"gate enter other"});
}

TEST(TriggerTest, WhatGoesOffInsideAVolumeIsForgottenWithoutAnExit) {
    Notes().clear();
    Ref<SceneObject> volume = SceneObject::Create("volume");
    Ref<SphereCollider> sphere = volume->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 2.0f;
    volume->AddComponent<TriggerTestReceiver>();
    Ref<SceneObject> walker = Walker();
    engine::App::Step(0.02f);
    walker->SetActive(false);
    engine::App::Step(0.02f);
    walker->SetActive(true);
    engine::App::Step(0.02f);
    const std::vector<std::string> expected = {"volume enter walker", "walker enter volume", "volume enter walker",
                                               "walker enter volume"};
    EXPECT_EQ(Notes(), expected);
    EXPECT_EQ(sphere->Inside().size(), 1u);
}

}  // namespace
