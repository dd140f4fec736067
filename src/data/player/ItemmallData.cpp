/*
 * Files catalogue records and player records as shared pointers in ordered maps, then answers
 * lookups from those maps. Store goods sit in two views, a map by order index and a list for
 * display, which share the same records, so a price added through one shows in the other. The
 * Replace methods build local containers first and move them into the members only after the whole
 * input has passed, while the single adders write straight to the members. Pricing joins a good to
 * its purchase record through the consumption id. The pending purchase is a small state of its
 * own: begun, optionally handed to the platform and back, then ended.
 */
#include "data/player/ItemmallData.h"

#include <algorithm>
#include <utility>

#include "core/LOG.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"

namespace {

using StoreDict = engine::OrderedMap<EStoreType, ItemmallData::StoreGoodsMap>;
using StoreLists = engine::OrderedMap<EStoreType, ItemmallData::StoreGoodsList>;

std::string StoreKeyText(EStoreType type, uint32_t order) {
    return "store type " + std::to_string(static_cast<int>(type)) + " order index " + std::to_string(order);
}

// Files a good in both views; false when its store and order index are taken.
bool FileStoreGood(StoreDict& dict, StoreLists& lists, const std::shared_ptr<StoreInfoData>& data) {
    // The index operator creates the store's map on its first good. A refused good leaves no empty
    // map behind, because a duplicate means that the map already held an entry.
    ItemmallData::StoreGoodsMap& byOrder = dict[data->m_nStore_Type];
    if (!byOrder.try_emplace(data->m_nGoods_OrderIndex, data).second) return false;
    lists[data->m_nStore_Type].push_back(data);
    return true;
}

// Looks up with get at both levels, so asking for an unknown store files nothing. The raw pointer
// is owned by the record in `dict` and holds only as long as that record lives.
StoreInfoData* FindStoreGood(StoreDict& dict, EStoreType type, uint32_t order) {
    ItemmallData::StoreGoodsMap* byOrder = dict.get(type);
    if (byOrder == nullptr) return nullptr;
    std::shared_ptr<StoreInfoData>* good = byOrder->get(order);
    return good != nullptr ? good->get() : nullptr;
}

// Orders only the display lists. The maps are keyed by the order index and need no sorting.
void SortByOrder(StoreLists& lists) {
    for (auto& [type, list] : lists)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a->m_nGoods_OrderIndex < b->m_nGoods_OrderIndex;
        });
}

}  // namespace

ItemmallData::ItemmallData() = default;

// The start time is taken here, and the purchase begins outside the platform's hands, so the
// answer time runs at once. Whoever receives the answer must call EndPurchase, or the next buyer
// is turned away until the time is up.
bool ItemmallData::BeginPurchase(const SPendingPurchase& purchase) {
    if (HasPendingPurchase()) {
        engine::Log::Warning(engine::Format("A purchase (mode {0}, goods {1}) still waits for the server's answer; goods {2} "
                                            "is not bought",
                                            m_PendingPurchase->m_Mode, m_PendingPurchase->m_GoodsID, purchase.m_GoodsID));
        return false;
    }
    // HasPendingPurchase was false above, so a purchase still stored here is one whose answer time
    // has run out. It is logged and then overwritten below.
    if (m_PendingPurchase)
        engine::Log::Warning(engine::Format("A purchase (mode {0}, goods {1}) had no answer in {2} s and is let go",
                                            m_PendingPurchase->m_Mode, m_PendingPurchase->m_GoodsID,
                                            static_cast<int>(kPurchaseAnswerSeconds)));
    m_PendingPurchase = purchase;
    m_PendingSince = engine::Time::realtimeSinceStartup();
    m_PendingWithPlatform = false;
    return true;
}

