// MainMenu: the feature entries, as a table. A row names the entry's screen
// or window, its guard, its menu toggle, its notice points, its arguments and
// the steps of its own; OpenEntry runs the common steps in this order:
//   1. the guard: the press cool-down (UIBtnReaction), the toggle unlocked
//      (interactable), the player in a guild;
//   2. the row's `before` step;
//   3. nothing more when the screen (window) is open already, unless `anyTime`;
//   4. a screen marks the open feature screens for deletion (CallOtherUI),
//      unless `keepScreens`; a window never does;
//   5. the menu toggle is selected when `select`;
//   6. the open: the row's own `open` step, or the screen (window) by name,
//      its `fields` step run on it when it arrives, before it is pushed
//      (without one the manager pushes it at once);
//   7. the row's `after` step; 8. its notice points are cleared.
// Only the entries that branch keep code of their own (the guild, the world
// button, the guild member link, the friend battle notice).
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/ITutorialGuide.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/FriendDB.h"
#include "data/player/GuildBaseData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/TeamDB.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/EServerExpeditionOp.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mainmenu/MainMenuEntries.h"
#include "ui/screens/guild/GuildJoinUI.h"
#include "ui/screens/guild/GuildMainUI.h"
#include "ui/screens/adventure/MapEventUI.h"
#include "ui/screens/adventure/MapUI.h"
#include "ui/screens/collection/AchievementUI.h"
#include "ui/screens/collection/PuzzleUI.h"
#include "ui/screens/hero/ArmyUI.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/ShopUI.h"
#include "ui/screens/mall/WindowSignin.h"
#include "ui/screens/social/BeFallUI.h"
#include "ui/screens/social/MailUI.h"

namespace TzUI {

using EUI = UIName::EUI;
using Entry = MainMenu::Entry;
using EntryArgs = MainMenu::EntryArgs;

namespace {

PointManager* Points() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->PointMgr() : nullptr;
}

void RemovePoints(int type) {
    if (PointManager* points = Points()) points->RemovePoints(type);
    MainUI::OnRefresh(ERefresh::eER_Point_Update);
}

// ---- fields steps: what an entry sets on its arriving screen ----

// Sets nothing, but the hub pushes the screen (it is dropped when the hub
// went while it loaded).
void NoFields(UI&, const EntryArgs&) {}
void ShopSort(UI& s, const EntryArgs& a) { ShopUI::SetShopSort(s, a[0]); }
void ArmyPlainRoster(UI& s, const EntryArgs&) { ArmyUI::OpenPlain(s); }
void GachaTab(UI& s, const EntryArgs& a) { GachaUI::SetGachaTab(s, a[0]); }
void GuildAllowJoin(UI& s, const EntryArgs& a) { GuildJoinUI::SetAllowJoin(s, a[0] != 0); }
void GuildPointShowType(UI& s, const EntryArgs& a) { GuildMainUI::SetPointShowType(s, a[0]); }
void MapSet(UI& s, const EntryArgs& a) { MapUI::SetOpening(s, a[0], a[1]); }
void PuzzleChangeType(UI& s, const EntryArgs& a) { PuzzleUI::SetChangeType(s, a[0]); }
void AchievementTab(UI& s, const EntryArgs& a) { AchievementUI::SetOpeningTab(s, a[0]); }

// The mailbox on the entry's box.
void OpenMail(MainMenu&, const EntryArgs& a) { MailUI::Open(static_cast<EMailType>(a[0])); }

// The activity, then the points are cleared once the screen is there (it is
// pushed right after).
void MapEventActivity(UI& s, const EntryArgs& a) {
    MapEventUI::SetOpening(s, a[0]);
    RemovePoints(eHT_ActivityChallenge);
}

// The raid notice's activity and end time on the raid found page; the notice is then used up.
void BeFall(UI& s, const EntryArgs& a) {
    BeFallUI::SetRaidFound(s, a[0], a[1]);
    if (FriendDB* db = CharacterManager::GetFriendDB()) db->ClearFriendBattleNotify();
}

// This month's login reward group, read when the window arrives.
void SigninGroup(WindowUI& w, const EntryArgs&) {
    int group = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter())
        parameters->GetIntValue(EParamIndex::e205_ThisMonthLoginReward, group);
    WindowSignin::SetGroup(w, group);
}

