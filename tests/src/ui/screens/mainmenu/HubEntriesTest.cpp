// The hub's entry rows past what the hub tests cover: the guards (a locked
// menu toggle, the guild) and what the guild entries ask for before their
// screen, with and without a guild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildComponents.h"
#include "ui/screens/hero/GearComponents.h"
#include "ui/screens/hero/HeroComponents.h"
#include "ui/screens/mainmenu/MainMenu.h"

using hubtest::HubFixture;
using TzUI::MainMenu;

namespace {

class HubEntries : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        TzUI::RegisterGuildComponents();
        TzUI::RegisterHeroComponents();
        TzUI::RegisterGearComponents();
    }
    // The screen was asked for: it opened, or its template is missing (not built yet).
    static bool AskedFor(const std::string& screen) {
        return TzUI::MainUI::IsExistUI(screen) ||
               engine::Log::HasCaptured(engine::LogType::Error, "UI template " + screen + " could not be loaded.");
    }
    static bool Selected(MainMenu::EMenuType type) { return MainMenu::bar().m_SecondToggle[type]->isOn(); }
};

TEST_F(HubEntries, ALockedMenuToggleStopsItsEntry) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    struct Case {
        void (MainMenu::*entry)();
        MainMenu::EMenuType toggle;
        const char* screen;
    };
    const Case cases[] = {
        {&MainMenu::GemBtnClick, MainMenu::eMT_Gem, "ui_gem"},
        {&MainMenu::AccessoryBtnClick, MainMenu::eMT_Accessory, "ui_accessory"},
        {&MainMenu::AbilityBtnClick, MainMenu::eMT_Ability, "ui_ability"},
        {&MainMenu::RefineBtnClick, MainMenu::eMT_Refine, "ui_user_refine"},
        {&MainMenu::GuildBtnClick, MainMenu::eMT_Guild, "ui_guild_join"},
    };
    for (const Case& c : cases) {
        MainMenu::bar().m_SecondToggle[c.toggle]->SetInteractable(false);
        engine::Log::ClearCaptured();
        TakeRequests();
        (hub->*c.entry)();
        Arrive();
        EXPECT_FALSE(AskedFor(c.screen)) << c.screen;
        EXPECT_TRUE(TakeRequests().empty()) << c.screen;
        MainMenu::bar().m_SecondToggle[c.toggle]->SetInteractable(true);
        (hub->*c.entry)();
        Arrive();
        EXPECT_TRUE(AskedFor(c.screen)) << c.screen << " unlocked";
    }
}

// With a guild main screen to open (a fixture screen under its name).
class HubEntriesWithGuildMain : public HubEntries {
protected:
    void SetUp() override {
        m_FixturesAs.emplace_back("ui_hero", "ui_guild_main");
        HubEntries::SetUp();
    }
};

TEST_F(HubEntriesWithGuildMain, GuildEntriesNeedAGuildAndAskForItsDataBeforeItsScreen) {
    MainMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TakeRequests();
    for (void (MainMenu::*entry)() : {&MainMenu::GuildApplyBtnClick, &MainMenu::GuildSceneBtnClick,
                                      &MainMenu::GuildBattleBtnClick, &MainMenu::GuildWarBtnClick,
                                      &MainMenu::GuildDonateBtnClick})
        (hub->*entry)();
    Arrive();
    EXPECT_TRUE(TakeRequests().empty()) << "no guild: the guild's entries do nothing";
    EXPECT_EQ(Stack(), std::vector<std::string>{"ui_menu"});
    // The guild button without a guild: the join list and the own applications.
    engine::Log::ClearCaptured();
    hub->GuildBtnClick();
    Arrive();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"UIGetFamilyJoin(\"\", 2) FamilyOpValues={1=1,2=0}",
                                                         "UIGetCharApply() FamilyOpValues={1=1,2=0}"}));
    EXPECT_TRUE(AskedFor("ui_guild_join"));
    EXPECT_TRUE(Selected(MainMenu::eMT_Guild));

    CharacterManager::GetGuildDB()->GuildData()->SetID(7);
    const std::vector<std::string> guildData{"UIGetFamilyData() FamilyOpValues={1=1,2=0}",
                                             "UIGetFamilyMember() FamilyOpValues={1=1,2=0}",
                                             "UIGetFamilyLog() FamilyOpValues={1=1,2=0}"};
    // The donation link keeps the open screens and the menu toggle; the other
    // links and the guild button replace them and select the guild's toggle.
    struct Case {
        void (MainMenu::*entry)();
        std::vector<std::string> stack;
        MainMenu::EMenuType selected;
    };
    const Case cases[] = {
        {&MainMenu::GuildDonateBtnClick, {"ui_menu", "ui_team", "ui_guild_main"}, MainMenu::eMT_Team},
        {&MainMenu::GuildWarBtnClick, {"ui_menu", "ui_guild_main"}, MainMenu::eMT_Guild},
        {&MainMenu::GuildBtnClick, {"ui_menu", "ui_guild_main"}, MainMenu::eMT_Guild},
    };
    for (const Case& c : cases) {
        hub->HomeBtnClick();
        hub->TeamBtnClick();
        Arrive();
        ASSERT_EQ(Stack(), (std::vector<std::string>{"ui_menu", "ui_team"}));
        TakeRequests();
        (hub->*c.entry)();
        Arrive();
        EXPECT_EQ(TakeRequests(), guildData);
        EXPECT_EQ(Stack(), c.stack);
        EXPECT_TRUE(Selected(c.selected));
    }
}

}  // namespace