// Only reports and does not clear: a purchase past its time stays readable through
// PendingPurchase, and EndPurchase can still take it for a late answer, until BeginPurchase
// overwrites it. Begun at 100 s, it waits at 129 s and no longer at 130 s, since the comparison is
// strict.
bool ItemmallData::HasPendingPurchase() const {
    if (!m_PendingPurchase) return false;
    return m_PendingWithPlatform || engine::Time::realtimeSinceStartup() - m_PendingSince < kPurchaseAnswerSeconds;
}

void ItemmallData::PurchaseWithPlatform(bool withPlatform) {
    if (!m_PendingPurchase) return;
    m_PendingWithPlatform = withPlatform;
    // Restarting the clock matters when the purchase comes back: begun at 10 s and returned at 200
    // s, it waits until 230 s instead of being overdue on arrival. While the platform holds it,
    // the time is not looked at.
    m_PendingSince = engine::Time::realtimeSinceStartup();
}

// Takes the purchase and empties the slot in one step, so a second call gives none and the same
// purchase cannot be reported twice. An overdue purchase is handed out too, as the time is not
// checked here.
std::optional<SPendingPurchase> ItemmallData::EndPurchase() {
    m_PendingWithPlatform = false;
    return std::exchange(m_PendingPurchase, std::nullopt);
}

ItemmallData::~ItemmallData() = default;

// ---- store goods ----

bool ItemmallData::SetStoreData(Ptr<StoreInfoData> data) {
    // Null counts as ignored, not as refused, hence true. Goods added one by one are appended in
    // arrival order, so SortAllItemmallListData has to follow once they are all in.
    if (data == nullptr) return true;
    if (!FileStoreGood(AllStoreInfoDict, AllStoreInfoList, data)) {
        engine::Log::Error("Item mall: duplicate store good, " + StoreKeyText(data->m_nStore_Type, data->m_nGoods_OrderIndex));
        return false;
    }
    return true;
}

bool ItemmallData::SetStorePriceList(EStoreType nStore_Type, uint32_t nOrder_Index, uint16_t nPrice) {
    StoreInfoData* good = FindStoreGood(AllStoreInfoDict, nStore_Type, nOrder_Index);
    if (good == nullptr) {
        engine::Log::Error("Item mall: price step without a store good, " + StoreKeyText(nStore_Type, nOrder_Index));
        return false;
    }
    // The order of calls is the order of the price steps: the first price appended is the price of
    // the first purchase. The good must be filed before its prices.
    good->m_nAllPriceList.push_back(nPrice);
    return true;
}

// Works in two phases, first checking everything against local containers and then applying.
// Duplicates are looked for only within the new goods, so a good may reuse the store and order
// index it has in the current catalogue.
bool ItemmallData::ReplaceStoreData(uint32_t timeVersion, const StoreGoodsList& goods,
                                    const std::vector<SStorePriceStep>& prices) {
    StoreDict dict;
    StoreLists lists;
    for (const Ptr<StoreInfoData>& good : goods) {
        if (good == nullptr) continue;
        if (!FileStoreGood(dict, lists, good)) {
            engine::Log::Error("Item mall: store catalogue refused, duplicate " +
                               StoreKeyText(good->m_nStore_Type, good->m_nGoods_OrderIndex) +
                               "; the previous catalogue is kept");
            return false;
        }
    }
    // Every step must name a good before any is applied.
    std::vector<StoreInfoData*> targets;
    targets.reserve(prices.size());
    for (const SStorePriceStep& step : prices) {
        StoreInfoData* good = FindStoreGood(dict, step.m_nStore_Type, step.m_nOrder_Index);
        if (good == nullptr) {
            engine::Log::Error("Item mall: store catalogue refused, price step without a good, " +
                               StoreKeyText(step.m_nStore_Type, step.m_nOrder_Index) + "; the previous catalogue is kept");
            return false;
        }
        targets.push_back(good);
    }
    // The shared records themselves are changed here, so prices that a good already carries stay
    // in front of the new steps. Nothing after this point can refuse the catalogue.
    for (std::size_t i = 0; i < prices.size(); ++i) targets[i]->m_nAllPriceList.push_back(prices[i].m_nPrice);
    SortByOrder(lists);
    m_nStoreNowTimeVersion = timeVersion;
    // The old lists and maps are dropped here. Pointers obtained earlier from
    // GetStoreItemsFromType must be fetched again.
    AllStoreInfoDict = std::move(dict);
    AllStoreInfoList = std::move(lists);
    return true;
}

