/*
 * Runs the hub screen and the menu bar: it finds the template's nodes, wires their buttons, and
 * keeps texts, markers and visible parts in step with the player's data. Nodes and visibility
 * flags live in one shared Bar instead of in each instance, so static helpers and event handlers
 * reach them too. Init must collect the nodes before anything else, since the later steps index
 * the lists filled there. After that, Refresh picks which parts to read again, and SetMenuState
 * shows or hides the bar's parts and records the flags that a temporary hide restores.
 */
#include "ui/screens/mainmenu/MainMenu.h"

#include <cstdint>
#include <utility>

#include "core/CvLibUtil.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IBattleStage.h"
#include "data/local/ITutorialGuide.h"
#include "data/local/PlayerUpdateFlagManager.h"
#include "data/local/PointManager.h"
#include "data/player/CharData.h"
#include "data/player/HeroDB.h"
#include "data/player/SystemLockData.h"
#include "data/tables/ESystemType.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/ReconnectWorld.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/social/AutoChannel.h"
#include "ui/screens/social/AutoUpdateChat.h"
#include "ui/screens/social/WindowChat.h"
#include "ui/screens/mainmenu/MenuAnimation.h"
#include "ui/screens/mainmenu/RunScroll.h"

namespace TzUI {

namespace {
// The hub is recognised by its object's name, so renaming that object would switch off the music,
// the preloading and the other steps guarded by IsHub.
constexpr const char* kHubName = "ui_menu";

// Seconds between two looks at the daily reset while something is in the way.
constexpr float kResetRetrySeconds = 5.0f;

// Gives an empty reference when the parent is null, the path leads nowhere or the component is
// absent, so callers need a single check.
template <class T>
engine::Ref<T> Find(engine::SceneObject* under, std::string_view path) {
    if (under == nullptr) return {};
    engine::Ref<engine::SceneObject> node = under->FindChild(path);
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

// "CHAT_HINT": shows or hides the class-wide chat marker.
void OnChatHint(bool hint);

// Null without a CharacterManager, and callers test for that before using the result.
PointManager* Points() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->PointMgr() : nullptr;
}
}  // namespace

namespace {
void OnChatHint(bool hint) { Show(MainMenu::bar().m_IconPoint, hint); }
}  // namespace

// Every MainMenu shares this one Bar, so whatever one instance changes here is seen by the others.
MainMenu::Bar& MainMenu::bar() { return Resettable<Bar>::Get(); }

bool MainMenu::IsHub() const { return gameObject() != nullptr && gameObject()->name() == kHubName; }

MainMenu* MainMenu::Hub() { return MainUI::GetUI<MainMenu>(UIName::EUI::ui_menu); }

// ---- virtual slots ----

void MainMenu::OnPreLoad(IAsyncRequestLoad& request) {
    if (!IsHub()) return;
    // Counts upward from market_package01, so the package ids must stay consecutive in EUI for at
    // least eMBT_Max entries.
    for (int i = 0; i < eMBT_Max; ++i) request.AddUI(static_cast<UIName::EUI>(static_cast<int>(UIName::EUI::market_package01) + i));
}

void MainMenu::OnTop() {
    if (!IsHub()) return;
    int64_t second = 0;
    // The server's second of the day plus the time passed since can run beyond 86400;
    // MusicOfSecond folds it back into one day. Without character data the value stays 0, which
    // selects the night theme "bgm_003".
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData())
        second = static_cast<int64_t>(me->ServerSecondOfDay()) + me->ElapsedSecond();
    AudioMgr::PlayUIAudio(MusicOfSecond(second), true);
    SelectKey(m_nowScene());
    MainUI::RenderTerrainResume();
}

const char* MainMenu::MusicOfSecond(int64_t secondOfDay) {
    // Kept within one day, so a stay past the next 05:00 still gets the day
    // theme by day.
    int64_t s = secondOfDay % 86400;
    // In C++ the remainder of a negative number is negative or zero; -1, for example, becomes
    // 86399 here.
    if (s < 0) s += 86400;
    // A single unsigned comparison tests both ends of the range: seconds 18001 to 61199 give
    // "bgm_002". At 18000 the difference is -1, which wraps to a huge number and fails; at 61200
    // it is exactly 43199 and fails too.
    return static_cast<uint64_t>(s - 18001) < 43199u ? "bgm_002" : "bgm_003";
}

void MainMenu::OnBackKey() {
    // The device's back key works only while the on-screen back button is meant to be visible.
    if (m_BackShow) BackBtnClick();
}

