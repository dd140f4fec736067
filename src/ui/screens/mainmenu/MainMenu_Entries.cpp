// MainMenu: the feature entries. Each one runs its guards, marks the open
// feature screens for deletion (CallOtherUI) unless it opens a pop-up, selects
// its menu toggle, opens its screen or window and clears its notice points.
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

namespace TzUI {

using EUI = UIName::EUI;

namespace {
PointManager* Points() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->PointMgr() : nullptr;
}

// Runs a hook when the opened screen reads that field.
template <class Hook, class... Args>
void Set(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

MainMenuHooks& Hooks() { return MainMenuHooks::Get(); }
}  // namespace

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

void MainMenu::ClearPoints(int type) {
    if (PointManager* points = Points()) points->RemovePoints(type);
    MainUI::OnRefresh(ERefresh::eER_Point_Update);
}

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

// ---- top bar ----

void MainMenu::SelfDataBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_user)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_user, nullptr);
}

void MainMenu::OptionBtnClick() {
    if (MainUI::IsExistWindowUI(EUI::window_option)) return;
    OpenWindow(EUI::window_option, nullptr);
}

void MainMenu::ShopCurrencyBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_shop)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Shop);
    OpenScreen(EUI::ui_shop, [](UI& s) { Set(Hooks().ShopSort, s, 1); });  // eSTT_Currency
}

void MainMenu::ShopItemBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_shop)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Shop);
    OpenScreen(EUI::ui_shop, [](UI& s) { Set(Hooks().ShopSort, s, 2); });  // eSTT_Item
}

// ---- menu panel ----

void MainMenu::TeamBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_team)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Team);
    OpenScreen(EUI::ui_team, nullptr);
}

void MainMenu::ArmyBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_army)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Army);
    OpenScreen(EUI::ui_army, [](UI& s) { Set(Hooks().ArmyPlainRoster, s); });
    ClearPoints(eHT_Hero);
}

void MainMenu::ItemBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_item)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Item);
    OpenScreen(EUI::ui_item, [](UI&) {});
    ClearPoints(eHT_TurnEgg);
}

void MainMenu::GemBtnClick() {
    if (!ToggleInteractable(eMT_Gem) || MainUI::IsExistUI(EUI::ui_gem)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Gem);
    OpenScreen(EUI::ui_gem, [](UI&) {});
    ClearPoints(eHT_Gem);
}

void MainMenu::AccessoryBtnClick() {
    if (!ToggleInteractable(eMT_Accessory) || MainUI::IsExistUI(EUI::ui_accessory)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Accessory);
    OpenScreen(EUI::ui_accessory, [](UI&) {});
    ClearPoints(eHT_Accessory);
}

void MainMenu::GachaBtnClick() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_gacha)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Gacha);
    OpenScreen(EUI::ui_gacha, nullptr);
}

void MainMenu::ShopBtnClick() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_shop)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Shop);
    OpenScreen(EUI::ui_shop, nullptr);
}

void MainMenu::CostumeBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_costume)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_costume, nullptr);
}

void MainMenu::FriendBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_friend)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Friends);
    OpenScreen(EUI::ui_friend, nullptr);
}

void MainMenu::GuildBtnClick() {
    if (!ToggleInteractable(eMT_Guild)) return;
    SetSecondToggle(eMT_Guild);
    if (HasGuild()) {
        UpdateGuildData();
        if (MainUI::IsExistUI(EUI::ui_guild_main)) return;
        CallOtherUI();
        OpenScreen(EUI::ui_guild_main, nullptr);
        return;
    }
    SendData::luaGetFamilyJoin("", 1, 0);
    SendData::luaGetCharApply();
    if (MainUI::IsExistUI(EUI::ui_guild_join)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_guild_join, [](UI& s) { Set(Hooks().GuildAllowJoin, s, true); });
}

void MainMenu::AbilityBtnClick() {
    if (!ToggleInteractable(eMT_Ability) || MainUI::IsExistUI(EUI::ui_ability)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Ability);
    OpenScreen(EUI::ui_ability, nullptr);
    ClearPoints(eHT_Ability);
}