// ---- steps of the entries' own ----

void AskFriendBattleList(MainMenu&, const EntryArgs&) { SendData::luaGetFriendBattleList(); }
void UpdateGuild(MainMenu&, const EntryArgs&) { MainMenu::UpdateGuildData(); }
void SelectMainKey(MainMenu& hub, const EntryArgs&) { hub.SelectKey(MainMenu::eST_Main); }
void AskExpedition(MainMenu&, const EntryArgs&) {
    SendData::luaDoExpedition(EServerExpeditionOp::eSEO_GetExpeditionData, 0, 0);
}

// ---- the table ----

enum class Guard : int32_t {
    None,
    Debounce,         // the press cool-down (UIBtnReaction)
    Unlocked,         // the row's toggle is interactable
    UnlockedInGuild,  // and the player has a guild
};

using Step = void (*)(MainMenu& hub, const EntryArgs& args);

struct EntryRow {
    Entry entry;
    EUI screen;
    bool window = false;       // a pop-up window (LoadWindowUI), not a screen
    Guard guard = Guard::None;
    int toggle = -1;           // MainMenu::EMenuType of the guard and `select`; -1 none
    bool select = false;       // selects the toggle
    bool keepScreens = false;  // the open feature screens stay (no CallOtherUI)
    bool anyTime = false;      // opened even when open (no check first)
    Step before = nullptr;     // after the guard, before the check
    EntryArgs args{};          // the arguments, unless the entry function passes its own
    void (*fields)(UI& screen, const EntryArgs& args) = nullptr;
    void (*windowFields)(WindowUI& window, const EntryArgs& args) = nullptr;
    Step open = nullptr;       // opens in place of the screen by name
    Step after = nullptr;      // after the open
    int points = 0;            // the notice type cleared last; 0 none
};

using M = MainMenu;

