// The named-clip player: clips from a template, a clip played to its end on
// scaled time, a looping clip, an unknown clip refused; the wrap mode over
// the clips' loop flags, a clip put at a time and sampled.
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace {

TEST(AnimationTest, PlaysANamedClipToItsEnd) {
    engine::RegisterAnimationComponents();
    const nlohmann::json tpl = {
        {"name", "text"},
        {"components",
         {{{"type", "engine.Animation"},
           {"clips", {{{"name", "pop"}, {"length", 0.3}}, {{"name", "spin"}, {"length", 0.2}, {"loop", true}}}}}}}};
    engine::Ref<engine::SceneObject> object = engine::Object::Instantiate(tpl);
    ASSERT_TRUE(object);
    engine::Ref<engine::Animation> player = object->GetComponent<engine::Animation>();
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->Play("missing"));
    EXPECT_TRUE(player->Play("pop"));
    engine::App::StepFrames(2, 0.1f);
    EXPECT_TRUE(player->isPlaying());
    engine::App::StepFrames(2, 0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->Play("spin"));
    engine::App::StepFrames(5, 0.1f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->played(), (std::vector<std::string>{"pop", "spin"}));
}

TEST(AnimationTest, TheWrapModeOverridesTheClipsAndSamplesAreRecordedAtTheTimeSet) {
    engine::RegisterAnimationComponents();
    engine::Ref<engine::Animation> player = engine::SceneObject::Create("door")->AddComponent<engine::Animation>();
    player->AddClip("open", 0.3f, true);
    player->wrapMode = engine::WrapMode::Once;
    ASSERT_TRUE(player->Play("open"));
    engine::App::StepFrames(4, 0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->time(), 0.3f);
    player->SetTime(0.0f);
    player->Sample();
    player->SetTime(0.3f);
    player->Sample();
    ASSERT_EQ(player->samples().size(), 2u);
    EXPECT_EQ(player->samples()[0].clip, "open");
    EXPECT_FLOAT_EQ(player->samples()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(player->samples()[1].time, 0.3f);
    player->wrapMode = engine::WrapMode::Default;
    ASSERT_TRUE(player->Play("open"));
    engine::App::StepFrames(5, 0.1f);
    EXPECT_TRUE(player->isPlaying());  // the clip's own loop flag again
}

}  // namespace
