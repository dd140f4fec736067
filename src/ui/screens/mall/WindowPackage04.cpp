/*
 * Groups the store's monthly cards by group index and lets the player page through the groups, buy
 * a card or claim a running group's reward. GetChilds binds the widgets and builds the sorted
 * group list, Init picks the starting group, and SetPageData draws one group and sets
 * m_CurrentPageData, which buying and claiming read. A purchase goes from a slot button to
 * CheckAndBuy, which keeps the slot in m_BuyIndex and has BuyPackage called by name after a delay.
 * DirectGoPage has to run after GetChilds and before Init, since Init otherwise starts at the
 * first group.
 */
#include "ui/screens/mall/WindowPackage04.h"

#include <algorithm>

#include "data/player/EItemMallHandleType.h"
#include "data/player/ItemmallData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/screens/mall/ElementPackage.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/PackageShelf.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {
// Entry i names the scene node of slot i, and the same i picks the card from a group's sorted
// Infos, so the order here decides which card is shown and sold in which slot.
constexpr const char* kSlots[WindowPackage04::DF_PRODUCT_AMOUNT] = {"week", "month", "season"};
constexpr const char* kCheckout = "API_EventLog_purchase_checkout <月卡禮包介面>";
}  // namespace

void WindowPackage04::GoPage(WindowUI& window, uint16_t group) {
    // The cast makes this do nothing for a window of another type. The result of DirectGoPage is
    // dropped, so an unknown group simply leaves the default start in place.
    if (auto* cards = dynamic_cast<WindowPackage04*>(&window)) cards->DirectGoPage(group);
}

void WindowPackage04::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_TxtTitle = mall::Find<engine::Text>(root, "window/txt_title");
    engine::Ref<engine::SceneObject> scroll = mall::Node(root, "window/scroll_info");
    m_ScrollRectLoop = mall::AttachCarousel(root);
    m_ElementPackage04List.clear();
    for (int j = 1; j <= DF_PAGE_LIST_AMOUNT; ++j)
        m_ElementPackage04List.push_back(
            mall::Ensure<ElementPackage04>(mall::Node(root, engine::Format("window/scroll_info/container/page_0{0}", j))));
    m_PackageNameList.clear();
    m_PackageDaysList.clear();
    m_PackagePriceList.clear();
    m_PackageBuyBtnList.clear();
    for (int i = 0; i < DF_PRODUCT_AMOUNT; ++i) {
        const std::string at = std::string("window/bottom/") + kSlots[i];
        // A text is stored only when found, so one missing node leaves its list short and
        // SetPageData then returns before drawing. For slot 0 the paths are
        // window/bottom/week/txt_title01 and window/bottom/week/txt_days01.
        if (auto t = mall::Find<engine::Text>(root, engine::Format("{0}/txt_title0{1}", at, i + 1))) m_PackageNameList.push_back(t);
        if (auto t = mall::Find<engine::Text>(root, engine::Format("{0}/txt_days0{1}", at, i + 1))) m_PackageDaysList.push_back(t);
        if (auto t = mall::Find<engine::Text>(root, at + "/num_price")) m_PackagePriceList.push_back(t);
        engine::Ref<engine::Button> buy = mall::Find<engine::Button>(root, engine::Format("{0}/btn_buy0{1}", at, i + 1));
        // Stored even when null, unlike the texts, so the position in the list stays equal to the
        // slot.
        m_PackageBuyBtnList.push_back(buy);
        engine::Ref<WindowPackage04> self(this);
        if (buy) buy->onClick.AddListener([self, i] {
            if (self) self->CheckAndBuy(i);
        });
    }
    m_PageObj = mall::Node(root, "window/page/page01");
    m_BtnGet = mall::Find<engine::Button>(root, "window/btn_get");
    BindButton(root, "window/btn_get", this, &WindowPackage04::ClickGetBtn);
    // CheckAndBuy schedules and looks up the method by this string, so the name must be the same
    // in all three places.
    RegisterMethod("BuyPackage", &WindowPackage04::BuyPackage);

    // The groups of monthly cards, by the display order of their first card.
    m_Package04InfoList.clear();
    if (ItemmallData* store = mall::Store())
        for (auto& [id, good] : store->GetAllShelvesInfo()) {
            (void)id;
            if (!good || good->m_nGoods_Type != eSHT_MonthlyFukubukuro) continue;
            const auto groupIndex = good->m_GiftPacksGroupIndex;
            auto group = std::find_if(m_Package04InfoList.begin(), m_Package04InfoList.end(),
                                      [groupIndex](const Package04InfoNode& n) { return n.GroupIndex == groupIndex; });
            // The first card of an unseen group opens a node and later cards with the same index
            // join it: cards of groups 5, 8 and 5 give two nodes, with two cards and one.
            if (group == m_Package04InfoList.end()) m_Package04InfoList.push_back({good->m_GiftPacksGroupIndex, {good}, 0});
            else group->Infos.push_back(good);
        }
    // Without groups no page handler is attached, and Init and OnPageChange return early on the
    // same empty list.
    if (m_Package04InfoList.empty()) {
        Show(scroll, false);
        return;
    }
    Show(scroll, true);
    engine::Ref<WindowPackage04> self(this);
    m_Handler = ScrollRectLoop<void>::EventPageChange::FromCallable([self](int pageTo) {
        if (self) self->OnPageChange(pageTo);
    });
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_EventPageChange.Append(m_Handler);
    const auto byIndex = [](const std::shared_ptr<SShelvesInfoData>& a, const std::shared_ptr<SShelvesInfoData>& b) {
        return a->m_nGoods_index < b->m_nGoods_index;
    };
    std::sort(m_Package04InfoList.begin(), m_Package04InfoList.end(),
              [&byIndex](const Package04InfoNode& a, const Package04InfoNode& b) { return byIndex(a.Infos.front(), b.Infos.front()); });
    // Ascending m_nGoods_index gives the slot order: Infos[0] fills the week slot, Infos[1] the
    // month slot and Infos[2] the season slot.
    for (Package04InfoNode& group : m_Package04InfoList) std::sort(group.Infos.begin(), group.Infos.end(), byIndex);
    // The test looks at the front card, so it has to run after the cards inside each group are
    // sorted.
    mall::FrontAndRing(m_Package04InfoList,
                       [](const Package04InfoNode& n) { return n.Infos.front()->m_nMainRecommend == eESRT_First; });
}