void MainMenu::RefineBtnClick() {
    if (!ToggleInteractable(eMT_Refine) || MainUI::IsExistUI(EUI::ui_user_refine)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_user_refine, nullptr);
    ClearPoints(eHT_Refine);
}

// ---- function strip ----

void MainMenu::SigninBtnClick() {
    OpenWindow(EUI::window_signin, [](WindowUI& w) {
        int group = 0;
        if (const ParameterQueryTable* parameters = QueryDB::Parameter())
            parameters->GetIntValue(EParamIndex::e205_ThisMonthLoginReward, group);
        Set(Hooks().SigninGroup, w, group);
    });
}

void MainMenu::ActivityBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_activity)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_activity, nullptr);
    ClearPoints(eHT_DailyActivity);
}

void MainMenu::AchievementEntry(int tab, int points) {
    if (MainUI::IsExistUI(EUI::ui_achievement)) return;
    CallOtherUI();
    engine::Ref<MainMenu> self(this);
    OpenScreen(EUI::ui_achievement, [self, tab](UI& s) {
        // Pushed first, then the key display and the tab.
        (void)self;
        Set(Hooks().AchievementTab, s, tab);
    });
    SelectKey(eST_Main);
    ClearPoints(points);
}

void MainMenu::AchievementBtnClick() { AchievementEntry(3, eHT_Achievement); }        // eAR_Once
void MainMenu::WeekAchievementBtnClick() { AchievementEntry(1, eHT_WeekAchievement); }   // eAR_OnceAWeek
void MainMenu::MonthAchievementBtnClick() { AchievementEntry(2, eHT_MonthAchievement); }  // eAR_OnceAMonth

void MainMenu::CollectBtnClick() {
    if (MainUI::IsExistUI(EUI::ui_collect)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_collect, nullptr);
}

void MainMenu::MailEntry(int tab, int points) {
    if (MainUI::IsExistUI(EUI::ui_mail)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_mail, [tab](UI& s) { Set(Hooks().MailTab, s, tab); });
    ClearPoints(points);
}

void MainMenu::MailMsgBtnClick() { MailEntry(0, eHT_Mail); }                  // eMT_FriendMail
void MainMenu::MailGuildBtnClick() { MailEntry(1, eHT_GuildMail); }           // eMT_GuildMail
void MainMenu::MailActivityBtnClick() { MailEntry(2, eHT_ActivityMail); }     // eMT_ActivityMail
void MainMenu::MailSystemBtnClick() { MailEntry(3, eHT_SystemMail); }         // eMT_SystemMail

void MainMenu::PuzzleClick(int type) {
    if (MainUI::IsExistUI(EUI::ui_puzzle)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_puzzle, [type](UI& s) { Set(Hooks().PuzzleChangeType, s, type); });
}

// ---- entries without a node of the bar ----

void MainMenu::GachaEntry(int tab) {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_gacha)) return;
    CallOtherUI();
    SetSecondToggle(eMT_Gacha);
    OpenScreen(EUI::ui_gacha, [tab](UI& s) { Set(Hooks().GachaTab, s, tab); });
}

void MainMenu::HeroGachaBtnClick() { GachaEntry(2); }     // eGTT_Hero
void MainMenu::TrophyGachaBtnClick() { GachaEntry(3); }   // eGTT_Trophy
void MainMenu::GemGachaBtnClick() { GachaEntry(4); }      // eGTT_Diamond

void MainMenu::GuildScreenEntry(std::function<void(UI&)> arrive, bool callOther) {
    if (!ToggleInteractable(eMT_Guild) || !HasGuild()) return;
    UpdateGuildData();
    if (MainUI::IsExistUI(EUI::ui_guild_main)) return;
    if (callOther) {
        CallOtherUI();
        SetSecondToggle(eMT_Guild);
    }
    OpenScreen(EUI::ui_guild_main, std::move(arrive));
}

