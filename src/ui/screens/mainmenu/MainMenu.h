#pragma once
// TzUI::MainMenu: the hub screen "ui_menu" and the base of the feature
// screens built on it.
//
// There is one menu bar: the top bar, the menu panel, the scene toggles, the
// back and menu buttons, the function strip, the hit areas of the home
// scenes, the market area and the chat button all belong to the hub's
// template, and MainMenu keeps them in class-wide fields (one set, filled by
// the hub's set-up) that every instance shares. The screen on top shows or
// hides parts of the bar through its five menu flags (SetMenuState).
//
// A screen is the hub when its object is named "ui_menu". Opening a feature
// marks the feature screens above the hub for deletion (CallOtherUI), so the
// new one replaces them once it has initialised. The feature entries are rows
// of one table (MainMenu_Entries.cpp, named by MainMenu::Entry in
// MainMenuEntries.h): the screen, the guard, the menu toggle, the notice
// points, the arguments and the steps of the entry's own, run by OpenEntry.
// Feature screens that are not built yet open through the screen manager by
// their name (which logs a missing template and leaves the hub as it is).
//
// The implementation is split by concern: MainMenu.cpp (set-up, bar, top
// bar, refreshes, notices, music, the daily reset), MainMenu_Entries.cpp
// (feature entries), MainMenu_Scenes.cpp (home scenes, hit areas, keys and
// the key offers), MainMenu_Market.cpp (the market area).
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/framework/UI.h"

class ChatData;
class IAsyncRequestLoad;
class IRequestAsset;

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class RunScroll;

class MainMenu : public UI {
public:
    enum EMainSceneType : int32_t { eST_Main = 0, eST_Tower = 1, eST_PVP = 2 };
    enum EStageType : int32_t {
        eST_MenuTop = 0,
        eST_MenuTopMarquee = 1,
        eST_SceneShow = 2,
        eST_BackShow = 3,
        eST_MenuShow = 4,
    };
    enum EMenuStateType : int32_t {
        eMST_Top = 0,
        eMST_ScrollText = 1,
        eMST_Main = 2,
        eMST_Tower = 3,
        eMST_PVP = 4,
        eMST_Back = 5,
        eMST_Menu = 6,
    };
    enum EMenuType : int32_t {
        eMT_Team = 0,
        eMT_Army = 1,
        eMT_Item = 2,
        eMT_Gem = 3,
        eMT_Accessory = 4,
        eMT_Gacha = 5,
        eMT_Shop = 6,
        eMT_Costume = 7,
        eMT_Friends = 8,
        eMT_Guild = 9,
        eMT_Ability = 10,
        eMT_Refine = 11,
    };
    enum ETopButton : int32_t { eTB_BtnPlayer = 0, eTB_BtnOption = 1, eTB_BtnPlus = 2, eTB_BtnKey = 3 };
    enum EStageButton : int32_t {
        eSB_BtnMap = 0,
        eSB_BtnGatcha = 1,
        eSB_BtnShop = 2,
        eSB_BtnTower = 3,
        eSB_BtnEvent = 4,
        eSB_BtnMaze = 5,
        eSB_BtnPvp = 6,
        eSB_BtnRaid = 7,
        eSB_BtnAbyss = 8,
    };
    enum EMarketBtnType : int32_t {
        eMBT_Package01 = 0,
        eMBT_Package02 = 1,
        eMBT_Package03 = 2,
        eMBT_Package04 = 3,
        eMBT_Package05 = 4,
        eMBT_Count = 5,
        eMBT_Wheel = 6,
        eMBT_Max = 7,
    };
    static constexpr int DF_MARKET_BTN_POS_AMOUNT = 6;

    // The feature entries, one row each (MainMenuEntries.h names them), and
    // the arguments an entry hands to its steps.
    enum class Entry : int32_t;
    using EntryArgs = std::array<int, 3>;

