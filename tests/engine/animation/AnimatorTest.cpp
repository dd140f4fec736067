// The animator keeps parameters by name hash, plays states of its controller
// and moves them on with Update.
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

using namespace engine;

TEST(AnimatorTest, ParametersByNameHash) {
    // The hash is CRC-32 of the name, the same in every run.
    EXPECT_EQ(Animator::StringToHash("ActionID"), Animator::StringToHash("ActionID"));
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
    Ref<Animator> a = SceneObject::Create("m")->AddComponent<Animator>();
    const int action = Animator::StringToHash("ActionID"), trigger = Animator::StringToHash("Trigger");
    EXPECT_EQ(a->GetInteger(action), 0);
    a->SetInteger(action, 201);
    a->SetFloat("Battle", 1.0f);
    a->SetTrigger(trigger);
    EXPECT_EQ(a->GetInteger("ActionID"), 201);
    EXPECT_FLOAT_EQ(a->GetFloat(Animator::StringToHash("Battle")), 1.0f);
    EXPECT_TRUE(a->IsTriggerSet(trigger));
    a->SetTrigger(trigger);
    a->ResetTrigger(trigger);
    EXPECT_FALSE(a->IsTriggerSet(trigger));
    EXPECT_EQ(a->TriggerCount(trigger), 2);
}

TEST(AnimatorTest, StatesPlayFromTheirNormalisedTimeAndMoveOn) {
    Camera::RegisterComponents();  // enters engine.Animator for templates
    auto tpl = nlohmann::json::parse(R"({"name": "m", "components": [{"type": "engine.Animator", "applyRootMotion": true,
        "controller": {"name": "char", "layers": [[{"name": "stand01", "clip": "stand01", "length": 2},
                                                  {"name": "battle01", "clip": "battle01", "length": 1.5, "tag": "battle"},
                                                  {"name": "empty"}]]}}]})");
    Ref<Animator> a = ObjectTemplate::Instantiate(tpl)->GetComponent<Animator>();
    ASSERT_TRUE(a && a->runtimeAnimatorController);
    EXPECT_TRUE(a->applyRootMotion);
    EXPECT_EQ(a->layerCount(), 1);
    EXPECT_EQ(a->CurrentStateName(0), "stand01");  // a layer starts at its first state
    a->Play("battle01", 0, 0.5f);
    a->Update(0.0f);
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "battle01");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->length(), 1.5f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("battle01"));
    EXPECT_TRUE(info.IsTag("battle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    a->Update(0.75f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    // A state without a clip plays none; an unknown one changes nothing.
    a->Play("empty");
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    a->Play("nowhere");
    EXPECT_EQ(a->CurrentStateName(0), "empty");
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "Animator.Play: no state nowhere on layer 0 of m(Clone)"));
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(3).empty());
}
