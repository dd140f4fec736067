// End items set up from the tutorial part's records, the control list's
// copies and the hint line's points.
#include <gtest/gtest.h>

#include "TutorialOverlayFixture.h"
#include "engine/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tutorial/Draw2DLine.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingPart.h"

namespace tztest {
namespace {

using ET = ENoviceTeachingEndType;

class EndItemStepsTest : public TutorialOverlay {
protected:
    // A dim-layer template for the copies.
    void Blocker() {
        // Only the test that copies controls needs this, and it has to be called before that
        // routine starts.
        m_Manager->mask = Node("mask", {0, 0, 1280, 720});
        m_Manager->mask->AddComponent<engine::Image>();
        m_Manager->mask->SetActive(false);
    }
};

TEST_F(EndItemStepsTest, ThePartsEndRecordSetsUpTheDragAndTheBattleCondition) {
    NoviceTeachingEndData drag;
    drag.m_slideCutX = 4;
    drag.m_slideCutY = 4;
    drag.m_slideEndX = 3;
    drag.m_slideEndY = 2;
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_Drag);
    item->SetEndData(drag);
    // A 4 x 4 cut of the 1280 x 720 screen gives cells of 320 x 180. The start cell is not set,
    // and (320, 0) is the lower right corner of cell (0, 0).
    EXPECT_EQ(item->m_startRightDown, engine::Vector2(320, 0));
    // The upper left corner of cell (3, 2), with y counted upwards: 3 * 320 = 960 and (2 + 1) *
    // 180 = 540.
    EXPECT_EQ(item->m_endLeftUp, engine::Vector2(960, 540));

    NoviceTeachingEndData judge;
    judge.m_battleJudge = "1:2:5:0";
    engine::Ref<NoviceTeachingEndItem> battle = EndItem(ET::ENTE_BattleJudge);
    battle->SetEndData(judge);
    // The text reads camp 1, place 2, type 5 and value 0, and type 5 arrives as
    // ENBT_UseSpecialSkill.
    EXPECT_EQ(battle->m_camp, 1);
    EXPECT_EQ(battle->m_locate, 2);
    EXPECT_EQ(battle->m_conditionType, ENBT_UseSpecialSkill);
    judge.m_battleJudge = "1:2:5";
    // A fresh item, so the values checked next are its starting ones. A text with a field missing
    // is refused as a whole, and even its readable camp 1 is not taken over.
    engine::Ref<NoviceTeachingEndItem> shortText = EndItem(ET::ENTE_BattleJudge);
    shortText->SetEndData(judge);
    EXPECT_EQ(shortText->m_camp, 0);
    EXPECT_EQ(shortText->m_conditionType, ENBT_EP);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "\"1:2:5\" is not camp:place:type:value"));

    // Drops what the earlier items may have recorded, so the list compared below holds only this
    // item's calls, in order.
    m_Manager->calls.clear();
    EndItem(ET::ENTE_MainMenuTrigger)->SetEndData(NoviceTeachingEndData{});
    EXPECT_EQ(m_Manager->calls, (std::vector<std::string>{"MaskEnable 0", "SkipEnable 0"}));
}

TEST_F(EndItemStepsTest, AControlListShowsItsCopiesWithTheirHighlightsAndEndsNothing) {
    Blocker();
    m_Manager->effect = Node("effect_70018", {0, 0, 10, 10});
    m_Manager->effect->SetActive(false);
    engine::Ref<engine::SceneObject> screen = Node("ui_menu", {0, 0, 1280, 720});
    Node("a", {100, 100, 50, 50}, screen.get())->AddComponent<engine::Text>()->SetText("gold 12");
    Node("b", {300, 100, 50, 50}, screen.get());
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_ComponentList);
    // Names and effects pair up by index. The missing control has an effect of its own that must
    // be dropped with it; if the list merely closed up, "b" would get that highlight instead of
    // none.
    item->StartRoutine(item->CopyComponentList(
        screen, {"a", "missing", "b"},
        {ENoviceTeachingUIEffectType::ENTE_Effec01, ENoviceTeachingUIEffectType::ENTE_Effec01,
         ENoviceTeachingUIEffectType::ENTE_None}));
    Frame();
    // The dim layer and the two controls found, in order.
    ASSERT_EQ(item->transform()->childCount(), 3);
    engine::SceneObject* dim = item->transform()->GetChild(0)->gameObject();
    // The dim layer only darkens what lies behind the copies and must not catch the pointer
    // itself.
    EXPECT_FALSE(dim->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FLOAT_EQ(dim->GetComponent<engine::Image>()->color.a, 0.85f);
    engine::SceneObject* a = item->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(a->GetComponent<engine::Text>()->text(), "gold 12");
    EXPECT_EQ(a->transform()->childCount(), 1);  // its highlight
    EXPECT_EQ(item->transform()->GetChild(2)->childCount(), 0);
    // Inside the copy of "a", which covers 100 to 150 both ways. Copies in a list are there to be
    // looked at, so even a direct hit leaves the step open.
    engine::InputSource::Tap({120, 120});
    Frame();
    EXPECT_FALSE(item->m_bExecuteEnd);
}

TEST_F(EndItemStepsTest, AHintLineTakesItsPointsFromControlsOrAsTheyStand) {
    m_Manager->line = Node("line2d", {0, 0, 1280, 720});
    engine::Ref<engine::SceneObject> lineImage = Node("line", {0, 0, 8, 8}, m_Manager->line.get());
    lineImage->AddComponent<engine::RawImage>();
    engine::Ref<Draw2DLine> drawer = m_Manager->line->AddComponent<Draw2DLine>();
    drawer->LineImage = lineImage;
    m_Manager->line->SetActive(false);
    engine::Ref<engine::SceneObject> screen = Node("ui_menu", {0, 0, 1280, 720});
    Node("btn_go", {200, 100, 50, 50}, screen.get());
    engine::Ref<NoviceTeachingEndItem> item = EndItem(ET::ENTE_HintLine);
    // A scale other than one shows which points are scaled and which are not.
    item->transform()->SetLocalScale({2, 2, 2});
    // The three lists run in step: a control that exists, "None" for fixed points, and a path the
    // screen lacks.
    item->StartRoutine(item->HintLine(screen, {"btn_go", "None", "btn_none"}, {{0, 10, 0}, {5, 5, 0}, {0, 0, 0}},
                                      {{0, 40, 0}, {50, 5, 0}, {1, 1, 0}}));
    Frame();
    // One drawer carries all the lines of the step, so there is a single child however many points
    // are given.
    ASSERT_EQ(item->transform()->childCount(), 1);
    engine::Ref<Draw2DLine> shown = item->transform()->GetChild(0)->gameObject()->GetComponent<Draw2DLine>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // The control's line is offset by the item's scale; the fixed one is
    // taken as it stands; the missing control's line is left out.
    EXPECT_EQ(shown->StartLocation, (std::vector<engine::Vector3>{{200, 120, 0}, {5, 5, 0}}));
    EXPECT_EQ(shown->EndLocation, (std::vector<engine::Vector3>{{200, 180, 0}, {50, 5, 0}}));
    EXPECT_FALSE(item->m_bExecuteEnd);
}

}  // namespace
}  // namespace tztest
