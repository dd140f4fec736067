// The options window and the portrait window, opened from the hub on the
// sample character: the stored settings shown and written back, the
// reminders scheduled and cancelled, renames and portraits sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mainmenu/HubFixture.h"
#include "assets/SetupText.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroAssignedData.h"
#include "data/tables/ActivitiesQueryTable.h"
#include "data/tables/TextLimitQueryTable.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "native/sdk/SdkDevice.h"
#include "support/ServiceStandIns.h"
#include "net/bridge/ServerManager.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/login/LoginComponents.h"
#include "ui/screens/options/WindowOption.h"
#include "ui/screens/options/WindowPhoto.h"

namespace {

using TzUI::MainUI;
using TzUI::WindowCheck;
using TzUI::WindowOption;
using TzUI::WindowPhoto;
using EUI = TzUI::UIName::EUI;
using native::SdkDevice;

constexpr const char* kPush = "window/scrollview/viewport/content/area_push/push/";
constexpr const char* kOption = "window/scrollview/viewport/content/area_option/";

class OptionWindow : public hubtest::HubFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(168, "100");
        m_Texts[3098] = "first rename is free, later {0}";
        m_Texts[3099] = "rename for {0}";
        m_Texts[3001] = "short of diamonds, {0} needed";
        m_Texts[3024] = "now called {0}";
        hubtest::HubFixture::SetUp();
        RegisterLoginComponents();
        SdkDevice::SetPushEnabled(true);
        Me().SetServerID(3);
        ServerManager::m_WorldServerList().push_back(SWorldServerList{3, "Dawn", "", 0, 0, 0, 0, 0, 0, 1});
        OpenHub();
    }
    void AddTables(tztest::TestTables& tables) override {
        hubtest::HubFixture::AddTables(tables);
        TextLimitQueryRow banned;
        banned.m_ID = 1;
        banned.m_Text = "badword";
        tables.Row<TextLimitQueryTable>(banned);
        ActivitiesQueryRow festival;
        festival.m_ID = 21;
        festival.m_Name = "Festival";
        festival.m_BeginTime = 202701011200;
        tables.Row<ActivitiesQueryTable>(festival);
    }

    WindowOption* OpenOptions() {
        m_Hub->OptionBtnClick();
        Arrive();
        return MainUI::GetWindowUI<WindowOption>(EUI::window_option);
    }
    static engine::Toggle* Switch(WindowOption* w, const char* name) {
        engine::Ref<engine::SceneObject> node = w->gameObject()->FindChild(std::string(kPush) + name);
        return node ? node->GetComponent<engine::Toggle>().get() : nullptr;
    }
    template <class T>
    static T* Control(engine::Component* w, const std::string& path) {
        engine::Ref<engine::SceneObject> node = w->gameObject()->FindChild(path);
        return node ? node->GetComponent<T>().get() : nullptr;
    }
    static engine::InputField* NameInput(WindowOption* w) {
        return Control<engine::InputField>(w, std::string(kOption) + "id/area_id");
    }
    static engine::Button* Confirm(WindowOption* w) {
        return Control<engine::Button>(w, std::string(kOption) + "id/btn_confirm");
    }
    static std::vector<std::string> Cleared() {
        std::vector<std::string> ids;
        for (const auto& call : SdkDevice::CallsOf("Native_LocalPushClear")) ids.push_back(call.args.at(0).value_or(""));
        return ids;
    }
    static std::vector<std::string> Spent() {
        std::vector<std::string> out;
        for (const auto& call : SdkDevice::Calls())
            if (call.entry.find("SpentCredits") != std::string::npos)
                out.push_back(call.args.at(0).value_or("") + " " + call.args.at(1).value_or("") + " " +
                              call.args.at(2).value_or(""));
        return out;
    }
    static WindowCheck* Box() { return MainUI::GetWindowUI<WindowCheck>(EUI::window_default); }
    static std::string BoxText() { return TextOf(Box(), "window/txt_content_mid"); }
    // The typed name, confirmed.
    void Rename(WindowOption* w, const std::string& name) {
        NameInput(w)->SetText(name);
        Confirm(w)->onClick.Invoke();
        Arrive();
    }
};

TEST_F(OptionWindow, OpensWithTheStoredSettingsAndTheSevenVisibleSwitchesOn) {
    WindowOption* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    for (const char* name : WindowOption::m_pushName) {
        engine::Toggle* toggle = Switch(w, name);
        ASSERT_NE(toggle, nullptr) << name;
        EXPECT_TRUE(toggle->isOn()) << name;
        const bool hidden = std::string(name) == "push_boss" || std::string(name) == "push_guildwar";
        EXPECT_EQ(toggle->gameObject()->activeSelf(), !hidden) << name;
    }
    EXPECT_EQ(NameInput(w)->text(), "Aria");
    EXPECT_EQ(TextOf(w, "window/scrollview/viewport/content/area_server/server/txt_server"), "Dawn");
    // The content is as tall as its four sections.
    EXPECT_FALSE(Confirm(w)->interactable());
    NameInput(w)->SetText("Bea");
    NameInput(w)->ActivateInputField();
    NameInput(w)->EndEdit();
    EXPECT_TRUE(Confirm(w)->interactable());
    NameInput(w)->SetText("Aria");
    NameInput(w)->ActivateInputField();
    NameInput(w)->EndEdit();
    EXPECT_FALSE(Confirm(w)->interactable());
}

