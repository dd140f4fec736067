// A control step on the map whose template carries no screen: the template
// becomes the map screen, and its control is copied 3 s later.
#include <gtest/gtest.h>

#include "../ui/screens/mainmenu/HubFixture.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "TutorialOverlayFixture.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/TutorialComponents.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/adventure/MapUI.h"

namespace {

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

class MapScreenStep : public hubtest::HubFixture {
protected:
    void SetUp() override {
        m_FixturesAs = {{"../tutorial/ui_map_bare", "ui_map"}};
        HubFixture::SetUp();
        RegisterTutorialComponents();
        TzUI::RegisterAdventureComponents();
        OpenHub();
        ASSERT_TRUE(m_Hub);
    }
};

TEST_F(MapScreenStep, TheBareMapTemplateBecomesTheMapScreenAndItsControlIsCopiedLater) {
    engine::Ref<tztest::OverlayStandIn> overlay =
        engine::SceneObject::Create("NoviceTeachingMgr")->AddComponent<tztest::OverlayStandIn>();
    overlay->mask = engine::SceneObject::Create("mask");
    overlay->mask->AddComponent<engine::RectTransform>();
    overlay->mask->AddComponent<engine::Image>();
    overlay->mask->SetActive(false);
    engine::Ref<engine::SceneObject> end = engine::SceneObject::Create("endObject");
    end->AddComponent<engine::RectTransform>();
    engine::Ref<NoviceTeachingEndItem> item = end->AddComponent<NoviceTeachingEndItem>();
    item->m_manager = engine::Ref<engine::Component>(overlay.get());
    item->m_endType = ENoviceTeachingEndType::ENTE_UIComponent;
    item->StartRoutine(item->DoENTE_UIComponet("ui_map", "world/btn_stage"));
    for (int frame = 0; frame < 30 && !item->m_go; ++frame) Frame();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "is ui_map"));
    auto* map = MainUI::GetUI<TzUI::MapUI>(EUI::ui_map);
    ASSERT_NE(map, nullptr) << "the clone is registered as the map screen";
    EXPECT_EQ(item->m_go.get(), map->gameObject());
    EXPECT_EQ(item->m_name, "world/btn_stage");
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_FALSE(item->m_newObject);
    Frame(2.5f);
    EXPECT_FALSE(item->m_newObject) << "the copy waits 3 s";
    Frame(0.6f);
    Arrive();
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Error, "T0"));
    ASSERT_TRUE(item->m_newObject);
    EXPECT_EQ(item->m_targetObject.get(), map->gameObject()->FindChild("world/btn_stage").get());
}

}  // namespace
