// The effect manager over the packed sample's effects: lifetimes, the pool,
// removal by id (an old id never reaches a newer effect of the same copy),
// flights, loops, markers; and the colour controller's fades.
#include "presentation/actors/EffectManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/IAsyncRequestLoad.h"
#include "assets/LoadingType.h"
#include "assets/ResourceLoader.h"
#include "core/EventNote.h"
#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "presentation/actors/ActorColorControler.h"
#include "presentation/actors/ActorEffectControler.h"
#include "presentation/actors/CorvaneShaderPropertyStr.h"
#include "support/PackedLoader.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 0.25f;

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Loader = std::make_unique<tztest::LoaderRun>();
        auto batch = ResourceLoader::Adapter()->AsyncRequestLoad(true);
        batch->Add("eff_buff01", LoadingType::Effect);
        batch->Add("eff_hit01", LoadingType::Effect);
        ASSERT_TRUE(tztest::LoaderRun::Settle());
        // Ahead of the manager, which removes the effect it hears of.
        EventNote::Add(EffectManager::EFFECT_DESTROY,
                       EventNote::Message<Ref<ActorEffectControler>>(this, &EffectManagerTest::Ended));
        m_Mgr = EffectManager::instance();
    }
    void TearDown() override {
        EventNote::Remove(EffectManager::EFFECT_DESTROY,
                          EventNote::Message<Ref<ActorEffectControler>>(this, &EffectManagerTest::Ended));
    }
    // The ends reported by live controllers (a destroyed one reports once more).
    void Ended(Ref<ActorEffectControler> c) {
        if (c && !c->m_Destroying) m_Ended.push_back(c->m_EffectID);
    }

    std::unique_ptr<tztest::LoaderRun> m_Loader;
    EffectManager* m_Mgr = nullptr;
    std::vector<int> m_Ended;
};

}  // namespace

TEST_F(EffectManagerTest, AnEffectEndsAfterItsExistTimeAndGoesBackToThePool) {
    const int id = m_Mgr->AddEffect("eff_hit01", {1, 2, 3}, engine::Quaternion::identity(), 2.0f, false);
    ASSERT_NE(id, 0);
    Ref<SceneObject> effect = m_Mgr->GetEffectObject(id);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->name(), "eff_hit01");
    EXPECT_TRUE(Vector3::Approximately(effect->transform()->position(), {1, 2, 3}));
    ASSERT_TRUE(m_Mgr->pool()->HasPrefabPool("eff_hit01"));
    const auto sub = m_Mgr->pool()->GetPrefabPool("eff_hit01");
    EXPECT_EQ(sub->cullAbove, 0);
    EXPECT_FLOAT_EQ(sub->cullDelay, 60.0f);
    EXPECT_EQ(sub->cullMaxPerPass, 10);
    engine::App::StepFrames(7, kFrame);  // 1.75 s
    EXPECT_TRUE(m_Ended.empty());
    engine::App::Step(kFrame);  // 2 s
    EXPECT_EQ(m_Ended, std::vector<int>{id});
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), m_Mgr->pool()->transform());
    EXPECT_FALSE(effect->GetComponent<ActorEffectControler>());
    EXPECT_TRUE(m_Mgr->effects().empty());
    // The next spawn of that asset hands out the same copy with a fresh controller and a new id.
    const int again = m_Mgr->AddEffect("eff_hit01", {}, engine::Quaternion::identity(), -2.0f, false);
    EXPECT_NE(again, id);
    EXPECT_EQ(m_Mgr->GetEffectObject(again), effect);
    EXPECT_FLOAT_EQ(effect->GetComponent<ActorEffectControler>()->m_NowTimer, 0.0f);
    // -2 never ends by time; an old id reaches nothing.
    engine::App::StepFrames(40, kFrame);
    EXPECT_EQ(m_Ended.size(), 1u);
    m_Mgr->RemoveEffectByInstanceID(id);
    EXPECT_EQ(m_Mgr->effects().size(), 1u);
    // "REMOVE_EFFECT_BY_ID" removes the one it names.
    const int other = m_Mgr->AddEffect("eff_buff01", {}, engine::Quaternion::identity(), -2.0f, false);
    EventNote::Invoke(EffectManager::REMOVE_EFFECT_BY_ID, again);
    EXPECT_EQ(m_Mgr->effects().size(), 1u);
    EXPECT_FALSE(effect->activeSelf());
    ASSERT_TRUE(m_Mgr->GetEffectObject(other));
    EXPECT_TRUE(m_Mgr->GetEffectObject(other)->activeSelf());
    m_Mgr->RemoveEffectByInstanceID(other);
    EXPECT_TRUE(m_Mgr->effects().empty());
    // 0 and negative times other than -2 end on the first frame; a missing asset gives 0.
    m_Ended.clear();
    const int zero = m_Mgr->AddEffect("eff_hit01", {}, engine::Quaternion::identity(), 0.0f, false);
    const int negative = m_Mgr->AddEffect("eff_buff01", {}, engine::Quaternion::identity(), -1.9f, false);
    engine::App::Step(kFrame);
    EXPECT_EQ(m_Ended, (std::vector<int>{zero, negative}));
    EXPECT_EQ(m_Mgr->AddEffectOnDummy("eff_none", nullptr, 1.0f, false, false, true), 0);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "Effect Name :eff_none is Not PreLoad"));
    EXPECT_EQ(m_Mgr->AddEffect("", {}, engine::Quaternion::identity(), 1.0f, false), 0);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "EffectManager: Error! Can't input null/empty effect name!"));
}