void ItemmallData::SortAllItemmallListData() { SortByOrder(AllStoreInfoList); }

// Empties both views together, since a good left in only one of them would break the pairing that
// FileStoreGood keeps. The catalogue version and the purchase records stay.
void ItemmallData::IteammellDataClear() {
    AllStoreInfoList.clear();
    AllStoreInfoDict.clear();
}

EStoreType ItemmallData::ShopTabConvToStoreType(EShopTabType tab) {
    switch (tab) {
        case eSTT_Package: return eEST_Fukubukuro;
        case eSTT_Currency: return eEST_Currency;
        case eSTT_Item: return eEST_Item;
        case eSTT_Guild: return eEST_Guild;
        case eSTT_Expedition: return eEST_Expedition;
    }
    return eEST_None;
}

// Hands out the stored list itself, so changes made through the pointer change the catalogue. A
// tab without a store is looked up as eEST_None.
void ItemmallData::GetStoreItemsFromType(EShopTabType tab, StoreGoodsList*& list) {
    list = AllStoreInfoList.get(ShopTabConvToStoreType(tab));
}

void ItemmallData::GetStoreItemsFromType(EShopTabType tab, StoreGoodsMap*& map) {
    map = AllStoreInfoDict.get(ShopTabConvToStoreType(tab));
}

// Replaces an earlier record, so a newer purchase count takes effect at once. The prefix id is the
// key that goods refer to in m_nConsumptionRecord.
void ItemmallData::SetStoreSoldData(Ptr<SStoreSoldOutData> data) {
    if (data == nullptr) return;
    AllStoreSoldoutInfo.insert_or_assign(data->m_nPrefixID, data);
}

ItemmallData::Ptr<SStoreSoldOutData> ItemmallData::GetStoreSoldout(uint32_t _ConsumptionID) const {
    const auto* record = AllStoreSoldoutInfo.get(_ConsumptionID);
    return record != nullptr ? *record : nullptr;
}

// The number already bought serves as the index into the price steps: with prices 10, 20, 30 and
// one bought, the next costs 20. How a count past the last step is treated depends on the good's
// type and on the record's limit type.
int ItemmallData::GetStoreCurrentPrice(const StoreInfoData& data) const {
    const std::vector<uint16_t>& prices = data.m_nAllPriceList;
    const int n = static_cast<int>(prices.size());
    // A good without price steps cannot be priced, and this check also guards the prices[0] reads
    // below.
    if (n == 0) return -1;
    const Ptr<SStoreSoldOutData> record = GetStoreSoldout(data.m_nConsumptionRecord);
    // Without a purchase record nothing counts as bought, so the first price applies and the
    // good's limit is not consulted.
    if (record == nullptr) return prices[0];
    // A negative count is taken as 0, which keeps the index from going below the first step.
    const int sold = std::max(record->m_nSoldItemCount, 0);
    const int limit = data.m_nLimitedCount;
    int index = 0;
    switch (data.m_nGoods_type) {
        case eEGT_GoldKey:
        case eEGT_ActivityPoint:
        case eEGT_PvpPoint:
            // Prices climb with each purchase.
            if (record->m_nLimitType == eELT_UnLimit || limit == 0) {
                // Without a limit the last step repeats: prices 10, 20, 30 with five bought give
                // index 2, so 30. A limit of 0 means unlimited in this branch only.
                index = std::min(sold, n - 1);
            } else {
                // With a limit, the good runs out at the limit or at the end of the steps,
                // whichever comes first. For prices 10, 20, 30 and a limit of 5, two bought give
                // 30 and three bought give -1.
                if (sold >= n || sold >= limit) return -1;
                index = sold;
            }
            break;
        default:
            // For the other types an unlimited good keeps its first price however many were
            // bought.
            if (record->m_nLimitType == eELT_UnLimit) return prices[0];
            // Here the limit alone ends the sale: prices 10, 20, 30 and a limit of 5 give 30 after
            // four bought and -1 after five. A limit of 0 gives -1 at once.
            if (sold >= limit) return -1;
            // Past the end of the steps the last price repeats.
            index = std::min(sold, n - 1);
            break;
    }
    if (index == 0 || n == 1) return prices[0];
    return prices[static_cast<size_t>(index)];
}