TEST_F(OptionWindow, RenamesFreeTheFirstTimeThenForDiamonds) {
    struct Case {
        int renames;
        int diamonds;
        std::string name;
        std::string text;
        bool costLine;
        std::vector<std::string> sent;
        std::vector<std::string> spent;
        bool shop;
    };
    const std::vector<Case> cases = {
        {0, 0, "Bea", "first rename is free, later 100", false, {"UIChangeCharacterName(\"Bea\")"}, {}, false},
        {1, 100, "Bea", "rename for 100", true, {"UIChangeCharacterName(\"Bea\")"}, {"100 eCI_FreeGem eBSL_ChangeName"}, false},
        {1, 99, "Bea", "short of diamonds, 100 needed", false, {}, {}, true},
        {0, 500, "badword", "T3011", false, {}, {}, false},
    };
    auto& shop = tztest::WireStandIn<tztest::ShopScreenStandIn>();
    int shopOpened = 0;
    shop.openCurrencyShop = [&](engine::Ref<engine::Component>) { ++shopOpened; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        shopOpened = 0;
        Me().SetChangeNameTimes(c.renames);
        Me().Currency[eCI_PayGem] = c.diamonds;
        Me().Currency[eCI_FreeGem] = 0;
        WindowOption* w = OpenOptions();
        ASSERT_NE(w, nullptr);
        SdkDevice::ClearCalls();
        TakeRequests();
        Rename(w, c.name);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(BoxText(), c.text);
        EXPECT_EQ(Shown(Box(), "window/money"), c.costLine);
        Box()->OnConfirm();
        Arrive();
        EXPECT_EQ(TakeRequests(), c.sent);
        EXPECT_EQ(Spent(), c.spent);
        EXPECT_EQ(shopOpened, c.shop ? 1 : 0);
        // The window closes when the shop opens.
        EXPECT_EQ(MainUI::IsExistWindowUI(EUI::window_option), !c.shop);
        MainUI::OnAllDestroyWindow();
        Arrive();
    }
}

TEST_F(OptionWindow, TellsTheNewNameOnceTheServerHasTakenIt) {
    WindowOption* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    MainUI::OnRefresh(TzUI::ERefresh::eER_PlayerDataUpdate);
    Arrive();
    EXPECT_EQ(Box(), nullptr);
    Me().SetName("Bea");
    MainUI::OnRefresh(TzUI::ERefresh::eER_PlayerDataUpdate);
    Arrive();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), "now called Bea");
    EXPECT_EQ(NameInput(w)->text(), "Bea");
    EXPECT_FALSE(Confirm(w)->interactable());
}

TEST_F(OptionWindow, ASwitchTurnedOffCancelsTheRemindersItScheduled) {
    // The event reminder takes an id of its own; a hero assignment another.
    auto assigned = std::make_shared<HeroAssignedData>();
    auto assign = std::make_shared<AssignData>();
    assign->LeftTime = 3600;
    assigned->HeroAssignData()[0] = assign;
    DB::instance()->CharDB()->SetHeroAssignedData(assigned);
    WindowOption* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    Switch(w, "push_maze")->SetIsOn(false);
    Switch(w, "push_event")->SetIsOn(false);
    Switch(w, "push_maze")->SetIsOn(true);
    Switch(w, "push_event")->SetIsOn(true);
    const int eventId = CharacterManager::EVENT_PUSH_ID_BASE + 21;
    ASSERT_EQ(SdkDevice::LocalPushes().count(eventId), 1u);
    int mazeId = 0;
    for (const auto& [id, push] : SdkDevice::LocalPushes())
        if (id != eventId && id > 9) mazeId = id;
    ASSERT_NE(mazeId, 0);
    SdkDevice::ClearCalls();

    Switch(w, "push_getap")->SetIsOn(false);
    Switch(w, "push_guildboss")->SetIsOn(false);
    Switch(w, "push_event")->SetIsOn(false);
    Switch(w, "push_maze")->SetIsOn(false);
    EXPECT_EQ(Cleared(), (std::vector<std::string>{"0", "1", "6", "7", std::to_string(eventId), "5",
                                                   std::to_string(mazeId)}));
    EXPECT_EQ(SdkDevice::LocalPushes().count(eventId), 0u);
    EXPECT_EQ(SdkDevice::LocalPushes().count(mazeId), 0u);
    EXPECT_EQ(engine::Prefs::GetString("SETTING_PUSH"), "0:1:1:1:0:0:0:1:1");
}