void WindowPackage04::Init() {
    if (m_Package04InfoList.empty()) return;
    // The flag works once: the index set by DirectGoPage survives this Init, and the next Init
    // goes back to group 0.
    if (m_IsHyperlinks) m_IsHyperlinks = false;
    else m_NowDataIndex = 0;
    mall::SetText(m_TxtTitle.get(), Util::GetTextIndex(ETextIndex::eTI_3910_MonthCardPackage));
    // The indicators must exist before SetPageData, which selects one of them.
    mall::MakeIndicators(m_PageObj, m_PageList, static_cast<int>(m_Package04InfoList.size()));
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_nowWindowType = ScrollRectLoop<void>::ENowWindowType::eNWT_Package04;
    SetPageData(m_NowDataIndex);
    CvSDKCall::API_IAP_OrderRetry();
    CvSDKCall::API_EventLog_purchase_showlist("window_package04");
}

bool WindowPackage04::DirectGoPage(uint16_t group) {
    // Without a match the index and the flag stay untouched, so Init falls back to the first
    // group.
    for (std::size_t k = 0; k < m_Package04InfoList.size(); ++k)
        if (m_Package04InfoList[k].GroupIndex == group) {
            m_NowDataIndex = static_cast<int>(k);
            m_IsHyperlinks = true;
            return true;
        }
    return false;
}

void WindowPackage04::OnPageChange(int pageTo) {
    if (m_Package04InfoList.empty()) return;
    // The new index is stored before drawing, because Refresh redraws from m_NowDataIndex.
    m_NowDataIndex = mall::StepIndex(m_NowDataIndex, pageTo, static_cast<int>(m_Package04InfoList.size()));
    SetPageData(m_NowDataIndex);
}