void MainMenu::Culling() {
    // The hub is left out of culling; other objects using this class take the base behaviour.
    if (!IsHub()) UI::Culling();
}

bool MainMenu::Init(IRequestAsset& request) {
    // Has to come first: the calls below work on nodes and lists that GetChilds puts into the
    // shared Bar.
    GetChilds();
    SetMenuShow(true, true, true, false, true);
    m_nowScene() = eST_Main;
    RefreshHitArea(eST_Main);
    SetCharData();
    SetRefineNumber();
    SetPointUI();
    SetAreaMarket(request);
    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance()) {
        setting->InitPersonalChat();
        setting->InitNowMapTransfer();
        setting->InitUINoviceStatus();
        setting->InitSystem();
        setting->InitReadItem();
        setting->InitResetTime();
    }
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    // Skipped when the lock data is absent or the event system is still locked for this player.
    if (locks && !locks->IsLock(ESystemType::eST_EventActivity)) {
        const PointQueryTable* table = QueryDB::Point();
        PointManager* points = Points();
        if (const std::vector<int>* ids = table != nullptr ? table->GetIDs(eHT_ActivityChallenge) : nullptr) {
            for (int id : *ids) {
                if (points != nullptr && points->CheckPoint(id)) {
                    // The request names the whole group rather than one id, so the first id that
                    // passes the check is enough and the loop ends.
                    SendData::luaPoint(eHT_ActivityChallenge);
                    break;
                }
            }
        }
    }
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) {
        // Invoke finds its target by name, so the name must be registered before the timer is
        // started; ReStartGame also uses it to schedule its own retries.
        RegisterMethod("ReStartGame", &MainMenu::ReStartGame);
        Invoke("ReStartGame", static_cast<float>(me->DiffResetTime()));
    }
    return true;
}

void MainMenu::Refresh(ERefresh refreshType) {
    // A refresh can arrive when the screen's object is already gone; nothing may be touched then.
    if (gameObject() == nullptr || !gameObject()->IsAlive()) return;
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
            // The update flags are handled before the texts and markers are drawn again.
            PlayerUpdateFlagManager::UpdateFlag();
            SetCharData();
            SetPointUI();
            break;
        case ERefresh::eER_BackMainScene:
            CheckNovice();
            if (PointManager* points = Points()) points->SetCanOpen(true);
            break;
        case ERefresh::eER_PlayerDataUpdate:
        case ERefresh::eER_Menu_Key:
        case ERefresh::eER_Menu_Time:
        case ERefresh::eER_Menu_Currency:
            SetCharData();
            SetPointUI();
            break;
        case ERefresh::eER_Menu_All:
            InitMenuToggle();
            break;
        case ERefresh::eER_Point_Update:
            SetPointUI();
            break;
        case ERefresh::eER_UpdateRunScroll:
            // The ticker restarts only while the hub is on top and the ticker is visible in the
            // hierarchy.
            if (MainUI::IsTopUI(UIName::EUI::ui_menu) && ScrollText && ScrollText->gameObject()->activeInHierarchy())
                ScrollText->ReRun();
            break;
        default:
            break;
    }
}

// Applies the flags this instance holds, which brings the bar back to its own layout.
void MainMenu::SetMenuState() { SetMenuState(m_MenuTop, m_MenuTopMarquee, m_SceneShow, m_BackShow, m_MenuShow); }

void MainMenu::SetMenuState(bool menuTop, bool menuTopMarquee, bool sceneShow, bool backShow, bool menuShow) {
    if (gameObject() == nullptr || !gameObject()->IsAlive()) return;
    Bar& b = bar();
    // The entries are addressed by fixed eMST_ positions, so nothing is done until FindMenu has
    // filled in all seven.
    if (b.m_MenuState.size() < 7) return;
    Show(b.m_MenuState[eMST_Top], menuTop);
    // sceneShow governs the whole scene layer: the ticker, the three scene buttons, the hit area
    // and, further down, the channel strip, the market and the function buttons.
    Show(b.m_MenuState[eMST_ScrollText], sceneShow);
    Show(b.m_MenuState[eMST_Main], sceneShow);
    Show(b.m_MenuState[eMST_Tower], sceneShow);
    Show(b.m_MenuState[eMST_PVP], sceneShow);
    Show(b.m_MenuState[eMST_Back], backShow);
    Show(b.m_MenuState[eMST_Menu], menuShow);
    Show(b.m_HitArea, sceneShow);
    // The flags are recorded because TempHideMenu reads them back, and MenuOnOff uses the first to
    // decide whether the top bar stays.
    b.m_menuState[eST_MenuTop] = menuTop;
    b.m_menuState[eST_MenuTopMarquee] = menuTopMarquee;
    b.m_menuState[eST_SceneShow] = sceneShow;
    b.m_menuState[eST_BackShow] = backShow;
    b.m_menuState[eST_MenuShow] = menuShow;
    Show(b.m_AreaChannel, sceneShow);
    Show(b.m_AreaMarket, sceneShow);
    Show(b.m_FunctionMenu, sceneShow);
}