// ---- shelves ----

void ItemmallData::SetShelvesData(Ptr<SShelvesInfoData> data) {
    if (data == nullptr) return;
    // Because the first good stays, an updated shelf good is only taken after ClearShelvesData.
    // Purchase records, by contrast, are replaced in place by SetShelvesSoldData.
    if (!AllShelvesInfo.try_emplace(data->m_nGoods_id, data).second)
        LOG::logD("Dup Shelves found id:" + std::to_string(data->m_nGoods_id));
}

ItemmallData::Ptr<SShelvesInfoData> ItemmallData::GetShelvesItemFromID(uint32_t _id) const {
    const auto* good = AllShelvesInfo.get(_id);
    return good != nullptr ? *good : nullptr;
}

void ItemmallData::SetShelvesSoldData(Ptr<SShelvesSoldOutData> data) {
    if (data == nullptr) return;
    AllShelvesSoldoutInfo.insert_or_assign(data->m_nId, data);
}

ItemmallData::Ptr<SShelvesSoldOutData> ItemmallData::GetShelvesItemSoldInfoFromID(uint32_t _id) const {
    const auto* record = AllShelvesSoldoutInfo.get(_id);
    return record != nullptr ? *record : nullptr;
}

// ---- gacha pools ----

void ItemmallData::SetGachaData(uint32_t gachaid, uint32_t groupid, Ptr<GachaInfoData> data) {
    if (data == nullptr) return;
    // Creates the gacha and the group when they are new, which fixes their place in the order that
    // the queries below walk. Repeated entries are all kept.
    AllGachaInfo[gachaid][groupid].push_back(std::move(data));
}

bool ItemmallData::GetGachaGroupDataList(uint32_t gachaid, uint32_t groupid, GachaList*& list) {
    list = nullptr;
    GachaGroupMap* groups = AllGachaInfo.get(gachaid);
    if (groups == nullptr) return false;
    list = groups->get(groupid);
    return list != nullptr;
}

// True says only that the gacha is known; the list may have gained nothing. It is not emptied
// first, so several calls can collect several content types into one list.
bool ItemmallData::GetGachaItemTypeDataList(uint32_t gachaid, ESlotItemContentType Type, GachaList& list) const {
    const GachaGroupMap* groups = AllGachaInfo.get(gachaid);
    if (groups == nullptr) return false;
    for (const auto& [group, entries] : *groups)
        for (const Ptr<GachaInfoData>& entry : entries)
            if (entry->item_type == Type) list.push_back(entry);
    return true;
}

// The caller gets its own list and may reorder it without touching the pool, but the entries in it
// are the shared records.
bool ItemmallData::GetMixGroupGachaDataList(uint32_t gachaid, GachaList& list) const {
    list.clear();
    const GachaGroupMap* groups = AllGachaInfo.get(gachaid);
    if (groups == nullptr) return false;
    for (const auto& [group, entries] : *groups) list.insert(list.end(), entries.begin(), entries.end());
    return true;
}