TEST_F(OptionWindow, AllOffAndAllOnStoreEveryFlagAndSwitchThePlatformsPush) {
    WindowOption* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    SdkDevice::ClearCalls();
    Tap(w, "window/scrollview/viewport/content/area_push/btn_negative");
    EXPECT_EQ(SdkDevice::CallsOf("Native_LocalPushClearAll").size(), 1u);
    EXPECT_TRUE(SdkDevice::LocalPushes().empty());
    for (const char* name : WindowOption::m_pushName) EXPECT_FALSE(Switch(w, name)->isOn()) << name;
    EXPECT_EQ(engine::Prefs::GetString("SETTING_PUSH"), "0:0:0:0:0:0:0:0:0");
    EXPECT_FALSE(SdkDevice::PushEnabled());

    Tap(w, "window/scrollview/viewport/content/area_push/btn_positive");
    for (const char* name : WindowOption::m_pushName) EXPECT_TRUE(Switch(w, name)->isOn()) << name;
    EXPECT_EQ(engine::Prefs::GetString("SETTING_PUSH"), "1:1:1:1:1:1:1:1:1");
    EXPECT_TRUE(SdkDevice::PushEnabled());
}

TEST_F(OptionWindow, ResolutionHelpAndVolumesGoToTheSettings) {
    WindowOption* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    auto* resolution = Control<engine::Toggle>(w, std::string(kOption) + "music/system/btn_system");
    ASSERT_NE(resolution, nullptr);
    resolution->SetIsOn(false);
    EXPECT_EQ(engine::Prefs::GetInt("SETTING_SCREEN", -1), 0);
    EXPECT_EQ(engine::Screen::width(), static_cast<int>(1280 * 0.6666667f));
    EXPECT_EQ(engine::Screen::height(), static_cast<int>(720 * 0.6666667f));

    auto* help = Control<engine::Toggle>(w, std::string(kOption) + "yellowball/btn_select");
    ASSERT_NE(help, nullptr);
    SetupText::review() = 1;
    SdkDevice::ClearCalls();
    help->SetIsOn(!help->isOn());
    EXPECT_TRUE(SdkDevice::CallsOf("Native_ShowFloatingBall").empty());
    EXPECT_EQ(engine::Prefs::GetInt("SETTING_HELPER", -1), help->isOn() ? 1 : 0);
    SetupText::review() = 0;
    help->SetIsOn(!help->isOn());
    EXPECT_EQ(SdkDevice::FloatingBallShown(), help->isOn());
    EXPECT_EQ(SdkDevice::FloatingBallPosition(), 2);

    // Without the audio manager a volume change stores nothing.
    auto* bgm = Control<engine::Slider>(w, std::string(kOption) + "music/bgm/slider_number");
    ASSERT_NE(bgm, nullptr);
    bgm->SetValue(0.25f);
    EXPECT_FALSE(engine::Prefs::HasKey("BGMVolume"));
    EXPECT_FLOAT_EQ(GlobalPlayerSetting::instance()->BGMVolume(), 1.0f);
}

class PhotoWindow : public OptionWindow {
protected:
    WindowPhoto* OpenPhoto() {
        WindowOption* w = OpenOptions();
        if (w == nullptr) return nullptr;
        Tap(w, std::string(kOption) + "photo/btn_ingame");
        Arrive();
        return MainUI::GetWindowUI<WindowPhoto>(EUI::window_photo);
    }
};

TEST_F(PhotoWindow, OffersTheGendersPortraitsAndSendsTheChosenOne) {
    Me().SetCharacterStyle("g|2|g2002s01|f|gf001s01|h|gh001s01");
    ASSERT_EQ(Me().Gender(), 0);
    Me().SetIcon(-1);
    WindowPhoto* photo = OpenPhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->charIcons(), (std::vector<std::string>{"char02", "photo08", "photo09", "photo10", "photo11",
                                                             "photo12", "photo13", "photo14"}));
    TakeRequests();
    Tap(photo, "window/page_user/bottom/viewport/content/photo/03");
    EXPECT_EQ(photo->iconIndex(), 8);
    Tap(photo, "window/btn_confirm");
    Arrive();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIChangeCharIcon(8)"}));
    EXPECT_EQ(Me().Icon(), 8);
    EXPECT_FALSE(MainUI::IsExistWindowUI(EUI::window_photo));
}

TEST_F(PhotoWindow, ClosingWithTheSamePortraitSendsNothing) {
    Me().SetCharacterStyle("b|2|b2002s01|f|bf001s01|h|bh001s01");
    Me().SetIcon(2);
    WindowPhoto* photo = OpenPhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->charIcons().front(), "char01");
    TakeRequests();
    photo->CloseBtnClick();
    Arrive();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(Me().Icon(), 2);

    photo = OpenPhoto();
    ASSERT_NE(photo, nullptr);
    photo->ClickPhoto(0);
    photo->CloseBtnClick();
    Arrive();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIChangeCharIcon(-1)"}));
    EXPECT_EQ(Me().Icon(), -1);
}

}  // namespace
