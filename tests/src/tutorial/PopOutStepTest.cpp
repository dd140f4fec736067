// A pop-out window step over the hub: the paged picture guide opened on the
// step's item with its pages, the step ending when the window is closed.
#include <gtest/gtest.h>

#include "../ui/screens/mainmenu/HubFixture.h"
#include "engine/SceneObject.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/WindowNovice.h"
#include "ui/framework/MainUI.h"

namespace {

class PopOutStep : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        RegisterTutorialComponents();
    }
};

TEST_F(PopOutStep, ThePictureGuideOpensOnTheStepAndItsCloseEndsTheStep) {
    engine::Ref<engine::SceneObject> overlay = engine::SceneObject::Create("end");
    engine::Ref<NoviceTeachingEndItem> item = overlay->AddComponent<NoviceTeachingEndItem>();
    item->m_endType = ENoviceTeachingEndType::ENTE_PopOutWindow;
    item->StartRoutine(item->ENTE_PopOutWindow({"guide_a", "guide_b"}, {1001, 1002}));
    for (int frame = 0; frame < 30 && !item->m_bSetData; ++frame) Settle();
    ASSERT_TRUE(item->m_bSetData);
    auto* window = TzUI::MainUI::GetWindowUI<TzUI::WindowNovice>(TzUI::UIName::EUI::window_novice);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent().get(), item->transform());
    EXPECT_EQ(window->m_PopOutDatas, (std::vector<std::string>{"guide_a", "guide_b"}));
    Frame();
    EXPECT_FALSE(item->m_bExecuteEnd);
    TzUI::MainUI::OnDestroyWindowUI(window->gameObject());
    Frame();
    Frame();
    EXPECT_TRUE(item->m_bExecuteEnd);
}

}  // namespace
