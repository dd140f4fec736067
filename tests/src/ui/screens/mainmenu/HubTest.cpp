// The hub "ui_menu" of the sample content on the sample character: its set-up
// and top bar, the menu flags of the screen on top, the home scene switch and
// the hit areas, the feature entries, the key offers and the daily reset box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/LockManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/tables/EParamIndex.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/adventure/AdventureComponents.h"
#include "ui/screens/collection/AchievementUI.h"
#include "ui/screens/collection/CollectionComponents.h"
#include "ui/screens/hero/GearComponents.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/RunScroll.h"
#include "ui/screens/social/SocialComponents.h"

using hubtest::HubFixture;
using TzUI::MainMenu;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

class Hub : public HubFixture {};

TEST_F(Hub, SetsUpItsBarAndTopBarOnTheSampleCharacter) {
    std::vector<std::string> raised;
    EventNote::Add(EventKeys::CHECKUINOIVCE, EventNote::Message<std::string>::FromCallable(
                                                 [&](const std::string& name) { raised.push_back(name); }));
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(raised, std::vector<std::string>{"ui_menu"}) << "the hub marks itself as the hub";
    EXPECT_EQ(TextOf(hub, "top/txt_id"), "Aria");
    EXPECT_EQ(TextOf(hub, "top/num_level"), "12");
    EXPECT_EQ(TextOf(hub, "top/coin/num_coin"), "500");
    EXPECT_EQ(TextOf(hub, "top/diamond/num_diamond"), "0");
    const MainMenu::Bar& bar = MainMenu::bar();
    ASSERT_EQ(bar.m_EntergyList.size(), 3u);
    ASSERT_EQ(bar.m_TimeList.size(), 3u);
    EXPECT_EQ(bar.m_EntergyList[0]->text(), "3/10");
    EXPECT_EQ(bar.m_TimeList[0]->text(), "62:05") << "3725 s";
    EXPECT_EQ(bar.m_TimeList[1]->text(), "00:00") << "activity keys at their maximum";
    EXPECT_EQ(Me().ActivitiesKeyTime(), 0);
    EXPECT_EQ(bar.m_TimeList[2]->text(), "00:59");
    EXPECT_TRUE(bar.m_EntergyList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bar.m_EntergyList[1]->gameObject()->activeSelf()) << "only the main scene's keys show";
    EXPECT_EQ(bar.m_MainToggle.size(), 5u);
    EXPECT_EQ(bar.m_SecondToggle.size(), 12u);
    EXPECT_EQ(bar.m_ChangeSceneToggle.size(), 3u);
    EXPECT_EQ(bar.m_MenuState.size(), 7u);
    EXPECT_EQ(bar.m_MainSceneItems.size(), 3u);
    EXPECT_EQ(bar.m_MainSceneKeys.size(), 3u);
    EXPECT_EQ(bar.m_EffectGainKeys.size(), 3u);
    EXPECT_EQ(bar.m_StageBtnList.size(), 9u);
    EXPECT_EQ(bar.m_TopBtnList.size(), 4u);
    EXPECT_EQ(bar.m_MarketBtnPos.size(), 6u);
    EXPECT_TRUE(Shown(hub, "top"));
    EXPECT_FALSE(Shown(hub, "btn_back")) << "the hub's flags: back hidden";
    EXPECT_TRUE(Shown(hub, "btn_menu"));
    EXPECT_FALSE(Shown(hub, "area_menu"));
    EXPECT_TRUE(Shown(hub, "hitArea/mainscene"));
    EXPECT_FALSE(Shown(hub, "hitArea/towerscene"));
    EXPECT_TRUE(bar.m_ChangeSceneToggle[0]->isOn());
    EXPECT_FLOAT_EQ(hub->m_BtnCD, 0.8f);
    EXPECT_TRUE(hub->ScrollText) << "the ticker sits on scrolltext";
}

TEST_F(Hub, PlaysTheDayThemeFromFiveOClockAndOneSecond) {
    struct Case {
        int64_t second;
        const char* theme;
    };
    const Case cases[] = {
        {5 * 3600, "bgm_003"},      {5 * 3600 + 1, "bgm_002"}, {17 * 3600 - 1, "bgm_002"},
        {17 * 3600, "bgm_003"},     {0, "bgm_003"},
        {86400 + 12 * 3600, "bgm_002"},  // a stay past the next 05:00 wraps round the day
    };
    for (const Case& c : cases) EXPECT_STREQ(MainMenu::MusicOfSecond(c.second), c.theme) << c.second;
}

