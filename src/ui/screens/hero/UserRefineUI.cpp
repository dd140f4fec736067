/*
 * Lets the player unlock, reroll and apply character buffs for one selected part and rank at a
 * time. Start reads limits and prices, binds the nodes and draws once; after that, taps move
 * m_SelectedPart and m_SelectedRank, and UpdateRankUI redraws from the buff grids in CharData.
 * Nothing here edits those grids: the yes of a message box, or the tap itself for later refines,
 * runs a static handler that finds the open screen and leads to a request. The outcome is drawn
 * when Refresh receives the player buff update.
 */
#include "ui/screens/hero/UserRefineUI.h"

#include <utility>

#include "battle/rules/BuffHelper.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CombineQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "net/bridge/SpendReports.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/hero/HeroViewUtil.h"
#include "ui/screens/hero/WindowGemInfo.h"

namespace TzUI {

namespace {

// Indexed by part like kPartTitles and the first index of the buff grids, so all three must keep
// one order: index 2 is btn_body, the body title and the body's buffs.
constexpr const char* kPartToggles[UserRefineUI::PARTS] = {"btn_special", "btn_head", "btn_body", "btn_back"};
constexpr ETextIndex kPartTitles[UserRefineUI::PARTS] = {eTI_763_PartOfSpecial, eTI_764_PartOfHead, eTI_765_PartOfBody,
                                                        eTI_766_PartOfBack};
constexpr const char* kUnlockKind = "eBSL_UnlockBuff";
constexpr const char* kRefineKind = "eBSL_RefineBuff";

// Out-of-range positions read as 0, the same value as a rank without a buff, so callers need no
// range test of their own.
int At(const CharData::BuffGrid& grid, int part, int rank) {
    if (part < 0 || part >= UserRefineUI::PARTS || rank < 0 || rank >= UserRefineUI::RANKS) return 0;
    return grid[static_cast<std::size_t>(part)][static_cast<std::size_t>(rank)];
}

// Missing character data counts as a balance of 0, which makes any positive price too high.
int Diamonds() {
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch ? ch->Diamond() : 0;
}

// The box of too few diamonds: its yes opens the currency tab of the shop.
void DiamondShort(UserRefineUI* owner, int price) {
    // The cast selects the form of OpenCurrencyShopUI that takes a std::any, the argument a
    // message box handler receives.
    heroview::ShowMessage(engine::Ref<engine::Component>(owner), Util::GetTextIndex(eTI_3001_DiamondNotEnough),
                          WindowCheck::EWindowType::eWT_None, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck(owner, static_cast<void (UI::*)(std::any)>(&UI::OpenCurrencyShopUI)),
                          WindowCheck::ECostType::eCT_Diamond, std::to_string(price));
}

}  // namespace

// The static handlers reach the screen through this lookup instead of a captured pointer, and each
// gives up when it returns null, since the screen may close while a box is open.
UserRefineUI* UserRefineUI::Screen() { return MainUI::GetUI<UserRefineUI>(UIName::EUI::ui_user_refine); }

void UserRefineUI::Awake() {
    MainMenu::Awake();
    // RefineOk starts this method by its name through Invoke, so the string here and the one there
    // must stay equal.
    RegisterMethod("CallHandleCharacterRefine", &UserRefineUI::CallHandleCharacterRefine);
    SetMenuShow(false, false, false, true, true);
}

void UserRefineUI::Start() {
    MainMenu::Start();
    m_charData = CharacterManager::GetCharData();
    // The parameters of the parts follow one another, so part 3 reads the entry three after the
    // first. The rank prices below are read the same way.
    for (int p = 0; p < PARTS; ++p)
        m_ReleaseRank[static_cast<std::size_t>(p)] = Util::IntParameter(static_cast<EParamIndex>(e233_CharacterRefine_Part1_Ranks + p));
    for (int r = 0; r < RANKS; ++r)
        m_UnlockRankCost[static_cast<std::size_t>(r)] =
            Util::IntParameter(static_cast<EParamIndex>(e253_CharacterRefineRank1_Unlock_PayGemCost + r));
    m_RefineCost = Util::IntParameter(e232_CharacterRefine_PayGemCost);
    engine::SceneObject* root = gameObject();
    m_NumDimondText = heroview::Find<engine::Text>(root, "top/num_dimond");
    for (int p = 0; p < PARTS; ++p) {
        engine::Ref<engine::Toggle> toggle = heroview::Find<engine::Toggle>(root, std::string("top/area_menu/") + kPartToggles[p]);
        m_ToggleBtns[static_cast<std::size_t>(p)] = toggle;
        // The part number is captured by value; the loop variable is gone by the time a toggle
        // fires.
        if (toggle) toggle->onValueChanged.AddListener([this, p](bool on) { ClickPart(p, on); });
    }
    if (engine::Ref<engine::Button> plus = heroview::Find<engine::Button>(root, "top/btn_plus02"))
        plus->onClick.AddListener([this] { OpenCurrencyShopUI(); });
    m_SelectedPartText = heroview::Find<engine::Text>(root, "bottom/area_buff/txt_title");
    for (int r = 0; r < RANKS; ++r) {
        BuffRank& rank = m_BuffRankObjs[static_cast<std::size_t>(r)];
        // Node names count from 1 while ranks count from 0, so rank 0 is bound to buff01 and rank
        // 3 to buff04.
        const std::string path = engine::Format("bottom/area_buff/buff0{0}", r + 1);
        rank.m_RankBuff = root->FindChild(path);
        if (!rank.m_RankBuff) continue;
        rank.m_On = root->FindChild(path + "/off/on");
        rank.m_BuffText = heroview::Find<engine::Text>(root, path + "/txt_buff");
        if (rank.m_BuffText) Show(rank.m_BuffText->gameObject(), true);
        rank.m_info = root->FindChild(path + "/btn_info");
        rank.m_infoBtn = heroview::Find<engine::Button>(root, path + "/btn_info");
        if (rank.m_infoBtn) rank.m_infoBtn->onClick.AddListener([this, r] { InfoClick(r); });
        rank.m_icon_UnRelease = root->FindChild(path + "/icon_lock");
        rank.m_click_area_unlock = root->FindChild(path + "/area_unlock");
        // The press is bound to the whole rank node, not just its unlock area, so it also arrives
        // for locked ranks. ClickRank therefore has to test the rank's state itself.
        if (EventTriggerListener* press = EventTriggerListener::Get(rank.m_RankBuff.get()))
            press->onDown.Append(EventTriggerListener::VoidDelegate::FromCallable([this, r](engine::SceneObject*) { ClickRank(r); }));
    }
    const std::string change = "bottom/area_buffchange/";
    m_RefineArea = root->FindChild(change + "area_changeinfo");
    m_RefineAreaHint = root->FindChild(change + "txt_hint");
    m_BuffbeforeText = heroview::Find<engine::Text>(root, change + "area_changeinfo/buffbefore/txt_buff");
    m_BuffAfterText = heroview::Find<engine::Text>(root, change + "area_changeinfo/buffafter/txt_buff");
    m_RefineBtn = heroview::Find<engine::Button>(root, change + "area_changeinfo/btn_refine");
    if (m_RefineBtn) m_RefineBtn->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &UserRefineUI::RefineClick));
    m_RefineCostDiamondText = heroview::Find<engine::Text>(root, change + "area_changeinfo/area_cost/num_cost_diamond");
    m_Apply = root->FindChild("bottom/btn_apply");
    m_ApplyBtn = heroview::Find<engine::Button>(root, "bottom/btn_apply");
    if (m_ApplyBtn) m_ApplyBtn->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &UserRefineUI::ApplyClick));
    m_SelectedPart = 0;
    m_SelectedRank = 0;
    // The first drawing comes last because it needs the release limits, the refine price and the
    // nodes bound above.
    UpdateRankUI();
}

