// The step end conditions: drag cells, battle moments, screens reached, and
// the copied control whose tap is carried out on the real one.
#include <gtest/gtest.h>

#include <memory>

#include "battle/engine/NoviceBattleData.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Object.h"
#include "engine/ui/EventData.h"
#include "TutorialOverlayFixture.h"
#include "tutorial/NoviceTeachingEndItem.h"

namespace tztest {
namespace {

using ET = ENoviceTeachingEndType;

class EndItemTest : public TutorialOverlay {};

// The grid is 4 by 4 on a 1280 x 720 screen, so a cell is 320 wide and 180 high. Start cell (0, 0)
// covers x 0 to 320 and y 0 to 180; end cell (3, 2) covers x 960 to 1280 and y 360 to 540. Each
// cell is kept as its upper left and lower right corner, with y growing upwards.
TEST_F(EndItemTest, ADragGridSplitsTheScreenIntoCellsFromTheBottomLeft) {
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_Drag);
    ASSERT_TRUE(item->SetDragCells(4, 4, 0, 0, 3, 2));
    EXPECT_EQ(item->m_startLeftUp, engine::Vector2(0, 180));
    EXPECT_EQ(item->m_startRightDown, engine::Vector2(320, 0));
    EXPECT_EQ(item->m_endLeftUp, engine::Vector2(960, 540));
    EXPECT_EQ(item->m_endRightDown, engine::Vector2(1280, 360));
    EXPECT_EQ(m_Manager->calls, (std::vector<std::string>{"MaskEnable 0"}));
    // The cell's bounds belong to it.
    engine::PointerEventData data(engine::EventSystem::current());
    // (320, 180) is the start cell's upper right corner and (1280, 360) the end cell's lower right
    // one, so both bounds are tested at their limit.
    data.position = {320, 180};
    item->OnBeginDrag(data);
    EXPECT_TRUE(item->m_bClickInStart);
    data.position = {1280, 360};
    item->OnEndDrag(data);
    EXPECT_TRUE(item->m_bExecuteEnd);
}

TEST_F(EndItemTest, ADragEndsTheStepOnlyFromTheStartCellIntoTheEndCell) {
    struct Case {
        engine::Vector2 from, to;
        ENoviceType tutorial;
        bool ends;
    };
    // With the same cells as above, (100, 100) lies in the start cell and (1000, 400) in the end
    // cell. In the second case x 400 is past the start cell's 320, and in the third x 900 falls
    // short of the end cell's 960. The last case repeats the good drag and differs only in the
    // running tutorial.
    const Case cases[] = {
        {{100, 100}, {1000, 400}, ENoviceType::eNT_None, true},
        {{400, 100}, {1000, 400}, ENoviceType::eNT_None, false},  // began outside the start cell
        {{100, 100}, {900, 400}, ENoviceType::eNT_None, false},   // released outside the end cell
        // The formation tutorial wants a hero avatar dragged.
        {{100, 100}, {1000, 400}, ENoviceType::eNT_TeamFormation, false},
    };
    for (const Case& c : cases) {
        m_Manager->nowType = c.tutorial;
        engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_Drag);
        ASSERT_TRUE(item->SetDragCells(4, 4, 0, 0, 3, 2));
        Frame();
        engine::InputSource::Drag(c.from, c.to, 60);
        Frame();
        EXPECT_EQ(item->m_bExecuteEnd, c.ends) << c.from.x << " -> " << c.to.x;
        // The item is removed at once so that the next case's drag meets only its own item.
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(EndItemTest, GridsWithoutCellsAndShortBattleTextsAreRefused) {
    EXPECT_FALSE(NoviceTeachingEndItem::IsValidDragGrid(0, 4));
    EXPECT_FALSE(NoviceTeachingEndItem::IsValidDragGrid(4, 0));
    EXPECT_TRUE(NoviceTeachingEndItem::IsValidDragGrid(1, 1));
    EXPECT_FALSE(NoviceTeachingEndItem::IsValidBattleCondition("1:2:5"));
    EXPECT_TRUE(NoviceTeachingEndItem::IsValidBattleCondition("1:2:5:0"));
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_Drag);
    // Refused cells must leave a step that no drag can end, so a drag from the origin follows and
    // must change nothing.
    EXPECT_FALSE(item->SetDragCells(0, 4, 0, 0, 1, 1));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "has no cells"));
    engine::InputSource::Drag({0, 0}, {1000, 400}, 60);
    Frame();
    EXPECT_FALSE(item->m_bExecuteEnd);
}