TEST_F(Hub, AFeatureScreenShowsOnlyWhatItsFlagsAllow) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // A screen built on the hub's class with flags (false, false, false, true, true).
    engine::Ref<engine::SceneObject> go = engine::SceneObject::Create("ui_guild_member");
    MainMenu* feature = go->AddComponent<MainMenu>().get();
    feature->SetMenuShow(false, false, false, true, true);
    feature->SetMenuState();
    for (const char* hidden : {"top", "scrolltext", "area_scene/btn_main", "area_scene/btn_tower", "area_scene/btn_pvp",
                               "hitArea", "area_channel", "area_market", "area_function"})
        EXPECT_FALSE(Shown(hub, hidden)) << hidden;
    EXPECT_TRUE(Shown(hub, "btn_back"));
    EXPECT_TRUE(Shown(hub, "btn_menu"));
    // Hidden for a staged sequence twice, then shown once: the first saved flags come back.
    hub->TempHideMenu();
    hub->TempHideMenu();
    EXPECT_FALSE(Shown(hub, "btn_back"));
    hub->ResumeHideMenu();
    EXPECT_TRUE(Shown(hub, "btn_back"));
    EXPECT_FALSE(Shown(hub, "top"));
    hub->SetMenuState();
    EXPECT_TRUE(Shown(hub, "top"));
}

TEST_F(Hub, ASceneToggleAsksForTheSwitchAndTheControllerMakesItCurrent) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    std::vector<int> asked;
    EventNote::Add(EventKeys::CHANGE_HOME, EventNote::Message<int>::FromCallable([&](int k) { asked.push_back(k); }));
    engine::InputSource::TapOn(hub->gameObject()->FindChild("area_scene/btn_tower").get());
    Frame();
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(GlobalPlayerSetting::instance()->MainSceneCameraIndex(), 1);
    EXPECT_EQ(MainMenu::m_nowScene(), MainMenu::eST_Main) << "only the scene controller's call switches";
    hub->RefreshHitArea(1);
    EXPECT_EQ(MainMenu::m_nowScene(), MainMenu::eST_Tower);
    EXPECT_FALSE(Shown(hub, "hitArea/mainscene"));
    EXPECT_TRUE(Shown(hub, "hitArea/towerscene"));
    const MainMenu::Bar& bar = MainMenu::bar();
    EXPECT_TRUE(bar.m_ChangeSceneToggle[1]->isOn());
    EXPECT_FALSE(bar.m_ChangeSceneToggle[0]->isOn());
    EXPECT_TRUE(bar.m_EntergyList[1]->gameObject()->activeSelf());
    EXPECT_TRUE(bar.m_MainSceneKeys[1]->activeSelf());
    EXPECT_FALSE(bar.m_MainSceneKeys[0]->activeSelf());
    asked.clear();
    hub->ChangeScene(1, false);
    EXPECT_TRUE(asked.empty()) << "already current";
    hub->ChangeScene(1, true);
    EXPECT_EQ(asked, std::vector<int>{1});
    // The key-gain effect restarts on the current scene's icon.
    bar.m_EffectGainKeys[1]->SetActive(false);
    hub->ShowGainKeyEffect();
    EXPECT_TRUE(bar.m_EffectGainKeys[1]->activeSelf());
}

TEST_F(Hub, HitAreasOpenOnlyInTheirSceneAndGiveTheLockHintWhenLocked) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    int hints = 0;
    EventNote::Add(EventKeys::CHECK_LOCK, EventNote::Message<CheckData>::FromCallable([&](const CheckData& c) {
                       ++hints;
                       EXPECT_EQ(c.m_target->gameObject()->name(), "btn_gatcha");
                   }));
    CoolDown();
    hub->ClickHitArea("tower");
    hub->ClickHitArea("nowhere");
    Settle();
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"});
    EXPECT_EQ(hints, 0) << "another scene's tag does nothing, not even the hint";
    MainMenu::bar().m_StageBtnList[MainMenu::eSB_BtnGatcha]->SetInteractable(false);
    hub->ClickHitArea("gatcha");
    EXPECT_EQ(hints, 1);
    CoolDown();
    hub->ClickHitArea("shop");
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_shop"}));
}