bool UserRefineUI::Init(IRequestAsset& request) {
    (void)request;  // the hub's own set-up is not this screen's
    return true;
}

void UserRefineUI::ClickPart(int nPart, bool bChecked) {
    // A toggle also reports being switched off; reacting to that would select the part the player
    // is leaving.
    if (!bChecked) return;
    m_SelectedPart = nPart;
    // The rank selected in the old part may have no buff in the new one, so the selection returns
    // to the first rank.
    m_SelectedRank = 0;
    UpdateRankUI();
}

// Gives each rank one of three looks: locked, ready to unlock, or owned. With three ranks released
// and buffs 5, 0, 0, 0, rank 0 is owned, rank 1 offers its unlock, rank 2 is locked because rank 1
// is empty, and rank 3 is locked by the limit. Without character data nothing is redrawn.
void UserRefineUI::UpdateRankUI() {
    if (!m_charData) return;
    const int open = m_ReleaseRank[static_cast<std::size_t>(m_SelectedPart)];
    for (int r = 0; r < RANKS; ++r) {
        const bool previous = r == 0 || At(m_charData->m_FashionBuff, m_SelectedPart, r - 1) != 0;
        const int own = At(m_charData->m_FashionBuff, m_SelectedPart, r);
        if (r >= open || !previous) SetUIState(r, false, false, false, false);
        else if (own == 0) SetUIState(r, false, true, true, false);
        else SetUIState(r, r == m_SelectedRank, false, true, true);
    }
    SetBuffTip();
}