void MainMenu::GuildApplyBtnClick() { GuildScreenEntry([](UI&) {}, true); }
void MainMenu::GuildSceneBtnClick() { GuildScreenEntry([](UI&) {}, true); }
void MainMenu::GuildBattleBtnClick() { GuildScreenEntry([](UI&) {}, true); }
void MainMenu::GuildWarBtnClick() { GuildScreenEntry([](UI&) {}, true); }

void MainMenu::GuildDonateBtnClick() {
    GuildScreenEntry([](UI& s) { Set(Hooks().GuildPointShowType, s, static_cast<int>(eHT_GuildDonate)); }, false);
}

void MainMenu::OpenGuildMember() {
    if (!Hooks().GuildMember) {
        OpenScreen(EUI::ui_guild_member, nullptr);
        return;
    }
    StartRoutine(WaitGuildMain());
}

engine::Routine MainMenu::WaitGuildMain() {
    co_await engine::WaitUntil([] {
        UI* main = MainUI::GetUI<UI>(EUI::ui_guild_main);
        return main != nullptr && main->IsInitialised();
    });
    if (UI* main = MainUI::GetUI<UI>(EUI::ui_guild_main); main != nullptr && Hooks().GuildMember) Hooks().GuildMember(*main);
}

void MainMenu::GoMap(int difficultType, int transportID) {
    if (transportID < 1 || MainUI::IsExistUI(EUI::ui_map)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_map, [difficultType, transportID](UI& s) { Set(Hooks().MapSet, s, difficultType, transportID); });
}

void MainMenu::ClickEventButton(int id) {
    if (MainUI::IsExistUI(EUI::ui_map_event)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_map_event, [id](UI& s) {
        Set(Hooks().MapEventActivity, s, id);
        // The points are cleared once the screen is there (it is pushed right after).
        if (PointManager* points = Points()) points->RemovePoints(eHT_ActivityChallenge);
        MainUI::OnRefresh(ERefresh::eER_Point_Update);
    });
}

void MainMenu::OpenAbyssUI() {
    if (MainUI::IsExistUI(EUI::ui_abyss)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_abyss, nullptr);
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
    const int activityID = notice->First, endTime = notice->Second;
    OpenScreen(EUI::ui_befall, [activityID, endTime](UI& s) {
        Set(Hooks().BeFall, s, activityID, endTime, 0);  // BeFallUI.EBeFallType.EBFT_Raid
        if (FriendDB* db = CharacterManager::GetFriendDB()) db->ClearFriendBattleNotify();
    });
    return true;
}

// ---- home scene entries ----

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
    } else if (!MainUI::IsExistUI(EUI::ui_map)) {
        CallOtherUI();
        OpenScreen(EUI::ui_map, nullptr);
    }
    ClearPoints(eHT_MainKey);
}

void MainMenu::ClickTowerButton() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_map_tower)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_map_tower, nullptr);
    ClearPoints(eHT_ActivityKey);
}

void MainMenu::ClickEventButton() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_map_event)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_map_event, nullptr);
    ClearPoints(eHT_ActivityChallenge);
}

void MainMenu::ClickMazeButton() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_map_maze)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_map_maze, nullptr);
    ClearPoints(eHT_FindTreasure);
}

void MainMenu::ClickPVPButton() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_pvp_main)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_pvp_main, nullptr);
    ClearPoints(eHT_PVPKey);
}

void MainMenu::ClickRaidButton() {
    if (!UIBtnReaction()) return;
    SendData::luaGetFriendBattleList();
    if (MainUI::IsExistUI(EUI::ui_raid)) return;
    CallOtherUI();
    OpenScreen(EUI::ui_raid, nullptr);
    ClearPoints(eHT_FriendBattle);
}

void MainMenu::ClickAbyssButton() {
    if (!UIBtnReaction() || MainUI::IsExistUI(EUI::ui_abyss)) return;
    SendData::luaDoExpedition(EServerExpeditionOp::eSEO_GetExpeditionData, 0, 0);
}

}  // namespace TzUI
