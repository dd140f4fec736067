// Colliders: sphere overlap queries by layer, and trigger volumes that tell
// the receivers on both objects what came in and what went out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Random.h"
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

// The colliders of one object, on a child of a moving cart: each is found
// where the cart takes it, and none once it is switched off or destroyed.
TEST(TriggerTest, AnObjectsCollidersFollowItsMovesUntilEachGoesOff) {
    Ref<SceneObject> cart = SceneObject::Create("cart");
    Ref<SceneObject> load = SceneObject::Create("load");
    load->transform()->SetParent(cart->transform());
    Ref<SphereCollider> sphere = load->AddComponent<SphereCollider>();
    Ref<BoxCollider> box = load->AddComponent<BoxCollider>();
    box->center = Vector3(0, 0, 2);
    auto at = [](float x, float z, float radius) {
        std::vector<Collider*> found;
        for (const Ref<Collider>& c : Physics::OverlapSphere(Vector3(x, 0, z), radius)) found.push_back(c.get());
        return found;
    };
    const std::vector<Collider*> none, sphereOnly = {sphere.get()}, boxOnly = {box.get()};
    EXPECT_EQ(at(0, 0, 0.1f), sphereOnly);
    EXPECT_EQ(at(0, 2, 0.1f), boxOnly);
    cart->transform()->SetPosition(Vector3(20, 0, 0));
    EXPECT_EQ(at(0, 0, 0.1f), none);
    EXPECT_EQ(at(0, 2, 0.1f), none);
    EXPECT_EQ(at(20, 0, 0.1f), sphereOnly);
    EXPECT_EQ(at(20, 2, 0.1f), boxOnly);
    sphere->SetEnabled(false);
    cart->transform()->SetPosition(Vector3(40, 0, 0));
    EXPECT_EQ(at(40, 1, 3.0f), boxOnly);
    sphere->SetEnabled(true);  // switched on again: after the box
    const std::vector<Collider*> both = {box.get(), sphere.get()};
    EXPECT_EQ(at(40, 1, 3.0f), both);
    engine::Object::Destroy(box.get());
    engine::App::Step(0.02f);
    cart->transform()->SetPosition(Vector3(60, 0, 0));
    EXPECT_EQ(at(60, 1, 3.0f), sphereOnly);
    EXPECT_EQ(at(40, 1, 3.0f), none);
}

// A transform of a type of its own, put in place of an object's plain one.
class TriggerTestTransform : public engine::Transform {};

TEST(TriggerTest, AnObjectsCollidersFollowItsMovesAfterItsTransformIsReplaced) {
    Ref<SceneObject> o = SceneObject::Create("swapped");
    Ref<SphereCollider> sphere = o->AddComponent<SphereCollider>();
    Ref<BoxCollider> box = o->AddComponent<BoxCollider>();
    box->center = Vector3(0, 0, 2);
    engine::Ref<engine::Transform> replaced = o->AddComponent<TriggerTestTransform>();
    ASSERT_TRUE(replaced && o->transform() == replaced.get());
    auto at = [](float x, float z) {
        std::vector<Collider*> found;
        for (const Ref<Collider>& c : Physics::OverlapSphere(Vector3(x, 0, z), 0.1f)) found.push_back(c.get());
        return found;
    };
    const std::vector<Collider*> none, sphereOnly = {sphere.get()}, boxOnly = {box.get()};
    o->transform()->SetPosition(Vector3(20, 0, 0));
    EXPECT_EQ(at(0, 0), none);
    EXPECT_EQ(at(20, 0), sphereOnly);
    EXPECT_EQ(at(20, 2), boxOnly);
    engine::Object::Destroy(sphere.get());
    engine::App::Step(0.02f);
    o->transform()->SetPosition(Vector3(40, 0, 0));
    EXPECT_EQ(at(20, 2), none);
    EXPECT_EQ(at(40, 0), none);
    EXPECT_EQ(at(40, 2), boxOnly);
}

// ---- the broad phase against measuring every collider ----

// Notes per receiving object.
std::map<std::string, std::vector<std::string>>& NotesOf() {
    static std::map<std::string, std::vector<std::string>> notes;
    return notes;
}

