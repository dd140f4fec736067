// The paged appearance screen on the sample template: one question per page,
// each changed answer moving on, the name page's reset and create, a refused
// name returning to the name page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/appearance/CreateResourseUI.h"
#include "ui/screens/login/LoginComponents.h"

namespace {

using TzUI::CreateResourseUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

class PagedAppearance : public hubtest::HubFixture {
protected:
    // Components are registered before the screen is loaded, and Arrive runs before it is fetched.
    // A fatal failure here makes gtest skip the test body, so the tests use m_Screen without
    // checking it again. The closing wait lets the first page come up.
    void SetUp() override {
        hubtest::HubFixture::SetUp();
        RegisterLoginComponents();
        MainUI::LoadUI<TzUI::UI>(EUI::ui_create_resourse, true);
        Arrive();
        m_Screen = MainUI::GetUI<CreateResourseUI>(EUI::ui_create_resourse);
        ASSERT_TRUE(m_Screen);
        Wait(1.0f);
    }
    // Runs whole frames of 0.1 s, so a length between two steps is rounded up: 0.25 gives three
    // frames, at t = 0, 0.1 and 0.2.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) Frame(0.1f);
    }
    // The page shown now ("" when none is).
    std::string PageShown() const {
        // Asked in question order; the first page found shown is the answer.
        for (const char* page : {"page_gender", "page_face", "page_eye", "page_style", "page_color", "page_name"})
            if (Shown(m_Screen.get(), std::string("front/") + page)) return page;
        return "";
    }
    // False also when the node or its button is missing, so a false result proves a disabled
    // button only together with a true one on the same path.
    bool Usable(const std::string& path) const {
        engine::Ref<engine::SceneObject> n = m_Screen->gameObject()->FindChild(path);
        engine::Ref<engine::Button> b = n ? n->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
        return b && b->interactable();
    }
    // Answers the five questions in order.
    void AnswerAll() {
        // The answers are gender 0 and then 2, 4, 3 and 5, the numbers the create request must
        // carry. Each tap needs its page on screen, hence the wait after it.
        for (const char* path : {"front/page_gender/btn_female", "front/page_face/btn_face02", "front/page_eye/btn_eye04",
                                 "front/page_style/btn_style03", "front/page_color/btn_color05"}) {
            Tap(m_Screen.get(), path);
            Wait(1.0f);
        }
    }
    engine::Ref<CreateResourseUI> m_Screen;
};

TEST_F(PagedAppearance, EachChangedAnswerMovesOnToTheNextPage) {
    EXPECT_EQ(PageShown(), "page_gender");
    Tap(m_Screen.get(), "front/page_gender/btn_male");
    Wait(0.6f);
    EXPECT_EQ(PageShown(), "");  // between the pages
    Wait(0.4f);
    EXPECT_EQ(PageShown(), "page_face");
    EXPECT_EQ(m_Screen->gender(), 1);
    // The face already chosen keeps the page.
    Tap(m_Screen.get(), "front/page_face/btn_face03");
    Wait(1.0f);
    EXPECT_EQ(PageShown(), "page_eye");
    // The tap on btn_face03 already set this face, so the call changes nothing and page_eye must
    // stay.
    m_Screen->SetFaceType("003");
    Wait(1.0f);
    EXPECT_EQ(PageShown(), "page_eye");
    Tap(m_Screen.get(), "front/page_eye/btn_eye04");
    Wait(1.0f);
    // The eye page's answer is read through faceColorStyle(): btn_eye04 gives 4.
    EXPECT_EQ(m_Screen->faceColorStyle(), 4);
    EXPECT_EQ(PageShown(), "page_style");
}

TEST_F(PagedAppearance, CreateSendsTheAnswersAndARefusedNameReturnsToTheNamePage) {
    AnswerAll();
    ASSERT_EQ(PageShown(), "page_name");
    // Takes the requests recorded so far, so that the empty check below speaks for the create tap
    // alone.
    TakeRequests();
    Tap(m_Screen.get(), "front/page_name/btn_create");
    Arrive();
    // No name has been typed yet, so create must open the message window instead of sending a
    // request.
    TzUI::WindowCheck* box = MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "window/txt_content_mid"), "T3012");
    EXPECT_TRUE(TakeRequests().empty());
    box->OnConfirm();
    Arrive();

    engine::Ref<engine::SceneObject> input = m_Screen->gameObject()->FindChild("front/page_name/area_id");
    input->GetComponent<engine::InputField>()->SetText("Dora");
    Tap(m_Screen.get(), "front/page_name/btn_create");
    // After the name come gender, face, eye, style and colour, in page order.
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UICreateCharacter(\"Dora\", 0, 2, 4, 3, 5)"}));
    // While the request is pending the button is off and the index stands at eEnd; the refresh
    // below plays the refusal that undoes both and keeps the typed name.
    EXPECT_FALSE(Usable("front/page_name/btn_create"));
    EXPECT_EQ(m_Screen->pageIndex(), CreateResourseUI::eEnd);
    MainUI::OnRefresh(TzUI::ERefresh::eER_Create_Name);
    Wait(1.0f);
    EXPECT_EQ(PageShown(), "page_name");
    EXPECT_TRUE(Usable("front/page_name/btn_create"));
    EXPECT_EQ(input->GetComponent<engine::InputField>()->text(), "Dora");
}

TEST_F(PagedAppearance, ResetClearsEveryAnswerAndStartsAgain) {
    AnswerAll();
    ASSERT_EQ(PageShown(), "page_name");
    Tap(m_Screen.get(), "front/page_name/btn_reset");
    Wait(1.0f);
    EXPECT_EQ(PageShown(), "page_gender");
    // -1 means unanswered, as 0 is already a real answer (female). That is why the same tap on
    // btn_female counts as a change afterwards: -1 becomes 0.
    for (int v : {m_Screen->gender(), m_Screen->faceStyle(), m_Screen->faceColorStyle(), m_Screen->hairStyle(),
                  m_Screen->hairColorStyle()})
        EXPECT_EQ(v, -1);
    // The same gender as before moves on again.
    Tap(m_Screen.get(), "front/page_gender/btn_female");
    Wait(1.0f);
    EXPECT_EQ(PageShown(), "page_face");
}

}  // namespace
