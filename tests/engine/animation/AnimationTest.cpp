// The named-clip player: clips from a template, a clip played to its end on
// scaled time, a looping clip, an unknown clip refused.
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

}  // namespace
