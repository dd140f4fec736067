// The creation screen's create request without an answer: the create control
// stays unusable for the 10 s of the wait screen, then the request can be
// sent again; an answer that ends the creation leaves it unusable. The
// creation's end closes the screen for the main scene without a paced frame
// between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/receive/ReceiveData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/login/CreateV3.h"
#include "ui/screens/login/LoginComponents.h"

namespace {

using TzUI::CreateV3;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

class CreateTimeOut : public hubtest::HubFixture {
protected:
    void SetUp() override {
        hubtest::HubFixture::SetUp();
        RegisterLoginComponents();
        engine::Log::SetCapture(true);
    }
    // The screen on its appearance step, as after an accepted name.
    CreateV3* OpenOnStepTwo() {
        MainUI::LoadUI<CreateV3>(EUI::ui_create_ver03, true);
        Arrive();
        CreateV3* screen = MainUI::GetUI<CreateV3>(EUI::ui_create_ver03);
        if (screen == nullptr) return nullptr;
        MainUI::OnRefresh(TzUI::ERefresh::eER_Check_Name);
        for (int i = 0; i < 8 && !Shown(screen, "step02"); ++i) Frame(1.0f);
        return Shown(screen, "step02") ? screen : nullptr;
    }
    static bool CreateUsable(CreateV3* screen) {
        engine::Ref<engine::SceneObject> node = screen->gameObject()->FindChild("step02/bottom/btn_create");
        return node && node->GetComponent<engine::Button>()->interactable();
    }
    static int Creates(const std::vector<std::string>& sent) {
        int n = 0;
        for (const std::string& r : sent) n += r.rfind("UICreateCharacter(", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(CreateTimeOut, AnUnansweredCreateCanBeSentAgainAfterTenSeconds) {
    CreateV3* screen = OpenOnStepTwo();
    ASSERT_NE(screen, nullptr);
    TakeRequests();
    // The connection check answered: the create request goes out once.
    MainUI::OnRefresh(TzUI::ERefresh::eER_Check_Login);
    EXPECT_EQ(Creates(TakeRequests()), 1);
    EXPECT_FALSE(CreateUsable(screen));
    MainUI::OnRefresh(TzUI::ERefresh::eER_Check_Login);
    EXPECT_EQ(Creates(TakeRequests()), 0) << "nothing while the request waits";

    for (int i = 0; i < 9; ++i) Frame(1.0f);
    EXPECT_FALSE(CreateUsable(screen));
    Frame(1.0f);
    Frame(0.1f);
    EXPECT_TRUE(CreateUsable(screen));
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Warning, "got no answer within 10 s"));

    // Pressed again: sent again, and the wait starts over.
    MainUI::OnRefresh(TzUI::ERefresh::eER_Check_Login);
    EXPECT_EQ(Creates(TakeRequests()), 1);
    EXPECT_FALSE(CreateUsable(screen));
    // The world entered before the time-out: the control stays as it is.
    ReceiveData::ms_MigrationEnd() = true;
    for (int i = 0; i < 11; ++i) Frame(1.0f);
    EXPECT_FALSE(CreateUsable(screen));
    ReceiveData::ms_MigrationEnd() = false;
}

// The world entered: the creation cutscene's routine ends (no cutscene
// plays on after it), and the frame in which the screen closes and the main
// scene is asked for runs at once after it, as a load's frames do.
TEST_F(CreateTimeOut, TheFrameThatLoadsTheMainSceneAfterTheCreationRunsAtOnce) {
    CreateV3* screen = OpenOnStepTwo();
    ASSERT_NE(screen, nullptr);
    MainUI::OnRefresh(TzUI::ERefresh::eER_Check_Login);
    ReceiveData::ms_MigrationEnd() = true;
    MainUI::OnRefresh(TzUI::ERefresh::eER_MigrationEnd);
    bool readyBefore = false, closed = false;
    for (int i = 0; i < 300 && !closed; ++i) {
        readyBefore = engine::FramePacing::IsStepReady();
        Frame();
        closed = MainUI::GetUI<CreateV3>(EUI::ui_create_ver03) == nullptr;
    }
    ReceiveData::ms_MigrationEnd() = false;
    ASSERT_TRUE(closed);
    EXPECT_TRUE(engine::Log::HasCaptured(engine::LogType::Log, "the main scene loads"));
    EXPECT_TRUE(readyBefore) << "the frame after the cutscene's end is not paced";
}

}  // namespace
