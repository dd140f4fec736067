/*
 * Pages through deposit campaigns and lists the reward tiers of the one on show. GetChilds
 * collects the scene nodes and the store's campaigns, so it has to run before Init, which opens
 * the first campaign. Init and page changes go through SetPageData, which fills the cards, hands
 * the tiers to the row list and asks the server for welfare data. The list controller orders the
 * tiers, the cell passes each row its tier, and the row works out its state from the store. A
 * claim just sends a request; Refresh redraws from the store afterwards.
 */
#include "ui/screens/mall/WindowCount.h"

#include <algorithm>

#include "data/player/CharData.h"
#include "data/player/EItemMallHandleType.h"
#include "data/player/EItemmallQueryType.h"
#include "data/player/ItemmallData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/mall/ElementPackage.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/PackageShelf.h"
#include "ui/screens/mall/ShopUI.h"

namespace TzUI {

using EUI = UIName::EUI;

// ---------------------------------------------------------------- tier row

bool SlotCount::SetData() {
    // Without a tier the flags keep their old values, and the false result makes
    // ElementCount::SetData stop before it touches a label or an icon.
    if (!WelfareData) return false;
    const SWelfareData& tier = *WelfareData;
    ItemmallData* store = mall::Store();
    // Progress is looked up by deposit type, activity type and index, so tiers that share these
    // three share one amount. A missing record or store counts as 0, which leaves a tier with a
    // positive goal out of reach.
    std::shared_ptr<SAccumulateRec> record =
        store != nullptr ? store->GetWelfareAccumulateRecValue(tier.m_nDepositType, tier.m_nActivityType, tier.m_nIndexID) : nullptr;
    const uint32_t amount = record ? record->m_nAccumulateCount : 0;
    IsAchieve = amount >= tier.m_nVariable;
    // For a later tier of a continuous chain the amount alone is not enough, so the result is
    // replaced by a check of the previous tier. With goal 300, amount 300 and previous index 7 it
    // stays false until 7 is claimed and its waiting time is over. Index 0 means there is no
    // previous tier.
    if (IsAchieve && tier.m_nActivityType == eACT_ContinuityDeposit && tier.m_nGroupPrevIndex != 0)
        IsAchieve = store != nullptr && store->IsGotWelfareReward(eACT_ContinuityDeposit, tier.m_nGroupPrevIndex) &&
                    store->IsOverWelfareNextRewardTime(eACT_ContinuityDeposit, tier.m_nGroupPrevIndex);
    // Worked out apart from IsAchieve, so both flags can be true at once; the row then lets IsGot
    // win.
    IsGot = store != nullptr && store->IsGotWelfareReward(tier.m_nActivityType, tier.m_kID);
    return true;
}

void ElementCount::Awake() {
    m_TxtID = mall::Find<engine::Text>(gameObject(), "txt_id");
    m_Disable = mall::Node(gameObject(), "btn_disable");
    m_Get = mall::Node(gameObject(), "btn_get");
    m_Got = mall::Node(gameObject(), "btn_got");
    m_AreaItem = mall::Node(gameObject(), "area_item");
    m_ItemTemplate = mall::Node(gameObject(), "area_item/element_item");
    // The template stays hidden because it is just the source for the reward icons; SetData
    // switches on each clone itself.
    Show(m_ItemTemplate, false);
    BindButton(gameObject(), "btn_get", this, &ElementCount::GetWelfareRewrad);
}

bool ElementCount::SetData() {
    // The base call comes first because it sets IsAchieve and IsGot, which choose the button state
    // below.
    if (!SlotCount::SetData()) return false;
    const SWelfareData& tier = *WelfareData;
    std::string goal;
    const bool money = tier.m_nDepositType == eEDT_Cash || tier.m_nDepositType == eEDT_Gem;
    // Tested before the plain cash and gem texts, which would also match a continuous tier and
    // lose its sort number. Sort number 3 with goal 100 passes 3 and 100 to the text. A deposit
    // type other than cash or gems leaves the goal empty.
    if (tier.m_nActivityType == eACT_ContinuityDeposit && money)
        goal = engine::Format(Util::GetTextIndex(ETextIndex::eTI_1387_DayPay), tier.m_nSortID, tier.m_nVariable);
    else if (tier.m_nDepositType == eEDT_Cash)
        goal = engine::Format(Util::GetTextIndex(ETextIndex::eTI_1391_ConsumeCashTo), tier.m_nVariable);
    else if (tier.m_nDepositType == eEDT_Gem)
        goal = engine::Format(Util::GetTextIndex(ETextIndex::eTI_1392_ConsumeDiamondTo), tier.m_nVariable);
    mall::SetText(m_TxtID.get(), goal);
    // Exactly one of the three states is on: claimed wins, otherwise IsAchieve decides between the
    // claim button and the disabled one.
    Show(m_Got, IsGot);
    Show(m_Get, !IsGot && IsAchieve);
    Show(m_Disable, !IsGot && !IsAchieve);
    // A row can be filled again, so the icons of the last fill are destroyed first or they would
    // pile up beside the new ones. The list holds clones, not the template.
    for (const engine::Ref<engine::SceneObject>& icon : m_ElementItems)
        if (icon) engine::Object::Destroy(icon.get());
    m_ElementItems.clear();
    if (!m_ItemTemplate || !m_AreaItem) return true;
    for (const std::shared_ptr<SWelfareCommand>& reward : tier.m_kRewardCommand) {
        if (!reward) continue;
        engine::Ref<engine::SceneObject> icon = engine::Object::Instantiate(m_ItemTemplate.get(), m_AreaItem->transform());
        if (!icon) continue;
        icon->SetActive(true);
        if (engine::Ref<ElementItem> view = mall::Ensure<ElementItem>(icon)) {
            view->SetNumberActive(true);
            // The command type decides how the reward's ID is read: eWCT_GiveItem makes it an
            // item, every other type a currency.
            view->InitItem(MainUI::CommonLoader(), 0, 0, static_cast<int>(reward->m_nID), -1, EItemShowType::eIT_Item,
                           static_cast<int>(reward->m_nCount),
                           reward->m_nWelfareCmdType == eWCT_GiveItem ? ESlotItemContentType::eSICT_Item : ESlotItemContentType::eSICT_Currency,
                           0);
        }
        m_ElementItems.push_back(icon);
    }
    return true;
}

void ElementCount::GetWelfareRewrad() {
    ItemmallData* store = mall::Store();
    // Nothing is marked as claimed here. The row changes when the store holds the new status and
    // the list is drawn again.
    if (!WelfareData || store == nullptr) return;
    SendData::luaBuyItemmall(eIMH_BuyWelfare, static_cast<int>(WelfareData->m_kID), store->m_nWelfareNowTimeVersion, 0);
}

void AccumulateCountTableViewCell::UpdateContent(ElementAccumulateCountData itemData) {
    engine::Ref<ElementCount> row = gameObject()->GetComponent<ElementCount>();
    if (!row) return;
    // The parameter is this call's own copy, so moving the pointer out of it leaves the caller's
    // table data intact.
    row->WelfareData = std::move(itemData.WelfareData);
    row->Init(MainUI::CommonLoader());
}

void AccumulateCountTableViewController::Init() { SetData(); }

void AccumulateCountTableViewController::SetData() {
    m_tableData.clear();
    std::stable_sort(AccumulateCountInfos.begin(), AccumulateCountInfos.end(),
                     [](const std::shared_ptr<SWelfareData>& a, const std::shared_ptr<SWelfareData>& b) {
                         // A strict weak order also with null entries: those go last.
                         if (!a || !b) return a && !b;
                         return a->m_nSortID < b->m_nSortID;
                     });
    ItemmallData* store = mall::Store();
    // Asks the same question as IsGot in SlotCount::SetData, so the order of the rows agrees with
    // the state they show.
    const auto taken = [store](const std::shared_ptr<SWelfareData>& t) {
        return t && store != nullptr && store->IsGotWelfareReward(t->m_nActivityType, t->m_kID);
    };
    // Keeps the sort order inside both groups: sort numbers 1, 2, 3 with 1 claimed become 2, 3, 1.
    // A null entry counts as unclaimed and so lands ahead of the claimed tiers.
    std::stable_partition(AccumulateCountInfos.begin(), AccumulateCountInfos.end(),
                          [&taken](const std::shared_ptr<SWelfareData>& t) { return !taken(t); });
    // The number stored with each tier is its place in the final order, counted from 1, and not an
    // ID.
    for (std::size_t k = 0; k < AccumulateCountInfos.size(); ++k)
        m_tableData.push_back({static_cast<int>(k) + 1, AccumulateCountInfos[k]});
    UpdateContents(true);
}

// ---------------------------------------------------------------- window

void WindowCount::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_TxtTitle = mall::Find<engine::Text>(root, "window/txt_title");
    engine::Ref<engine::SceneObject> scroll = mall::Node(root, "window/scroll_info");
    m_ScrollRectLoop = mall::AttachCarousel(root);
    m_ElementPageCountList.clear();
    for (int j = 1; j <= DF_PAGE_LIST_AMOUNT; ++j)
        m_ElementPageCountList.push_back(
            mall::Ensure<ElementPageCount>(mall::Node(root, engine::Format("window/scroll_info/container/page_10{0}", j))));
    m_PageObj = mall::Node(root, "window/page/page01");
    if (engine::Ref<engine::SceneObject> list = mall::Node(root, "window/bottom/scrollview")) {
        m_RewardItemList = mall::Ensure<AccumulateCountTableViewController>(list);
        if (engine::Ref<engine::SceneObject> row = list->FindChild("viewport/content/element_count")) {
            // Both components are put on the row before it becomes the cell template, because
            // UpdateContent looks for ElementCount on its own object and draws nothing without it.
            mall::Ensure<ElementCount>(row);
            mall::Ensure<AccumulateCountTableViewCell>(row);
            m_RewardItemList->cellBase = row;
        }
    }
    BindButton(root, "window/btn_buy", this, &WindowCount::GoShop);

