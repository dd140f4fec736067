/*
 * Runs the draw screen. On waking it sorts the store's shelf goods into tabs; choosing a tab feeds
 * its offers to the carousel, whose middle row becomes the current offer. That offer and its sold
 * record decide which draw buttons show, free or priced, and the remaining times, which are kept
 * in ItemmallData and read back from there for display. A draw click passes a bag check and a
 * message box, and the confirmation registers the purchase and sends the request. CurrentGachaInfo
 * is null while a tab has no offers, so the steps that depend on it test it first.
 */
#include "ui/screens/mall/GachaUI.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "core/LOG.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/CountdownManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EItemmallQueryType.h"
#include "data/player/HeroDB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemmallData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mall/GachaLoopTableViewController.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// The two arrays run in parallel and follow the enum's order: entry i must be tab i +
// eGTT_TogglePages_Offset, so eGTT_Trophy (3) sits at index 1 beside "tab_map".
constexpr EGachaTabType kTabs[] = {EGachaTabType::eGTT_Hero, EGachaTabType::eGTT_Trophy, EGachaTabType::eGTT_Diamond};
constexpr const char* kTabNodes[] = {"tab_hero", "tab_map", "tab_gem"};

CountdownManager* Countdowns() { return CharacterManager::GetCountdownMgr(); }

void SyncCountdown(CountdownManager::CountDownType type, double remain) {
    if (CountdownManager* countdowns = Countdowns()) countdowns->Sync(type, remain);
}

std::string Text(ETextIndex id) { return Util::GetTextIndex(id); }

