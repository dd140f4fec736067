// The scene-node and sound-list helpers of Util.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/UtilScene.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

// Creates a node directly under the parent. The returned reference lets a test compare identities
// and read state after a helper has run.
engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const std::string& name) {
    engine::Ref<engine::SceneObject> child = engine::SceneObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    return child;
}

}  // namespace

// The lookup takes the plain name and also knows the node with "_v2" added. When both exist, the
// flag picks which one is returned and shown, and the other is hidden in the same call.
TEST(UtilScene, TheOldOrTheRedesignedNodeIsShown) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("root");
    engine::Ref<engine::SceneObject> oldNode = Child(*root, "btn");
    engine::Ref<engine::SceneObject> newNode = Child(*root, "btn_v2");
    EXPECT_EQ(Util::GetNowGameObject(root->transform(), "btn", false).get(), oldNode.get());
    EXPECT_TRUE(oldNode->activeSelf());
    EXPECT_FALSE(newNode->activeSelf());
    EXPECT_EQ(Util::GetNowGameObject(root->transform(), "btn", true).get(), newNode.get());
    EXPECT_FALSE(oldNode->activeSelf());
    EXPECT_TRUE(newNode->activeSelf());

    // Only the redesigned node: shown and returned whatever is asked.
    engine::Ref<engine::SceneObject> onlyNew = Child(*root, "tab_v2");
    // Hidden first, so that the active state below can only come from the lookup.
    onlyNew->SetActive(false);
    EXPECT_EQ(Util::GetNowGameObject(root->transform(), "tab", false).get(), onlyNew.get());
    EXPECT_TRUE(onlyNew->activeSelf());
    EXPECT_FALSE(Util::GetNowGameObject(root->transform(), "none", true));
}

TEST(UtilScene, FindLogsAMissingNodeAndLayersReachTheWholeTree) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("root");
    engine::Ref<engine::SceneObject> a = Child(*root, "a");
    engine::Ref<engine::SceneObject> b = Child(*a, "b");
    // Made inactive so that the path lookup and the layer change are shown to reach inactive nodes
    // as well.
    b->SetActive(false);
    EXPECT_EQ(Util::Find(root->transform(), "a/b").get(), b->transform());
    EXPECT_FALSE(Util::Find(root->transform(), "a/c"));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "root no find :a/c"));
    Util::SetLayerRecursively(root.get(), 9);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(b->layer(), 9) << "inactive descendants too";
    Util::SetActiveChild(root.get(), "a/b", true);
    EXPECT_TRUE(b->activeSelf());
    // Here "b" is a bare name two levels below the root and is found by searching downwards, while
    // SetActiveChild above needs the path "a/b".
    Util::SetActiveChildRecursive(root.get(), "b", false);
    EXPECT_FALSE(b->activeSelf());
}

TEST(UtilScene, OneSoundIsDrawnFromTheListWithoutBlanks) {
    EXPECT_EQ(Util::RandomOneSnd(";a"), "a");
    std::set<std::string> drawn;
    // Repeated because the draw is random: fifty draws let both names turn up, and a blank entry
    // drawn even once would show in the set.
    for (int i = 0; i < 50; ++i) drawn.insert(Util::RandomOneSnd(" ;a;b"));
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
    // A list of nothing but blanks yields an empty string and one error that quotes the list.
    EXPECT_EQ(Util::RandomOneSnd(";;"), "");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, "RandomOneSnd failed! [;;]"), 1);
    EXPECT_EQ(Util::GetRandomSndList("x; ;y;"), (std::vector<std::string>{"x", "y"}));
}
