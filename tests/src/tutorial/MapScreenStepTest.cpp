// A control step on the map whose template carries no screen: the template
// becomes the map screen, and its control is copied 3 s later. The sample's
// first-map lesson: the world button's copy on the hub, then the field's
// automatic path held until the map overlay is on top.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ui/framework/UIFixture.h"
#include "../ui/screens/mainmenu/HubFixture.h"
#include "TutorialFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/NoviceTeachingStateData.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSource.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "TutorialOverlayFixture.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingManager.h"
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

class MapLesson : public tutorialtest::TutorialFixture {
protected:
    void SetUp() override {
        m_FixturesAs = {{"ui_team", "ui_map_scene"}, {"ui_team", "ui_dialog"}};
        TutorialFixture::SetUp();
    }
    static void CountStops() { ++ms_Stops; }
    static inline int ms_Stops = 0;
};

TEST_F(MapLesson, TheWorldButtonsCopyRunsItOnceAndTheFieldsAutoPathIsHeldUntilTheMapOverlayShows) {
    OpenHub();
    ASSERT_TRUE(m_Hub);
    ASSERT_TRUE(MakeManager());
    const std::string world = "hitArea/mainscene/enter_map/btn_map";
    int taps = 0;
    m_Hub->gameObject()->FindChild(world)->GetComponent<engine::Button>()->onClick.AddListener([&taps] { ++taps; });
    TakeRequests();
    m_Tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_Map1010);
    Arrive();
    Wait(0.3f);
    ASSERT_TRUE(PartObject());
    EXPECT_EQ(PartObject()->name(), "Part1");

    // Part 1: the world button's copy lies over it, in front of everything.
    engine::Ref<engine::SceneObject> copy = PartObject()->FindChild("Content1/Object/btn_map(Clone)");
    ASSERT_TRUE(copy);
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current()->RaycastAll(CentreOf(world));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(copy->transform()));
    engine::InputSource::Tap(CentreOf(world));
    Frame();
    Frame();
    EXPECT_EQ(taps, 1) << "the copy's tap runs the real world button once";
    EXPECT_EQ(PartObject()->name(), "Part2");

    // Part 2: every frame stops the avatar's automatic path until the map
    // overlay is the top screen.
    ms_Stops = 0;
    EventNote::Add(EventKeys::STOP_AUTO_PATH_MOVE, EventNote::Message<>(&MapLesson::CountStops));
    Wait(1.0f);
    EXPECT_GT(ms_Stops, 10);
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_Map1010);
    EXPECT_FALSE(State(ENoviceType::eNT_Map1010).m_isLooked);
    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_map_scene, true);
    Arrive();
    Wait(0.2f);
    EventNote::Remove(EventKeys::STOP_AUTO_PATH_MOVE, EventNote::Message<>(&MapLesson::CountStops));
    EXPECT_TRUE(State(ENoviceType::eNT_Map1010).m_isLooked);
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UINoviceLooked(8)"), sent.end());
    EXPECT_EQ(taps, 1);
}

// A fast stage entry: the field's story dialog, which the stage opens as it
// starts, is on top before the lesson's second part begins. The field is
// there: the part ends, and with it the lesson and its cover over the
// dialog. A dialog over another screen is no field.
TEST_F(MapLesson, TheSecondPartEndsWhenTheFieldsStoryDialogLiesOverTheMapOverlay) {
    OpenHub();
    ASSERT_TRUE(m_Hub);
    ASSERT_TRUE(MakeManager());
    const std::string world = "hitArea/mainscene/enter_map/btn_map";
    TakeRequests();
    m_Tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_Map1010);
    Arrive();
    Wait(0.3f);
    ASSERT_TRUE(PartObject());
    engine::InputSource::Tap(CentreOf(world));
    Frame();
    Frame();
    ASSERT_EQ(PartObject()->name(), "Part2");

    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_dialog, true);
    Arrive();
    Wait(1.0f);
    EXPECT_EQ(MainUI::GetTopUI()->gameObject()->name(), "ui_dialog");
    EXPECT_FALSE(State(ENoviceType::eNT_Map1010).m_isLooked) << "a dialog over the hub is no field";
    MainUI::DestroyUI("ui_dialog");
    Frame();

    // The field's screen and its dialog come on top in one frame.
    uitest::FixtureScreen* field = nullptr;
    uitest::FixtureScreen* dialog = nullptr;
    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_map_scene, false, [&field](uitest::FixtureScreen* s) { field = s; });
    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_dialog, false, [&dialog](uitest::FixtureScreen* s) { dialog = s; });
    Arrive();
    ASSERT_TRUE(field != nullptr && dialog != nullptr);
    EXPECT_FALSE(State(ENoviceType::eNT_Map1010).m_isLooked);
    MainUI::SetUI(field);
    MainUI::SetUI(dialog);
    ASSERT_EQ(MainUI::GetTopUI()->gameObject()->name(), "ui_dialog");
    Wait(0.2f);
    EXPECT_TRUE(State(ENoviceType::eNT_Map1010).m_isLooked);
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UINoviceLooked(8)"), sent.end());
    EXPECT_NE(m_Tutorial->m_nowType, ENoviceType::eNT_Map1010) << "the lesson and its cover are gone";
}

}  // namespace