void ShowText(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- buttons

void GachaBtn::Find(engine::SceneObject* button, const char* countLabel, bool once) {
    // Stored before the null check, so the draw count is right even when the button node is
    // missing. The other lookups are relative to the button, which lets one layout serve the
    // different draw buttons.
    m_isOnce = once;
    if (button == nullptr) return;
    m_gachaBtn = button->GetComponent<engine::Button>();
    m_numTimeTxt = mall::Find<engine::Text>(button, "num_time");
    m_gachaTxt = mall::Find<engine::Text>(button, countLabel);
    m_freeTxt = mall::Find<engine::Text>(button, "txt_free");
    m_currencyTxt = mall::Find<engine::Text>(button, "area_cost/txt_currency");
    m_currencyImg = mall::Find<engine::Image>(button, "area_cost/txt_currency/icon_currency");
    m_freeTimesTxt = mall::Find<engine::Text>(button, "area_cost/txt_currency/txt_freetimes");
}

void GachaBtn::Show(bool on) {
    if (m_gachaBtn) m_gachaBtn->gameObject()->SetActive(on);
}

// Clears the button before it is filled again. SetFreeGachaButton and SetGachaButton switch on
// their own labels and hide nothing, so without this a free label would stay beside a price.
void GachaBtn::DisableAll() {
    Show(false);
    for (const auto* text : {&m_numTimeTxt, &m_gachaTxt, &m_freeTxt, &m_currencyTxt, &m_freeTimesTxt}) ShowText(*text, false);
    if (m_currencyImg) m_currencyImg->gameObject()->SetActive(false);
}

// Fills the labels of a free draw, with free draws left first and the limit second; the button
// itself must be made visible through Show.
void GachaBtn::SetFreeGachaButton(int freeLimit, int freeLeft) {
    mall::SetText(m_freeTxt.get(), engine::Format(Text(ETextIndex::eTI_368_GachaFree), 1));
    mall::SetText(m_freeTimesTxt.get(), engine::Format(Text(ETextIndex::eTI_1520_TodayFree), freeLeft, freeLimit));
    ShowText(m_freeTxt, true);
    ShowText(m_freeTimesTxt, true);
}

// Fills the labels of a paid draw. The count comes from m_isOnce, 1 or 10, while the price is the
// caller's and may be in tokens or in the offer's currency.
void GachaBtn::SetGachaButton(const std::string& currencyIcon, uint32_t price) {
    mall::SetText(m_gachaTxt.get(), engine::Format(Text(ETextIndex::eTI_367_GachaTimes), m_isOnce ? 1 : 10));
    mall::SetText(m_currencyTxt.get(), engine::Format(Text(ETextIndex::eTI_5_SpecialTxt), price));
    ShowText(m_gachaTxt, true);
    ShowText(m_currencyTxt, true);
    if (m_currencyImg) {
        m_currencyImg->gameObject()->SetActive(true);
        if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(currencyIcon, m_currencyImg);
    }
}

// ---------------------------------------------------------------- opening

void GachaUI::Open(EGachaTabType tab, engine::Ref<engine::Component> requester) {
    // The callback has to run after Awake, where BuildOffers resets the tab to hero, and before
    // Init, which opens whatever m_GachaTabType holds.
    mall::OpenScreenFor(std::move(requester), EUI::ui_gacha,
                        [tab](UI& screen) { SetGachaTab(screen, static_cast<int>(tab)); });
}

void GachaUI::SetGachaTab(UI& screen, int tab) {
    if (auto* gacha = dynamic_cast<GachaUI*>(&screen)) gacha->m_GachaTabType = static_cast<EGachaTabType>(tab);
}

void GachaUI::Awake() {
    MainMenu::Awake();
    FindChilds();
    BuildOffers();
    SetMenuShow(false, false, false, true, true);
}

void GachaUI::FindChilds() {
    engine::SceneObject* root = gameObject();
    // The handlers hold this reference and test it before use, so a click that arrives once the
    // screen is gone does nothing.
    engine::Ref<GachaUI> self(this);
    m_currencyImg = mall::Find<engine::Image>(root, "bottom/coin/img_icon");
    m_NumCoin = mall::Find<engine::Text>(root, "bottom/coin/num_coin");
    m_NumDiamond = mall::Find<engine::Text>(root, "bottom/diamond/num_diamond");
    const auto bind = [&self](engine::Ref<engine::Button> button, void (GachaUI::*click)()) {
        if (button)
            button->onClick.AddListener([self, click] {
                if (self) (self.get()->*click)();
            });
    };
    bind(mall::Find<engine::Button>(root, "bottom/coin/btn_plus"), &GachaUI::GetCoinPage);
    bind(mall::Find<engine::Button>(root, "bottom/diamond/btn_plus"), &GachaUI::GetDiamondPage);
    // The pair appears when ten draws are open for the offer, the middle button when just one is.
    // Find must come before the binds below, as it sets m_gachaBtn.
    m_gachaPairOnce.Find(mall::Node(root, "bottom/area_diamond/btn_diamond01").get(), "txt_once", true);
    m_gachaPairTen.Find(mall::Node(root, "bottom/area_diamond/btn_diamond10").get(), "txt_ten", false);
    m_gachaMidOnce.Find(mall::Node(root, "bottom/btn_hero01").get(), "txt_once", true);
    bind(m_gachaPairOnce.m_gachaBtn, &GachaUI::GetGachaOne);
    bind(m_gachaMidOnce.m_gachaBtn, &GachaUI::GetGachaOne);
    bind(m_gachaPairTen.m_gachaBtn, &GachaUI::GetGachaTen);
    // Hidden until ButtonStatusSwitch has an offer to show on them.
    m_gachaPairOnce.DisableAll();
    m_gachaPairTen.DisableAll();
    m_gachaMidOnce.DisableAll();
    m_TogglePages.clear();
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::Toggle> toggle =
            mall::Find<engine::Toggle>(root, engine::Format("bottom/area_tabs/{0}", kTabNodes[i]));
        const EGachaTabType tab = kTabs[i];
        if (toggle)
            toggle->onValueChanged.AddListener([self, tab](bool on) {
                // A toggle turning off is ignored; otherwise it would select the tab that is being
                // left.
                if (self && on) self->SetTab(tab, false);
            });
        // A missing toggle is stored as null too, since the list is indexed by tab minus offset
        // and a gap would shift the later tabs.
        m_TogglePages.push_back(toggle);
    }
    m_GachaLoop = mall::Ensure<GachaLoopTableViewController>(mall::Node(root, "bottom/page_hero/scroll_gatcha"));
    m_GachaLoopCell = mall::Node(root, "bottom/page_hero/scroll_gatcha/container/cell");
    // The row and cell components go on before the node becomes the carousel's template, because
    // the cell finds its row with GetComponent on the same object.
    mall::Ensure<ElementGacha>(m_GachaLoopCell);
    mall::Ensure<GachaLoopTableViewCell>(m_GachaLoopCell);
    if (m_GachaLoop && m_GachaLoopCell) m_GachaLoop->m_CellBase = m_GachaLoopCell;
    m_BannerLoop = BannerLoopTableViewController::AttachTo(root);
}

void GachaUI::BuildOffers() {
    m_AllGachaItemDatas.clear();
    // Creates an empty list for each tab, so UpdateAllData still finds a tab without goods and
    // empties the carousel instead of leaving the previous tab's rows in it.
    for (EGachaTabType tab : kTabs) m_AllGachaItemDatas[tab];
    if (ItemmallData* store = mall::Store())
        for (auto& [id, good] : store->GetAllShelvesInfo()) {
            (void)id;
            // Judged by the gacha type, so such a good is left out even when its goods type is one
            // of the draws below.
            if (!good || good->m_nGacha_type == eSHGT_BuyFukubukuro) continue;
            switch (good->m_nGoods_Type) {
                case eSHT_HeroGacha: m_AllGachaItemDatas[EGachaTabType::eGTT_Hero].push_back(std::make_shared<GachaData>(*good)); break;
                case eSHT_TrophyGacha: m_AllGachaItemDatas[EGachaTabType::eGTT_Trophy].push_back(std::make_shared<GachaData>(*good)); break;
                case eSHT_GemGacha: m_AllGachaItemDatas[EGachaTabType::eGTT_Diamond].push_back(std::make_shared<GachaData>(*good)); break;
                default: break;
            }
        }
    for (auto& [tab, offers] : m_AllGachaItemDatas) {
        (void)tab;
        // Stable, so offers with the same sort index keep the order in which the store listed
        // them.
        std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->m_Sort_index < b->m_Sort_index; });
    }
    m_GachaTabType = EGachaTabType::eGTT_Hero;
}