TEST_F(EffectManagerTest, FlightsMoveInAStraightLineAndAnEternalOneStandsAtItsEnd) {
    const int id = m_Mgr->AddFlyEffect("eff_hit01", {0, 0, 0}, {4, 0, 0}, 1.0f, engine::Quaternion::identity());
    Ref<SceneObject> flying = m_Mgr->GetEffectObject(id);
    engine::App::StepFrames(2, kFrame);
    EXPECT_TRUE(Vector3::Approximately(flying->transform()->position(), {2, 0, 0}));
    EXPECT_TRUE(m_Ended.empty());
    engine::App::StepFrames(2, kFrame);
    EXPECT_EQ(m_Ended, std::vector<int>{id});
    EXPECT_TRUE(Vector3::Approximately(flying->transform()->position(), {4, 0, 0}));
    // A lifetime of -2 is no flight time: the effect stands at its end until removed.
    const int eternal = m_Mgr->AddFlyEffect("eff_buff01", {0, 0, 0}, {0, 0, 6}, -2.0f, engine::Quaternion::identity());
    engine::App::StepFrames(8, kFrame);
    Ref<SceneObject> e = m_Mgr->GetEffectObject(eternal);
    ASSERT_TRUE(e);
    EXPECT_TRUE(Vector3::Approximately(e->transform()->position(), {0, 0, 6}));
    EXPECT_EQ(m_Ended.size(), 1u);
}

