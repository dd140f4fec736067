// Control and hint line steps that name the battle screen "ui_game" find
// their controls on the running battle's HUD.
#include <gtest/gtest.h>

#include "../ui/screens/battle/BattleHUDFixture.h"
#include "TutorialOverlayFixture.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tutorial/Draw2DLine.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "ui/screens/battle/TurnBattleUI.h"

namespace tztest {
namespace {

using ET = ENoviceTeachingEndType;

// One path serves both sides: the tests look the button up with it below the HUD, and the steps
// get it as the name of the control to find.
constexpr const char* kPause = "ui_root/btn_pause";

class BattleScreenStep : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        m_Overlay = engine::SceneObject::Create("NoviceTeachingMgr")->AddComponent<OverlayStandIn>();
        m_Overlay->mask = engine::SceneObject::Create("mask");
        m_Overlay->mask->AddComponent<engine::RectTransform>();
        m_Overlay->mask->AddComponent<engine::Image>();
        m_Overlay->mask->SetActive(false);
        m_Overlay->line = engine::SceneObject::Create("line2d");
        m_Overlay->line->AddComponent<engine::RectTransform>();
        engine::Ref<engine::SceneObject> line = engine::SceneObject::Create("line", m_Overlay->line->transform());
        line->AddComponent<engine::RectTransform>();
        line->AddComponent<engine::RawImage>();
        m_Overlay->line->AddComponent<Draw2DLine>()->LineImage = line;
        m_Overlay->line->SetActive(false);
    }
    // Hands back an item with its manager and type set but nothing running. The test starts the
    // routine itself, so the battle and the HUD can be arranged first.
    engine::Ref<NoviceTeachingEndItem> Item(ET type) {
        engine::Ref<engine::SceneObject> end = engine::SceneObject::Create("endObject");
        end->AddComponent<engine::RectTransform>();
        engine::Ref<NoviceTeachingEndItem> item = end->AddComponent<NoviceTeachingEndItem>();
        item->m_manager = engine::Ref<engine::Component>(m_Overlay.get());
        item->m_endType = type;
        return item;
    }
    // Dereferences HUD(), so call it only after StartBattle and the check that a HUD exists.
    engine::SceneObject* HudNode(const std::string& path) { return HUD()->gameObject()->FindChild(path).get(); }

    engine::Ref<OverlayStandIn> m_Overlay;
};

TEST_F(BattleScreenStep, AControlStepCopiesTheHudsControlAndItsTapRunsItOnce) {
    StartBattle(4);
    ASSERT_NE(HUD(), nullptr);
    engine::SceneObject* pause = HudNode(kPause);
    ASSERT_NE(pause, nullptr);
    int taps = 0;
    // Listens on the real button, not on the copy, so the count rises only when a tap on the copy
    // is passed on.
    pause->GetComponent<engine::Button>()->onClick.AddListener([&taps] { ++taps; });
    engine::Ref<NoviceTeachingEndItem> item = Item(ET::ENTE_UIComponent);
    item->StartRoutine(item->DoENTE_UIComponet("ui_game", kPause));
    // The copy appears after some frames, so the loop steps until it does. The limit of 60 turns a
    // copy that never comes into a failure instead of an endless loop.
    for (int frame = 0; frame < 60 && !item->m_newObject; ++frame) Step(1);
    EXPECT_EQ(item->m_targetObject.get(), pause);
    ASSERT_TRUE(item->m_newObject);
    // The copy hangs below the end item, yet must lie exactly over the real button, hence the
    // separate check of its position.
    EXPECT_EQ(item->m_newObject->transform()->parent().get(), item->transform());
    EXPECT_EQ(item->m_newObject->transform()->position(), pause->transform()->position());
    const int before = taps;
    item->onCopyBtnClick(nullptr);
    // The second call must do nothing, since one step may run the button's action only once.
    item->onCopyBtnClick(nullptr);
    EXPECT_EQ(taps - before, 1);
    EXPECT_TRUE(item->m_bExecuteEnd);
}

TEST_F(BattleScreenStep, AHintLineStartsAtTheHudsControl) {
    StartBattle(4);
    ASSERT_NE(HUD(), nullptr);
    // Moved away from where the template places it.
    HudNode(kPause)->transform()->SetPosition({123, 456, 0});
    engine::Ref<NoviceTeachingEndItem> item = Item(ET::ENTE_HintLine);
    // The two points are offsets from the control: with the button at (123, 456) the line runs
    // from (123, 456) to (123, 556).
    item->StartRoutine(item->DoENTE_HintLine("ui_game", {kPause}, {{0, 0, 0}}, {{0, 100, 0}}));
    engine::Ref<Draw2DLine> drawer;
    for (int frame = 0; frame < 60 && !drawer; ++frame) {
        Step(1);
        drawer = item->gameObject()->GetComponentInChildren<Draw2DLine>();
    }
    ASSERT_TRUE(drawer);
    const engine::Vector3 at{123, 456, 0};
    EXPECT_EQ(drawer->StartLocation, std::vector<engine::Vector3>{at});
    EXPECT_EQ(drawer->EndLocation, std::vector<engine::Vector3>{at + engine::Vector3(0, 100, 0)});
}

// No StartBattle here, so there is no running HUD for the name "ui_game" to lead to.
TEST_F(BattleScreenStep, WithoutARunningBattleTheBattleScreensTemplateIsTheSource) {
    engine::Ref<NoviceTeachingEndItem> item = Item(ET::ENTE_UIComponent);
    item->StartRoutine(item->DoENTE_UIComponet("ui_game", kPause));
    for (int frame = 0; frame < 60 && !item->m_newObject; ++frame) Step(1);
    ASSERT_TRUE(item->m_targetObject);
    ASSERT_TRUE(item->m_newObject);
    // The control lies in a hidden clone of the template, named after it.
    engine::Transform* root = item->m_targetObject->transform();
    while (root->parent()) root = root->parent().get();
    EXPECT_EQ(root->gameObject()->name(), "ui_game");
    EXPECT_FALSE(root->gameObject()->activeSelf());
    // Only the source's root is hidden. The copy must be active in its own right, or the player
    // would see nothing to tap.
    EXPECT_TRUE(item->m_newObject->activeSelf());
}

}  // namespace
}  // namespace tztest
