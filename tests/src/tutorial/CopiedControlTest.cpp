// A control step's copy: what a tap on the copy carries out on the real
// control (once), and how the copies of an item icon and a stage button show
// what the real ones show.
#include <gtest/gtest.h>

#include "TutorialOverlayFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/TriggerItem.h"
#include "ui/screens/adventure/ElementStage.h"

namespace tztest {
namespace {

using ET = ENoviceTeachingEndType;

// Each test builds a real control on m_Screen, lets a control step copy it, then compares the copy
// with the original or taps it. The control must be complete before CopyOf, because the copy shows
// the state found at that moment.
class CopiedControl : public TutorialOverlay {
protected:
    void SetUp() override {
        TutorialOverlay::SetUp();
        // A hidden dim-layer template that the step can use when it makes a copy.
        m_Manager->mask = Node("mask", {0, 0, 1280, 720});
        m_Manager->mask->AddComponent<engine::Image>();
        m_Manager->mask->SetActive(false);
        m_Screen = Node("ui_menu", {0, 0, 1280, 720});
    }
    // A control of the screen at (600, 300), 160 x 60, that catches the pointer.
    engine::Ref<engine::SceneObject> Control(const std::string& name) {
        engine::Ref<engine::SceneObject> node = Node(name, {600, 300, 160, 60}, m_Screen.get());
        node->AddComponent<engine::Image>();
        return node;
    }
    // The copy of the screen's control at that path, made by a control step.
    engine::Ref<NoviceTeachingEndItem> CopyOf(const std::string& path) {
        // Passes the screen object straight to the routine, so no lookup by screen name is
        // involved. Two frames then give the routine time to finish.
        engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_UIComponent);
        item->StartRoutine(item->CopyComponent(m_Screen, path));
        Frame();
        Frame();
        // ASSERT works only in functions that return void, so a missing copy is reported with its
        // path and the item is returned all the same.
        EXPECT_TRUE(item->m_newObject) << path;
        return item;
    }
    static void TapCopy() {
        // The middle of the rectangle made by Control(): 600 + 160 / 2 = 680 and 300 + 60 / 2 =
        // 330. The real control lies there too, so a count of one also shows that it did not take
        // the tap a second time.
        engine::InputSource::Tap({680, 330});
        Frame();
    }

