// The guided tutorial played on the hub by the player's own taps and drags:
// the sample's three-part level-up lesson, the hub's screen tutorial, and
// lessons that cannot be played.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "TutorialFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/ITutorialGuide.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EItemContainerType.h"
#include "data/player/ItemDB.h"
#include "data/player/NoviceTeachingStateData.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "tutorial/AntiMask.h"
#include "tutorial/NoviceTeaching.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/NoviceTeachingPart.h"
#include "tutorial/TutorialLinks.h"
#include "ui/framework/MainUI.h"
#include "../ui/framework/UIFixture.h"

namespace tutorialtest {
namespace {

using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

std::string Entry(const std::string& id, const std::string& action) {
    return nlohmann::ordered_json{{"id", id}, {"action", action}}.dump();
}

class TutorialRun : public TutorialFixture {
protected:
    // Counts the taps a hub button hears.
    int* CountTaps(const std::string& path) {
        auto counter = std::make_shared<int>(0);
        m_Counters.push_back(counter);
        engine::Ref<engine::SceneObject> node = m_Hub->gameObject()->FindChild(path);
        EXPECT_TRUE(node) << path;
        if (node)
            if (engine::Ref<engine::Button> button = node->GetComponent<engine::Button>())
                button->onClick.AddListener([counter] { ++*counter; });
        return counter.get();
    }
    // Starts the level-up lesson on the hub and lets its first part come.
    void StartLevelUpLesson() {
        OpenHub();
        ASSERT_TRUE(m_Hub);
        ASSERT_TRUE(MakeManager());
        State(ENoviceType::eNT_HeroLvUp).m_isLocked = false;
        TakeRequests();
        m_Tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_HeroLvUp);
        Arrive();
        Wait(0.3f);
        ASSERT_TRUE(PartObject());
    }
    std::vector<std::shared_ptr<int>> m_Counters;
};

TEST_F(TutorialRun, TheThreePartLessonPlaysByTheStepsOwnInputAndChainsTheNextDueType) {
    StartLevelUpLesson();
    EXPECT_EQ(Analytics(), std::vector<std::string>{Entry("hero_levelup", "1")});
    EXPECT_EQ(PartObject()->name(), "Part1");
    EXPECT_TRUE(m_Tutorial->m_skip->activeSelf()) << "the lesson may be skipped";

    // Part 1: a mask with holes over the mail and achievement buttons.
    engine::Ref<AntiMask> mask = PartObject()->GetComponentInChildren<AntiMask>();
    ASSERT_TRUE(mask);
    const engine::Vector2 size = m_Tutorial->RootSize();
    for (const char* button : {"area_function/btn_mail", "area_function/btn_achievement"})
        EXPECT_TRUE(mask->InHole(NoviceTeaching::ScreenToLocal(CentreOf(button), size))) << button;
    int* mailTaps = CountTaps("area_function/btn_mail");
    engine::InputSource::Tap({640, 60});  // outside both holes
    Frame();
    Frame();
    EXPECT_EQ(*mailTaps, 0);
    EXPECT_EQ(PartObject()->name(), "Part2");
    Wait(0.4f);
    EXPECT_FALSE(PartObject()->FindChild("endObject")) << "part 2 is built 0.5 s after part 1 ended";
    Wait(0.2f);
    EXPECT_TRUE(PartObject()->FindChild("endObject"));

    // Part 2: a drag from the bottom-left cell to the top-right one of a 4 x 4 grid.
    MainUI::LoadUI<uitest::FixtureScreen>(EUI::ui_team, true);
    Arrive();
    engine::InputSource::Drag({100, 100}, {1200, 650}, 20);
    Frame();
    Frame();
    EXPECT_EQ(PartObject()->name(), "Part3");
    Wait(1.0f);
    EXPECT_EQ(PartObject()->name(), "Part3") << "part 3 waits for the hub on top";
    EXPECT_TRUE(TakeRequests().empty());

    // Part 3: back to the hub ends the lesson, which is reported and
    // followed by the first due type, the first roll.
    MainUI::OnDestroyTopUI(false, true);
    Arrive();
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UINoviceLooked(16)"), sent.end());
    EXPECT_TRUE(State(ENoviceType::eNT_HeroLvUp).m_isLooked);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{Entry("hero_levelup", "1"), Entry("", "3"),
                                                     Entry("first_roll", "1")}));
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_FirstRoll);
}

TEST_F(TutorialRun, TheHandPictureIsLoadedBeforeItIsFetchedAndThenHeld) {
    ASSERT_TRUE(MakeManager());
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "FetchIcon: img_hand no find."));
    ASSERT_TRUE(m_Tutorial->m_imgHand);
}

TEST_F(TutorialRun, APressInAHoleReachesTheControlBeneath) {
    StartLevelUpLesson();
    int* mailTaps = CountTaps("area_function/btn_mail");
    engine::InputSource::Tap(CentreOf("area_function/btn_mail"));
    Frame();
    EXPECT_EQ(*mailTaps, 1);
}