class NotingReceiver : public engine::Component, public engine::TriggerReceiver {
public:
    void OnTriggerEnter(Collider& other) override { NotesOf()[name()].push_back("enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { NotesOf()[name()].push_back("exit " + other.name()); }
};

// What the plain walk over every switched-on collider finds (on objects with
// the tag, when one is given).
std::vector<std::string> AllPairsOverlap(const Vector3& at, float radius, int mask, const char* tag = nullptr) {
    engine::ColliderShape probe;
    probe.a = at;
    probe.radius = std::max(0.0f, radius);
    std::vector<std::string> hits;
    for (const Ref<Collider>& c : Physics::ActiveColliders()) {
        if (!c->isActiveAndEnabled() || (mask & (1 << c->gameObject()->layer())) == 0) continue;
        if (tag != nullptr && c->gameObject()->tag() != tag) continue;
        if (engine::ColliderShape::Distance(probe, c->WorldShape()) <= 0.0f) hits.push_back(c->name());
    }
    return hits;
}

std::vector<std::string> AllPairsInside(const Collider& trigger) {
    const engine::ColliderShape mine = trigger.WorldShape();
    std::vector<std::string> inside;
    for (const Ref<Collider>& c : Physics::ActiveColliders()) {
        if (c.get() == &trigger || c->isTrigger || c->gameObject() == trigger.gameObject() || !c->isActiveAndEnabled())
            continue;
        if (engine::ColliderShape::Distance(mine, c->WorldShape()) <= 0.0f) inside.push_back(c->name());
    }
    return inside;
}

std::vector<std::string> Names(const std::vector<Ref<Collider>>& list) {
    std::vector<std::string> names;
    for (const Ref<Collider>& c : list) names.push_back(c ? c->name() : "-");
    return names;
}

// Eighty steps of a field of colliders against the plain walk; `unrest`
// scales how often the objects move, turn, scale, switch off and on and
// change parents between the steps (1: about a third of them move each step).
void HoldBroadPhaseToAllPairs(float unrest) {
    NotesOf().clear();
    engine::Random::InitState(61);
    auto range = [](float a, float b) { return engine::Random::Range(a, b); };
    auto chance = [&](float p) { return range(0.0f, 1.0f) < p; };
    auto place = [&] { return Vector3(range(-30.0f, 30.0f), range(-2.0f, 2.0f), range(-30.0f, 30.0f)); };
    // A few movers that carry colliders on their children, and 150 objects of
    // one collider each: spheres, upright capsules and turned boxes of many
    // sizes (a few wider than many cells), a third of them triggers.
    std::vector<Ref<SceneObject>> movers;
    for (int i = 0; i < 4; ++i) {
        movers.push_back(SceneObject::Create("mover" + std::to_string(i)));
        movers.back()->transform()->SetPosition(place());
    }
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < 150; ++i) {
        Ref<SceneObject> o = SceneObject::Create("o" + std::to_string(i));
        o->transform()->SetPosition(place());
        o->transform()->SetRotation(engine::Quaternion::Euler(range(0, 360), range(0, 360), range(0, 360)));
        if (i % 5 == 0) o->transform()->SetParent(movers[static_cast<size_t>(i / 5 % 4)]->transform());
        if (i % 7 == 0) o->SetLayer(5);
        if (i % 9 == 1) o->SetTag("Player");  // few: looked up by the tag's list; the untagged by the cells
        const float size = i % 31 == 0 ? range(20.0f, 60.0f) : range(0.2f, 4.0f);
        Ref<Collider> c;
        if (i % 3 == 0) {
            Ref<SphereCollider> s = o->AddComponent<SphereCollider>();
            s->radius = size;
            c = s;
        } else if (i % 3 == 1) {
            Ref<CapsuleCollider> s = o->AddComponent<CapsuleCollider>();
            s->radius = size * 0.3f;
            s->height = size;
            c = s;
        } else {
            Ref<BoxCollider> s = o->AddComponent<BoxCollider>();
            s->size = Vector3(size, size * 0.5f, size * 2.0f);
            c = s;
        }
        c->center = Vector3(range(-1.0f, 1.0f), 0.0f, range(-1.0f, 1.0f));
        c->isTrigger = i % 3 == 2 || i % 4 == 0;
        o->AddComponent<NotingReceiver>();
        objects.push_back(o);
        colliders.push_back(c);
    }
    std::map<std::string, Collider*> byName;
    for (const Ref<Collider>& c : colliders) byName[c->name()] = c.get();
    for (int step = 0; step < 80; ++step) {
        // Moves, turns and scales, shape values and trigger switches set,
        // objects switched off and on, children moved to other parents.
        for (Ref<SceneObject>& m : movers)
            if (chance(0.5f * unrest)) m->transform()->Translate(Vector3(range(-3.0f, 3.0f), 0.0f, range(-3.0f, 3.0f)));
        if (chance(0.2f * unrest)) movers[0]->transform()->SetLocalScale(Vector3::one() * range(0.5f, 2.0f));
        if (chance(0.2f * unrest)) movers[1]->transform()->SetRotation(engine::Quaternion::Euler(0, range(0, 360), 0));
        for (size_t i = 0; i < objects.size(); ++i) {
            engine::Transform* t = objects[i]->transform();
            if (chance(0.3f * unrest)) t->SetLocalPosition(t->localPosition() + Vector3(range(-2.0f, 2.0f), 0.0f, range(-2.0f, 2.0f)));
            if (chance(0.02f * unrest)) t->SetPosition(place());
            if (chance(0.02f * unrest)) t->SetLocalScale(Vector3(range(0.5f, 2.0f), 1.0f, range(0.5f, 2.0f)));
            // Shape values on a few steps only, so that most steps see moves alone.
            if (step % 5 == 0 && chance(0.05f)) colliders[i]->isTrigger = !colliders[i]->isTrigger;
            if (step % 5 == 0 && chance(0.05f)) colliders[i]->center = Vector3(range(-3.0f, 3.0f), 0.0f, 0.0f);
            if (chance(0.02f * unrest)) objects[i]->SetActive(!objects[i]->activeSelf());
            if (chance(0.01f * unrest)) t->SetParent(chance(0.5f) ? nullptr : movers[i % 4]->transform());
            if (chance(0.02f)) objects[i]->SetTag(chance(0.5f) ? "Player" : chance(0.5f) ? "Untagged" : "Npc");
        }
        if (step % 5 == 0) {
            if (auto s = objects[3]->GetComponent<SphereCollider>()) s->radius = range(0.5f, 8.0f);
        }
        // Each trigger's step, in turn, against the plain walk: what it holds
        // after it, and its own notices (what went out and is still on,
        // then what came in).
        for (const Ref<Collider>& c : colliders) {
            if (!c->isTrigger || !c->isActiveAndEnabled()) continue;
            const std::vector<std::string> was = Names(c->Inside());
            const std::vector<std::string> now = AllPairsInside(*c);
            std::vector<std::string> expected;
            for (const std::string& name : was)
                if (std::find(now.begin(), now.end(), name) == now.end() && byName[name]->isActiveAndEnabled())
                    expected.push_back("exit " + name);
            for (const std::string& name : now)
                if (std::find(was.begin(), was.end(), name) == was.end()) expected.push_back("enter " + name);
            NotesOf().clear();
            c->FixedUpdate();
            ASSERT_EQ(Names(c->Inside()), now) << c->name() << " at step " << step;
            EXPECT_EQ(NotesOf()[c->name()], expected) << c->name() << " at step " << step;
        }
        // Sphere queries over a few places, sizes and masks, one so wide that
        // it is measured against every collider; the same by tag.
        for (int q = 0; q < 12; ++q) {
            const Vector3 at = place();
            const float radius = q == 0 ? 200.0f : range(0.0f, 6.0f);
            const int mask = q % 3 == 0 ? (1 << 5) : q % 3 == 1 ? 1 : ~0;
            ASSERT_EQ(Names(Physics::OverlapSphere(at, radius, mask)), AllPairsOverlap(at, radius, mask))
                << "query " << q << " at step " << step;
            for (const char* tag : {"Player", "Untagged", "Npc", "Nobody"})
                ASSERT_EQ(Names(Physics::OverlapSphereWithTag(at, radius, tag, mask)),
                          AllPairsOverlap(at, radius, mask, tag))
                    << tag << " query " << q << " at step " << step;
        }
    }
}

TEST(TriggerTest, TheBroadPhaseFindsWhatMeasuringEveryColliderFinds) { HoldBroadPhaseToAllPairs(1.0f); }

// Most volumes and colliders still between the steps: a volume keeps what it
// holds until its own shape or a collider where it reaches changes.
TEST(TriggerTest, VolumesThatStayStillHoldWhatMeasuringEveryColliderFinds) { HoldBroadPhaseToAllPairs(0.05f); }

}  // namespace