uint32_t ItemmallData::GetGachaGroupByItemID(uint32_t gachaid, int ItemID) {
    // The index operator files an unknown gacha as empty, so this lookup changes the store.
    // Afterwards GetGachaItemTypeDataList and GetMixGroupGachaDataList give true for that id.
    const GachaGroupMap& groups = AllGachaInfo[gachaid];
    uint32_t found = 0;
    // Must come before the cast below, which would turn -1 into 4294967295 and compare that with
    // the item ids.
    if (ItemID < 0) return found;
    // The search does not stop at a hit, so the last group wins: an item in group 1 and then in
    // group 3 gives 3.
    for (const auto& [group, entries] : groups)
        for (const Ptr<GachaInfoData>& entry : entries)
            if (entry->item_id == static_cast<uint32_t>(ItemID)) found = group;
    return found;
}

// ---- in-app products ----

void ItemmallData::SetIapData(Ptr<SIAPItemInfo> data) {
    if (data == nullptr) return;
    // A reference to the map's slot, so the assignment below stores the new platform entry in the
    // map.
    Ptr<SIAPInfo>& platform = AllIapPlatFormInfo[data->m_nPlatform_id];
    if (platform == nullptr) platform = std::make_shared<SIAPInfo>();
    // Both lists share one record, and a later product replaces an earlier one under the same key.
    // Two products with different ids but the same gacha id both stay in the first list, while the
    // second list names the later one.
    platform->IapGoodsInfoList[data->m_nId] = data;
    platform->IapGachaInfoList[data->m_nGachaID] = data;
}

// Only the platform named by PlatformID is searched, so that field has to be set before products
// are looked up. Products of other platforms stay filed but are not found.
ItemmallData::Ptr<SIAPItemInfo> ItemmallData::GetIapDataFromIapID(uint32_t iap_goods_id) const {
    const Ptr<SIAPInfo>* platform = AllIapPlatFormInfo.get(PlatformID);
    if (platform == nullptr || *platform == nullptr) return nullptr;
    const auto it = (*platform)->IapGoodsInfoList.find(iap_goods_id);
    return it != (*platform)->IapGoodsInfoList.end() ? it->second : nullptr;
}

ItemmallData::Ptr<SIAPItemInfo> ItemmallData::GetIapDataFromGachaID(uint32_t gacha_id) const {
    const Ptr<SIAPInfo>* platform = AllIapPlatFormInfo.get(PlatformID);
    if (platform == nullptr || *platform == nullptr) return nullptr;
    const auto it = (*platform)->IapGachaInfoList.find(gacha_id);
    return it != (*platform)->IapGachaInfoList.end() ? it->second : nullptr;
}

// The goods id is matched against the product's linked gacha id, not its purchase id. 0 is also
// the answer when no product is linked, so it cannot tell a missing product from a price of 0.
int ItemmallData::GetIapPriceFromGoodsID(uint32_t goods_id) const {
    const Ptr<SIAPItemInfo> product = GetIapDataFromGachaID(goods_id);
    return product != nullptr ? static_cast<int>(product->m_nPrice) : 0;
}

// ---- welfare ----

bool ItemmallData::SetWelfareData(Ptr<SWelfareData> data) {
    if (data == nullptr || data->m_nActivityType == eACT_UnKnow) return true;
    // Runs before the entry is appended, so a refused gift is in neither container. Monthly gifts
    // with index id 0 skip the check; they may repeat and are reachable only through their
    // activity's list.
    if (data->m_nActivityType == eACT_MonthlyGift && data->m_nIndexID != 0) {
        if (!AllWelfareMCardInfo.try_emplace(data->m_nIndexID, data).second) {
            engine::Log::Error("Item mall: duplicate monthly gift index id " + std::to_string(data->m_nIndexID));
            return false;
        }
    }
    // The entry goes to the end of its list, so SortWelfareData has to run after the last single
    // add. ReplaceWelfareData sorts by itself.
    AllWelfareInfo[data->m_nActivityType].push_back(std::move(data));
    return true;
}