void MainMenu::TempHideMenu() {
    // A second hide would save the all-hidden state over the real one, and ResumeHideMenu could
    // then no longer restore the bar.
    if (m_isTempHide) return;
    MenuState& s = bar().m_menuState;
    m_oriMenuTop = s[eST_MenuTop];
    m_oriMenuTopMarquee = s[eST_MenuTopMarquee];
    m_oriSceneShow = s[eST_SceneShow];
    m_oriBackShow = s[eST_BackShow];
    m_oriMenuShow = s[eST_MenuShow];
    SetMenuState(false, false, false, false, false);
    m_isTempHide = true;
}

void MainMenu::ResumeHideMenu() {
    // Without a hide before it, the saved flags are all false and applying them would blank the
    // bar.
    if (!m_isTempHide) return;
    SetMenuState(m_oriMenuTop, m_oriMenuTopMarquee, m_oriSceneShow, m_oriBackShow, m_oriMenuShow);
    m_oriMenuTop = m_oriMenuTopMarquee = m_oriSceneShow = m_oriBackShow = m_oriMenuShow = false;
    m_isTempHide = false;
}

// ---- back, home, menu panel ----

void MainMenu::BackBtnClick() {
    // The second test runs after the top screen has been closed. Only when that uncovers the hub
    // are the toggles cleared and the login reward check raised; if another screen lies beneath,
    // the toggles stay as they are.
    if (MainUI::OnDestroyTopUI(true, false) && MainUI::IsTopUI(UIName::EUI::ui_menu)) {
        InitMenuToggle();
        EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
    }
}

void MainMenu::Back() {
    if (MainUI::OnDestroyTopUI(true, true) && MainUI::IsTopUI(UIName::EUI::ui_menu)) {
        InitMenuToggle();
        EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
    }
}

void MainMenu::HomeBtnClick() {
    // Marks the open screens for deletion first; the deletion itself is carried out below, and
    // only if the hub is the last UI.
    CallOtherUI();
    if (MainUI::IsLastUI(UIName::EUI::ui_menu)) {
        MainUI::ExecutePreDeleteUI();
        MainUI::ReSetNowUI();
    }
    InitMenuToggle();
    EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
}

void MainMenu::CallOtherUI() {
    MainUI::SetAllUIPreDelete();
    // MenuOnOff flips the panel, so it may be called here only while the panel is open; otherwise
    // it would open it.
    if (engine::SceneObject* menu = bar().m_AreaMenu.get(); menu != nullptr && menu->activeSelf()) MenuOnOff();
    HideGainKeyEffectOfScene();
}

void MainMenu::HideGainKeyEffectOfScene() {
    Bar& b = bar();
    // The cast to an unsigned type turns a negative scene value into a huge index, so the one size
    // check covers both ends.
    const auto now = static_cast<size_t>(b.m_nowScene);
    if (now < b.m_EffectGainKeys.size()) Show(b.m_EffectGainKeys[now], false);
}

void MainMenu::ShowMenu() {
    if (UIBtnReaction(0.3f)) MenuOnOff();
}

void MainMenu::MenuOnOff() {
    Bar& b = bar();
    engine::SceneObject* menu = b.m_AreaMenu.get();
    if (menu == nullptr) return;
    // Read before the flip, because the steps below depend on the earlier state.
    const bool wasOpen = menu->activeSelf();
    menu->SetActive(!wasOpen);
    AreaMenuAnimation();
    Show(b.m_Top, !wasOpen);
    // The top bar follows the panel unless the current layout shows it anyway. With the flag off,
    // opening the panel brings the bar up and closing it hides the bar; with the flag on, it stays
    // visible both times.
    if (b.m_menuState[eST_MenuTop]) {
        HideGainKeyEffectOfScene();
        Show(b.m_Top, true);
    }
    // Closing the panel clears the main toggles, so none is still selected when it opens again.
    if (wasOpen)
        for (const auto& t : b.m_MainToggle)
            if (t) t->SetIsOn(false);
}