    engine::Ref<engine::SceneObject> m_Screen;
};

TEST_F(CopiedControl, ATapOnTheCopyRunsTheRealControlsActionOnceAndEndsTheStep) {
    // What the real control does for a tap on its copy, by the kind of control.
    struct Case {
        const char* what;
        // Equips the real control and makes its action raise the counter. The counter is captured
        // by reference, so the control must not outlive the loop pass that owns it.
        std::function<void(engine::SceneObject*, int&)> make;
    };
    const std::vector<Case> cases = {
        {"an event trigger's pointer-down entry, not its later click entry",
         [](engine::SceneObject* c, int& runs) {
             engine::Ref<engine::EventTrigger> t = c->AddComponent<engine::EventTrigger>();
             // The entries add different amounts, so the total tells which of them ran: 1 is
             // pointer-down alone, 11 would be down and click, 100 would be pointer-up. Pointer-up
             // comes first in the list, so simply taking the first entry fails.
             t->Add(engine::EventTriggerType::PointerUp, [&runs](engine::BaseEventData&) { runs += 100; });
             t->Add(engine::EventTriggerType::PointerDown, [&runs](engine::BaseEventData&) { ++runs; });
             t->Add(engine::EventTriggerType::PointerClick, [&runs](engine::BaseEventData&) { runs += 10; });
         }},
        {"an event trigger's pointer-click entry",
         [](engine::SceneObject* c, int& runs) {
             c->AddComponent<engine::EventTrigger>()->Add(engine::EventTriggerType::PointerClick,
                                                          [&runs](engine::BaseEventData&) { ++runs; });
         }},
        {"an item icon's press",
         [](engine::SceneObject* c, int& runs) {
             c->AddComponent<TzUI::TriggerItem>()->m_PressDelegate = [&runs](engine::PointerEventData&) { ++runs; };
         }},
        {"a button and an event trigger together: the button's click",
         [](engine::SceneObject* c, int& runs) {
             c->AddComponent<engine::Button>()->onClick.AddListener([&runs] { ++runs; });
             // The trigger is left without entries. If the step chose it over the button, the
             // counter would stay at 0.
             c->AddComponent<engine::EventTrigger>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        engine::Ref<engine::SceneObject> control = Control("btn_go");
        c.make(control.get(), runs);
        engine::Ref<NoviceTeachingEndItem> item = CopyOf("btn_go");
        TapCopy();
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(item->m_bExecuteEnd);
        // Once the step has ended, nothing more reaches the real control.
        TapCopy();
        // Calls the handler directly, past the input, so the handler itself has to refuse once the
        // step has ended.
        item->onCopyBtnClick(nullptr);
        EXPECT_EQ(runs, 1);
        // Both objects go at once, because the next case puts another "btn_go" on the same screen
        // and no frame passes in between. An old control left there could be found by the path
        // instead.
        engine::Object::DestroyImmediate(item->gameObject());
        engine::Object::DestroyImmediate(control.get());
    }
}

TEST_F(CopiedControl, ACopiedToggleSwitchesTheRealOneOnAndLeavesItsGroup) {
    engine::Ref<engine::ToggleGroup> group = m_Screen->AddComponent<engine::ToggleGroup>();
    engine::Ref<engine::SceneObject> other = Node("toggle_a", {100, 100, 80, 40}, m_Screen.get());
    engine::Ref<engine::Toggle> otherToggle = other->AddComponent<engine::Toggle>();
    otherToggle->SetGroup(group.get());
    // The other toggle starts on, so the group has something to switch off when the real toggle
    // comes on.
    otherToggle->SetIsOn(true);
    engine::Ref<engine::Toggle> real = Control("toggle_b")->AddComponent<engine::Toggle>();
    real->SetGroup(group.get());
    EXPECT_FALSE(real->isOn());
    engine::Ref<NoviceTeachingEndItem> item = CopyOf("toggle_b");
    engine::Ref<engine::Toggle> copy = item->m_newObject->GetComponent<engine::Toggle>();
    ASSERT_TRUE(copy);
    // If the copy stayed in the group, switching it would change the real toggles beside it.
    EXPECT_EQ(copy->group(), nullptr);
    TapCopy();
    EXPECT_TRUE(real->isOn());
    EXPECT_FALSE(otherToggle->isOn()) << "the real group switched over to the real toggle";
    EXPECT_TRUE(item->m_bExecuteEnd);
}

TEST_F(CopiedControl, AnItemIconsCopyShowsTheAmountAndIconAndOpensItsDetailByItself) {
    engine::Ref<engine::SceneObject> control = Control("element_item");
    Node("icon", {600, 300, 60, 60}, control.get())->AddComponent<engine::Image>();
    Node("number", {700, 300, 60, 20}, control.get())->AddComponent<engine::Text>();
    engine::Ref<TzUI::ElementItem> real = control->AddComponent<TzUI::ElementItem>();
    control->AddComponent<TzUI::TriggerItem>();
    real->SetAmount(7);
    // Amount and text are both set before copying, so the copy has a 7 to take over in each.
    real->SetNumber();
    engine::Ref<NoviceTeachingEndItem> item = CopyOf("element_item");
    engine::Ref<TzUI::ElementItem> copy = item->m_newObject->GetComponent<TzUI::ElementItem>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Amount(), 7);
    EXPECT_EQ(copy->m_Icon.get(), real->m_Icon.get()) << "the copy's icon is the real icon";
    engine::Ref<TzUI::TriggerItem> trigger = item->m_newObject->GetComponent<TzUI::TriggerItem>();
    // The icon is shared with the real control, but this transform must be the copy's own, so the
    // detail belongs to the copy.
    EXPECT_EQ(trigger->WindowItemTS.get(), item->m_newObject->transform());
    EXPECT_EQ(item->m_newObject->FindChild("number")->GetComponent<engine::Text>()->text(), "7");
}

TEST_F(CopiedControl, AStageButtonsCopyIsNamedAndPlacedAsTheRealOneAndShowsItsStage) {
    engine::Ref<engine::SceneObject> control = Control("stage_03");
    engine::Ref<TzUI::ElementStage> real = control->AddComponent<TzUI::ElementStage>();
    real->ID = 1013;
    real->Name = "1-3";
    real->ButtonIconName = "btn_stage";
    real->AreaIconName = "area_forest";
    real->MapLevel = TzUI::eDT_Level2;
    real->Type = TzUI::SlotStage::EMaker::MapStageUI;
    // Differs from the button's place at (600, 300), so a copy placed by its stage data would be
    // caught by the position check at the end.
    real->Pos = {40, 40};
    const engine::Vector3 at = control->transform()->position();
    engine::Ref<NoviceTeachingEndItem> item = CopyOf("stage_03");
    engine::Ref<TzUI::ElementStage> copy = item->m_newObject->GetComponent<TzUI::ElementStage>();
    ASSERT_TRUE(copy);
    // The name has to match exactly, with nothing added for being a copy.
    EXPECT_EQ(item->m_newObject->name(), "stage_03");
    EXPECT_EQ(copy->ID, 1013);
    EXPECT_EQ(copy->Name, "1-3");
    EXPECT_EQ(copy->ButtonIconName, "btn_stage");
    EXPECT_EQ(copy->AreaIconName, "area_forest");
    EXPECT_EQ(copy->MapLevel, TzUI::eDT_Level2);
    EXPECT_EQ(copy->Type, TzUI::SlotStage::EMaker::MapStageUI);
    // Its own set-up places it by its stage; the copy stays over the real button.
    EXPECT_EQ(item->m_newObject->transform()->position(), at);
}

}  // namespace
}  // namespace tztest