TEST_F(EndItemTest, ABattleStepEndsOnTheMomentItsTextNames) {
    struct Case {
        const char* text;
        NoviceBattleData moment;
        bool ends;
    };
    // The text's fields are compared in order with the moment: two numbers for camp and place, the
    // condition type, then the value. "1:2:5:0" ends on {1, 2, ENBT_UseSpecialSkill, 0}, because 5
    // is that type; changing the camp, the place or the type alone keeps the step open. Type 0 is
    // energy, where "0:0:0:3" accepts 900 because it is at least 3.
    const Case cases[] = {
        {"1:2:5:0", {1, 2, ENBT_UseSpecialSkill, 0}, true},
        {"1:2:5:0", {1, 1, ENBT_UseSpecialSkill, 0}, false},
        {"1:2:5:0", {0, 2, ENBT_UseSpecialSkill, 0}, false},
        {"1:2:5:0", {1, 2, ENBT_UseAwakeSkill, 0}, false},
        {"0:0:2:0", {0, 0, ENBT_CanUseSpecialSkill, 0}, true},
        // Energy: any report at or above the value; the camp and place of
        // the text and of the report are not compared.
        {"1:3:0:3", {0, 0, ENBT_EP, 3}, true},
        {"1:3:0:3", {0, 0, ENBT_EP, 2}, false},
        {"0:0:0:3", {1, 2, ENBT_EP, 900}, true},
        {"0:0:0:3", {0, 0, ENBT_UseSpecialSkill, 900}, false},
        // A short text leaves the condition at energy 0.
        {"1:2", {0, 0, ENBT_EP, 0}, true},
        {"1:2", {1, 2, ENBT_UseSpecialSkill, 0}, false},
    };
    for (const Case& c : cases) {
        engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_BattleJudge);
        item->SetBattleCondition(c.text);
        Frame();
        EventNote::Invoke(EventKeys::BATTLE_JUDGE, std::make_shared<NoviceBattleData>(c.moment));
        EXPECT_EQ(item->m_bExecuteEnd, c.ends) << c.text << " / " << c.moment.m_ConditionType;
        // Destroying the item also takes its BATTLE_JUDGE handler away, so the next moment cannot
        // reach an item of an earlier case.
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(EndItemTest, OnlyABattleStepListensAndAUseStepKeepsTheBattleFrozen) {
    engine::Ref<NoviceTeachingEndItem> click = EndItem(ET::ENTE_Click);
    Frame();
    EXPECT_EQ(EventNote::ValueHandlerCount(EventKeys::BATTLE_JUDGE), 0u);
    int pauses = 0;
    // Adding the bool counts the requests to pause and ignores those to resume, which add 0.
    EventNote::Add(EventKeys::BATTLE_PAUSE, EventNote::Message<bool>::FromCallable([&pauses](bool on) { pauses += on; }));
    engine::Ref<NoviceTeachingEndItem> judge = EndItem(ET::ENTE_BattleJudge);
    judge->SetBattleCondition("0:1:5:0");
    Frame();
    EXPECT_EQ(EventNote::ValueHandlerCount(EventKeys::BATTLE_JUDGE), 1u);
    Frame();
    // The judge step asks for the pause again in each frame while it waits, so two frames give two
    // requests.
    EXPECT_EQ(pauses, 2);
    EventNote::Invoke(EventKeys::BATTLE_JUDGE, std::make_shared<NoviceBattleData>(0, 1, ENBT_UseSpecialSkill, 0));
    Frame();
    // Once the awaited moment has come the requests must stop, or the battle would stay frozen
    // after the step; the count therefore remains 2 after another frame.
    EXPECT_EQ(pauses, 2);
    engine::Object::DestroyImmediate(judge->gameObject());
    EXPECT_EQ(EventNote::ValueHandlerCount(EventKeys::BATTLE_JUDGE), 0u);
}

TEST_F(EndItemTest, ATapOnAClickStepReachesTheControlBeneathAndEndsTheStep) {
    int clicks = 0;
    CountingButton("btn_go", {100, 100, 200, 80}, clicks);
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_Click);
    Frame();
    engine::InputSource::Tap({150, 120});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(item->m_bExecuteEnd);
    // Types that never end by themselves.
    for (ET type : {ET::ENTE_Skip, ET::ENT_DontEndType, ET::ENTE_ComponentList, ET::ENTE_HintLine}) {
        // Each type gets both a tap and a long drag across the screen, the two inputs that end
        // click and drag steps.
        engine::Ref<NoviceTeachingEndItem> idle = EndItem(type);
        Frame();
        engine::InputSource::Tap({150, 120});
        engine::InputSource::Drag({10, 10}, {1200, 700}, 30);
        Frame();
        EXPECT_FALSE(idle->m_bExecuteEnd) << static_cast<int>(type);
    }
}