void MainMenu::AreaMenuAnimation() {
    Bar& b = bar();
    engine::SceneObject* menu = b.m_AreaMenu.get();
    engine::SceneObject* main = b.m_AreaMenuMain.get();
    // The animation is added only to an open panel, and only when none is there yet. CloseMenu
    // destroys the component, so a later opening can add a new one.
    if (menu == nullptr || main == nullptr || !menu->activeSelf()) return;
    if (!main->GetComponent<MenuAnimation>()) main->AddComponent<MenuAnimation>();
}

void MainMenu::CloseMenu() {
    // The animation goes first, then CallOtherUI closes the panel and marks the other screens for
    // deletion.
    if (engine::SceneObject* main = bar().m_AreaMenuMain.get())
        if (engine::Ref<MenuAnimation> animation = main->GetComponent<MenuAnimation>())
            engine::Object::Destroy(animation.get());
    CallOtherUI();
}

void MainMenu::InitMenuToggle() {
    Bar& b = bar();
    for (const auto* list : {&b.m_MainToggle, &b.m_SecondToggle, &b.m_ChangeSceneToggle})
        for (const auto& t : *list)
            if (t) t->SetIsOn(false);
}

void MainMenu::SetSecondToggle(EMenuType type) {
    Bar& b = bar();
    for (size_t i = 0; i < b.m_SecondToggle.size(); ++i) {
        engine::Toggle* t = b.m_SecondToggle[i].get();
        if (t == nullptr) continue;
        // The type is compared with the toggle's position, so EMenuType must follow the order in
        // which FindMenuItem fills the list. A type that matches no position switches them all
        // off.
        if (static_cast<int>(i) == type) {
            // A toggle that is already on is left alone, so it is not set a second time.
            if (!t->isOn()) t->SetIsOn(true);
        } else {
            t->SetIsOn(false);
        }
    }
}

// ---- top bar ----

void MainMenu::SetCharData() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Without character data the bar keeps its earlier texts.
    if (!me) return;
    Bar& b = bar();
    Util::SetReadTextIndexWithFormatText(b.m_CharName.get(), me->Name());
    Util::SetReadTextIndexWithFormatText(b.m_CharMoney.get(), me->Gold());
    Util::SetReadTextIndexWithFormatText(b.m_CharLv.get(), me->LV());
    Util::SetReadTextIndexWithFormatText(b.m_CharDiamond.get(), me->Diamond());
    HeroDB* heroes = CharacterManager::GetHeroDB();
    Util::SetReadTextIndexWithFormatText(b.m_AllForce.get(), heroes != nullptr ? heroes->GetAllHeroPower() : 0);
    const float exp = CharacterManager::GetExpBarValue();
    if (engine::Slider* slider = b.m_Exp.get()) slider->SetValue(exp);
    // The cast cuts the fraction off instead of rounding: a bar value of 0.756 is shown as 75.
    Util::SetReadTextIndexWithFormatText(b.m_TxtExpPercent.get(), static_cast<int>(exp * 100.0f));
    KeyRefresh();
    TimerRefresh();
}

// Compares the sum of the four refine rank parameters with the number stored on this device, and
// asks for a marker when the tables offer more. If each part has 10 ranks and nothing is stored,
// the number starts at 4, 4 is less than 40, so 40 is stored and the marker requested; the next
// call finds 40 against 40 and does nothing.
void MainMenu::SetRefineNumber() {
    GlobalPlayerSetting* setting = GlobalPlayerSetting::instance();
    if (setting == nullptr) return;
    int sum = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter()) {
        // The loop steps through the enum values, so the four parameters must stay next to each
        // other.
        for (int p = static_cast<int>(EParamIndex::e233_CharacterRefine_Part1_Ranks);
             p <= static_cast<int>(EParamIndex::e236_CharacterRefine_Part4_Ranks); ++p) {
            // Set to zero on each pass, so that one part's value cannot carry over into the next.
            int value = 0;
            parameters->GetIntValue(static_cast<EParamIndex>(p), value);
            sum += value;
        }
    }
    int stored = setting->RefineNumber();
    if (stored < 1) {
        stored = 4;
        setting->SetRefineNumber(stored);
    }
    // Only a higher sum counts; when the tables shrink, the stored number stays.
    if (stored < sum) {
        setting->SetRefineNumber(sum);
        if (PointManager* points = Points()) points->AskPoint(eHT_Refine);
    }
}

// ---- notice markers ----