void UserRefineUI::SetUIState(int nRank, bool bOn, bool b_area_unlock, bool b_released, bool b_m_info) {
    if (nRank < 0 || nRank >= RANKS) return;
    BuffRank& rank = m_BuffRankObjs[static_cast<std::size_t>(nRank)];
    Show(rank.m_icon_UnRelease, !b_released);
    Show(rank.m_click_area_unlock, b_area_unlock);
    Show(rank.m_info, b_m_info);
    Show(rank.m_On, bOn);
}

std::string UserRefineUI::GetBuffTip(int nBuffID) {
    // Id 0 means no buff and gives an empty text, which also clears the label of an empty rank. An
    // id without a table row gives an empty text too.
    if (nBuffID == 0) return "";
    const BuffQueryRow* row = BuffHelper::GetBuffDataFromQueryRowAndTempData(nBuffID);
    return row != nullptr ? row->m_Tip.str() : std::string();
}

// Reads m_charData without testing it, so it relies on the test in UpdateRankUI, its caller.
void UserRefineUI::SetBuffTip() {
    if (m_SelectedPartText) m_SelectedPartText->SetText(Util::GetTextIndex(kPartTitles[m_SelectedPart]));
    if (m_NumDimondText) m_NumDimondText->SetText(std::to_string(Diamonds()));
    for (int r = 0; r < RANKS; ++r) {
        const int buff = At(m_charData->m_FashionBuff, m_SelectedPart, r);
        BuffRank& rank = m_BuffRankObjs[static_cast<std::size_t>(r)];
        if (rank.m_BuffText) rank.m_BuffText->SetText(GetBuffTip(buff));
        engine::Log::Warning(" nBuffID " + std::to_string(buff));
    }
    SetBuffChangeTip();
}

// Refining needs a buff on the selected rank and applying needs a candidate, so each button
// follows its own grid. With current 12 and candidate 0, refine is enabled, apply is disabled and
// the after text is empty. With current 0 the hint replaces the area, and the hidden texts stay
// untouched.
void UserRefineUI::SetBuffChangeTip() {
    const int current = At(m_charData->m_FashionBuff, m_SelectedPart, m_SelectedRank);
    const int candidate = At(m_charData->m_RefineBuff, m_SelectedPart, m_SelectedRank);
    if (m_RefineCostDiamondText) m_RefineCostDiamondText->SetText(std::to_string(m_RefineCost));
    if (m_RefineBtn) m_RefineBtn->SetInteractable(current != 0);
    if (m_ApplyBtn) m_ApplyBtn->SetInteractable(candidate != 0);
    Show(m_RefineArea, current != 0);
    Show(m_RefineAreaHint, current == 0);
    if (current == 0) return;
    if (m_BuffbeforeText) m_BuffbeforeText->SetText(GetBuffTip(current));
    if (m_BuffAfterText) m_BuffAfterText->SetText(GetBuffTip(candidate));
}

// Applies the same limit and order rules as UpdateRankUI before acting. A rank that has a buff is
// only selected; an empty one leads to the purchase box, and the selection does not move.
void UserRefineUI::ClickRank(int nRank) {
    if (!m_charData || nRank < 0 || nRank >= RANKS) return;
    if (nRank >= m_ReleaseRank[static_cast<std::size_t>(m_SelectedPart)]) return;
    if (nRank > 0 && At(m_charData->m_FashionBuff, m_SelectedPart, nRank - 1) == 0) return;
    if (At(m_charData->m_FashionBuff, m_SelectedPart, nRank) != 0) {
        m_SelectedRank = nRank;
        UpdateRankUI();
        return;
    }
    const int price = m_UnlockRankCost[static_cast<std::size_t>(nRank)];
    // A balance equal to the price is enough: 100 diamonds pay for a price of 100, while 99 open
    // the shortage box.
    if (Diamonds() < price) {
        DiamondShort(this, price);
        return;
    }
    heroview::ShowMessage(engine::Ref<engine::Component>(this),
                          engine::Format(Util::GetTextIndex(eTI_3021_UnlockUserRefineRank), price),
                          WindowCheck::EWindowType::eWT_CostGem, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable([nRank](std::any) { UnlockOk(nRank); }),
                          WindowCheck::ECostType::eCT_Diamond, std::to_string(price));
}

void UserRefineUI::UnlockOk(std::any carrier_obj) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing.
    const int* rank = std::any_cast<int>(&carrier_obj);
    UserRefineUI* screen = Screen();
    if (rank == nullptr || screen == nullptr) return;
    SendData::luaCharacterBuffRankUnlock(screen->m_SelectedPart, *rank);
    if (*rank >= 0 && *rank < RANKS) screen->Spend(screen->m_UnlockRankCost[static_cast<std::size_t>(*rank)], kUnlockKind);
}