bool ItemmallData::ReplaceWelfareData(uint32_t timeVersion, const WelfareList& entries) {
    engine::OrderedMap<EActivityType, WelfareList> lists;
    engine::OrderedMap<uint32_t, Ptr<SWelfareData>> monthly;
    for (const Ptr<SWelfareData>& entry : entries) {
        if (entry == nullptr || entry->m_nActivityType == eACT_UnKnow) continue;
        // The order of the conditions matters: try_emplace files the entry as a side effect and
        // must run only for monthly gifts with an index id.
        if (entry->m_nActivityType == eACT_MonthlyGift && entry->m_nIndexID != 0 &&
            !monthly.try_emplace(entry->m_nIndexID, entry).second) {
            engine::Log::Error("Item mall: welfare catalogue refused, duplicate monthly gift index id " +
                               std::to_string(entry->m_nIndexID) + "; the previous catalogue is kept");
            return false;
        }
        lists[entry->m_nActivityType].push_back(entry);
    }
    m_nWelfareNowTimeVersion = timeVersion;
    AllWelfareInfo = std::move(lists);
    AllWelfareMCardInfo = std::move(monthly);
    // Sorts the member lists, so it has to come after they have been moved in.
    SortWelfareData();
    return true;
}

// Both containers are emptied together because they share the monthly gifts. The player's
// statuses, the rewards and the version stay.
void ItemmallData::ClearWelfareData() {
    AllWelfareInfo.clear();
    AllWelfareMCardInfo.clear();
}

void ItemmallData::SortWelfareData() {
    for (auto& [type, list] : AllWelfareInfo)
        std::stable_sort(list.begin(), list.end(), [](const Ptr<SWelfareData>& a, const Ptr<SWelfareData>& b) {
            // The amount is compared first and the sort id only breaks ties. Entries given as
            // (amount, sort id) (100, 2), (50, 9), (100, 1) end up as (50, 9), (100, 1), (100, 2).
            if (a->m_nVariable != b->m_nVariable) return a->m_nVariable < b->m_nVariable;
            return a->m_nSortID < b->m_nSortID;
        });
}

bool ItemmallData::GetWelfareInfoList(EActivityType acttype, WelfareList*& list) {
    list = AllWelfareInfo.get(acttype);
    return list != nullptr;
}

// `data` is overwritten in either case and is null on a miss. Monthly gifts with index id 0 are
// not found here, as they are not filed by index.
bool ItemmallData::GetWelfareInfoFromMonthIndexID(uint32_t index, Ptr<SWelfareData>& data) const {
    const Ptr<SWelfareData>* found = AllWelfareMCardInfo.get(index);
    data = found != nullptr ? *found : nullptr;
    return data != nullptr;
}

bool ItemmallData::GetAllAccumulateCountInfoList(AccumulateCountMap& map) const {
    map.clear();
    for (const auto& [type, list] : AllWelfareInfo) {
        if (type != eACT_DayDeposit && type != eACT_WeeklyDeposit && type != eACT_ContinuityDeposit) continue;
        // The activity is part of the key, so a day and a weekly entry with the same deposit type
        // and index id land in separate groups. Within a group the entries keep the order of their
        // welfare list.
        for (const Ptr<SWelfareData>& entry : list)
            map[SAccumulateCountKey(type, entry->m_nDepositType, entry->m_nIndexID)].push_back(entry);
    }
    return !map.empty();
}

// Builds one such group directly. Unlike the method above, it takes whatever activity type it is
// given. An unknown activity gives false with an empty list.
bool ItemmallData::GetAccumulateCountInfoList(EActivityType acttype, EDepositType deptype, uint32_t indexid,
                                              WelfareList& list) const {
    list.clear();
    const WelfareList* entries = AllWelfareInfo.get(acttype);
    if (entries == nullptr) return false;
    for (const Ptr<SWelfareData>& entry : *entries)
        if (entry->m_nDepositType == deptype && entry->m_nIndexID == indexid) list.push_back(entry);
    return !list.empty();
}