constexpr EntryRow kEntries[] = {
    // top bar
    {.entry = Entry::SelfData, .screen = EUI::ui_user},
    {.entry = Entry::Option, .screen = EUI::window_option, .window = true},
    {.entry = Entry::ShopCurrency, .screen = EUI::ui_shop, .toggle = M::eMT_Shop, .select = true,
     .args = {1}, .fields = ShopSort},  // eSTT_Currency
    {.entry = Entry::ShopItem, .screen = EUI::ui_shop, .toggle = M::eMT_Shop, .select = true,
     .args = {2}, .fields = ShopSort},  // eSTT_Item
    // menu panel
    {.entry = Entry::Team, .screen = EUI::ui_team, .toggle = M::eMT_Team, .select = true},
    {.entry = Entry::Army, .screen = EUI::ui_army, .toggle = M::eMT_Army, .select = true,
     .fields = ArmyPlainRoster, .points = eHT_Hero},
    {.entry = Entry::Item, .screen = EUI::ui_item, .toggle = M::eMT_Item, .select = true,
     .fields = NoFields, .points = eHT_TurnEgg},
    {.entry = Entry::Gem, .screen = EUI::ui_gem, .guard = Guard::Unlocked, .toggle = M::eMT_Gem, .select = true,
     .fields = NoFields, .points = eHT_Gem},
    {.entry = Entry::Accessory, .screen = EUI::ui_accessory, .guard = Guard::Unlocked, .toggle = M::eMT_Accessory,
     .select = true, .fields = NoFields, .points = eHT_Accessory},
    {.entry = Entry::Gacha, .screen = EUI::ui_gacha, .guard = Guard::Debounce, .toggle = M::eMT_Gacha,
     .select = true},
    {.entry = Entry::Shop, .screen = EUI::ui_shop, .guard = Guard::Debounce, .toggle = M::eMT_Shop, .select = true},
    {.entry = Entry::Costume, .screen = EUI::ui_costume},
    {.entry = Entry::Friend, .screen = EUI::ui_friend, .toggle = M::eMT_Friends, .select = true},
    {.entry = Entry::GuildHome, .screen = EUI::ui_guild_main},
    {.entry = Entry::GuildJoin, .screen = EUI::ui_guild_join, .args = {1}, .fields = GuildAllowJoin},
    {.entry = Entry::Ability, .screen = EUI::ui_ability, .guard = Guard::Unlocked, .toggle = M::eMT_Ability,
     .select = true, .points = eHT_Ability},
    {.entry = Entry::Refine, .screen = EUI::ui_user_refine, .guard = Guard::Unlocked, .toggle = M::eMT_Refine,
     .points = eHT_Refine},
    // function strip
    {.entry = Entry::Signin, .screen = EUI::window_signin, .window = true, .anyTime = true,
     .windowFields = SigninGroup},
    {.entry = Entry::Activity, .screen = EUI::ui_activity, .points = eHT_DailyActivity},
    {.entry = Entry::Achievement, .screen = EUI::ui_achievement, .args = {3}, .fields = AchievementTab,
     .after = SelectMainKey, .points = eHT_Achievement},  // eAR_Once
    {.entry = Entry::WeekAchievement, .screen = EUI::ui_achievement, .args = {1}, .fields = AchievementTab,
     .after = SelectMainKey, .points = eHT_WeekAchievement},  // eAR_OnceAWeek
    {.entry = Entry::MonthAchievement, .screen = EUI::ui_achievement, .args = {2}, .fields = AchievementTab,
     .after = SelectMainKey, .points = eHT_MonthAchievement},  // eAR_OnceAMonth
    {.entry = Entry::Collect, .screen = EUI::ui_collect},
    {.entry = Entry::MailMsg, .screen = EUI::ui_mail, .args = {0}, .open = OpenMail,
     .points = eHT_Mail},  // eMT_FriendMail
    {.entry = Entry::MailGuild, .screen = EUI::ui_mail, .args = {1}, .open = OpenMail,
     .points = eHT_GuildMail},  // eMT_GuildMail
    {.entry = Entry::MailActivity, .screen = EUI::ui_mail, .args = {2}, .open = OpenMail,
     .points = eHT_ActivityMail},  // eMT_ActivityMail
    {.entry = Entry::MailSystem, .screen = EUI::ui_mail, .args = {3}, .open = OpenMail,
     .points = eHT_SystemMail},  // eMT_SystemMail
    {.entry = Entry::Puzzle, .screen = EUI::ui_puzzle, .fields = PuzzleChangeType},  // the tab: PuzzleClick
    // entries without a node of the bar
    {.entry = Entry::HeroGacha, .screen = EUI::ui_gacha, .guard = Guard::Debounce, .toggle = M::eMT_Gacha,
     .select = true, .args = {2}, .fields = GachaTab},  // eGTT_Hero
    {.entry = Entry::TrophyGacha, .screen = EUI::ui_gacha, .guard = Guard::Debounce, .toggle = M::eMT_Gacha,
     .select = true, .args = {3}, .fields = GachaTab},  // eGTT_Trophy
    {.entry = Entry::GemGacha, .screen = EUI::ui_gacha, .guard = Guard::Debounce, .toggle = M::eMT_Gacha,
     .select = true, .args = {4}, .fields = GachaTab},  // eGTT_Diamond
    {.entry = Entry::GuildApply, .screen = EUI::ui_guild_main, .guard = Guard::UnlockedInGuild,
     .toggle = M::eMT_Guild, .select = true, .before = UpdateGuild, .fields = NoFields},
    {.entry = Entry::GuildScene, .screen = EUI::ui_guild_main, .guard = Guard::UnlockedInGuild,
     .toggle = M::eMT_Guild, .select = true, .before = UpdateGuild, .fields = NoFields},
    {.entry = Entry::GuildBattle, .screen = EUI::ui_guild_main, .guard = Guard::UnlockedInGuild,
     .toggle = M::eMT_Guild, .select = true, .before = UpdateGuild, .fields = NoFields},
    {.entry = Entry::GuildWar, .screen = EUI::ui_guild_main, .guard = Guard::UnlockedInGuild,
     .toggle = M::eMT_Guild, .select = true, .before = UpdateGuild, .fields = NoFields},
    {.entry = Entry::GuildDonate, .screen = EUI::ui_guild_main, .guard = Guard::UnlockedInGuild,
     .toggle = M::eMT_Guild, .keepScreens = true, .before = UpdateGuild, .args = {eHT_GuildDonate},
     .fields = GuildPointShowType},
    {.entry = Entry::Map, .screen = EUI::ui_map, .fields = MapSet},               // the level, the transport: GoMap
    {.entry = Entry::EventActivity, .screen = EUI::ui_map_event, .fields = MapEventActivity},  // the id
    {.entry = Entry::Abyss, .screen = EUI::ui_abyss},
    {.entry = Entry::BeFall, .screen = EUI::ui_befall, .keepScreens = true, .fields = BeFall},
    // home scene entries
    {.entry = Entry::World, .screen = EUI::ui_map},
    {.entry = Entry::Tower, .screen = EUI::ui_map_tower, .guard = Guard::Debounce, .points = eHT_ActivityKey},
    {.entry = Entry::Event, .screen = EUI::ui_map_event, .guard = Guard::Debounce, .points = eHT_ActivityChallenge},
    {.entry = Entry::Maze, .screen = EUI::ui_map_maze, .guard = Guard::Debounce, .points = eHT_FindTreasure},
    {.entry = Entry::PVP, .screen = EUI::ui_pvp_main, .guard = Guard::Debounce, .points = eHT_PVPKey},
    {.entry = Entry::Raid, .screen = EUI::ui_raid, .guard = Guard::Debounce, .before = AskFriendBattleList,
     .points = eHT_FriendBattle},
    {.entry = Entry::AbyssExpedition, .screen = EUI::ui_abyss, .guard = Guard::Debounce, .keepScreens = true,
     .open = AskExpedition},
    // market area
    {.entry = Entry::Package01, .screen = EUI::window_package01, .window = true, .anyTime = true},
    {.entry = Entry::Package02, .screen = EUI::window_package02, .window = true, .anyTime = true},
    {.entry = Entry::Package03, .screen = EUI::window_package03, .window = true, .anyTime = true},
    {.entry = Entry::Package04, .screen = EUI::window_package04, .window = true, .anyTime = true},
    {.entry = Entry::Package05, .screen = EUI::window_package05, .window = true, .anyTime = true},
    {.entry = Entry::ConsumeCount, .screen = EUI::window_count, .window = true, .anyTime = true},
    {.entry = Entry::Wheel, .screen = EUI::ui_wheel},
};