TEST_F(EffectManagerTest, LoopsReplayTheirParticlesAndMarkersAreFoundByName) {
    // eff_buff01's particles last 1.5 s: replayed once more than that has passed.
    const int id = m_Mgr->AddEffect("eff_buff01", {}, engine::Quaternion::identity(), -2.0f, true);
    Ref<SceneObject> effect = m_Mgr->GetEffectObject(id);
    Ref<engine::ParticleSystem> particles = effect->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_TRUE(particles);
    const int plays = particles->playCount();
    engine::App::StepFrames(6, kFrame);  // 1.5 s: not more than it
    EXPECT_EQ(particles->playCount(), plays);
    engine::App::Step(kFrame);
    EXPECT_EQ(particles->playCount(), plays + 1);
    // A marker is named after its fix, turned to its direction and never ends by time.
    const int marker = m_Mgr->AddTriggerEffect("eff_hit01", 90.0f, {5, 0, 5}, "gate");
    Ref<SceneObject> m = m_Mgr->GetEffectObject(marker);
    EXPECT_EQ(m->name(), "Effect:gate");
    EXPECT_NEAR(m->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(m->GetComponentInChildren<engine::ParticleSystem>()->main.startRotation, 1.5707964f, 1e-6f);
    engine::App::StepFrames(20, kFrame);
    EXPECT_TRUE(m_Ended.empty());
    m_Mgr->DestroyTargerEffect("Effect:gate");
    engine::App::Step(kFrame);  // destroyed at the frame's end: its last report removes it
    EXPECT_FALSE(m);
    EXPECT_EQ(m_Mgr->effects().size(), 1u);
    // The rotation: identity takes the node's, any other the given one.
    Ref<SceneObject> node = SceneObject::Create("node");
    node->transform()->SetRotation(engine::Quaternion::Euler({0, 30, 0}));
    const int a = m_Mgr->AddEffectWithRotate("eff_hit01", node->transform(), 1.0f, engine::Quaternion::identity(), false, false);
    EXPECT_NEAR(m_Mgr->GetEffectObject(a)->transform()->eulerAngles().y, 30.0f, 1e-3f);
    const int b = m_Mgr->AddEffectWithRotate("eff_hit01", node->transform(), 1.0f, engine::Quaternion::Euler({0, 60, 0}),
                                             false, false);
    EXPECT_NEAR(m_Mgr->GetEffectObject(b)->transform()->eulerAngles().y, 60.0f, 1e-3f);
    // An effect of a staged sequence is drawn on the render layer "CutScene", children and all.
    const int staged = m_Mgr->AddEffectWithRotate("eff_hit01", node->transform(), 1.0f, engine::Quaternion::identity(),
                                                  false, true);
    Ref<SceneObject> onCutScene = m_Mgr->GetEffectObject(staged);
    EXPECT_EQ(onCutScene->layer(), engine::Layers::NameToLayer("CutScene"));
    EXPECT_EQ(onCutScene->GetComponentInChildren<engine::ParticleSystem>()->gameObject()->layer(), onCutScene->layer());
    EXPECT_NE(onCutScene->layer(), 0);
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error), 0);
}

TEST(ActorColorControlerTest, FadesRunTheirLengthAndSwitchThemselvesOff) {
    engine::RegisterRenderComponents();
    Ref<SceneObject> actor = SceneObject::Create("actor");
    Ref<engine::SkinnedMeshRenderer> mesh = actor->AddComponent<engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<engine::Material>("skin");
    material->SetColor("_Color", engine::Color(1, 1, 1, 1));
    mesh->SetMaterials({material});
    Ref<ActorColorControler> fade = actor->AddComponent<ActorColorControler>();
    engine::App::Step(0.5f);
    EXPECT_FLOAT_EQ(material->color().a, 0.5f);  // the fade in over one second
    engine::App::Step(0.5f);
    EXPECT_FLOAT_EQ(material->color().a, 1.0f);
    EXPECT_FALSE(fade->enabled());
    fade->SetControler(ActorColorControlerState::ColorFactorFadeInOut, 2.0f);
    const int factor = CorvaneShaderPropertyStr::Material_Color_Factor();
    for (float expected : {0.5f, 1.0f, 0.5f, 0.0f}) {
        engine::App::Step(0.5f);
        EXPECT_FLOAT_EQ(material->GetFloat(factor), expected);
    }
    EXPECT_FALSE(fade->enabled());
    fade->SetControler(ActorColorControlerState::AlphaFadeIn, 0.0f);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "Color Controler Play Sec Need > 0.0f"));
    EXPECT_FALSE(fade->enabled());
}