// Each entry opens its screen by name over the hub: the friend raid screen
// first, then the others that have their templates now.
TEST_F(Hub, EntriesOpenTheirScreensAndClearTheirNoticePoints) {
    TzUI::RegisterSocialComponents();
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    engine::Log::ClearCaptured();
    TakeRequests();
    CoolDown();
    hub->ClickRaidButton();
    Arrive();
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "UI template ui_raid could not be loaded."));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_raid"}));
    // The world button asks for the world map, which has its template now
    // (AdventureRoad opens it against the sample server).
    engine::Log::ClearCaptured();
    CoolDown();
    hub->WorldBtnClick();
    Arrive();
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "UI template ui_map could not be loaded."));
    // So do the talent, refine, gem and accessory screens and the tower: each opens over the hub.
    TzUI::RegisterHeroComponents();
    TzUI::RegisterGearComponents();
    TzUI::RegisterAdventureComponents();
    for (auto [entry, screen] : {std::pair{&MainMenu::AbilityBtnClick, "ui_ability"},
                                 std::pair{&MainMenu::RefineBtnClick, "ui_user_refine"},
                                 std::pair{&MainMenu::GemBtnClick, "ui_gem"},
                                 std::pair{&MainMenu::AccessoryBtnClick, "ui_accessory"},
                                 std::pair{&MainMenu::ClickTowerButton, "ui_map_tower"}}) {
        engine::Log::ClearCaptured();
        CoolDown();
        (hub->*entry)();
        Arrive();
        EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, std::string("UI template ") + screen + " could not be loaded."));
        EXPECT_TRUE(TzUI::MainUI::IsExistUI(screen)) << screen;
    }
    // The daily activity screen opens over the hub, the achievement screen
    // on the tab of its button.
    TzUI::RegisterCollectionComponents();
    struct Built {
        void (MainMenu::*entry)();
        EUI screen;
        int tab;
    };
    for (const Built& b : {Built{&MainMenu::ActivityBtnClick, EUI::ui_activity, 0},
                           Built{&MainMenu::AchievementBtnClick, EUI::ui_achievement, eAR_Once},
                           Built{&MainMenu::WeekAchievementBtnClick, EUI::ui_achievement, eAR_OnceAWeek},
                           Built{&MainMenu::MonthAchievementBtnClick, EUI::ui_achievement, eAR_OnceAMonth}}) {
        TzUI::MainUI::OnAllDestroyUI(true);
        Arrive();
        CoolDown();
        (hub->*b.entry)();
        Arrive();
        const std::string name(TzUI::UIName::GetUIName(b.screen));
        ASSERT_TRUE(TzUI::MainUI::IsExistUI(b.screen)) << name;
        if (auto* achievements = TzUI::MainUI::GetUI<TzUI::AchievementUI>(EUI::ui_achievement)) {
            EXPECT_EQ(achievements->TabType(), b.tab) << name;
        }
    }
}

// The menu panel's first-level toggles show their own group of entries, one
// group at a time, and an entry of the group opens its screen.
TEST_F(Hub, TheMenuPanelsToggleShowsItsGroupWhoseEntryOpensItsScreen) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    engine::SceneObject* root = hub->gameObject();
    const auto tap = [&](const char* path) {
        engine::Ref<engine::SceneObject> node = root->FindChild(path);
        ASSERT_TRUE(node) << path;
        engine::InputSource::TapOn(node.get());
        Frame();
    };
    const auto groups = [&] {
        std::vector<std::string> shown;
        for (const char* g : {"menu_hero", "menu_bag", "menu_shop", "menu_society", "menu_user"})
            if (Shown(hub, std::string("area_menu/menu_secondary/") + g)) shown.push_back(g);
        return shown;
    };
    tap("btn_menu");
    ASSERT_TRUE(Shown(hub, "area_menu"));
    EXPECT_TRUE(groups().empty());
    tap("area_menu/menu_main/btn_hero");
    EXPECT_EQ(groups(), std::vector<std::string>{"menu_hero"});
    tap("area_menu/menu_main/btn_bag");
    EXPECT_EQ(groups(), std::vector<std::string>{"menu_bag"});
    tap("area_menu/menu_main/btn_hero");
    EXPECT_EQ(groups(), std::vector<std::string>{"menu_hero"});
    CoolDown();
    tap("area_menu/menu_secondary/menu_hero/btn_team");
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_team"}));
    // Closing the panel turns the toggles off, and their groups go with them.
    hub->InitMenuToggle();
    EXPECT_TRUE(groups().empty());
}