constexpr bool OneRowPerEntryInOrder() {
    if (std::size(kEntries) != static_cast<size_t>(Entry::Count)) return false;
    for (size_t i = 0; i < std::size(kEntries); ++i)
        if (kEntries[i].entry != static_cast<Entry>(i)) return false;
    return true;
}
static_assert(OneRowPerEntryInOrder(), "one row per MainMenu::Entry, in its order");

}  // namespace

// ---- the opener ----

void MainMenu::OpenEntry(Entry entry) { OpenEntry(entry, kEntries[static_cast<size_t>(entry)].args); }

void MainMenu::OpenEntry(Entry entry, const EntryArgs& args) {
    const EntryRow& row = kEntries[static_cast<size_t>(entry)];
    const auto toggle = static_cast<EMenuType>(row.toggle);
    switch (row.guard) {
        case Guard::None: break;
        case Guard::Debounce:
            if (!UIBtnReaction()) return;
            break;
        case Guard::Unlocked:
            if (!ToggleInteractable(toggle)) return;
            break;
        case Guard::UnlockedInGuild:
            if (!ToggleInteractable(toggle) || !HasGuild()) return;
            break;
    }
    if (row.before != nullptr) row.before(*this, args);
    if (!row.anyTime && (row.window ? MainUI::IsExistWindowUI(row.screen) : MainUI::IsExistUI(row.screen))) return;
    if (!row.window && !row.keepScreens) CallOtherUI();
    if (row.select) SetSecondToggle(toggle);
    if (row.open != nullptr) {
        row.open(*this, args);
    } else if (row.window) {
        std::function<void(WindowUI&)> arrive;
        if (auto* fields = row.windowFields) arrive = [fields, args](WindowUI& w) { fields(w, args); };
        OpenWindow(row.screen, std::move(arrive));
    } else {
        std::function<void(UI&)> arrive;
        if (auto* fields = row.fields) arrive = [fields, args](UI& s) { fields(s, args); };
        OpenScreen(row.screen, std::move(arrive));
    }
    if (row.after != nullptr) row.after(*this, args);
    if (row.points != 0) ClearPoints(row.points);
}