// ---------------------------------------------------------------- screen slots

bool GachaUI::Init(IRequestAsset& request) {
    (void)request;
    // SetTab is called with isInit true because m_GachaTabType already equals the tab, which would
    // otherwise end the call at once. The currency bar is filled separately first, since SetTab
    // can return early when the tab's toggle is not interactable.
    if (m_BannerLoop) m_BannerLoop->Init();
    SetTogglePages();
    UpdatePlayerCurrencyInfo(m_GachaTabType);
    SetTab(m_GachaTabType, true);
    return true;
}

void GachaUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_Gacha_CoolDown_refresh: OnCoolDownRefresh(); return;
        case ERefresh::eER_Gacha_SoldOut_refresh: SetTabButtonVisiableStatus(); return;
        case ERefresh::eER_Gacha_Element_Time_Refresh: UpdateElementTimer(); return;
        // Takes the carousel's middle row as the current offer again, which also recomputes the
        // buttons and countdowns; the cases above keep the current offer.
        case ERefresh::eER_LoopEnd: SetData(); return;
        default: return;
    }
}

void GachaUI::ReflashAllInfo() {
    // SetTabButtonVisiableStatus comes last and has the final word on the cooldown: it rewrites
    // the countdown and the store's time from the sold record, with 0 when a draw is free.
    UpdateElementTimer();
    OnCoolDownRefresh();
    ReflashCurrentGachaCoolDownStatus();
    UpdatePlayerCurrencyInfo(m_GachaTabType);
    SetTabButtonVisiableStatus();
}

// ---------------------------------------------------------------- tabs and offers

void GachaUI::SetTogglePages() {
    const int index = static_cast<int>(m_GachaTabType) - eGTT_TogglePages_Offset;
    if (index < 0 || index >= static_cast<int>(m_TogglePages.size())) return;
    // Set without notifying, so the toggles' handlers do not call SetTab while the row of tabs is
    // being brought into line.
    for (int i = 0; i < static_cast<int>(m_TogglePages.size()); ++i)
        if (engine::Toggle* toggle = m_TogglePages[static_cast<std::size_t>(i)].get()) toggle->SetIsOnWithoutNotify(i == index);
}

void GachaUI::SetTab(EGachaTabType tab, bool isInit) {
    // Choosing the open tab again does nothing, which saves a carousel rebuild and a server query.
    if (tab == m_GachaTabType && !isInit) return;
    int index = static_cast<int>(tab) - eGTT_TogglePages_Offset;
    // A tab without a toggle falls back to hero: eGTT_Fukubukuro gives 1 - 2 = -1, so index 0 is
    // used instead.
    if (index < 0 || index >= static_cast<int>(m_TogglePages.size())) {
        tab = EGachaTabType::eGTT_Hero;
        index = 0;
    }
    // The upper bound is tested again because the fallback index 0 is out of range when the list
    // is empty. A missing toggle does not block the tab; one that is present but not interactable
    // does.
    if (index < static_cast<int>(m_TogglePages.size()) && m_TogglePages[static_cast<std::size_t>(index)] &&
        !m_TogglePages[static_cast<std::size_t>(index)]->interactable())
        return;
    // Must be set before UpdateAllData, which reaches GetValidGachaCurrency, and that picks the
    // token by m_GachaTabType.
    m_GachaTabType = tab;
    UpdatePlayerCurrencyInfo(tab);
    UpdateAllData(tab);
    ItemmallData* store = mall::Store();
    // The tab is already drawn from the offers at hand; the query carries the store's version
    // number, or 0 when there is no store.
    SendData::luaQueryItemmall(0, eEQT_Gacha, store != nullptr ? store->m_nGachaNowTimeVersion : 0);
    CvSDKCall::API_EventLog_purchase_showlist(UIName::GetUIName(EUI::ui_gacha));
}