    // The five menu flags last applied to the bar, by EStageType.
    struct MenuState {
        bool flags[5] = {false, false, false, false, false};
        bool& operator[](EStageType t) { return flags[t]; }
    };

    // The class-wide bar: one set for the hub and every feature screen.
    struct Bar {
        engine::Ref<engine::SceneObject> m_Top, m_AreaMenu, m_AreaMenuMain, m_HitArea, m_AreaChannel, m_AreaMarket,
            m_FunctionMenu, m_IconPoint, m_BtnPoint, m_BtnPointTop, m_PointAP, m_TweenerPoint;
        engine::Ref<engine::Text> m_CharName, m_CharLv, m_CharMoney, m_CharDiamond, m_AllForce, m_TxtExpPercent;
        engine::Ref<engine::Slider> m_Exp;
        std::vector<engine::Ref<engine::Text>> m_EntergyList, m_TimeList;
        std::vector<engine::Ref<engine::Toggle>> m_MainToggle, m_SecondToggle, m_ChangeSceneToggle;
        std::vector<engine::Ref<engine::SceneObject>> m_MenuState, m_MainSceneItems, m_MainSceneKeys,
            m_EffectGainKeys, m_MarketBtnPos, m_MarketBtnPrefab, m_MarketBtnImg, m_MarketBtnEffect;
        std::vector<engine::Ref<engine::Button>> m_StageBtnList, m_TopBtnList, m_MarketButtons;
        MenuState m_menuState;
        EMainSceneType m_nowScene = eST_Main;
    };
    static Bar& bar();
    static EMainSceneType& m_nowScene() { return bar().m_nowScene; }

    MainMenu() = default;
    MainMenu(const MainMenu&) = default;

    // ---- virtual slots ----
    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    void OnBackKey() override;
    void Culling() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void SetMenuState() override;
    virtual void BackBtnClick();
    bool IsMenuScreen() const override { return true; }
    void TempHideMenu() override;
    void ResumeHideMenu() override;

    // Whether this instance is the hub (its object is "ui_menu").
    bool IsHub() const;
    // The hub screen on the stack, or null.
    static MainMenu* Hub();

    // ---- the bar ----
    void Back();
    void HomeBtnClick();
    void ShowMenu();
    static void AreaMenuAnimation();
    static void InitMenuToggle();
    static void SetSecondToggle(EMenuType type);

    // ---- top bar and markers ----
    void SetCharData();
    void SetRefineNumber();
    void SetPointUI();
    void FreeAPPointBtnClick();
    void ClickMePointBtnClick();
    void ChatBtnClick(engine::SceneObject* go);
    void SetChatHint(bool hint);
    bool GetChatHint() const;
    void ChannelPushMsg(std::shared_ptr<ChatData> chatData);
    static void CheckNovice();
    void ReturnLogin(std::any carrier);
    // The day or night theme for a server second of day (not wrapped).
    static const char* MusicOfSecond(int64_t secondOfDay);

    // ---- home scenes, hit areas, keys (MainMenu_Scenes.cpp) ----
    void ChangeScene(int type, bool enforceChangeMode);
    void RefreshHitArea(int type);
    void SelectKey(EMainSceneType sceneType);
    static void SetCurrentkey(EMainSceneType sceneType);
    void KeyRefresh();
    static void _KeyRefresh(engine::Text* num, int nowKey, int maxKey);
    void TimerRefresh();
    void ShowGainKeyEffect();
    void ClickHitArea(const std::string& target);
    void ClickTopArea(const std::string& target);
    void ReKey(int sceneID);
    bool _CheckMainKey(int SceneID);
    void _UseApItem(std::any carrier);
    void _BuyAp(std::any carrier);