// The four mail buttons open the mailbox on their own box, each replacing
// the one before.
TEST_F(Hub, TheMailButtonsOpenTheMailboxOnTheirBox) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    struct Case {
        void (MainMenu::*entry)();
        EMailType box;
    };
    const Case cases[] = {{&MainMenu::MailSystemBtnClick, eMT_SystemMail},
                          {&MainMenu::MailMsgBtnClick, eMT_FriendMail},
                          {&MainMenu::MailGuildBtnClick, eMT_GuildMail},
                          {&MainMenu::MailActivityBtnClick, eMT_ActivityMail}};
    for (const Case& c : cases) {
        CoolDown();
        (hub->*c.entry)();
        Arrive();
        EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_mail"})) << static_cast<int>(c.box);
        EXPECT_EQ(TzUI::UI::m_MailSort(), c.box);
        MainUI::OnDestroyTopUI(true, true);
        Arrive();
    }
}

TEST_F(Hub, TwoDebouncedPressesWithinTheCoolDownOpenOnlyTheFirst) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    CoolDown();
    engine::Log::ClearCaptured();
    hub->ShopBtnClick();
    Frame(0.5f);
    hub->ClickTowerButton();
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_shop"}));
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "UI template ui_map_tower could not be loaded."));
}

TEST_F(Hub, ArrivingScreensReplaceTheFeatureScreens) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // (The fields the store and the roster get are checked where those
    // screens are: MallRoadTest, RosterAndRowsTest.)
    hub->ShopCurrencyBtnClick();
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_shop"}));
    EXPECT_TRUE(MainMenu::bar().m_SecondToggle[MainMenu::eMT_Shop]->isOn());
    hub->ShopItemBtnClick();
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_shop"})) << "the shop is open: nothing happens";
    hub->ArmyBtnClick();
    Arrive();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_army"})) << "the shop was marked and went";
    EXPECT_TRUE(MainMenu::bar().m_SecondToggle[MainMenu::eMT_Army]->isOn());
    EXPECT_FALSE(MainMenu::bar().m_SecondToggle[MainMenu::eMT_Shop]->isOn());
    // Home: the feature screens go at once, the hub is shown again.
    hub->HomeBtnClick();
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"});
    EXPECT_FALSE(MainMenu::bar().m_SecondToggle[MainMenu::eMT_Army]->isOn());
}

TEST_F(Hub, TheRaidEntryAsksForTheListEvenWhenOpenAndTheAbyssOnlyAsks) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TakeRequests();
    CoolDown();
    hub->ClickRaidButton();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"UIGetFriendBattleList()"});
    CoolDown();
    hub->ClickAbyssButton();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{"UIDoExpedition(0, 0, 0)"});
}

TEST_F(Hub, TheDailyResetWaitsInFiveSecondStepsForTheHubAndThenAsks) {
    Me().SetServerSecondOfDay(5 * 3600 - 10);  // 04:59:50
    Me().SetServerTime(1'700'000'000.0);
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    hub->TeamBtnClick();
    Arrive();
    ASSERT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_team"}));
    Frame(11.0f);  // the reset time has come: the team screen is in the way
    Frame(3.0f);
    EXPECT_EQ(MainUI::GetWindowUI("window_default"), nullptr);
    MainUI::OnDestroyTopUI(true, true);
    Frame(1.0f);
    EXPECT_EQ(MainUI::GetWindowUI("window_default"), nullptr) << "the next look is 5 s after the last";
    Frame(1.5f);
    Arrive();
    auto* box = dynamic_cast<TzUI::WindowCheck*>(MainUI::GetWindowUI("window_default"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "window/txt_content_mid"), "T3159");
    EXPECT_TRUE(Shown(box, "window/buttons/btn_admit")) << "one button";
    EXPECT_FALSE(Shown(box, "window/buttons/area_proscons"));
    // Not asked again while the box is open.
    MainUI::OnDestroyWindowUI(box->gameObject());
    Frame(6.0f);
    Arrive();
    EXPECT_EQ(MainUI::GetWindowUI("window_default"), nullptr);
}

// The member link waits for the guild main screen to be open and
// initialised; without one nothing opens (what the guild main screen's member
// entry does is the guild screens' test).
TEST_F(Hub, TheGuildMemberLinkWaitsForTheGuildMainScreen) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    engine::Log::ClearCaptured();
    hub->OpenGuildMember();
    Arrive();
    Frame(1.0f);
    EXPECT_FALSE(engine::Log::HasCaptured(engine::LogType::Error, "UI template ui_guild_member could not be loaded."));
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"});
}

}  // namespace