void GachaUI::UpdatePlayerCurrencyInfo(EGachaTabType tab) {
    std::shared_ptr<CharData> me = mall::Me();
    if (!me) return;
    // Hero tokens are the default, so a tab that is neither gem nor trophy shows them; the diamond
    // count is the same for every tab.
    const char* icon = "icon_token01";
    int tokens = me->HeroTurnEgg();
    if (tab == EGachaTabType::eGTT_Diamond) icon = "icon_token03", tokens = me->GemTurnEgg();
    else if (tab == EGachaTabType::eGTT_Trophy) icon = "icon_token02", tokens = me->TrophyTurnEgg();
    if (m_currencyImg)
        if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(icon, m_currencyImg);
    mall::SetText(m_NumCoin.get(), std::to_string(tokens));
    mall::SetText(m_NumDiamond.get(), std::to_string(me->Diamond()));
}

void GachaUI::UpdateAllData(EGachaTabType tab) {
    auto it = m_AllGachaItemDatas.find(tab);
    if (it == m_AllGachaItemDatas.end() || !m_GachaLoop) return;
    // The list is assigned before Init builds the rows from it, and SetData follows because it
    // reads the middle row that Init has just produced.
    m_GachaLoop->m_Datas = it->second;
    m_GachaLoop->Init();
    SetData();
}

bool GachaUI::SetData() {
    ElementGacha* row = m_GachaLoop ? m_GachaLoop->GetNowData() : nullptr;
    // Null when the carousel has no current row, which is how a tab without offers reaches
    // UpdateRemainTime.
    CurrentNodeData = row != nullptr ? row->Data : nullptr;
    UpdateRemainTime();
    return true;
}

void GachaUI::UpdateRemainTime() {
    if (MainUI::IsExistUI(EUI::ui_gacha)) {
        // A tab without offers has no current offer: its buttons stay hidden.
        CurrentGachaInfo = CurrentNodeData;
        // Needed here because SetTabButtonVisiableStatus returns at once without an offer and
        // would leave the previous offer's buttons on screen.
        if (!CurrentGachaInfo) AllButtonObjectDeActive();
        SetTabButtonVisiableStatus();
        // A sale without end leaves the store's value alone; its row hides the time node, so the
        // old value is not seen.
        if (CurrentNodeData && CurrentNodeData->m_nSellTimeEnd != 0) {
            const double remain = GetRemainTime(CurrentNodeData->m_nSellTimeEnd);
            if (ItemmallData* store = mall::Store()) store->SetRemainSellTime(remain);
            SyncCountdown(CountdownManager::eCDT_GachaRemainTime, remain);
        }
    }
    // Runs after the store's time is set, since the row's text is taken from there.
    UpdateElementTimer();
}

void GachaUI::UpdateElementTimer() {
    ItemmallData* store = mall::Store();
    // Updates the middle row alone, because the store holds one remaining sale time, that of the
    // current offer.
    if (ElementGacha* row = m_GachaLoop ? m_GachaLoop->GetNowData() : nullptr)
        row->UpdateGachaRemainTime(store != nullptr ? store->RemainSellTime() : 0.0);
}

void GachaUI::AllButtonObjectDeActive() {
    m_gachaPairOnce.DisableAll();
    m_gachaPairTen.DisableAll();
    m_gachaMidOnce.DisableAll();
}

void GachaUI::SetTabButtonVisiableStatus() {
    // Chooses the button layout, then publishes the free-draw cooldown to the countdown manager
    // and the store before OnCoolDownRefresh reads it back.
    if (!CurrentGachaInfo) return;
    EParamIndex tenSwitch;
    bool known = true;
    // Goes by the offer's own type, not by the open tab. A parameter value of 0 leaves just the
    // single draw for that type.
    switch (CurrentGachaInfo->m_Gachatype) {
        case eSHT_GemGacha: tenSwitch = EParamIndex::e311_gem_gacha_sw; break;
        case eSHT_TrophyGacha: tenSwitch = EParamIndex::e310_map_gacha_sw; break;
        case eSHT_HeroGacha: tenSwitch = EParamIndex::e309_hero_gacha_sw; break;
        default: known = false; break;
    }
    // The unknown case is tested first, so tenSwitch is not read when no case has set it; such an
    // offer gets one draw only.
    const bool onlyOnce = !known || Util::IntParameter(tenSwitch) == 0;
    // Must start at 0, since ButtonStatusSwitch writes it only when a sold record exists and the
    // draw is not free.
    double remain = 0.0;
    ButtonStatusSwitch(onlyOnce, remain);
    SyncCountdown(CountdownManager::eCDT_FreeGachaCD, remain);
    if (ItemmallData* store = mall::Store()) store->SetGachaCoolDownTime(remain);
    OnCoolDownRefresh();
}