// ---- opening helpers ----

void MainMenu::OpenScreen(EUI ui, std::function<void(UI&)> arrive) {
    if (!arrive) {
        MainUI::LoadUI<UI>(ui, true);
        return;
    }
    engine::Ref<MainMenu> self(this);
    MainUI::LoadUI<UI>(ui, false, [self, arrive = std::move(arrive)](UI* screen) {
        if (screen == nullptr) return;
        if (!self) {
            engine::Object::Destroy(screen->gameObject());
            return;
        }
        arrive(*screen);
        MainUI::SetUI(screen);
    });
}

void MainMenu::OpenWindow(EUI ui, std::function<void(WindowUI&)> arrive) {
    engine::Ref<MainMenu> self(this);
    MainUI::LoadWindowUI<WindowUI>(ui, [self, arrive = std::move(arrive)](WindowUI* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        if (arrive) arrive(*window);
        window->Init();
    });
}

void MainMenu::ClearPoints(int type) { RemovePoints(type); }

bool MainMenu::ToggleInteractable(EMenuType type) const {
    const Bar& b = bar();
    const auto i = static_cast<size_t>(type);
    // Without the toggle in the bar nothing has locked the feature.
    return i >= b.m_SecondToggle.size() || !b.m_SecondToggle[i] || b.m_SecondToggle[i]->interactable();
}

bool MainMenu::HasGuild() const {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    return guild && guild->IsHaveGuild();
}

void MainMenu::UpdateGuildData() {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    if (!guild || !guild->IsHaveGuild()) return;
    if (guilds->GetPlayerGuild) SendData::luaGetUpdateFamilyData();
    else SendData::luaGetFamilyData();
    if (guild->GetMembers() > 0) SendData::luaGetUpdateFamilyMember();
    else SendData::luaGetFamilyMember();
    if (!guild->Message().empty()) SendData::luaGetUpdateFamilyLog();
    else SendData::luaGetFamilyLog();
}

// ---- the entries: each opens its row ----

void MainMenu::SelfDataBtnClick() { OpenEntry(Entry::SelfData); }
void MainMenu::OptionBtnClick() { OpenEntry(Entry::Option); }
void MainMenu::ShopCurrencyBtnClick() { OpenEntry(Entry::ShopCurrency); }
void MainMenu::ShopItemBtnClick() { OpenEntry(Entry::ShopItem); }
void MainMenu::TeamBtnClick() { OpenEntry(Entry::Team); }
void MainMenu::ArmyBtnClick() { OpenEntry(Entry::Army); }
void MainMenu::ItemBtnClick() { OpenEntry(Entry::Item); }
void MainMenu::GemBtnClick() { OpenEntry(Entry::Gem); }
void MainMenu::AccessoryBtnClick() { OpenEntry(Entry::Accessory); }
void MainMenu::GachaBtnClick() { OpenEntry(Entry::Gacha); }
void MainMenu::ShopBtnClick() { OpenEntry(Entry::Shop); }
void MainMenu::CostumeBtnClick() { OpenEntry(Entry::Costume); }
void MainMenu::FriendBtnClick() { OpenEntry(Entry::Friend); }
void MainMenu::AbilityBtnClick() { OpenEntry(Entry::Ability); }
void MainMenu::RefineBtnClick() { OpenEntry(Entry::Refine); }
void MainMenu::SigninBtnClick() { OpenEntry(Entry::Signin); }
void MainMenu::ActivityBtnClick() { OpenEntry(Entry::Activity); }
void MainMenu::AchievementBtnClick() { OpenEntry(Entry::Achievement); }
void MainMenu::WeekAchievementBtnClick() { OpenEntry(Entry::WeekAchievement); }
void MainMenu::MonthAchievementBtnClick() { OpenEntry(Entry::MonthAchievement); }
void MainMenu::CollectBtnClick() { OpenEntry(Entry::Collect); }
void MainMenu::MailMsgBtnClick() { OpenEntry(Entry::MailMsg); }
void MainMenu::MailGuildBtnClick() { OpenEntry(Entry::MailGuild); }
void MainMenu::MailActivityBtnClick() { OpenEntry(Entry::MailActivity); }
void MainMenu::MailSystemBtnClick() { OpenEntry(Entry::MailSystem); }
void MainMenu::PuzzleClick(int type) { OpenEntry(Entry::Puzzle, {type}); }
void MainMenu::HeroGachaBtnClick() { OpenEntry(Entry::HeroGacha); }
void MainMenu::TrophyGachaBtnClick() { OpenEntry(Entry::TrophyGacha); }
void MainMenu::GemGachaBtnClick() { OpenEntry(Entry::GemGacha); }
void MainMenu::GuildApplyBtnClick() { OpenEntry(Entry::GuildApply); }
void MainMenu::GuildSceneBtnClick() { OpenEntry(Entry::GuildScene); }
void MainMenu::GuildBattleBtnClick() { OpenEntry(Entry::GuildBattle); }
void MainMenu::GuildWarBtnClick() { OpenEntry(Entry::GuildWar); }
void MainMenu::GuildDonateBtnClick() { OpenEntry(Entry::GuildDonate); }
void MainMenu::ClickEventButton(int id) { OpenEntry(Entry::EventActivity, {id}); }
void MainMenu::OpenAbyssUI() { OpenEntry(Entry::Abyss); }
void MainMenu::ClickTowerButton() { OpenEntry(Entry::Tower); }
void MainMenu::ClickEventButton() { OpenEntry(Entry::Event); }
void MainMenu::ClickMazeButton() { OpenEntry(Entry::Maze); }
void MainMenu::ClickPVPButton() { OpenEntry(Entry::PVP); }
void MainMenu::ClickRaidButton() { OpenEntry(Entry::Raid); }
void MainMenu::ClickAbyssButton() { OpenEntry(Entry::AbyssExpedition); }

