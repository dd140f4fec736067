#pragma once
// The hub's feature entries, by name: one row each in the table of
// MainMenu_Entries.cpp (in this order), opened by MainMenu::OpenEntry. The
// entry functions of MainMenu (TeamBtnClick, GoMap, ...) each open one row;
// the market area's entries (MainMenu_Market.cpp) are rows too.
#include <cstdint>

#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

enum class MainMenu::Entry : int32_t {
    // top bar
    SelfData,
    Option,
    ShopCurrency,
    ShopItem,
    // menu panel
    Team,
    Army,
    Item,
    Gem,
    Accessory,
    Gacha,
    Shop,
    Costume,
    Friend,
    GuildHome,  // the guild entry with a guild
    GuildJoin,  // the guild entry without one
    Ability,
    Refine,
    // function strip
    Signin,
    Activity,
    Achievement,
    WeekAchievement,
    MonthAchievement,
    Collect,
    MailMsg,
    MailGuild,
    MailActivity,
    MailSystem,
    Puzzle,
    // entries without a node of the bar
    HeroGacha,
    TrophyGacha,
    GemGacha,
    GuildApply,
    GuildScene,
    GuildBattle,
    GuildWar,
    GuildDonate,
    Map,            // GoMap: a level and a transport
    EventActivity,  // ClickEventButton(id)
    Abyss,          // OpenAbyssUI
    BeFall,         // TriggerFriendBattle
    // home scene entries
    World,  // the world button's map, outside the teaching map
    Tower,
    Event,
    Maze,
    PVP,
    Raid,
    AbyssExpedition,  // the abyss button asks for the expedition; the reply opens the screen
    // market area
    Package01,
    Package02,
    Package03,
    Package04,
    Package05,
    ConsumeCount,
    Wheel,
    Count
};

}  // namespace TzUI