void GachaUI::ButtonStatusSwitch(bool onlyGachaOnce, double& remainTime) {
    // Everything is hidden first, so a switch between the pair and the middle button leaves
    // nothing behind.
    AllButtonObjectDeActive();
    if (!CurrentGachaInfo) return;
    ItemmallData* store = mall::Store();
    std::shared_ptr<SShelvesSoldOutData> record =
        store != nullptr ? store->GetShelvesItemSoldInfoFromID(CurrentGachaInfo->m_GachaID) : nullptr;
    const int limit = CurrentGachaInfo->m_nfreeGachaLimitCount;
    // Without a sold record no free draw counts as used. With a limit of 3 and 1 already used, 2
    // are left; if the cooldown still has 600 s to run, the button shows a price and remainTime
    // becomes 600.
    int freeLeft = limit;
    const bool free = IsGachaFree(record.get());
    if (record) {
        freeLeft = limit - static_cast<int>(record->m_nFreePurchasesTimes);
        if (!free) remainTime = GetRemainTime(record->m_nFreePurchasesCoolDown);
    }
    const auto setOnce = [&](GachaBtn& button) {
        // OnCoolDownRefresh reads this flag to decide whether the pair's one-draw button shows a
        // countdown; with no free draws left there is nothing to wait for.
        button.IsFreeRemain = freeLeft != 0;
        button.Show(true);
        if (free) {
            button.SetFreeGachaButton(limit, freeLeft);
            return;
        }
        uint32_t price = 0;
        const ECurrencyType currency = GetValidGachaCurrency(true, price);
        button.SetGachaButton(GetCurrencyIcon(currency), price);
    };
    if (onlyGachaOnce) {
        setOnce(m_gachaMidOnce);
        return;
    }
    // Free draws apply to the single draw; the ten-draw button is given a price in every case.
    setOnce(m_gachaPairOnce);
    m_gachaPairTen.Show(true);
    uint32_t price = 0;
    const ECurrencyType currency = GetValidGachaCurrency(false, price);
    m_gachaPairTen.SetGachaButton(GetCurrencyIcon(currency), price);
}

void GachaUI::OnCoolDownRefresh() {
    ItemmallData* store = mall::Store();
    // Reads the store's value instead of the sold record, so this can run on each tick without
    // looking up the offer. Zero or a negative time means the wait is over, and both labels are
    // hidden.
    const double t = store != nullptr ? store->GachaCoolDownTime() : 0.0;
    if (t <= 0.0) {
        ShowText(m_gachaMidOnce.m_numTimeTxt, false);
        ShowText(m_gachaPairOnce.m_numTimeTxt, false);
        return;
    }
    const int whole = static_cast<int>(t);
    // Hours are not wrapped into days. 7384 s gives 7384 / 3600 = 2, 184 / 60 = 3 and 184 % 60 =
    // 4, shown as 02:03:04.
    const std::string text = engine::Format("{0:00}:{1:00}:{2:00}", whole / 3600, whole % 3600 / 60, whole % 3600 % 60);
    // The hero tab writes its countdown on the middle button, the other tabs on the pair's
    // one-draw button while free draws remain.
    if (m_GachaTabType == EGachaTabType::eGTT_Hero) {
        ShowText(m_gachaMidOnce.m_numTimeTxt, true);
        mall::SetText(m_gachaMidOnce.m_numTimeTxt.get(), text);
    } else if (m_gachaPairOnce.IsFreeRemain) {
        ShowText(m_gachaPairOnce.m_numTimeTxt, true);
        mall::SetText(m_gachaPairOnce.m_numTimeTxt.get(), text);
    }
}

void GachaUI::ReflashCurrentGachaCoolDownStatus() {
    if (!CurrentGachaInfo) return;
    ItemmallData* store = mall::Store();
    std::shared_ptr<SShelvesSoldOutData> record =
        store != nullptr ? store->GetShelvesItemSoldInfoFromID(CurrentGachaInfo->m_GachaID) : nullptr;
    // Updates the time without touching the button layout. The result is negative once the
    // cooldown has passed, which OnCoolDownRefresh treats like 0.
    const double remain = record ? GetRemainTime(record->m_nFreePurchasesCoolDown) : 0.0;
    SyncCountdown(CountdownManager::eCDT_FreeGachaCD, remain);
    if (store != nullptr) store->SetGachaCoolDownTime(remain);
    OnCoolDownRefresh();
}

// ---------------------------------------------------------------- prices

bool GachaUI::IsGachaFree(const SShelvesSoldOutData* record) const {
    // A limit of 0 means the offer has no free draws. A missing record means none was used, so the
    // draw is free; otherwise the count must be under the limit and the cooldown over. With limit
    // 3 and 3 used, 3 < 3 fails whatever the cooldown.
    if (!CurrentGachaInfo || CurrentGachaInfo->m_nfreeGachaLimitCount == 0) return false;
    if (record == nullptr) return true;
    return record->m_nFreePurchasesTimes < CurrentGachaInfo->m_nfreeGachaLimitCount &&
           GetRemainTime(record->m_nFreePurchasesCoolDown) <= 0.0;
}