bool ItemmallData::SetWelfareStatus(Ptr<SWelfareStatus> status) {
    if (status == nullptr) return true;
    // Ids need to be unique only within an activity, so the same id under two activities makes two
    // statuses.
    if (!AllWelfareStatusList[status->Type].try_emplace(status->ID, status).second) {
        engine::Log::Error("Item mall: duplicate welfare status, activity " + std::to_string(status->Type) + " id " +
                           std::to_string(status->ID));
        return false;
    }
    return true;
}

bool ItemmallData::ReplaceWelfareStatus(const std::vector<Ptr<SWelfareStatus>>& statuses) {
    engine::OrderedMap<EActivityType, engine::OrderedMap<uint32_t, Ptr<SWelfareStatus>>> filed;
    for (const Ptr<SWelfareStatus>& status : statuses) {
        if (status == nullptr) continue;
        // Checked against the new list only. A status the player already has does not clash with
        // its update, which is why a refresh goes through here and not through SetWelfareStatus.
        if (!filed[status->Type].try_emplace(status->ID, status).second) {
            engine::Log::Error("Item mall: welfare statuses refused, duplicate activity " +
                               std::to_string(status->Type) + " id " + std::to_string(status->ID) +
                               "; the previous statuses are kept");
            return false;
        }
    }
    AllWelfareStatusList = std::move(filed);
    return true;
}

ItemmallData::Ptr<SWelfareStatus> ItemmallData::GetWelfareStatus(EActivityType type, uint32_t id) const {
    const auto* byID = AllWelfareStatusList.get(type);
    if (byID == nullptr) return nullptr;
    const auto* status = byID->get(id);
    return status != nullptr ? *status : nullptr;
}

// A missing status counts as not received, as does any IsGotItem value other than 1.
bool ItemmallData::IsGotWelfareReward(EActivityType type, uint32_t id) const {
    const Ptr<SWelfareStatus> status = GetWelfareStatus(type, id);
    return status != nullptr && status->IsGotItem == 1;
}

bool ItemmallData::IsOverWelfareNextRewardTime(EActivityType type, uint32_t id) const {
    const Ptr<SWelfareStatus> status = GetWelfareStatus(type, id);
    // Without a status the answer is false, the same as for a reward whose time has not come.
    if (status == nullptr) return false;
    const std::shared_ptr<CharData>& charData = DB::instance()->CharDB()->CharData();
    // Without character data the time is taken as 0, so a next reward time of 0 or more is not yet
    // over. With data, a next time of 1000 is not over at 1000 but is at 1001.
    const int64_t now = charData != nullptr ? charData->CurrentServerTime() : 0;
    return static_cast<int64_t>(status->NextRewardTime) < now;
}

void ItemmallData::SetWelfareAccumulateRecTable(Ptr<SAccumulateRec> record) {
    if (record == nullptr) return;
    // Creates the missing levels on the way down. A record for a known index id replaces the old
    // one, so updated totals need no clearing first.
    AccumulateTblDeposit[record->m_nDepositType][record->m_ActivityType].insert_or_assign(record->m_IndexID, record);
}

ItemmallData::Ptr<SAccumulateRec> ItemmallData::GetWelfareAccumulateRecValue(EDepositType _Deposit,
                                                                             EActivityType _Activity,
                                                                             uint32_t _IndexID) const {
    // Each level is looked up with get and passed on as null when missing, so a query leaves no
    // empty maps behind.
    const auto* byActivity = AccumulateTblDeposit.get(_Deposit);
    const AccumulateIndexMap* byIndex = byActivity != nullptr ? byActivity->get(_Activity) : nullptr;
    const Ptr<SAccumulateRec>* record = byIndex != nullptr ? byIndex->get(_IndexID) : nullptr;
    return record != nullptr ? *record : nullptr;
}

// Gives the stored map itself, or null when nothing is filed for the pair. The pointer must not be
// kept across ClearWelfareAccumulateRecTable.
ItemmallData::AccumulateIndexMap* ItemmallData::GetWelfareAccumulateRecTable(EDepositType _Deposit,
                                                                            EActivityType _Activity) {
    auto* byActivity = AccumulateTblDeposit.get(_Deposit);
    return byActivity != nullptr ? byActivity->get(_Activity) : nullptr;
}