TEST_F(EndItemTest, ACopiedButtonRunsTheRealClickOnceAndEndsTheStep) {
    engine::Ref<engine::SceneObject> screen = Node("ui_menu", {0, 0, 1280, 720});
    int clicks = 0;
    engine::Ref<engine::Button> real = CountingButton("btn_go", {600, 300, 160, 60}, clicks);
    // CopyComponent looks the control up by its path under the given screen, so the button has to
    // become the screen's child before the routine starts.
    real->transform()->SetParent(screen->transform(), true);
    m_Manager->mask = Node("mask", {0, 0, 1280, 720});
    m_Manager->mask->AddComponent<engine::Image>();
    m_Manager->mask->SetActive(false);
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_UIComponent);
    // The copy is made by a routine, so frames have to pass before m_newObject can be checked.
    item->StartRoutine(item->CopyComponent(screen, "btn_go"));
    Frame();
    Frame();
    ASSERT_TRUE(item->m_newObject);
    EXPECT_EQ(item->m_targetObject.get(), real->gameObject());
    EXPECT_EQ(item->m_newObject->transform()->parent().get(), item->transform());
    // The copy must lie exactly over the real button: the tap at (680, 330) is the centre of the
    // rect {600, 300, 160, 60} and is meant for both.
    EXPECT_EQ(item->m_newObject->transform()->position(), real->transform()->position());
    // The dim layer lies under the copy and over the real screen.
    engine::InputSource::Tap({680, 330});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(item->m_bExecuteEnd);
    // Neither a second tap nor a direct call of the click handler may run the real button again,
    // so the count stays at 1.
    engine::InputSource::Tap({680, 330});
    Frame();
    item->onCopyBtnClick(nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EndItemTest, AMissingTargetLeavesTheDimLayerAndNoCopy) {
    engine::Ref<engine::SceneObject> screen = Node("ui_menu", {0, 0, 1280, 720});
    m_Manager->mask = Node("mask", {0, 0, 1280, 720});
    m_Manager->mask->AddComponent<engine::Image>();
    m_Manager->mask->SetActive(false);
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_UIComponent);
    item->StartRoutine(item->CopyComponent(screen, "btn_none"));
    Frame();
    EXPECT_FALSE(item->m_newObject);
    // The one child is the dim layer; a copy would have made it two.
    EXPECT_EQ(item->transform()->childCount(), 1);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "has no control \"btn_none\""));
    // With no control to tap the step stays open, and the error in the log is what tells of the
    // wrong path.
    EXPECT_FALSE(item->m_bExecuteEnd);
}

}  // namespace
}  // namespace tztest