    m_AccumulateCountInfoList.clear();
    ItemmallData::AccumulateCountMap campaigns;
    if (ItemmallData* store = mall::Store()) store->GetAllAccumulateCountInfoList(campaigns);
    // Campaigns without tiers are dropped here, since the sort below reads Infos.front() without a
    // check.
    for (auto& [key, tiers] : campaigns)
        if (!tiers.empty()) m_AccumulateCountInfoList.push_back({key, tiers, 0});
    if (m_AccumulateCountInfoList.empty()) {
        Show(scroll, false);
        return;
    }
    Show(scroll, true);
    engine::Ref<WindowCount> self(this);
    // The lambda holds a reference and tests it on each call instead of using a bare this pointer.
    m_Handler = ScrollRectLoop<void>::EventPageChange::FromCallable([self](int pageTo) {
        if (self) self->OnPageChange(pageTo);
    });
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_EventPageChange.Append(m_Handler);
    std::stable_sort(m_AccumulateCountInfoList.begin(), m_AccumulateCountInfoList.end(),
                     [](const AccumulateCountInfoNode& a, const AccumulateCountInfoNode& b) {
                         return a.Infos.front()->m_kID < b.Infos.front()->m_kID;
                     });
    mall::FrontAndRing(m_AccumulateCountInfoList, [](const AccumulateCountInfoNode&) { return false; });
}

