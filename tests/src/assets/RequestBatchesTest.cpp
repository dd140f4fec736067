// Request items and batches: sharing by name and kind, lookups, the icon
// batch's waiting chains, the one callback, and the resets.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/AsyncRequestAssets.h"
#include "assets/AsyncRequestIcon.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace {

engine::Ref<engine::Image> NewImage(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<engine::Image>();
}

TEST(RequestBatches, OneNameAndKindShareAnItemAnotherKindAddsASecond) {
    AsyncRequestAssets batch;
    auto a = batch.Add("eff_hit01", LoadingType::Effect);
    EXPECT_EQ(batch.Add("eff_hit01", LoadingType::Effect), a);
    auto b = batch.Add("eff_hit01", LoadingType::Prefab);
    ASSERT_EQ(batch.RequestList().size(), 2u);
    EXPECT_NE(a, b);
    EXPECT_EQ(batch.Item(std::string_view("eff_hit01")), a);
    EXPECT_EQ(batch.Item(std::string_view("EFF_HIT01")), nullptr);  // exact names
    EXPECT_EQ(batch.Add("", LoadingType::UI), nullptr);
    EXPECT_EQ(batch.Item(1), b);
    EXPECT_EQ(batch.Item(2), nullptr);
    EXPECT_EQ(batch.Item(-1), nullptr);
    batch.AddUI(TzUI::UIName::EUI::ui_menu);
    EXPECT_EQ(batch.Item(TzUI::UIName::EUI::ui_menu)->loadingType, LoadingType::UI);
    // Scene items are never shared; an empty name is answered but not added.
    auto s1 = batch.AddScene("Login", true);
    auto s2 = batch.AddScene("Login", true);
    EXPECT_NE(s1, s2);
    EXPECT_TRUE(s1->IsAdditive);
    EXPECT_FALSE(s1->IsValid);
    EXPECT_TRUE(batch.AddScene("", false));
    EXPECT_EQ(batch.RequestList().size(), 5u);
    EXPECT_TRUE(batch.IsReady());
}

TEST(RequestBatches, ASecondCallbackLogsTheOverrideAndIsTheOneKept) {
    AsyncRequestAssets batch("ui_menu", LoadingType::UI, [](IRequestAsset&) {});
    EXPECT_EQ(batch.RequestList().size(), 1u);
    int ran = 0;
    batch.SetCallback([&](IRequestAsset&) { ran = 2; });
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, " m_Callback override by: "), 1);
    batch.GetCallback()(batch);
    EXPECT_EQ(ran, 2);
    batch.SetCallback(nullptr);
    EXPECT_FALSE(batch.GetCallback());
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error, " m_Callback override by: "), 1);
    batch.SetCallback([&](IRequestAsset&) {});
    batch.Reset(3);  // from any index: empty, without callback
    EXPECT_TRUE(batch.RequestList().empty());
    EXPECT_FALSE(batch.GetCallback());
}

TEST(RequestBatches, IconRequestsOfOneNameWaitBehindOneItemAndAreServedTogether) {
    AsyncRequestIcon icons;
    auto first = NewImage("a"), second = NewImage("b"), third = NewImage("c");
    icons.Add("item_10001", first);
    icons.Add("item_10001", second);
    icons.Add("item_10001", third);
    ASSERT_EQ(icons.RequestList().size(), 1u);
    engine::Object::DestroyImmediate(second->gameObject());  // gone before the load completes
    auto sprite = engine::Sprite::Create("item_10001");
    icons.Item(0)->OnComplete(AssetHandle::Make(sprite));
    EXPECT_EQ(first->sprite(), sprite);
    EXPECT_EQ(third->sprite(), sprite);
    EXPECT_FALSE(icons.Item(0)->asset);  // the sprite stays with the generator

    // A load that gives no sprite clears the sprite of every waiting image.
    icons.Add("item_10001", first);
    icons.Item(0)->OnComplete(AssetHandle());
    EXPECT_EQ(first->sprite(), nullptr);
}

TEST(RequestBatches, AChainOfHundredsOfThousandsOfWaitingIconsIsFreedWithoutRecursion) {
    constexpr int kRows = 300000;  // far past what a recursive free takes of the stack
    {
        AsyncRequestIcon icons;
        for (int i = 0; i < kRows; ++i) icons.Add("item_10001", nullptr);
        ASSERT_EQ(icons.RequestList().size(), 1u);
        icons.Reset(0);  // by the reset
        EXPECT_TRUE(icons.RequestList().empty());
    }
    {
        AsyncRequestIcon icons;
        for (int i = 0; i < kRows; ++i) icons.Add("item_10002", nullptr);
    }  // by the batch going
    // A link someone else still holds keeps its own tail.
    auto head = std::make_shared<RequestIcon>("item_10003", nullptr);
    auto kept = std::make_shared<RequestIcon>("item_10003", nullptr);
    head->AddWaiting(kept);
    kept->AddWaiting(std::make_shared<RequestIcon>("item_10003", nullptr));  // head, kept, its tail
    head->Reset();
    EXPECT_EQ(head->m_next, nullptr);
    ASSERT_NE(kept->m_next, nullptr);
    EXPECT_EQ(kept->m_next->m_next, nullptr);
}

TEST(RequestBatches, IconBatchResetsFromAnIndexAndEmptiesOnlyFromZero) {
    AsyncRequestIcon icons;
    for (const char* n : {"i0", "i1", "i2", "i3", "i4"}) icons.Add(n, nullptr);
    icons.SetCallback([](IRequestAsset&) {});
    icons.Reset(2);
    ASSERT_EQ(icons.RequestList().size(), 5u);
    EXPECT_EQ(icons.Item(1)->name, "i1");
    EXPECT_EQ(icons.Item(2)->name, "i2");  // an icon reset keeps its name
    EXPECT_TRUE(icons.GetCallback());
    icons.Reset(0);
    EXPECT_TRUE(icons.RequestList().empty());
    EXPECT_TRUE(icons.GetCallback());
}

TEST(RequestBatches, TypedAccessorsAnswerOnlyTheirType) {
    RequestItem item("eff_hit01", LoadingType::Effect);
    EXPECT_FALSE(item.Prefab());
    EXPECT_FALSE(item.InstancePrefab());
    item.OnComplete(AssetHandle::Make(std::make_shared<const nlohmann::json>(nlohmann::json{{"name", "eff_hit01"}})));
    ASSERT_TRUE(item.Prefab());
    engine::Ref<engine::SceneObject> clone = item.InstancePrefab();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name(), "eff_hit01(Clone)");
    EXPECT_FALSE(item.Cast<engine::Sprite>());
    EXPECT_FALSE(item.InstanceComponent<engine::Image>());
    item.Reset();
    EXPECT_TRUE(item.name.empty());
    EXPECT_FALSE(item.asset);
}

}  // namespace
