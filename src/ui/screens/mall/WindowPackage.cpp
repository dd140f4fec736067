/*
 * Shows the offers of one package kind as a ring of pages and carries a purchase from the button
 * press to the request. A constant Kind record holds the differences, so the four windows share
 * these methods. GetChilds finds the nodes and builds the ordered offers, GoPage may then choose a
 * start offer, and Init shows it. Init and OnPageChange go through SetPageData, which sets the
 * CurrentPageData that the button and purchase steps read. ClickBuyBtn shows the loading display
 * and schedules BuyPackage, which orders, buys or opens the shortage box.
 */
#include "ui/screens/mall/WindowPackage.h"

#include <algorithm>
#include <utility>

#include "data/player/CharData.h"
#include "data/player/ItemmallData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/screens/mall/ElementPackage.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/Package03ItemTableViewController.h"
#include "ui/screens/mall/PackageShelf.h"

namespace TzUI {

using EUI = UIName::EUI;
using ENWT = ScrollRectLoop<void>::ENowWindowType;

namespace {

// The values follow the field order of Kind. Windows keep a pointer to their record, so the
// records must outlive them, which namespace scope ensures. The drop list type with both flags
// false gives this window neither a contents list nor a reward list.
constexpr WindowPackage::Kind kLimited = {EUI::window_package01, eSHT_LimitedFukubukuro,
                                          "window/scroll_info/container/page_00{0}", ENWT::eNWT_Package01,
                                          "API_EventLog_purchase_checkout <限時優惠禮包介面>",
                                          EListItemShowType::eLIT_DropItemList, false, false};
// The page path becomes page_101 to page_103 for pages 1 to 3. The list type makes GetChilds
// attach the contents list and tells SetPageData which ID field to fill.
constexpr WindowPackage::Kind kGeneral = {EUI::window_package02, eSHT_GeneralFukubukuro,
                                          "window/scroll_info/container/page_10{0}", ENWT::eNWT_Package02,
                                          "API_EventLog_purchase_checkout <超值優惠禮包介面>",
                                          EListItemShowType::eLIT_Package02ItemList, false, false};
// The last flag asks for the reward list. GetChilds tests it before the list type, and GoPage
// leaves such a window on its normal start page.
constexpr WindowPackage::Kind kGrowing = {EUI::window_package03, eSHT_GrowingFukubukuro,
                                          "window/scroll_info/container/page_20{0}", ENWT::eNWT_Package03,
                                          "API_EventLog_purchase_checkout <成長禮包介面>",
                                          EListItemShowType::eLIT_DropItemList, false, true};
// The chain flag changes two things: GetChilds moves bought offers to the end, and SetButtonStatus
// looks at the previous offer instead of the purchase limit.
constexpr WindowPackage::Kind kContinuous = {EUI::window_package05, eSHT_ContinuousFukubukuro,
                                             "window/scroll_info/container/page_10{0}", ENWT::eNWT_Package05,
                                             "API_EventLog_purchase_checkout <連續優惠禮包介面>",
                                             EListItemShowType::eLIT_Package05ItemList, true, false};

template <class Page>
engine::Ref<ElementPackage> AddPage(const engine::Ref<engine::SceneObject>& node) {
    // Wrapping the concrete page as its base type lets one vector hold the pages of every kind.
    return engine::Ref<ElementPackage>(mall::Ensure<Page>(node).get());
}

std::string Text(uint32_t id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

}  // namespace

WindowPackage01::WindowPackage01() : WindowPackage(kLimited) {}
WindowPackage02::WindowPackage02() : WindowPackage(kGeneral) {}
WindowPackage03::WindowPackage03() : WindowPackage(kGrowing) {}
WindowPackage05::WindowPackage05() : WindowPackage(kContinuous) {}

void WindowPackage::GoPage(WindowUI& window, uint32_t packageID) {
    // A window of another type is left alone, and an unknown offer ID has no effect because the
    // result is dropped. Call this after GetChilds, which fills the offers, and before Init, which
    // uses the chosen index.
    if (auto* package = dynamic_cast<WindowPackage*>(&window))
        if (!package->kind().rewards) package->DirectGoPage(packageID);
}

void WindowPackage::GetChilds() {
    if (m_Kind == nullptr) return;
    engine::SceneObject* root = gameObject();
    m_TxtTitle = mall::Find<engine::Text>(root, "window/txt_title");
    engine::Ref<engine::SceneObject> scroll = mall::Node(root, "window/scroll_info");
    m_ScrollRectLoop = mall::AttachCarousel(root);
    m_PageObj = mall::Node(root, "window/page/page01");
    m_ElementPackageList.clear();
    for (int j = 1; j <= DF_PAGE_LIST_AMOUNT; ++j) {
        engine::Ref<engine::SceneObject> node = mall::Node(root, engine::Format(m_Kind->pagePath, j));
        switch (m_Kind->goodsType) {
            case eSHT_LimitedFukubukuro: m_ElementPackageList.push_back(AddPage<ElementPackage01>(node)); break;
            case eSHT_GrowingFukubukuro: m_ElementPackageList.push_back(AddPage<ElementPackage03>(node)); break;
            case eSHT_ContinuousFukubukuro: m_ElementPackageList.push_back(AddPage<ElementPackage05>(node)); break;
            default: m_ElementPackageList.push_back(AddPage<ElementPackage02>(node)); break;
        }
    }
    if (engine::Ref<engine::SceneObject> list = mall::Node(root, "window/bottom/scrollview")) {
        // Both kinds of list sit on the same scroll view node, so a window gets one of them at
        // most.
        if (m_Kind->rewards) m_RewardList = Package03ItemTableViewController::AttachTo(*list);
        else if (m_Kind->listType != EListItemShowType::eLIT_DropItemList)
            m_PackageItemList = ListItemTableViewController::AttachTo(*list);
    }
    m_BtnBuy = mall::Find<engine::Button>(root, "window/btn_buy");
    BindButton(root, "window/btn_buy", this, &WindowPackage::ClickBuyBtn);
    // The name is the link to Invoke and IsInvoking in ClickBuyBtn, so the three strings have to
    // stay the same.
    RegisterMethod("BuyPackage", &WindowPackage::BuyPackage);

    // The offers of this window's kind, in display order, the first choice in front.
    m_PackageInfoList.clear();
    if (ItemmallData* store = mall::Store())
        for (auto& [id, good] : store->GetAllShelvesInfo()) {
            (void)id;
            // Null goods are dropped here, because the sort and the later steps read Info without
            // testing it.
            if (good && good->m_nGoods_Type == m_Kind->goodsType) m_PackageInfoList.push_back({good, 0});
        }
    // Leaving early means that a window without offers has no page handler attached.
    if (m_PackageInfoList.empty()) {
        Show(scroll, false);
        return;
    }
    Show(scroll, true);
    engine::Ref<WindowPackage> self(this);
    m_Handler = ScrollRectLoop<void>::EventPageChange::FromCallable([self](int pageTo) {
        if (self) self->OnPageChange(pageTo);
    });
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_EventPageChange.Append(m_Handler);
    std::sort(m_PackageInfoList.begin(), m_PackageInfoList.end(), [](const PackageInfoNode& a, const PackageInfoNode& b) {
        return a.Info->m_nGoods_index < b.Info->m_nGoods_index;
    });
    // Runs after the sort, which would otherwise undo the front place of the recommended offer.
    mall::FrontAndRing(m_PackageInfoList, [](const PackageInfoNode& n) { return n.Info->m_nMainRecommend == eESRT_First; });
    if (m_Kind->chain) {
        // Bought offers go to the end, each group keeping its order.
        std::size_t cursor = 0;
        const std::size_t count = m_PackageInfoList.size();
        // The step count is fixed at the start so that each offer is looked at once; going on
        // until the cursor reaches the end would keep cycling through the bought ones. With A and
        // C bought, A, B, C, D becomes B, D, A, C. The cursor stays put after a move because the
        // next offer has slid into its place.
        for (std::size_t step = 0; step < count; ++step) {
            if (mall::Bought(m_PackageInfoList[cursor].Info->m_nGoods_id)) {
                // The node is copied before the erase, which would otherwise destroy it before it
                // can be added at the end.
                PackageInfoNode moved = m_PackageInfoList[cursor];
                m_PackageInfoList.erase(m_PackageInfoList.begin() + static_cast<std::ptrdiff_t>(cursor));
                m_PackageInfoList.push_back(std::move(moved));
            } else {
                ++cursor;
            }
        }
    }
    // Moving bought offers changed the order: the ring is linked again.
    for (std::size_t k = 0; k < m_PackageInfoList.size(); ++k) m_PackageInfoList[k].Next = (k + 1) % m_PackageInfoList.size();
}

void WindowPackage::Init() {
    if (m_Kind == nullptr) return;
    // The flag works once: it keeps the index chosen by DirectGoPage for this Init and is then
    // cleared, so a later Init without a new choice starts at the first offer.
    if (m_IsHyperlinks) m_IsHyperlinks = false;
    else m_NowDataIndex = 0;
    mall::MakeIndicators(m_PageObj, m_PageList, static_cast<int>(m_PackageInfoList.size()));
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_nowWindowType = m_Kind->carousel;
    SetPageData(m_NowDataIndex);
    CvSDKCall::API_IAP_OrderRetry();
    CvSDKCall::API_EventLog_purchase_showlist(std::string(UIName::GetUIName(m_Kind->window)));
}

bool WindowPackage::DirectGoPage(uint32_t packageID) {
    for (std::size_t k = 0; k < m_PackageInfoList.size(); ++k)
        if (m_PackageInfoList[k].Info->m_nGoods_id == packageID) {
            // Just the index and the flag are stored; nothing is drawn until Init. If no offer
            // matches, both stay unchanged.
            m_NowDataIndex = static_cast<int>(k);
            m_IsHyperlinks = true;
            return true;
        }
    return false;
}

void WindowPackage::OnPageChange(int pageTo) {
    // Without offers there is nothing to step through, and a count of 0 does not reach StepIndex.
    if (m_PackageInfoList.empty()) return;
    m_NowDataIndex = mall::StepIndex(m_NowDataIndex, pageTo, static_cast<int>(m_PackageInfoList.size()));
    SetPageData(m_NowDataIndex);
}

void WindowPackage::SetPageData(int index) {
    // An empty offer list fails this test even for index 0; the error is logged, and
    // CurrentPageData and the button stay as they were.
    if (index < 0 || index >= static_cast<int>(m_PackageInfoList.size()) ||
        static_cast<int>(m_ElementPackageList.size()) < DF_PAGE_LIST_AMOUNT) {
        engine::Log::Error("Might be OUT OF RANGE!");
        return;
    }
    // Set before SetButtonStatus at the end, which judges the offer through this member.
    CurrentPageData = m_PackageInfoList[static_cast<std::size_t>(index)].Info;
    mall::SetText(m_TxtTitle.get(), Text(CurrentPageData->m_nGoodsNameIndex));
    mall::FillPages(m_ScrollRectLoop.get(), m_ElementPackageList, m_PackageInfoList, index,
                    [](ElementPackage& page, const PackageInfoNode& node) { page.CurrentPackageData = node.Info; });
    if (m_ScrollRectLoop) m_ScrollRectLoop->SetPageSelection(index);
    mall::SelectIndicator(m_PageObj, m_PageList, index);
    if (m_PackageItemList) {
        m_PackageItemList->showType = m_Kind->listType;
        // The list exists just for the Package02 and Package05 types, so the else branch means
        // Package05. The shelf ID has to be in place before Init builds the contents.
        if (m_Kind->listType == EListItemShowType::eLIT_Package02ItemList)
            m_PackageItemList->Package02ShelvesID = CurrentPageData->m_nGoods_id;
        else m_PackageItemList->Package05ShelvesID = CurrentPageData->m_nGoods_id;
        m_PackageItemList->Init();
    }
    if (m_RewardList) {
        m_RewardList->ShelvesID = CurrentPageData->m_nGoods_id;
        m_RewardList->Init();
    }
    SetButtonStatus();
}

void WindowPackage::SetButtonStatus() {
    if (!m_BtnBuy || !CurrentPageData) return;
    const SShelvesInfoData& good = *CurrentPageData;
    bool open = false;
    // In a chain an offer is open while it is not bought itself and its previous one is bought or
    // absent. If 12 follows 11, then 11 is open and 12 closed; once 11 is bought they swap.
    if (m_Kind->chain)
        open = !mall::Bought(good.m_nGoods_id) &&
               (good.m_GiftPacksGroupPrevIndex == 0 || mall::Bought(good.m_GiftPacksGroupPrevIndex));
    else open = !mall::LimitReached(good);
    m_BtnBuy->SetInteractable(open);
}

void WindowPackage::Refresh(ERefresh refreshType) {
    if (m_Kind == nullptr) return;
    if (refreshType == ERefresh::eER_Shelves_Update) {
        std::vector<ElementPackage*> pages;
        if (m_ScrollRectLoop) pages = m_ScrollRectLoop->GetElementList<ElementPackage>();
        // With three pages the middle one shows the current offer, so it and the button are enough
        // to update. The offer order is left alone: it is built in GetChilds, and an offer bought
        // meanwhile keeps its place here.
        if (pages.size() != 3) {
            SetPageData(m_NowDataIndex);
        } else if (pages[1] != nullptr) {
            pages[1]->Init(nullptr);
            SetButtonStatus();
        }
    }
    // The reward list also depends on welfare data, so unlike the pages it is rebuilt for that
    // refresh type too.
    if (m_Kind->rewards && m_RewardList &&
        (refreshType == ERefresh::eER_Shelves_Update || refreshType == ERefresh::eER_Welfare))
        m_RewardList->Init();
}

void WindowPackage::ClickBuyBtn() {
    if (!CurrentPageData) {
        engine::Log::Error("Buy package fail, because data is null!");
        return;
    }
    // One purchase at a time: a press while one is on its way does nothing.
    ItemmallData* store = mall::Store();
    // The two tests cover different stretches: IsInvoking the delay before BuyPackage runs,
    // HasPendingPurchase the time a purchase is pending in the store.
    if (IsInvoking("BuyPackage") || (store != nullptr && store->HasPendingPurchase())) return;
    // Shown before the delay starts, so from here on each path of BuyPackage that does not start a
    // purchase has to close it again.
    LoadingRoll::ShowWaitLoading(true);
    Invoke("BuyPackage", 0.8f);
}

void WindowPackage::BuyPackage() {
    if (!CurrentPageData) {
        engine::Log::Error("Buy package fail, because data is null!");
        LoadingRoll::CloseWaitLoading();
        return;
    }
    const SShelvesInfoData& good = *CurrentPageData;
    // Real money goes to the in-app order and skips the wallet check. When the order call returns
    // true, the loading display is left on.
    if (good.m_nGoods_PriceUnit == eCI_Cash) {
        if (!mall::OrderInApp(good, m_Kind->checkoutLine)) LoadingRoll::CloseWaitLoading();
        return;
    }
    std::shared_ptr<CharData> me = mall::Me();
    // A missing character is handled like a balance that is too low and ends in the shortage box.
    if (me && me->CheckCurrency(good.m_nGoods_PriceUnit, static_cast<int>(good.m_nPrice))) {
        if (!mall::BuyWithCurrency(good)) LoadingRoll::CloseWaitLoading();
        return;
    }
    OpenShortageBox(good);
}

void WindowPackage::OpenShortageBox(const SShelvesInfoData& good) {
    // No purchase is under way on this path, so the loading display goes before the question
    // appears.
    LoadingRoll::CloseWaitLoading();
    std::string body;
    WindowCheck::ECostType cost = WindowCheck::ECostType::eCT_None;
    // A currency that is neither gold nor a gem keeps the empty body and eCT_None.
    if (good.m_nGoods_PriceUnit == eCI_Gold) {
        body = Util::GetTextIndex(ETextIndex::eTI_3002_GoldNotEnough);
        cost = WindowCheck::ECostType::eCT_Money;
    } else if (mall::IsGem(good.m_nGoods_PriceUnit)) {
        body = Util::GetTextIndex(ETextIndex::eTI_3001_DiamondNotEnough);
        cost = WindowCheck::ECostType::eCT_Diamond;
    }
    engine::Ref<WindowPackage> self(this);
    // Price, text and cost type are captured by value, because the callback may run after this
    // method has returned and the reference to the offer need not be valid then.
    const std::string price = std::to_string(good.m_nPrice);
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, body, cost, price](WindowCheck* box) {
        if (box == nullptr) return;
        // If this window is gone when the box arrives, nobody is left to handle the answer, so the
        // box is removed again.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_CostGem;
        // The handler is set before InitWindow puts up the yes or no question; it tests the window
        // again, since the answer comes later still.
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self](std::any carrier) {
            if (self) self->OpenCurrencyShopUI(std::move(carrier));
        });
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText, body, cost,
                        price, WindowCheck::EBtnType::eBT_YesOrNo);
    });
}

}  // namespace TzUI