    // ---- feature entries (MainMenu_Entries.cpp) ----
    void SelfDataBtnClick();
    void OptionBtnClick();
    void ShopCurrencyBtnClick();
    void ShopItemBtnClick();
    void TeamBtnClick();
    void ArmyBtnClick();
    void ItemBtnClick();
    void GemBtnClick();
    void AccessoryBtnClick();
    void GachaBtnClick();
    void ShopBtnClick();
    void CostumeBtnClick();
    void FriendBtnClick();
    void GuildBtnClick();
    void AbilityBtnClick();
    void RefineBtnClick();
    void SigninBtnClick();
    void ActivityBtnClick();
    void AchievementBtnClick();
    void CollectBtnClick();
    void MailMsgBtnClick();
    void PuzzleClick(int type);
    void HeroGachaBtnClick();
    void TrophyGachaBtnClick();
    void GemGachaBtnClick();
    void WeekAchievementBtnClick();
    void MonthAchievementBtnClick();
    void MailGuildBtnClick();
    void MailActivityBtnClick();
    void MailSystemBtnClick();
    void GuildApplyBtnClick();
    void GuildSceneBtnClick();
    void GuildBattleBtnClick();
    void GuildWarBtnClick();
    void GuildDonateBtnClick();
    // The guild's member list: once the guild main screen is open and
    // initialised, its member entry (GuildMainUI.GuildMember).
    void OpenGuildMember();
    void GoMap(int difficultType, int transportID);
    void ClickEventButton(int id);
    void OpenAbyssUI();
    bool TriggerFriendBattle();
    void WorldBtnClick();
    void ClickTowerButton();
    void ClickEventButton();
    void ClickMazeButton();
    void ClickPVPButton();
    void ClickRaidButton();
    void ClickAbyssButton();
    static void UpdateGuildData();

    // ---- market area (MainMenu_Market.cpp) ----
    void SetAreaMarket(IRequestAsset& request);
    void Package01BtnClick();
    void Package02BtnClick();
    void Package03BtnClick();
    void Package04BtnClick();
    void Package05BtnClick();
    void ConsumeCountBtnClick();
    void WheelBtnClick();
    static void SetShopHint();

    // The ticker on "scrolltext" (the hub only).
    engine::Ref<RunScroll> ScrollText;

    // The temporary hide and the five flags it saved.
    bool m_isTempHide = false;
    bool m_oriMenuTop = false, m_oriMenuTopMarquee = false, m_oriSceneShow = false, m_oriBackShow = false,
         m_oriMenuShow = false;

protected:
    void CallOtherUI();
    // Finds "btn_chat/icon_point", keeps it as the class-wide chat marker and
    // hides it; from then on the bus key "CHAT_HINT" shows or hides it.
    void FindChatIconPoint();
    void CloseMenu();

private:
    void SetMenuState(bool menuTop, bool menuTopMarquee, bool sceneShow, bool backShow, bool menuShow);
    void MenuOnOff();
    void ReStartGame();
    void HideGainKeyEffectOfScene();

    // Set-up steps.
    void GetChilds();
    void FindMenu();
    void FindMenuItem();
    void FindSubMenuItem();
    void FindAreaMarketItem();
    void FindButtonEvent();
    void FindTopAreaEvent();
    void FindKeys();
    void FindChangeSceneEvent();
    void FindHitAreaEvent();
    void AddHitAreaButtonEvent(const std::string& btnPath, const std::string& hitAreaPath,
                               const std::string& clickHitAreaStr, void (MainMenu::*callback)());

    // Opens an entry's row with the row's arguments, or with the given ones.
    void OpenEntry(Entry entry);
    void OpenEntry(Entry entry, const EntryArgs& args);
    // Opening helpers shared by the entries.
    // A screen by name: pushed and initialised by the manager, or handed to
    // `arrive` (run only while this menu still exists) and pushed.
    void OpenScreen(UIName::EUI ui, std::function<void(UI&)> arrive);
    void OpenWindow(UIName::EUI ui, std::function<void(class WindowUI&)> arrive);
    static void ClearPoints(int type);
    bool ToggleInteractable(EMenuType type) const;
    bool HasGuild() const;
    engine::Routine WaitGuildMain();
};

}  // namespace TzUI