void MainMenu::SetPointUI() {
    Bar& b = bar();
    auto buttonOf = [](const engine::Ref<engine::SceneObject>& node) {
        return node ? node->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    };
    engine::Ref<engine::Button> point = buttonOf(b.m_BtnPoint);
    engine::Ref<engine::Button> pointTop = buttonOf(b.m_BtnPointTop);
    // This method runs at every data refresh, so the old listeners go first; otherwise one press
    // would fire several times. It happens before the manager check, so without a manager the
    // buttons have no listener left.
    for (const auto& button : {point, pointTop})
        if (button) button->onClick.RemoveAllListeners();
    PointManager* points = Points();
    if (points == nullptr) return;
    points->CheckPoint();
    // The daily free AP takes precedence over the ordinary markers: the same two buttons then
    // claim it instead of opening the marker window.
    if (points->PointUIType() == ePUIT_DailyFreeAP) {
        Show(b.m_BtnPoint, true);
        for (const auto& button : {point, pointTop})
            if (button) button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &MainMenu::FreeAPPointBtnClick));
        Show(b.m_PointAP, true);
    } else {
        for (const auto& button : {point, pointTop})
            if (button) button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &MainMenu::ClickMePointBtnClick));
        Show(b.m_PointAP, false);
        // Everything is hidden first and shown again only if ids are pending, so an empty list
        // leaves no marker behind.
        Show(b.m_BtnPointTop, false);
        Show(b.m_BtnPoint, false);
        Show(b.m_TweenerPoint, false);
        if (!points->GetPointIDs().empty()) {
            // btn_shop lies beneath btn_point in the template, so both have to be active for it to
            // appear.
            Show(b.m_BtnPointTop, true);
            Show(b.m_BtnPoint, true);
            Show(b.m_TweenerPoint, true);
        }
    }
}

void MainMenu::FreeAPPointBtnClick() { SendData::luaGetDailyFreeAP(); }

void MainMenu::ClickMePointBtnClick() {
    PointManager* points = Points();
    if (points == nullptr) return;
    // Both permissions are set before the update, which is the call that acts on the press.
    points->SetCanOpen(true);
    points->SetStrongOpen(true);
    points->UpdatePointWinodw();
}

// ---- chat ----

void MainMenu::FindChatIconPoint() {
    bar().m_IconPoint = gameObject()->FindChild("btn_chat/icon_point");
    Show(bar().m_IconPoint, false);
    const EventNote::Message<bool> handler(&OnChatHint);
    // Removing before adding leaves a single subscription however often the screen is set up. The
    // handler is a plain function that looks up the shared Bar when called, so it holds on to no
    // particular MainMenu.
    EventNote::Remove(EventKeys::CHAT_HINT, handler);
    EventNote::Add(EventKeys::CHAT_HINT, handler);
}

void MainMenu::ChatBtnClick(engine::SceneObject* go) {
    (void)go;
    // The window loads asynchronously and the menu may be gone when it arrives; the reference lets
    // the callback notice that and destroy the window again.
    engine::Ref<MainMenu> self(this);
    MainUI::LoadWindowUI<WindowChat>(UIName::EUI::window_chat, [self](WindowChat* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // The chat type is set before Init so that the window is initialised as a group chat.
        window->ChatType = WindowChat::EChatWindowType::eCWT_Group;
        window->Init();
    });
}

void MainMenu::SetChatHint(bool hint) { Show(bar().m_IconPoint, hint); }

bool MainMenu::GetChatHint() const {
    const engine::SceneObject* mark = bar().m_IconPoint.get();
    return mark != nullptr && mark->activeSelf();
}

void MainMenu::ChannelPushMsg(std::shared_ptr<ChatData> chatData) {
    // The strip belongs to the shared Bar and may be absent; the message is dropped in that case.
    if (gameObject() == nullptr || !gameObject()->IsAlive() || !bar().m_AreaChannel) return;
    if (engine::Ref<AutoChannel> strip = bar().m_AreaChannel->GetComponent<AutoChannel>())
        strip->PushMsg(std::move(chatData));
}

// ---- tutorial, daily reset ----

void MainMenu::CheckNovice() {
    CharacterManager* manager = CharacterManager::instance();
    if (manager == nullptr || manager->CurrentUnlockNoviceList().empty()) return;
    // Takes only the first of the unlocked lessons; the others wait for a later check.
    Service<ITutorialGuide>::Get().LoadNoviceTeachingDataByType(manager->CurrentUnlockNoviceList().front());
}