TEST_F(TutorialRun, AScreenTutorialRunsOncePerCharacter) {
    ASSERT_TRUE(MakeManager());
    State(ENoviceType::eNT_FirstRoll).m_isLooked = true;
    OpenHub();
    Wait(0.3f);
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_UITeaching);
    EXPECT_EQ(Analytics(), std::vector<std::string>{Entry("uinovice_menu", "1")});
    engine::InputSource::Tap({640, 360});
    Frame();
    Frame();
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_None);
    EXPECT_TRUE(m_Tutorial->m_endTeaching);
    EXPECT_FALSE(m_Tutorial->m_mask->activeSelf());
    for (const std::string& r : TakeRequests()) EXPECT_EQ(r.rfind("UINoviceLooked", 0), std::string::npos) << r;

    EventNote::Invoke(EventKeys::CHECKUINOIVCE, std::string("ui_menu"));
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_None) << "shown once for this character";

    Me().SetID(8);
    GlobalPlayerSetting::instance()->InitUINoviceStatus();
    EventNote::Invoke(EventKeys::CHECKUINOIVCE, std::string("ui_menu"));
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_UITeaching) << "another character sees it too";
}

// A lesson that cannot be read is passed over as if the player had seen it:
// a line names it, it is marked seen and reported, and the next due one starts.
TEST_F(TutorialRun, ALessonThatCannotBeReadIsPassedOverAsSeen) {
    OpenHub();
    ASSERT_TRUE(MakeManager());
    TakeRequests();
    m_Tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_MissionAltar);  // "mission_altar" is not in the sample
    Arrive();
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Error,
                                         "Tutorial mission_altar cannot be read; it is passed over as seen"),
              1);
    EXPECT_TRUE(State(ENoviceType::eNT_MissionAltar).m_isLooked);
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UINoviceLooked(64)"), sent.end());
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_FirstRoll) << "the next due lesson starts";
}

// Without its items a lesson never shows: it is marked seen and reported as
// if it had run, and the next due type starts.
TEST_F(TutorialRun, ALessonWithoutItsItemsIsMarkedSeenReportedAndTheNextDueOneStarts) {
    OpenHub();
    ASSERT_TRUE(MakeManager());
    DB::instance()->ItemDB()->CleanItemContainer();
    State(ENoviceType::eNT_HeroLvUp).m_isLocked = false;
    TakeRequests();
    m_Tutorial->LoadNoviceTeachingDataByType(ENoviceType::eNT_HeroLvUp);
    Arrive();
    EXPECT_TRUE(State(ENoviceType::eNT_HeroLvUp).m_isLooked);
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "UINoviceLooked(16)"), sent.end());
    EXPECT_EQ(m_Tutorial->m_nowType, ENoviceType::eNT_FirstRoll);
    EXPECT_EQ(Analytics(), std::vector<std::string>{Entry("first_roll", "1")}) << "the level-up lesson never started";
}

// The map-select lesson's map point is set by asking which lesson is due,
// even when another one is due first and no lesson starts.
TEST_F(TutorialRun, AskingForTheDueTypeWhileMapSelectIsDueSetsTheMapPoint) {
    Service<ITutorialGuide>::Wire(std::make_shared<TutorialGuideLink>());
    GlobalPlayerSetting::instance()->SetNowMapTransfer(7, 1, 105);
    State(ENoviceType::eNT_MapSelect).m_isLocked = false;
    EXPECT_EQ(CharacterManager::GetCanUseNoviceTeaching(), ENoviceType::eNT_FirstRoll);
    EXPECT_EQ(GlobalPlayerSetting::instance()->GetNowMapTransfer(7, 1), 101);
    Service<ITutorialGuide>::Unwire();
}

// The skip button shows only where the lesson offers it: a step whose
// control is not there waits, without it, until the lesson is left.
TEST_F(TutorialRun, AStepWhoseControlIsMissingOffersNoSkipButton) {
    OpenHub();
    ASSERT_TRUE(MakeManager());
    auto writer = engine::SceneObject::Create("writer")->AddComponent<NoviceTeachingWriter>();
    std::string error;
    ASSERT_TRUE(NoviceTeachingPart::FromJson(
        nlohmann::json::parse(R"({"m_skip": false, "m_teachingGroupDatas": [{"m_teachingDatas": [
            {"m_excuteType": "ENTE_Mask", "m_maskUIName": "ui_menu", "m_maskComponentNames": ["area_function/btn_none"]}],
            "m_endData": {"m_endType": "ENT_DontEndType"}}]})"),
        *writer->m_PartData, error))
        << error;
    m_Tutorial->m_teachingObject = engine::Ref<engine::SceneObject>(writer->gameObject());
    m_Tutorial->LoadNoviceTeachingDataByName("", false);
    Arrive();
    EXPECT_FALSE(m_Tutorial->m_skip->activeSelf());
    Wait(15.0f);
    EXPECT_FALSE(m_Tutorial->m_skip->activeSelf()) << "the lesson offers no skip button";
    EXPECT_FALSE(m_Tutorial->m_endTeaching) << "the step waits to be left from outside";
    m_Tutorial->m_teachingObject = nullptr;
    State(ENoviceType::eNT_FirstRoll).m_isLooked = true;
    m_Tutorial->ClickSkip();
    EXPECT_TRUE(m_Tutorial->m_endTeaching);
    EXPECT_FALSE(PartObject());
}

}  // namespace
}  // namespace tutorialtest