void UserRefineUI::RefineClick() {
    if (!UIBtnReaction()) return;
    if (Diamonds() < m_RefineCost) {
        DiamondShort(this, m_RefineCost);
        return;
    }
    // The flag is static, so the question stays answered when the screen is closed and opened
    // again, until ResetFirstRefineAsk sets it.
    if (!ms_AskFirstRefine) {
        RefineOk({});
        return;
    }
    heroview::ShowMessage(engine::Ref<engine::Component>(this),
                          engine::Format(Util::GetTextIndex(eTI_3022_ShowRefineCostTxt), m_RefineCost),
                          WindowCheck::EWindowType::eWT_CostGem, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable(&UserRefineUI::RefineOk),
                          WindowCheck::ECostType::eCT_Diamond, std::to_string(m_RefineCost));
}

void UserRefineUI::RefineOk(std::any carrier_obj) {
    (void)carrier_obj;
    UserRefineUI* screen = Screen();
    if (screen == nullptr) return;
    // Cleared only here, after a yes, so a player who declines is asked again at the next refine.
    ms_AskFirstRefine = false;
    LoadingRoll::ShowWaitLoading(true);
    // Both buttons go off before the 0.8 s delay starts, so a second refine or an apply cannot be
    // started from them while the request is pending.
    if (screen->m_RefineBtn) screen->m_RefineBtn->SetInteractable(false);
    if (screen->m_ApplyBtn) screen->m_ApplyBtn->SetInteractable(false);
    screen->Invoke("CallHandleCharacterRefine", 0.8f);
}

void UserRefineUI::CallHandleCharacterRefine() {
    SendData::luaHandleCharacterRefine(m_SelectedPart, m_SelectedRank);
    Spend(m_RefineCost, kRefineKind);
}

void UserRefineUI::ApplyClick() {
    if (!UIBtnReaction()) return;
    heroview::ShowMessage(engine::Ref<engine::Component>(this), eTI_3023_UserNewRefineCheck,
                          WindowCheck::EWindowType::eWT_CostGem, WindowCheck::EBtnType::eBT_YesOrNo,
                          WindowCheck::EventTriggerCheck::FromCallable(&UserRefineUI::ApplyOK));
}

void UserRefineUI::ApplyOK(std::any carrier_obj) {
    (void)carrier_obj;
    UserRefineUI* screen = Screen();
    if (screen == nullptr) return;
    SendData::luaHandleCharacterApplyBuff(screen->m_SelectedPart, screen->m_SelectedRank);
    // Blocks a repeated apply until the next redraw, where SetBuffChangeTip enables the button
    // again if a candidate exists.
    if (screen->m_ApplyBtn) screen->m_ApplyBtn->SetInteractable(false);
}

void UserRefineUI::InfoClick(int nRank) {
    if (!m_charData) return;
    const int buff = At(m_charData->m_FashionBuff, m_SelectedPart, nRank);
    // Groups are stored part by part with four ranks each, so part 2, rank 1 reads the entry 4 * 2
    // + 1 = 9 places after the first.
    const int group = Util::IntParameter(static_cast<EParamIndex>(e237_CharacterRefine_Part1_Rank1_Group + 4 * m_SelectedPart + nRank));
    const CombineQueryTable* combines = QueryDB::Combine();
    const int text = combines != nullptr ? combines->GetTextIndex(group, buff) : 0;
    // Text 0 means the table is absent or has no description for this buff in its group, so no
    // window opens.
    if (text == 0) return;
    WindowGemInfo::OpenFor(this, Util::GetTextIndex(eTI_276_UserRefine), static_cast<ETextIndex>(text));
}

void UserRefineUI::Spend(int amount, const char* kind) {
    // Reported once the server's buff update answering this request arrives.
    SpendReports::Spend(SpendReports::EAnswer::PlayerBuff, amount, kind);
}

void UserRefineUI::Refresh(ERefresh refreshType) {
    switch (refreshType) {
        case ERefresh::eER_PlayerBuff_Update:
            // The redraw below enables the buttons again where the new data allows it. If it
            // returns early for lack of character data, both stay off.
            if (m_RefineBtn) m_RefineBtn->SetInteractable(false);
            if (m_ApplyBtn) m_ApplyBtn->SetInteractable(false);
            LoadingRoll::CloseWaitLoading();
            UpdateRankUI();
            break;
        case ERefresh::eER_PowerUp: EventNote::Invoke("POWER_SHOW"); break;
        default: break;
    }
}

}  // namespace TzUI