void WindowCount::Init() {
    m_NowDataIndex = 0;
    mall::MakeIndicators(m_PageObj, m_PageList, static_cast<int>(m_AccumulateCountInfoList.size()));
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_nowWindowType = ScrollRectLoop<void>::ENowWindowType::eNWT_WindowCount;
    SetPageData(0);
    CvSDKCall::API_IAP_OrderRetry();
}

void WindowCount::SetPageData(int index) {
    // The checks cover the reads below: the index, the first tier and the three pages. With no
    // campaigns even index 0 fails, so the error is logged and the window keeps what it shows.
    if (index < 0 || index >= static_cast<int>(m_AccumulateCountInfoList.size()) ||
        m_AccumulateCountInfoList[static_cast<std::size_t>(index)].Infos.empty() ||
        static_cast<int>(m_ElementPageCountList.size()) < DF_PAGE_LIST_AMOUNT) {
        engine::Log::Error("Might be OUT OF RANGE!");
        return;
    }
    const AccumulateCountInfoNode& campaign = m_AccumulateCountInfoList[static_cast<std::size_t>(index)];
    // The first tier stands for the whole campaign: it supplies the title here and the data of the
    // cards below.
    CurrentPageData = campaign.Infos.front();
    mall::SetText(m_TxtTitle.get(), Util::GetTextIndex(static_cast<ETextIndex>(CurrentPageData->m_nActivityNameID)));
    mall::FillPages(m_ScrollRectLoop.get(), m_ElementPageCountList, m_AccumulateCountInfoList, index,
                    [](ElementPageCount& page, const AccumulateCountInfoNode& node) { page.CurrentWelfareData = node.Infos.front(); });
    if (m_ScrollRectLoop) m_ScrollRectLoop->SetPageSelection(index);
    mall::SelectIndicator(m_PageObj, m_PageList, index);
    if (m_RewardItemList) {
        // The list gets its own vector and sorts that one, so the campaign's order, and with it
        // the tier at the front, stays as it was.
        m_RewardItemList->AccumulateCountInfos = campaign.Infos;
        m_RewardItemList->Init();
        if (ItemmallData* store = mall::Store())
            SendData::luaQueryItemmall(0, eEQT_Welfare, store->m_nWelfareNowTimeVersion);
    }
}

void WindowCount::OnPageChange(int pageTo) {
    if (m_AccumulateCountInfoList.empty()) return;
    m_NowDataIndex = mall::StepIndex(m_NowDataIndex, pageTo, static_cast<int>(m_AccumulateCountInfoList.size()));
    SetPageData(m_NowDataIndex);
}

void WindowCount::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_Welfare) return;
    std::vector<ElementPageCount*> pages;
    if (m_ScrollRectLoop) pages = m_ScrollRectLoop->GetElementList<ElementPageCount>();
    // Three pages mean the carousel is set up and redrawing the middle one is enough. Any other
    // number, such as 0 without a carousel, leads to a full SetPageData.
    if (pages.size() != 3) {
        SetPageData(m_NowDataIndex);
        return;
    }
    if (pages[1] != nullptr) {
        pages[1]->Init(nullptr);
        // Running Init again repeats the sort, which moves a tier claimed in the meantime down to
        // the claimed group.
        if (m_RewardItemList) m_RewardItemList->Init();
    }
}

void WindowCount::GoShop() {
    ShopUI::Open(eSTT_Package, engine::Ref<engine::Component>());
    DestroyWindow();
}

}  // namespace TzUI