ECurrencyType GachaUI::GetValidGachaCurrency(bool isOnce, uint32_t& price) const {
    // eCI_PayGem as a result means "no token", not that the price is in gems: the price is then in
    // the offer's m_currency_type, and callers must look there. Without a player, tokens stay 0
    // and the offer's price applies.
    ECurrencyType currency = eCI_PayGem;
    price = 0;
    std::shared_ptr<CharData> me = mall::Me();
    int tokens = 0;
    ECurrencyType token = eCI_HeroTurnEgg;
    if (me) {
        if (m_GachaTabType == EGachaTabType::eGTT_Diamond) tokens = me->GemTurnEgg(), token = eCI_GemTurnEgg;
        else if (m_GachaTabType == EGachaTabType::eGTT_Trophy) tokens = me->TrophyTurnEgg(), token = eCI_MapTurnEgg;
        else if (m_GachaTabType == EGachaTabType::eGTT_Hero) tokens = me->HeroTurnEgg();
    }
    // Tokens go first, but only when they cover the whole draw. With 9 hero tokens one draw costs
    // 1 token, while ten draws cost m_GachaPriceT2 in the offer's currency, as tokens and currency
    // are not mixed.
    if (isOnce && tokens >= 1) return price = 1, token;
    if (!isOnce && tokens >= 10) return price = 10, token;
    if (CurrentGachaInfo) price = isOnce ? CurrentGachaInfo->m_GachaPriceT1 : CurrentGachaInfo->m_GachaPriceT2;
    return currency;
}

std::string GachaUI::GetCurrencyIcon(ECurrencyType currency) const {
    switch (currency) {
        case eCI_GemTurnEgg: return "icon_token03";
        case eCI_MapTurnEgg: return "icon_token02";
        case eCI_HeroTurnEgg: return "icon_token01";
        // Also takes eCI_PayGem, the "no token" result, so the icon follows the offer's own
        // currency.
        default: return CurrentGachaInfo && CurrentGachaInfo->m_currency_type == eCI_Gold ? "icon_coin" : "icon_diamond";
    }
}

double GachaUI::GetRemainTime(double endTime) {
    std::shared_ptr<CharData> me = mall::Me();
    // Corrects the local clock by the server difference: end 1000, clock 940 and difference 5
    // leave 65 s. The result is not clamped and goes negative after the end, so callers compare
    // with 0.
    return endTime - engine::Clock::UnixSeconds() + (me ? me->ServerClientDiffSecond() : 0.0);
}

bool GachaUI::PackFullCheck(EItemContainerType container, int increaseAmount, int maxBagSize) {
    ItemDB* items = DB::instance() != nullptr ? DB::instance()->ItemDB() : nullptr;
    const ItemDB::Container* bag = items != nullptr ? items->Item(container) : nullptr;
    const int count = bag != nullptr ? static_cast<int>(bag->size()) : 0;
    // True means the bag is too full and the caller must stop; the notice is opened here. With a
    // limit of 100 and 95 items, 5 more just fit, while 10 more make 105 and are refused. An
    // unavailable bag counts as empty.
    if (maxBagSize >= count + increaseAmount) return false;
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [](WindowCheck* box) {
        if (box == nullptr) return;
        box->WindowType = WindowCheck::EWindowType::eWT_None;
        box->InitWindow(Text(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        Text(ETextIndex::eTI_3032_ContainerFull), WindowCheck::ECostType::eCT_None, "",
                        WindowCheck::EBtnType::eBT_Yes);
    });
    return true;
}

// ---------------------------------------------------------------- draws

void GachaUI::GetGachaOne() {
    ItemmallData* store = mall::Store();
    // The tutorial draws a fixed shelf good in place of the carousel's. The null record passed to
    // IsGachaFree stands for no earlier draws. If the good is not on the shelf, the error is
    // logged and the normal draw below runs.
    if (Service<IShowScreens>::Get().IsFirstRollTutorial()) {
        if (std::shared_ptr<SShelvesInfoData> shelf = store != nullptr ? store->GetShelvesItemFromID(kFirstRollGoodsID) : nullptr) {
            FirstRollGachaInfo = std::make_shared<GachaData>(*shelf);
            OnClickBuyGacha(eIMH_GachaOne, IsGachaFree(nullptr));
            NowHandleType = eIMH_GachaOne;
            return;
        }
        engine::Log::Error("ENoviceType.eNT_FirstRoll Failed!");
    }
    if (!CurrentGachaInfo) return;
    // Looked up again at the click, so a cooldown that ended since the buttons were drawn already
    // counts as free.
    std::shared_ptr<SShelvesSoldOutData> record =
        store != nullptr ? store->GetShelvesItemSoldInfoFromID(CurrentGachaInfo->m_GachaID) : nullptr;
    OnClickBuyGacha(eIMH_GachaOne, IsGachaFree(record.get()));
    NowHandleType = eIMH_GachaOne;
}