void WindowPackage04::SetPageData(int index) {
    if (index < 0 || index >= static_cast<int>(m_Package04InfoList.size()) ||
        static_cast<int>(m_ElementPackage04List.size()) < DF_PAGE_LIST_AMOUNT) {
        engine::Log::Error("Might be OUT OF RANGE!");
        return;
    }
    // This points into m_Package04InfoList, so it holds only as long as that vector is not
    // rebuilt, resorted or resized.
    m_CurrentPageData = &m_Package04InfoList[static_cast<std::size_t>(index)];
    // The loop below indexes the cards and the three text lists without further checks, so each
    // needs exactly three entries. The group is already current at this point, which is why
    // CheckAndBuy tests the card count again.
    if (static_cast<int>(m_CurrentPageData->Infos.size()) != DF_PRODUCT_AMOUNT ||
        static_cast<int>(m_PackageNameList.size()) != DF_PRODUCT_AMOUNT ||
        static_cast<int>(m_PackageDaysList.size()) != DF_PRODUCT_AMOUNT ||
        static_cast<int>(m_PackagePriceList.size()) != DF_PRODUCT_AMOUNT)
        return;
    // A page element gets only the front card of its group; the slots below the pages are filled
    // from the whole group.
    mall::FillPages(m_ScrollRectLoop.get(), m_ElementPackage04List, m_Package04InfoList, index,
                    [](ElementPackage04& page, const Package04InfoNode& node) { page.CurrentPackageData = node.Infos.front(); });
    if (m_ScrollRectLoop) m_ScrollRectLoop->SetPageSelection(index);
    mall::SelectIndicator(m_PageObj, m_PageList, index);
    ItemmallData* store = mall::Store();
    for (std::size_t i = 0; i < static_cast<std::size_t>(DF_PRODUCT_AMOUNT); ++i) {
        const SShelvesInfoData& card = *m_CurrentPageData->Infos[i];
        mall::SetText(m_PackageNameList[i].get(), Util::GetTextIndex(static_cast<ETextIndex>(card.m_nGoodsNameIndex)));
        mall::SetText(m_PackageDaysList[i].get(),
                      engine::Format(Util::GetTextIndex(ETextIndex::eTI_219_Days), card.m_nLimitedVariable));
        // The in-app price is looked up by goods id; with no store the slot shows 0.
        mall::SetText(m_PackagePriceList[i].get(),
                      std::to_string(store != nullptr ? store->GetIapPriceFromGoodsID(card.m_nGoods_id) : 0));
    }
    // Comes last because the claim button depends on the middle page and on m_CurrentPageData,
    // both set above.
    SetButtonStatus();
}

ElementPackage04* WindowPackage04::Middle() const {
    return m_ElementPackage04List.size() >= 2 ? m_ElementPackage04List[1].get() : nullptr;
}

void WindowPackage04::SetButtonStatus() {
    // The button starts disabled and every early return keeps it so. It is enabled only when the
    // middle page has at least one day left and the group's welfare entry exists and is not yet
    // claimed.
    if (m_BtnGet) m_BtnGet->SetInteractable(false);
    ElementPackage04* middle = Middle();
    if (middle == nullptr || middle->GetNowDays() < 1 || m_CurrentPageData == nullptr) return;
    ItemmallData* store = mall::Store();
    std::shared_ptr<SWelfareData> gift;
    if (store == nullptr || !store->GetWelfareInfoFromMonthIndexID(m_CurrentPageData->GroupIndex, gift)) return;
    if (!store->IsGotWelfareReward(gift->m_nActivityType, gift->m_kID) && m_BtnGet) m_BtnGet->SetInteractable(true);
}

void WindowPackage04::ClickGetBtn() {
    ItemmallData* store = mall::Store();
    ItemmallData::WelfareList* gifts = nullptr;
    if (store == nullptr || !store->GetWelfareInfoList(eACT_MonthlyGift, gifts) || gifts == nullptr ||
        m_CurrentPageData == nullptr)
        return;
    // The reward belongs to the group, not to a card: the first welfare entry whose m_nIndexID
    // equals the group index is requested, and the search stops there so that one press sends one
    // request.
    for (const std::shared_ptr<SWelfareData>& gift : *gifts)
        if (gift && gift->m_nIndexID == m_CurrentPageData->GroupIndex) {
            SendData::luaBuyItemmall(eIMH_BuyWelfare, static_cast<int>(gift->m_kID), store->m_nWelfareNowTimeVersion, 0);
            return;
        }
}