void MainMenu::GoMap(int difficultType, int transportID) {
    if (transportID < 1) return;
    OpenEntry(Entry::Map, {difficultType, transportID});
}

// ---- the entries that branch ----

void MainMenu::GuildBtnClick() {
    if (!ToggleInteractable(eMT_Guild)) return;
    SetSecondToggle(eMT_Guild);
    if (HasGuild()) {
        UpdateGuildData();
        OpenEntry(Entry::GuildHome);
        return;
    }
    SendData::luaGetFamilyJoin("", 1, 0);
    SendData::luaGetCharApply();
    OpenEntry(Entry::GuildJoin);
}

void MainMenu::OpenGuildMember() { StartRoutine(WaitGuildMain()); }

engine::Routine MainMenu::WaitGuildMain() {
    co_await engine::WaitUntil([] {
        GuildMainUI* main = MainUI::GetUI<GuildMainUI>(EUI::ui_guild_main);
        return main != nullptr && main->bInit;
    });
    if (GuildMainUI* main = MainUI::GetUI<GuildMainUI>(EUI::ui_guild_main); main != nullptr) main->GuildMember();
}

bool MainMenu::TriggerFriendBattle() {
    FriendDB* friends = CharacterManager::GetFriendDB();
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (friends == nullptr || !me) return false;
    std::shared_ptr<Pair<int, int>> notice = friends->GetFriendBattleNotify(me->ID());
    if (!notice) return false;
    // Offered only when the screen can come: a manager to open it and no
    // raid notice screen already up (LoadUI would do nothing then).
    if (MainUI::main() == nullptr || MainUI::IsExistUI(EUI::ui_befall)) return false;
    OpenEntry(Entry::BeFall, {notice->First, notice->Second});
    return true;
}

void MainMenu::WorldBtnClick() {
    if (!UIBtnReaction()) return;
    CloseMenu();
    ITutorialGuide& tutorial = Service<ITutorialGuide>::Get();
    if (tutorial.CheckEnterTeachingMap()) {
        TeamDB* teams = DB::IsValid() ? DB::instance()->TeamDB() : nullptr;
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        SendData::luaEnterNode(1010, teams != nullptr ? teams->NowSelectTeam() : 0, me ? me->NodeFriendID() : 0, 0, 0, 0);
        tutorial.SetTeachingMap();
        CvSDKCall::API_EventLog_cvTutorial_begin("1-0");
    } else {
        OpenEntry(Entry::World);
    }
    ClearPoints(eHT_MainKey);
}

}  // namespace TzUI