// ---- roulettes ----

void ItemmallData::SetRouletteData(Ptr<SRouletteData> data) {
    if (data == nullptr) return;
    // The first record stays, so a fresh roulette catalogue has to be preceded by
    // ClearRouletteData.
    if (!AllRouletteInfo.try_emplace(data->m_nRouletteID, data).second)
        LOG::logD("Dup Roulette found id:" + std::to_string(data->m_nRouletteID));
}

bool ItemmallData::GetRouletteData(uint32_t index, Ptr<SRouletteData>& data) const {
    const Ptr<SRouletteData>* found = AllRouletteInfo.get(index);
    data = found != nullptr ? *found : nullptr;
    return data != nullptr;
}

bool ItemmallData::GetRouletteDataMainUI(Ptr<SRouletteData>& data) const {
    // Reads each record without a null check, relying on SetRouletteData, which files no null.
    for (const auto& [id, roulette] : AllRouletteInfo) {
        if (roulette->m_nTriggerType == eRTTT_Store) {
            data = roulette;
            return true;
        }
    }
    return false;
}

void ItemmallData::SetRouletteStatus(Ptr<SRouletteRec> status) {
    if (status == nullptr) return;
    // A second status for the same roulette does not update the first. New statuses take effect
    // only after ClearRouletteStatus.
    if (!AllRouletteStatus.try_emplace(status->m_nRouletteID, status).second)
        LOG::logD("Dup Roulette status found id:" + std::to_string(status->m_nRouletteID));
}

ItemmallData::Ptr<SRouletteRec> ItemmallData::GetRouletteStatus(uint32_t index) const {
    const auto* status = AllRouletteStatus.get(index);
    return status != nullptr ? *status : nullptr;
}

bool ItemmallData::SetRouletteAccumulate(Ptr<SRouletteAccumulate> record) {
    if (record == nullptr) return true;
    // One record per currency within a roulette: the same currency may appear under another
    // roulette, and one roulette may hold several currencies.
    if (!AllRouletteAccumulate[record->m_nRouletteID].try_emplace(record->m_nRouletteDepositType, record).second) {
        engine::Log::Error("Item mall: duplicate roulette accumulation, roulette " +
                           std::to_string(record->m_nRouletteID) + " currency " +
                           std::to_string(record->m_nRouletteDepositType));
        return false;
    }
    return true;
}

// Collects into a local map, so a repeated pair found late in the list leaves the members as they
// were. An empty list is accepted and clears the accumulations.
bool ItemmallData::ReplaceRouletteAccumulate(const std::vector<Ptr<SRouletteAccumulate>>& records) {
    engine::OrderedMap<uint32_t, engine::OrderedMap<ECurrencyType, Ptr<SRouletteAccumulate>>> filed;
    for (const Ptr<SRouletteAccumulate>& record : records) {
        if (record == nullptr) continue;
        if (!filed[record->m_nRouletteID].try_emplace(record->m_nRouletteDepositType, record).second) {
            engine::Log::Error("Item mall: roulette accumulations refused, duplicate roulette " +
                               std::to_string(record->m_nRouletteID) + " currency " +
                               std::to_string(record->m_nRouletteDepositType) + "; the previous ones are kept");
            return false;
        }
    }
    AllRouletteAccumulate = std::move(filed);
    return true;
}

// Null when either the roulette or the currency has no record; callers have to check before
// reading the amount.
ItemmallData::Ptr<SRouletteAccumulate> ItemmallData::GetRouletteAccumulate(uint32_t RouletteID,
                                                                          ECurrencyType type) const {
    const auto* byCurrency = AllRouletteAccumulate.get(RouletteID);
    const Ptr<SRouletteAccumulate>* record = byCurrency != nullptr ? byCurrency->get(type) : nullptr;
    return record != nullptr ? *record : nullptr;
}