void WindowPackage04::CheckAndBuy(int index) {
    if (m_CurrentPageData == nullptr || static_cast<int>(m_CurrentPageData->Infos.size()) != DF_PRODUCT_AMOUNT ||
        m_ElementPackage04List.size() < 2 || index < 0 || index >= DF_PRODUCT_AMOUNT)
        return;
    ElementPackage04* middle = Middle();
    if (middle == nullptr) return;
    const int maxDays = Util::IntParameter(EParamIndex::e408_MonthlyPackageDaysMax);
    const SShelvesInfoData& card = *m_CurrentPageData->Infos[static_cast<std::size_t>(index)];
    // The days left and the card's days are added before comparing, and reaching the maximum
    // exactly is allowed. With a maximum of 100, 75 days left and a 30-day card make 105 and open
    // the box, while 70 days left make 100 and pass.
    if (maxDays < middle->GetNowDays() + static_cast<int>(card.m_nLimitedVariable)) {
        engine::Ref<WindowPackage04> self(this);
        MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, maxDays](WindowCheck* box) {
            if (box == nullptr) return;
            // The box arrives through a callback, and the card window may be gone by then; the box
            // is destroyed so it does not stay open without its owner.
            if (!self) {
                MainUI::OnDestroyWindowUI(box->gameObject());
                return;
            }
            box->WindowType = WindowCheck::EWindowType::eWT_None;
            box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_887_SystemHint), WindowCheck::ETextType::eTT_MidText,
                            engine::Format(Util::GetTextIndex(ETextIndex::eTI_3106_BuyMonthCardOverDays), maxDays),
                            WindowCheck::ECostType::eCT_None, "", WindowCheck::EBtnType::eBT_Yes);
        });
        return;
    }
    // One purchase at a time: a press while one is on its way does nothing.
    ItemmallData* store = mall::Store();
    // IsInvoking covers the delay before BuyPackage runs, and HasPendingPurchase covers an order
    // the store already has under way.
    if (IsInvoking("BuyPackage") || (store != nullptr && store->HasPendingPurchase())) return;
    // BuyPackage is called by name without arguments, so the chosen slot travels in this field.
    m_BuyIndex = index;
    LoadingRoll::ShowWaitLoading(true);
    Invoke("BuyPackage", 0.8f);
}

void WindowPackage04::BuyPackage() {
    // The checks are repeated because this runs later than the press.
    if (m_CurrentPageData != nullptr && m_BuyIndex >= 0 && m_BuyIndex < static_cast<int>(m_CurrentPageData->Infos.size())) {
        // A card is always bought with real money, whatever its price unit.
        if (!mall::OrderInApp(*m_CurrentPageData->Infos[static_cast<std::size_t>(m_BuyIndex)], kCheckout))
            LoadingRoll::CloseWaitLoading();
        // Cleared after each attempt, so a call without a new press ends in the error branch
        // instead of ordering again.
        m_BuyIndex = -1;
        return;
    }
    engine::Log::Error("Buy package fail, because data is null!");
    LoadingRoll::CloseWaitLoading();
}

void WindowPackage04::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_Shelves_Update && refreshType != ERefresh::eER_Welfare) return;
    std::vector<ElementPackage04*> pages;
    if (m_ScrollRectLoop) pages = m_ScrollRectLoop->GetElementList<ElementPackage04>();
    if (pages.size() <= 1) return;
    // Without the full set of three pages the whole group is drawn again; otherwise only the
    // middle page, the one in view, needs an update.
    if (pages.size() != 3 || pages[1] == nullptr) {
        SetPageData(m_NowDataIndex);
        return;
    }
    // SetButtonStatus reads the days from this page, so the page is initialised first.
    pages[1]->Init(nullptr);
    SetButtonStatus();
}

}  // namespace TzUI
