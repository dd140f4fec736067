/*
 * Supplies the helpers that package windows share, as free functions over the player's store data
 * and the nodes passed in. Purchase records answer how often a good was bought, indicator and
 * index helpers follow the current offer, and two functions send orders. An order first has to win
 * the store's single waiting slot through BeginPurchase; its request goes out after that.
 */
#include "ui/screens/mall/PackageShelf.h"

#include "assets/SetupText.h"
#include "data/player/EItemMallHandleType.h"
#include "data/player/ItemmallData.h"
#include "data/player/SIAPItemInfo.h"
#include "data/player/SShelvesInfoData.h"
#include "engine/Log.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/Show.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI::mall {

int PurchaseTimes(uint32_t goodsId) {
    ItemmallData* store = Store();
    std::shared_ptr<SShelvesSoldOutData> record = store != nullptr ? store->GetShelvesItemSoldInfoFromID(goodsId) : nullptr;
    return record ? static_cast<int>(record->m_nPurchasesTimes) : 0;
}

// A record alone counts as bought, whatever number of purchases it holds.
bool Bought(uint32_t goodsId) {
    ItemmallData* store = Store();
    return store != nullptr && store->GetShelvesItemSoldInfoFromID(goodsId) != nullptr;
}

bool LimitReached(const SShelvesInfoData& good) {
    // Goods with another limit type never reach a limit. For the three listed types a limit of 3
    // is still open after two purchases and reached after the third.
    const bool limited = good.m_nLimitedType == eELT_LifeLong || good.m_nLimitedType == eELT_Weelky ||
                         good.m_nLimitedType == eELT_Daily;
    return limited && PurchaseTimes(good.m_nGoods_id) >= static_cast<int>(good.m_nLimitedVariable);
}

void MakeIndicators(const engine::Ref<engine::SceneObject>& tpl, std::vector<engine::Ref<engine::SceneObject>>& copies,
                    int count) {
    for (const engine::Ref<engine::SceneObject>& c : copies)
        if (c) engine::Object::Destroy(c.get());
    copies.clear();
    if (!tpl) return;
    // Counting starts at 1 because the template stands for the first offer: four offers need three
    // copies, and one offer needs none.
    for (int k = 1; k < count; ++k)
        if (engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(tpl.get(), tpl->transform()->parent())) {
            copy->SetActive(true);
            copies.push_back(copy);
        }
}

void SelectIndicator(const engine::Ref<engine::SceneObject>& tpl,
                     const std::vector<engine::Ref<engine::SceneObject>>& copies, int index) {
    const auto mark = [](const engine::Ref<engine::SceneObject>& dot, bool on) {
        if (dot) Show(dot->FindChild("select"), on);
    };
    mark(tpl, index == 0);
    // Index 0 is the template, so copy k stands for index k + 1. An index outside the range leaves
    // every dot unmarked.
    for (std::size_t k = 0; k < copies.size(); ++k) mark(copies[k], static_cast<int>(k) + 1 == index);
}

// With five offers, 0 moved by -1 gives 4 and 4 moved by 1 gives 0. A step past an end lands on
// the opposite end and not further in, so 4 moved by 2 also gives 0. The count has to be at least
// 1.
int StepIndex(int now, int step, int count) {
    int index = now + step;
    if (index < 0) index = count - 1;
    else if (index >= count) index = 0;
    return index;
}

engine::Ref<ScrollRectLoop<void>> AttachCarousel(engine::SceneObject* root) {
    engine::Ref<ScrollRectLoop<void>> carousel = Ensure<ScrollRectLoop<void>>(Node(root, "window/scroll_info"));
    // Content that is already set is kept; the container node is used just to fill the gap.
    if (carousel && !carousel->m_Content)
        if (engine::Ref<engine::SceneObject> container = Node(root, "window/scroll_info/container"))
            carousel->m_Content = engine::Ref<engine::Transform>(container->transform());
    return carousel;
}

bool OrderInApp(const SShelvesInfoData& good, const std::string& checkoutLine) {
    ItemmallData* store = Store();
    if (store == nullptr) return false;
    // The platform item is looked up before BeginPurchase, so a good without one fails without
    // occupying the waiting slot.
    std::shared_ptr<SIAPItemInfo> item = store->GetIapDataFromGachaID(good.m_nGoods_id);
    if (!item) return false;
    if (!store->BeginPurchase({eIMH_GachaIap, good.m_nGoods_id, eCI_Cash, 0})) return false;
    // The store's order is cleared only for the purchase that now waits.
    store->IapID = 0;
    store->PayloadID = 0;
    // The server is sent the platform item's ID, while the waiting purchase above is recorded
    // under the good's ID.
    SendData::luaBuyItemmall(eIMH_GachaIap, static_cast<int>(item->m_nId), store->m_nGachaNowTimeVersion, 0);
    CvSDKCall::API_EventLog_purchase_checkout(static_cast<float>(good.m_nPrice), std::to_string(item->m_nId),
                                              SetupText::GetPurchaseCurrency());
    engine::Log::Info(checkoutLine);
    return true;
}

bool BuyWithCurrency(const SShelvesInfoData& good) {
    ItemmallData* store = Store();
    if (store == nullptr) return false;
    // Price and currency unit are kept with the waiting purchase; the request itself carries the
    // good's ID and the list version.
    if (!store->BeginPurchase({eIMH_GachaOne, good.m_nGoods_id, good.m_nGoods_PriceUnit, good.m_nPrice})) return false;
    SendData::luaBuyItemmall(eIMH_GachaOne, static_cast<int>(good.m_nGoods_id), store->m_nGachaNowTimeVersion, 0);
    return true;
}

}  // namespace TzUI::mall