void MainMenu::ReStartGame() {
    const bool teachingMapPending = !Service<ITutorialGuide>::Get().IsFinishEnterTeachingMap();
    // The reset notice must not break into the teaching map, a battle or another screen, and it
    // uses window_default, which may already be showing something else. In each of these cases the
    // method tries again after five seconds.
    if (teachingMapPending || Service<IBattleStage>::Get().InBattleMode() || !MainUI::IsTopUI(UIName::EUI::ui_menu) ||
        MainUI::GetWindowUI(UIName::GetUIName(UIName::EUI::window_default)) != nullptr) {
        Invoke("ReStartGame", kResetRetrySeconds);
        return;
    }
    engine::Ref<MainMenu> self(this);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self](WindowCheck* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_None;
        // The box has a single Yes button, and its answer leads to ReturnLogin, so the player
        // acknowledges the reset rather than choosing.
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck(self.get(), &MainMenu::ReturnLogin);
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        Util::GetTextIndex(ETextIndex::eTI_3159_ServerResetTime), WindowCheck::ECostType::eCT_None,
                        std::string(), WindowCheck::EBtnType::eBT_Yes);
    });
}

void MainMenu::ReturnLogin(std::any carrier) {
    (void)carrier;
    if (ReconnectWorld* reconnect = ReconnectWorld::Instance()) reconnect->ReturnLogin();
}

// ---- set-up ----

void MainMenu::GetChilds() {
    // The Bar outlives a single set-up and the finders below append to its lists. Without
    // clearing, a second Init would leave old nodes in front and shift every index.
    Bar& b = bar();
    for (auto* list : {&b.m_MenuState, &b.m_MainSceneItems, &b.m_MainSceneKeys, &b.m_MarketBtnPos,
                       &b.m_MarketBtnPrefab, &b.m_MarketBtnImg, &b.m_MarketBtnEffect, &b.m_EffectGainKeys})
        list->clear();
    // Separate loops, because a braced list in a range-for needs elements of one type and these
    // lists hold toggles, then buttons.
    for (auto* list : {&b.m_MainToggle, &b.m_SecondToggle, &b.m_ChangeSceneToggle}) list->clear();
    for (auto* list : {&b.m_MarketButtons, &b.m_StageBtnList, &b.m_TopBtnList}) list->clear();
    // FindMenu comes first, since it resolves the panels and areas of the bar that the other steps
    // build on.
    FindMenu();
    FindMenuItem();
    FindSubMenuItem();
    FindAreaMarketItem();
    FindButtonEvent();
    FindTopAreaEvent();
    FindKeys();
    FindChangeSceneEvent();
    FindHitAreaEvent();
    SetBtnCD(0.8f);
}

void MainMenu::FindMenu() {
    Bar& b = bar();
    engine::SceneObject* root = gameObject();
    b.m_Top = root->FindChild("top");
    if (engine::Ref<engine::SceneObject> ticker = root->FindChild("scrolltext")) {
        ScrollText = ticker->GetComponent<RunScroll>();
        // The template may lack the component; it is added then, so the ticker works either way.
        if (!ScrollText) ScrollText = ticker->AddComponent<RunScroll>();
    }
    b.m_CharName = Find<engine::Text>(root, "top/txt_id");
    b.m_CharMoney = Find<engine::Text>(root, "top/coin/num_coin");
    b.m_CharLv = Find<engine::Text>(root, "top/num_level");
    b.m_CharDiamond = Find<engine::Text>(root, "top/diamond/num_diamond");
    // Three key counts and three timers: the template's node and two copies of it.
    auto threeOf = [root](const char* path, std::vector<engine::Ref<engine::Text>>& list) {
        list.clear();
        engine::Ref<engine::SceneObject> node = root->FindChild(path);
        engine::Ref<engine::SceneObject> top = root->FindChild("top");
        if (!node || !top) return;
        list.push_back(node->GetComponent<engine::Text>());
        for (int i = 0; i < 2; ++i) {
            engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(node.get(), top->transform());
            // A failed copy still adds an empty reference, so the list keeps three places and each
            // index keeps its meaning.
            list.push_back(copy ? copy->GetComponent<engine::Text>() : engine::Ref<engine::Text>());
        }
    };
    threeOf("top/num_key", b.m_EntergyList);
    threeOf("top/time", b.m_TimeList);
    b.m_AllForce = Find<engine::Text>(root, "top/num_force");
    b.m_Exp = Find<engine::Slider>(root, "top/exp");
    b.m_TxtExpPercent = Find<engine::Text>(root, "top/exp/txt_percent");
    b.m_AreaMenu = root->FindChild("area_menu");
    // The panel starts closed, so the first MenuOnOff opens it.
    Show(b.m_AreaMenu, false);
    b.m_AreaMenuMain = root->FindChild("area_menu/menu_main");
    b.m_FunctionMenu = root->FindChild("area_function");
    Show(b.m_FunctionMenu, true);
    b.m_HitArea = root->FindChild("hitArea");
    b.m_AreaMarket = root->FindChild("area_market");
    b.m_TweenerPoint = root->FindChild("tweener_point");
    b.m_AreaChannel = root->FindChild("area_channel");
    if (b.m_AreaChannel && !b.m_AreaChannel->GetComponent<AutoChannel>()) b.m_AreaChannel->AddComponent<AutoChannel>();
    b.m_BtnPoint = root->FindChild("hitArea/btn_point");
    b.m_BtnPointTop = root->FindChild("hitArea/btn_point/btn_shop");
    b.m_PointAP = root->FindChild("hitArea/btn_point/ap");
    // The order of these paths must match the eMST_ positions used by SetMenuState. A node that is
    // not found still takes its place as an empty reference, so the count remains seven.
    for (const char* path : {"top", "scrolltext", "area_scene/btn_main", "area_scene/btn_tower", "area_scene/btn_pvp",
                             "btn_back", "btn_menu"})
        b.m_MenuState.push_back(root->FindChild(path));
}