void GachaUI::GetGachaTen() {
    LOG::logD("轉蛋介面:抽十次");
    // Passing false also clears the free flag that an earlier single-draw click may have left set.
    OnClickBuyGacha(eIMH_GachaTen, false);
    NowHandleType = eIMH_GachaTen;
}

void GachaUI::OnClickBuyGacha(EItemMallHandleType type, bool isFreeGacha) {
    if (!CurrentGachaInfo) return;
    // Kept in a member because the message box and SendDraw read it later, after this call has
    // returned.
    m_IsFreeGacha = isFreeGacha;
    const int n = type == eIMH_GachaTen ? 10 : 1;
    if (m_GachaTabType == EGachaTabType::eGTT_Hero) {
        // Takes a snapshot of the heroes as they are before the draw. It is made at the click, so
        // it exists even if the player then declines.
        if (std::shared_ptr<CharData> me = mall::Me())
            if (HeroDB* heroes = CharacterManager::GetHeroDB())
                me->BeforeGachaHeroDatas = std::make_shared<std::vector<HeroDataGacha>>(heroes->CreateDataForGacha());
    } else if (m_GachaTabType == EGachaTabType::eGTT_Diamond) {
        // The bag must hold the full number drawn, 1 or 10; when it does not, the notice is
        // already open and no confirmation follows.
        if (PackFullCheck(EItemContainerType::eICT_Gem, n, Util::IntParameter(EParamIndex::e70_GemBagLimit))) return;
    } else if (m_GachaTabType == EGachaTabType::eGTT_Trophy) {
        if (PackFullCheck(EItemContainerType::eICT_Trophy, n, Util::IntParameter(EParamIndex::e71_AccessoryBagLimit))) return;
    }
    engine::Ref<GachaUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, type](WindowCheck* box) {
        if (box == nullptr) return;
        // The screen or its offer may be gone by the time the window is loaded; the box is then
        // removed instead of being left empty.
        if (!self || !self->CurrentGachaInfo) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        const GachaData& offer = *self->CurrentGachaInfo;
        box->WindowType = WindowCheck::EWindowType::eWT_BuyShopItemCheck;
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self, type](std::any carrier) {
            if (!self) return;
            if (type == eIMH_GachaTen) self->BtnGachaTenOK(std::move(carrier));
            else self->BtnGachaOneOK(std::move(carrier));
        });
        uint32_t price = 0;
        // Worked out when the box opens, so the text and price match the tokens held at that
        // moment.
        const ECurrencyType currency = self->GetValidGachaCurrency(type == eIMH_GachaOne, price);
        const auto check = [&](ETextIndex currencyName) {
            return engine::Format(Text(ETextIndex::eTI_3038_BuyGachaItemCheck), Text(currencyName), price, offer.m_GachaName);
        };
        std::shared_ptr<CharData> me = mall::Me();
        // Widened to 64 bits so the balance and the unsigned 32-bit price compare as signed
        // numbers without overflow.
        const int64_t gold = me ? me->Gold() : 0, diamonds = me ? me->Diamond() : 0;
        std::string content;
        WindowCheck::ECostType cost = WindowCheck::ECostType::eCT_None;
        bool shortage = false;
        // The order matters: a free draw overrides the currency, then come the token cases, and
        // what remains is eCI_PayGem, for which the offer's own currency decides. Tokens need no
        // balance check, as GetValidGachaCurrency returns them only when there are enough.
        if (self->m_IsFreeGacha) {
            content = engine::Format(Text(ETextIndex::eTI_3037_BuyGachaItemFree), offer.m_GachaName);
        } else if (currency == eCI_GemTurnEgg) {
            content = check(ETextIndex::eTI_890_Gem_TurnEggCoin), cost = WindowCheck::ECostType::eCT_GemTurnEgg;
        } else if (currency == eCI_MapTurnEgg) {
            content = check(ETextIndex::eTI_889_TrophyTurnEggCoin), cost = WindowCheck::ECostType::eCT_TrophyTurnEgg;
        } else if (currency == eCI_HeroTurnEgg) {
            content = check(ETextIndex::eTI_888_HeroTurnEggCoin), cost = WindowCheck::ECostType::eCT_HeroTurnEgg;
        } else if (offer.m_currency_type == eCI_Gold) {
            cost = WindowCheck::ECostType::eCT_Money;
            // A balance of 250 against a price of 300 is a shortage; an equal balance is enough.
            shortage = gold < static_cast<int64_t>(price);
            content = shortage ? Text(ETextIndex::eTI_3002_GoldNotEnough) : check(ETextIndex::eTI_278_Gold);
        } else if (mall::IsGem(offer.m_currency_type)) {
            cost = WindowCheck::ECostType::eCT_Diamond;
            shortage = diamonds < static_cast<int64_t>(price);
            content = shortage ? Text(ETextIndex::eTI_3001_DiamondNotEnough) : check(ETextIndex::eTI_279_Diamond);
        } else {
            content = engine::Format(Text(ETextIndex::eTI_3038_BuyGachaItemCheck), "", price, offer.m_GachaName);
        }
        // Replaces the draw handler set above, so confirming a shortage leads to the currency shop
        // and sends no purchase.
        if (shortage)
            box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self](std::any carrier) {
                if (self) self->OpenCurrencyShopUI(std::move(carrier));
            });
        box->InitWindow(engine::Format("({0})", offer.m_GachaName), WindowCheck::ETextType::eTT_MidText, content, cost,
                        std::to_string(price), WindowCheck::EBtnType::eBT_YesOrNo);
        const bool firstRoll = Service<IShowScreens>::Get().IsFirstRollTutorial();
        // The carrier decides which offer is bought. In the tutorial it is the fixed good; if that
        // is missing no carrier is set, and the confirm handlers send nothing for an empty one.
        if (firstRoll && self->FirstRollGachaInfo) box->SetCarrierObject(self->FirstRollGachaInfo);
        else if (!firstRoll) box->SetCarrierObject(self->CurrentGachaInfo);
    });
}

