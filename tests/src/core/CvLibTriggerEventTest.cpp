/*
 * Checks that entries added to one scene object share a single EventTrigger, and that raising one
 * kind of pointer event runs the listeners of that kind alone.
 */
#include <gtest/gtest.h>

#include "core/CvLibUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"

namespace {

TEST(CvLibTriggerEvent, AddsEntriesToOneTriggerAndTheirHandlersRunByKind) {
    auto node = engine::SceneObject::Create("btn_ok");
    int clicks = 0, downs = 0;
    auto* click = CvLib::Util::AddTriggerEvent(node.get(), engine::EventTriggerType::PointerClick);
    ASSERT_NE(click, nullptr);
    click->AddListener([&](engine::BaseEventData&) { ++clicks; });
    // A second entry reuses the trigger already there; the first list stays valid.
    auto* down = CvLib::Util::AddTriggerEvent(node.get(), engine::EventTriggerType::PointerDown);
    down->AddListener([&](engine::BaseEventData&) { ++downs; });
    click->AddListener([&](engine::BaseEventData&) { ++clicks; });

    // Two entries but one component: a trigger made per call would give 2 here.
    EXPECT_EQ(node->GetComponents<engine::EventTrigger>().size(), 1u);
    auto trigger = node->GetComponent<engine::EventTrigger>();
    ASSERT_EQ(trigger->triggers.size(), 2u);
    engine::PointerEventData data;
    trigger->OnPointerClick(data);
    // The click entry holds two listeners, so one click counts 2.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 0);
    trigger->OnPointerDown(data);
    EXPECT_EQ(downs, 1);

    // A null object gives a null result, so callers must check it before adding a listener.
    EXPECT_EQ(CvLib::Util::AddTriggerEvent(nullptr, engine::EventTriggerType::PointerClick), nullptr);
}

}  // namespace