void MainMenu::FindMenuItem() {
    Bar& b = bar();
    engine::SceneObject* root = gameObject();
    for (const char* name : {"btn_hero", "btn_bag", "btn_shop", "btn_society", "btn_user"})
        b.m_MainToggle.push_back(Find<engine::Toggle>(root, std::string("area_menu/menu_main/") + name));
    struct Second {
        const char* group;
        const char* button;
        void (MainMenu::*entry)();
    };
    // The order of the rows is the index order SetSecondToggle relies on: btn_team is 0, btn_army
    // 1, and btn_refine, the last, 11. A new row in the middle moves all those after it.
    static const Second kSecond[] = {
        {"menu_hero", "btn_team", &MainMenu::TeamBtnClick},         {"menu_hero", "btn_army", &MainMenu::ArmyBtnClick},
        {"menu_bag", "btn_item", &MainMenu::ItemBtnClick},          {"menu_bag", "btn_gem", &MainMenu::GemBtnClick},
        {"menu_bag", "btn_accessory", &MainMenu::AccessoryBtnClick}, {"menu_shop", "btn_gacha", &MainMenu::GachaBtnClick},
        {"menu_shop", "btn_shop", &MainMenu::ShopBtnClick},         {"menu_shop", "btn_costume", &MainMenu::CostumeBtnClick},
        {"menu_society", "btn_friends", &MainMenu::FriendBtnClick}, {"menu_society", "btn_guild", &MainMenu::GuildBtnClick},
        {"menu_user", "btn_ability", &MainMenu::AbilityBtnClick},   {"menu_user", "btn_refine", &MainMenu::RefineBtnClick},
    };
    for (const char* group : {"menu_hero", "menu_bag", "menu_shop", "menu_society", "menu_user"})
        Show(root->FindChild(std::string("area_menu/menu_secondary/") + group), false);
    engine::Ref<MainMenu> self(this);
    for (const Second& s : kSecond) {
        const std::string path = engine::Format("area_menu/menu_secondary/{0}/{1}", s.group, s.button);
        engine::Ref<engine::SceneObject> node = root->FindChild(path);
        // Added even when the node is missing, so the toggles that follow keep their index.
        b.m_SecondToggle.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        if (!node) continue;
        auto entry = s.entry;
        // The screens open on the pointer click, not on the toggle's change, so SetSecondToggle
        // can switch a toggle without opening anything through this listener.
        if (auto* trigger = CvLib::Util::AddTriggerEvent(node.get(), engine::EventTriggerType::PointerClick))
            trigger->AddListener([self, entry](engine::BaseEventData&) {
                if (MainMenu* menu = self.get()) (menu->*entry)();
            });
    }
}