void GachaUI::BtnGachaOneOK(std::any carrier) {
    if (!carrier.has_value()) return;
    // Notes the clip count before the request goes out, while it is still the value from before
    // the draw.
    if (std::shared_ptr<CharData> me = mall::Me()) me->HeroEvoPoint = me->HeroClips();
    SendDraw(eIMH_GachaOne, carrier);
}

void GachaUI::BtnGachaTenOK(std::any carrier) {
    if (!carrier.has_value()) return;
    SendDraw(eIMH_GachaTen, carrier);
}

void GachaUI::SendDraw(EItemMallHandleType mode, const std::any& carrier) {
    // The cast succeeds only for exactly std::shared_ptr<GachaData>, so the box's carrier must be
    // set with that type; anything else gives null and nothing is sent.
    const auto* held = std::any_cast<std::shared_ptr<GachaData>>(&carrier);
    ItemmallData* store = mall::Store();
    if (held == nullptr || !*held || store == nullptr) return;
    const GachaData& offer = **held;
    engine::Log::Warning(std::string(mode == eIMH_GachaTen ? "BtnGachaTenOK" : "BtnGachaOneOK") + " info.m_GachaID " +
                         std::to_string(offer.m_GachaID));
    // What the draw costs as the server will charge it: a token price in
    // tokens, else the offer's own currency; a free draw costs nothing.
    uint32_t price = 0;
    ECurrencyType currency = GetValidGachaCurrency(mode == eIMH_GachaOne, price);
    // Turns the "no token" result into the real currency: a 500 gold offer with no tokens arrives
    // as eCI_PayGem with price 500 and is registered as gold.
    if (currency == eCI_PayGem) currency = offer.m_currency_type;
    if (mode == eIMH_GachaOne && m_IsFreeGacha) price = 0;
    // The purchase is registered before the request is sent; if the store turns it down, no
    // request goes out.
    if (!store->BeginPurchase({mode, offer.m_GachaID, currency, price})) return;
    SendData::luaBuyItemmall(mode, static_cast<int>(offer.m_GachaID), store->m_nGachaNowTimeVersion, 0);
}

// ---------------------------------------------------------------- store shortcuts and results

void GachaUI::GetCoinPage() {
    LOG::logD("轉蛋介面:購買金幣");
    // Opens the same shop as GetDiamondPage, with no carrier and no choice of currency passed on.
    OpenCurrencyShopUI();
}

void GachaUI::GetDiamondPage() {
    LOG::logD("轉蛋介面:購買鑽石");
    OpenCurrencyShopUI();
}

void GachaUI::OnServerItemmellStatusResult(int result) {
    // Codes 8 and 9 are success and failure of a gacha purchase, 10 and 11 the same for a 福袋;
    // other codes open no window.
    switch (result) {
        case 8: OpenWindowBuyResult("轉蛋購買結果", ETextIndex::eTI_610_Success); return;
        case 9: OpenWindowBuyResult("轉蛋購買結果", ETextIndex::eTI_611_Fail); return;
        case 10: OpenWindowBuyResult("福袋購買結果", ETextIndex::eTI_610_Success); return;
        case 11: OpenWindowBuyResult("福袋購買結果", ETextIndex::eTI_611_Fail); return;
        default: return;
    }
}

void GachaUI::OpenWindowBuyResult(const std::string& title, ETextIndex message) {
    engine::Ref<GachaUI> self(this);
    // Title and message are captured by value, because the box may be filled after this call has
    // returned and the caller's string is gone.
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, title, message](WindowCheck* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_None;
        box->InitWindow(title, WindowCheck::ETextType::eTT_MidText, Text(message), WindowCheck::ECostType::eCT_None, "",
                        WindowCheck::EBtnType::eBT_Yes);
    });
}

}  // namespace TzUI
