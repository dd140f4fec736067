// A lesson's control list, hint line and pop-out window steps played over the
// hub from the stored records: each end item takes every field it needs from
// its step.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "TutorialFixture.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "data/player/NoviceTeachingStateData.h"
#include "tutorial/Draw2DLine.h"
#include "tutorial/NoviceTeachingEndItem.h"
#include "tutorial/NoviceTeachingManager.h"
#include "tutorial/NoviceTeachingPart.h"
#include "tutorial/WindowNovice.h"
#include "ui/framework/MainUI.h"

namespace tutorialtest {
namespace {

using ET = ENoviceTeachingEndType;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

constexpr const char* kMail = "area_function/btn_mail";
constexpr const char* kAchievement = "area_function/btn_achievement";

// One part: a control list of the hub's mail and achievement buttons (and a
// path the hub lacks), a hint line from the mail button and a fixed one, a
// pop-out window of two pages; the part itself waits for nothing.
const char* kLesson = R"({
  "m_skip": false,
  "m_teachingGroupDatas": [{
    "m_teachingDatas": [
      {"m_excuteType": "ENTE_UIComponentList", "m_uIName": "ui_menu",
       "m_uIComponentNames": ["area_function/btn_mail", "area_function/btn_none", "area_function/btn_achievement"],
       "m_uiComponentEffect": ["ENTE_Effec02", "ENTE_Effec01", "ENTE_None"]},
      {"m_excuteType": "ENTE_HintLine", "m_uIName": "ui_menu",
       "m_HintLineComponentNames": ["area_function/btn_mail", "None"],
       "m_HintLineStart": [[0, 10, 0], [100, 100, 0]],
       "m_HintLineEnd": [[0, 60, 0], [300, 100, 0]]},
      {"m_excuteType": "ENTE_PopOutWindow", "m_popOutWindowData": ["guide_a", "guide_b"],
       "m_popOutWindowData2": [1001, 1002]}
    ],
    "m_endData": {"m_endType": "ENT_DontEndType"}
  }]
})";

class EndItemRecords : public TutorialFixture {
protected:
    // Plays the lesson through the manager as an authored one.
    void Play(const char* lesson) {
        OpenHub();
        ASSERT_TRUE(m_Hub);
        ASSERT_TRUE(MakeManager());
        // No lesson of the character is due after this one.
        for (ENoviceType type : {ENoviceType::eNT_FirstRoll, ENoviceType::eNT_MissionHero,
                                 ENoviceType::eNT_TeamFormation, ENoviceType::eNT_Map1010})
            State(type).m_isLooked = true;
        auto part = std::make_shared<NoviceTeachingPart>();
        std::string error;
        ASSERT_TRUE(NoviceTeachingPart::FromJson(nlohmann::json::parse(lesson), *part, error)) << error;
        engine::Ref<engine::SceneObject> author = engine::SceneObject::Create("author");
        author->AddComponent<NoviceTeachingWriter>()->m_PartData = part;
        m_Tutorial->m_teachingObject = author;
        m_Tutorial->LoadNoviceTeachingDataByName("", false);
        Wait(0.5f);
        ASSERT_TRUE(PartObject());
    }
    NoviceTeachingEndItem* ItemOf(int step) const {
        engine::Ref<engine::SceneObject> object = PartObject()->FindChild("Content" + std::to_string(step) + "/Object");
        return object ? object->GetComponent<NoviceTeachingEndItem>().get() : nullptr;
    }
    engine::SceneObject* HubNode(const std::string& path) const { return m_Hub->gameObject()->FindChild(path).get(); }
};

TEST_F(EndItemRecords, AControlListCopiesTheNamedControlsWithTheirHighlights) {
    Play(kLesson);
    NoviceTeachingEndItem* list = ItemOf(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_endType, ET::ENTE_ComponentList);
    // The dim layer, then the mail and achievement copies; the missing path is left out.
    ASSERT_EQ(list->transform()->childCount(), 3);
    engine::SceneObject* mail = list->transform()->GetChild(1)->gameObject();
    engine::SceneObject* achievement = list->transform()->GetChild(2)->gameObject();
    EXPECT_EQ(mail->transform()->position(), HubNode(kMail)->transform()->position());
    EXPECT_EQ(achievement->transform()->position(), HubNode(kAchievement)->transform()->position());
    // The mail copy carries its highlight (effect 2); the achievement none.
    ASSERT_TRUE(mail->transform()->GetChild(mail->transform()->childCount() - 1));
    EXPECT_EQ(mail->transform()->GetChild(mail->transform()->childCount() - 1)->gameObject()->name().rfind("s70018", 0), 0u);
    for (int k = 0; k < achievement->transform()->childCount(); ++k)
        EXPECT_NE(achievement->transform()->GetChild(k)->gameObject()->name().rfind("s70018", 0), 0u);
    EXPECT_FALSE(list->m_bExecuteEnd);
}

TEST_F(EndItemRecords, AHintLineRunsFromItsControlAndFromItsFixedPoints) {
    Play(kLesson);
    NoviceTeachingEndItem* hint = ItemOf(2);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->m_endType, ET::ENTE_HintLine);
    engine::Ref<Draw2DLine> drawer = hint->gameObject()->GetComponentInChildren<Draw2DLine>();
    ASSERT_TRUE(drawer) << "the manager's line template is cloned below the step";
    const engine::Vector3 mail = HubNode(kMail)->transform()->position();
    const float s = hint->transform()->lossyScale().x;
    EXPECT_EQ(drawer->StartLocation, (std::vector<engine::Vector3>{mail + engine::Vector3(0, 10, 0) * s, {100, 100, 0}}));
    EXPECT_EQ(drawer->EndLocation, (std::vector<engine::Vector3>{mail + engine::Vector3(0, 60, 0) * s, {300, 100, 0}}));
    EXPECT_TRUE(drawer->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hint->m_bExecuteEnd);
}

TEST_F(EndItemRecords, APopOutWindowShowsTheStepsPagesAndItsCloseEndsTheLesson) {
    Play(kLesson);
    NoviceTeachingEndItem* popOut = ItemOf(3);
    ASSERT_NE(popOut, nullptr);
    EXPECT_EQ(popOut->m_endType, ET::ENTE_PopOutWindow);
    auto* window = MainUI::GetWindowUI<TzUI::WindowNovice>(EUI::window_novice);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent().get(), popOut->transform());
    EXPECT_EQ(window->m_PopOutDatas, (std::vector<std::string>{"guide_a", "guide_b"}));
    EXPECT_EQ(window->m_PopOutDatas2, (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(popOut->m_bSetData);
    MainUI::OnDestroyWindowUI(window->gameObject());
    Wait(0.2f);
    EXPECT_TRUE(m_Tutorial->m_endTeaching) << "the window's close ended the lesson's only part";
    EXPECT_FALSE(PartObject());
}

}  // namespace
}  // namespace tutorialtest