void MainMenu::FindSubMenuItem() {
    engine::SceneObject* root = gameObject();
    struct Entry {
        const char* button;
        void (MainMenu::*entry)();
    };
    static const Entry kEntries[] = {
        {"btn_signin", &MainMenu::SigninBtnClick},   {"btn_activity", &MainMenu::ActivityBtnClick},
        {"btn_achievement", &MainMenu::AchievementBtnClick}, {"btn_collect", &MainMenu::CollectBtnClick},
        {"btn_mail", &MainMenu::MailMsgBtnClick},
    };
    for (const Entry& e : kEntries)
        if (engine::Ref<engine::Button> button = Find<engine::Button>(root, std::string("area_function/") + e.button))
            button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, e.entry));
    // Wired apart from the table above because PuzzleClick takes an argument, which the plain
    // member pointers there cannot carry.
    if (engine::Ref<engine::Button> puzzle = Find<engine::Button>(root, "area_function/btn_puzzle")) {
        engine::Ref<MainMenu> self(this);
        puzzle->onClick.AddListener([self] {
            if (MainMenu* menu = self.get()) menu->PuzzleClick(1);  // PuzzleUI.TabType.TT_Hero
        });
    }
}

void MainMenu::FindAreaMarketItem() {
    Bar& b = bar();
    // The positions count from 1, so the first path is "area_market/pos01" and it lands at index
    // 0.
    for (int i = 1; i <= DF_MARKET_BTN_POS_AMOUNT; ++i)
        b.m_MarketBtnPos.push_back(gameObject()->FindChild(engine::Format("area_market/pos0{0}", i)));
}

void MainMenu::FindButtonEvent() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::Button> back = Find<engine::Button>(root, "btn_back"))
        back->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &MainMenu::BackBtnClick));
    if (engine::Ref<engine::Button> home = Find<engine::Button>(root, "area_menu/btn_home"))
        home->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &MainMenu::HomeBtnClick));
    if (engine::Ref<engine::Button> menu = Find<engine::Button>(root, "btn_menu"))
        menu->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &MainMenu::ShowMenu));
    if (engine::Ref<engine::SceneObject> chat = root->FindChild("btn_chat")) {
        engine::Ref<MainMenu> self(this);
        engine::Ref<engine::SceneObject> pressed = chat;
        // Chat reacts as soon as the pointer goes down, unlike the other entries, which wait for a
        // click.
        if (auto* trigger = CvLib::Util::AddTriggerEvent(chat.get(), engine::EventTriggerType::PointerDown))
            trigger->AddListener([self, pressed](engine::BaseEventData&) {
                if (MainMenu* menu = self.get()) menu->ChatBtnClick(pressed.get());
            });
        if (!chat->GetComponent<AutoUpdateChat>()) chat->AddComponent<AutoUpdateChat>();
    }
    // Hides the marker and subscribes to its event once the chat button has been dealt with.
    FindChatIconPoint();
}

void MainMenu::FindTopAreaEvent() {
    Bar& b = bar();
    engine::SceneObject* root = gameObject();
    struct Top {
        const char* button;
        const char* area;
        const char* tag;
        void (MainMenu::*entry)();
    };
    // Each control is wired twice: the inner button calls the entry directly, while the area
    // around it sends its tag through ClickTopArea to the same entry. The two must be kept in step
    // when a row changes.
    static const Top kTop[] = {
        {"top/btn_player/btn_player02", "top/btn_player", "player", &MainMenu::SelfDataBtnClick},
        {"top/btn_option/btn_option02", "top/btn_option", "option", &MainMenu::OptionBtnClick},
        {"top/btn_plus/btn_plus02", "top/btn_plus", "plus", &MainMenu::ShopCurrencyBtnClick},
        {"top/btn_key/btn_key02", "top/btn_key", "key", &MainMenu::ShopItemBtnClick},
    };
    engine::Ref<MainMenu> self(this);
    for (const Top& t : kTop) {
        engine::Ref<engine::Button> button = Find<engine::Button>(root, t.button);
        // Added even when empty, so positions in the list match the rows of the table.
        b.m_TopBtnList.push_back(button);
        if (button) button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, t.entry));
        engine::Ref<engine::SceneObject> area = root->FindChild(t.area);
        if (!area) continue;
        const std::string tag = t.tag;
        if (auto* trigger = CvLib::Util::AddTriggerEvent(area.get(), engine::EventTriggerType::PointerClick))
            trigger->AddListener([self, tag](engine::BaseEventData&) {
                if (MainMenu* menu = self.get()) menu->ClickTopArea(tag);
            });
    }
}

// The tags must match those in FindTopAreaEvent; an unknown one is ignored.
void MainMenu::ClickTopArea(const std::string& target) {
    if (target == "player") SelfDataBtnClick();
    else if (target == "option") OptionBtnClick();
    else if (target == "plus") ShopCurrencyBtnClick();
    else if (target == "key") ShopItemBtnClick();
}

}  // namespace TzUI
