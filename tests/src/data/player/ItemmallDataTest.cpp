// The item mall store: step prices, whole-catalogue replacement that is
// applied whole or not at all, shop tabs, shelves, gacha pools, in-app
// products, welfare entries and statuses, and roulettes.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "core/LOG.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"

namespace {
using namespace tztest;

// Builds a good with no price steps, so a test adds them through ReplaceStoreData or writes
// m_nAllPriceList itself. The order index is the good's key within one store; the record number
// ties it to its purchase record.
std::shared_ptr<StoreInfoData> Good(EStoreType store, uint32_t order, uint32_t record, EStoreGoodsType type = eEGT_Item,
                                    uint16_t limit = 0) {
    auto good = std::make_shared<StoreInfoData>();
    good->m_nStore_Type = store;
    good->m_nGoods_OrderIndex = order;
    good->m_nConsumptionRecord = record;
    good->m_nGoods_type = type;
    good->m_nLimitedCount = limit;
    return good;
}

// The record number goes into m_nPrefixID and has to equal the good's m_nConsumptionRecord for the
// price lookup to pair them, as 900 does on both sides in the price test.
std::shared_ptr<SStoreSoldOutData> Sold(uint32_t record, int count, EStoreLimitedType limitType) {
    auto sold = std::make_shared<SStoreSoldOutData>();
    sold->m_nPrefixID = record;
    sold->m_nSoldItemCount = count;
    sold->m_nLimitType = limitType;
    return sold;
}

// Null gives an empty vector, so a store without a list and one with an empty list look alike
// here. Tests that care about the difference check the pointer itself.
std::vector<uint32_t> Orders(const ItemmallData::StoreGoodsList* list) {
    std::vector<uint32_t> orders;
    if (list != nullptr)
        for (const auto& good : *list) orders.push_back(good->m_nGoods_OrderIndex);
    return orders;
}

// With the defaults an entry has sort id, variable and index id 0 and is paid in cash. The index
// id matters most: it must be unique among monthly gifts, while deposit entries share it to form a
// group.
std::shared_ptr<SWelfareData> Welfare(uint32_t id, EActivityType type, uint16_t sortID = 0, uint16_t variable = 0,
                                      uint32_t indexID = 0, EDepositType deposit = eEDT_Cash) {
    auto entry = std::make_shared<SWelfareData>();
    entry->m_kID = id;
    entry->m_nActivityType = type;
    entry->m_nSortID = sortID;
    entry->m_nVariable = variable;
    entry->m_nIndexID = indexID;
    entry->m_nDepositType = deposit;
    return entry;
}

// Keeps the list's own order, since the tests compare sorting as well as membership. Null reads as
// an empty list.
std::vector<uint32_t> WelfareIds(const ItemmallData::WelfareList* list) {
    std::vector<uint32_t> ids;
    if (list != nullptr)
        for (const auto& entry : *list) ids.push_back(entry->m_kID);
    return ids;
}

class Itemmall : public PlayerFixture {
protected:
    // The sink gathers each line in m_GameLog, where GameLogLines looks for the duplicate notices.
    // They are counted apart from the refusals that Errors counts in the captured engine log.
    void SetUp() override {
        PlayerFixture::SetUp();
        LOG::SetUILOG([this](const std::string& line, bool) { m_GameLog.push_back(line); });
    }
    // Counts lines, not occurrences: a line that holds the needle twice still adds one.
    int GameLogLines(const std::string& needle) const {
        int n = 0;
        for (const auto& line : m_GameLog) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }

    ItemmallData m_Mall;
    std::vector<std::string> m_GameLog;
};
}  // namespace

// The number already bought picks the step to pay next, and -1 means the good can't be bought.
// Each row states one mix of goods type, steps, good's limit and record's limit type.
TEST_F(Itemmall, PriceOfTheNextPurchase) {
    struct Case {
        const char* what;
        EStoreGoodsType type;
        std::vector<uint16_t> prices;
        uint16_t limit;
        int sold;  // -1: no purchase record
        EStoreLimitedType recordLimit;
        int price;
    };
    // With steps {10, 20, 30}, one bought gives index 1 and price 20; five bought without a limit
    // is past the end, so the last step, 30, repeats. A daily limit of 3 with 3 bought gives -1.
    // Running out of steps below the limit differs by type: a gold key with {10, 20}, limit 5 and
    // 2 bought gives -1, while an item with {5, 6}, limit 4 and 3 bought still costs 6.
    const Case cases[] = {
        {"climbing, no limit, 5 bought", eEGT_GoldKey, {10, 20, 30}, 0, 5, eELT_Daily, 30},
        {"climbing, no limit, 1 bought", eEGT_PvpPoint, {10, 20, 30}, 0, 1, eELT_Daily, 20},
        {"climbing, no record", eEGT_ActivityPoint, {10, 20, 30}, 0, -1, eELT_Daily, 10},
        {"climbing, limit 3, 2 bought", eEGT_GoldKey, {10, 20, 30}, 3, 2, eELT_Daily, 30},
        {"climbing, limit 3, 3 bought", eEGT_GoldKey, {10, 20, 30}, 3, 3, eELT_Daily, -1},
        {"climbing, unlimited record", eEGT_GoldKey, {10, 20, 30}, 3, 7, eELT_UnLimit, 30},
        {"climbing, limit past the steps", eEGT_GoldKey, {10, 20}, 5, 2, eELT_Daily, -1},
        {"currency, limit 2, none bought", eEGT_Currency, {50}, 2, 0, eELT_Daily, 50},
        {"currency, limit 2, 1 bought", eEGT_Currency, {50}, 2, 1, eELT_Daily, 50},
        {"currency, limit 2, 2 bought", eEGT_Currency, {50}, 2, 2, eELT_Daily, -1},
        {"currency, unlimited record", eEGT_Currency, {50}, 2, 9, eELT_UnLimit, 50},
        {"item, steps by purchase", eEGT_Item, {5, 6, 7}, 3, 1, eELT_Weelky, 6},
        {"item, past the steps the last repeats", eEGT_Item, {5, 6}, 4, 3, eELT_Weelky, 6},
        {"empty price list", eEGT_Currency, {}, 2, -1, eELT_Daily, -1},
        {"empty price list with a record", eEGT_GoldKey, {}, 0, 0, eELT_UnLimit, -1},
    };
    for (const Case& c : cases) {
        // A new store for each row, because all rows use record 900 and a count left from the row
        // before would change the price.
        ItemmallData mall;
        auto good = Good(eEST_Currency, 1, 900, c.type, c.limit);
        good->m_nLimitedType = eELT_LifeLong;  // the record's limit type is the one tested
        good->m_nAllPriceList = c.prices;
        // A row with -1 files nothing, which differs from a record with count 0. The price is then
        // the first step, or -1 if there are no steps.
        if (c.sold >= 0) mall.SetStoreSoldData(Sold(900, c.sold, c.recordLimit));
        EXPECT_EQ(mall.GetStoreCurrentPrice(*good), c.price) << c.what;
    }
}

TEST_F(Itemmall, StoreCatalogueIsReplacedWholeOrNotAtAll) {
    // Order 3 comes before order 1 on purpose, so that the sorted result {1, 3} can't come from
    // arrival order.
    const ItemmallData::StoreGoodsList first = {Good(eEST_Item, 3, 103), Good(eEST_Item, 1, 101),
                                                Good(eEST_Guild, 2, 202)};
    // Each step names store, order index and price. Two steps for item 1 build its list in the
    // order sent, 40 and then 60, so the order of the steps decides which purchase costs what.
    ASSERT_TRUE(m_Mall.ReplaceStoreData(17, first, {{eEST_Item, 1, 40}, {eEST_Item, 1, 60}, {eEST_Guild, 2, 5}}));
    EXPECT_EQ(m_Mall.m_nStoreNowTimeVersion, 17u);
    ItemmallData::StoreGoodsList* items = nullptr;
    m_Mall.GetStoreItemsFromType(eSTT_Item, items);
    EXPECT_EQ(Orders(items), (std::vector<uint32_t>{1, 3}));
    ItemmallData::StoreGoodsMap* byOrder = nullptr;
    // The type of the second argument selects the overload: the list serves display order, the map
    // serves lookup by order index.
    m_Mall.GetStoreItemsFromType(eSTT_Item, byOrder);
    ASSERT_NE(byOrder, nullptr);
    // The map's get returns a pointer to the held shared_ptr, hence one dereference to reach the
    // good and an arrow to read it.
    EXPECT_EQ((*byOrder->get(1))->m_nAllPriceList, (std::vector<uint16_t>{40, 60}));
    EXPECT_EQ((*byOrder->get(1)), first[1]);  // the store keeps the records it was given

    // A repeated order index in one store, or a step for a good not sent:
    // the previous catalogue and its version stay, with one error each.
    engine::Log::ClearCaptured();
    // Goods 105 and 106 both claim order 5 of the item store. Their record numbers differ, so it
    // is the order index alone that makes them clash.
    EXPECT_FALSE(m_Mall.ReplaceStoreData(18, {Good(eEST_Item, 5, 105), Good(eEST_Item, 5, 106)}, {}));
    // Order 5 is a valid good, but the step names order 6. One stray step is enough to refuse the
    // goods sent with it, and version 19 isn't taken either.
    EXPECT_FALSE(m_Mall.ReplaceStoreData(19, {Good(eEST_Item, 5, 105)}, {{eEST_Item, 6, 1}}));
    EXPECT_EQ(Errors("store catalogue refused"), 2);
    EXPECT_EQ(m_Mall.m_nStoreNowTimeVersion, 17u);
    m_Mall.GetStoreItemsFromType(eSTT_Item, items);
    EXPECT_EQ(Orders(items), (std::vector<uint32_t>{1, 3}));
    // byOrder was fetched before the two refusals and is read again without a new lookup, so a
    // refused replacement must leave the live map in place as well as its contents.
    EXPECT_EQ((*byOrder->get(1))->m_nAllPriceList, (std::vector<uint16_t>{40, 60}));

    // The same order index in two stores is fine; the single adders refuse a
    // repeat without filing half of it.
    EXPECT_TRUE(m_Mall.ReplaceStoreData(20, {Good(eEST_Item, 5, 105), Good(eEST_Guild, 5, 205)}, {}));
    // Order 5 is taken in the item store by good 105. The list read below still has one entry, so
    // the refusal happens before the list is touched.
    EXPECT_FALSE(m_Mall.SetStoreData(Good(eEST_Item, 5, 999)));
    // Order 5 exists in the item and guild stores but not in the currency store. A price step
    // needs its good to be filed first, in that same store.
    EXPECT_FALSE(m_Mall.SetStorePriceList(eEST_Currency, 5, 1));
    m_Mall.GetStoreItemsFromType(eSTT_Item, items);
    EXPECT_EQ(Orders(items), (std::vector<uint32_t>{5}));
    // The new good has a lower order than the one held, so the list needs the explicit sort that
    // follows before its order can be relied on.
    EXPECT_TRUE(m_Mall.SetStoreData(Good(eEST_Item, 2, 102)));
    m_Mall.SortAllItemmallListData();
    // items still holds the pointer fetched before the add. Both the add and the sort therefore
    // have to work on the list in place instead of building another.
    EXPECT_EQ(Orders(items), (std::vector<uint32_t>{2, 5}));

    m_Mall.IteammellDataClear();
    // items must be fetched again after the clear; the getter then overwrites the old pointer with
    // null.
    m_Mall.GetStoreItemsFromType(eSTT_Item, items);
    EXPECT_EQ(items, nullptr);
}

TEST_F(Itemmall, ShopTabsAndPurchaseRecords) {
    // Tab numbers 0 to 4 each have a store. The values just outside that range, 5 and -1, are cast
    // to the enum as well and must map to eEST_None.
    const std::pair<int, EStoreType> tabs[] = {{0, eEST_Fukubukuro}, {1, eEST_Currency}, {2, eEST_Item},
                                               {3, eEST_Guild},      {4, eEST_Expedition}, {5, eEST_None},
                                               {-1, eEST_None}};
    for (auto [tab, store] : tabs) EXPECT_EQ(ItemmallData::ShopTabConvToStoreType(static_cast<EShopTabType>(tab)), store);
    ItemmallData::StoreGoodsList someList;
    ItemmallData::StoreGoodsMap someMap;
    // Both pointers start out non-null, so the null checks below prove that the getter writes them
    // for an unknown tab and doesn't merely return early.
    ItemmallData::StoreGoodsList* list = &someList;
    ItemmallData::StoreGoodsMap* map = &someMap;
    m_Mall.GetStoreItemsFromType(static_cast<EShopTabType>(5), list);
    m_Mall.GetStoreItemsFromType(static_cast<EShopTabType>(-1), map);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(map, nullptr);

    m_Mall.SetStoreSoldData(Sold(7, 1, eELT_Daily));
    // A second record for id 7 replaces the first, since the count is a running total sent anew:
    // the result is 2, neither 1 nor the sum 3.
    m_Mall.SetStoreSoldData(Sold(7, 2, eELT_Daily));
    // A null record is ignored, and the record for id 7 survives it.
    m_Mall.SetStoreSoldData(nullptr);
    EXPECT_EQ(m_Mall.GetStoreSoldout(7)->m_nSoldItemCount, 2);
    EXPECT_EQ(m_Mall.GetStoreSoldout(8), nullptr);
    m_Mall.StoreSoldoutDataClear();
    EXPECT_EQ(m_Mall.GetStoreSoldout(7), nullptr);
}

TEST_F(Itemmall, ShelvesKeepTheFirstGoodOfAnId) {
    auto first = std::make_shared<SShelvesInfoData>();
    first->m_nGoods_id = 31;
    first->m_nPrice = 100;
    // A separate object with the same goods id. Only the price and the address differ, so the
    // pointer comparison below tells which of the two was kept.
    auto second = std::make_shared<SShelvesInfoData>(*first);
    second->m_nPrice = 200;
    m_Mall.SetShelvesData(first);
    m_Mall.SetShelvesData(second);
    EXPECT_EQ(m_Mall.GetShelvesItemFromID(31), first);
    EXPECT_EQ(GameLogLines("Dup Shelves found id:31"), 1);
    // The refused duplicate must be missing from the full shelf collection too, not just from the
    // lookup by id.
    EXPECT_EQ(m_Mall.GetAllShelvesInfo().size(), 1u);

    auto sold = std::make_shared<SShelvesSoldOutData>();
    sold->m_nId = 31;
    sold->m_nPurchasesTimes = 1;
    auto again = std::make_shared<SShelvesSoldOutData>(*sold);
    again->m_nPurchasesTimes = 2;
    m_Mall.SetShelvesSoldData(sold);
    // Purchase records follow the opposite rule to the goods: the later one wins, because the
    // number of purchases changes while the store is open.
    m_Mall.SetShelvesSoldData(again);
    EXPECT_EQ(m_Mall.GetShelvesItemSoldInfoFromID(31), again);
}

TEST_F(Itemmall, GachaPools) {
    // Entries differ only in content type and id; the last constructor argument is the same for
    // all of them.
    auto entry = [](ESlotItemContentType type, uint32_t id) { return std::make_shared<GachaInfoData>(type, id, 1); };
    // The arguments are gacha, group and entry. Groups of gacha 5 are filed as 3, 7, 1, and item
    // 10 is in both 3 and 7, so the group lookup has two matches to choose from.
    m_Mall.SetGachaData(5, 3, entry(ESlotItemContentType::eSICT_Hero, 10));
    m_Mall.SetGachaData(5, 3, entry(ESlotItemContentType::eSICT_Item, 20));
    m_Mall.SetGachaData(5, 7, entry(ESlotItemContentType::eSICT_Hero, 10));
    m_Mall.SetGachaData(5, 1, entry(ESlotItemContentType::eSICT_Hero, 30));

    EXPECT_EQ(m_Mall.GetGachaGroupByItemID(5, 10), 7u);  // the last group, in first-filed order
    EXPECT_EQ(m_Mall.GetGachaGroupByItemID(5, 20), 3u);
    // No entry has a negative id, and 0 is the answer for an item not found. Group 0 therefore
    // can't be told apart from "not found" by this result.
    EXPECT_EQ(m_Mall.GetGachaGroupByItemID(5, -10), 0u);

    ItemmallData::GachaList heroes;
    ASSERT_TRUE(m_Mall.GetGachaItemTypeDataList(5, ESlotItemContentType::eSICT_Hero, heroes));
    ASSERT_EQ(heroes.size(), 3u);
    // The heroes are collected group by group in filing order, 3, 7, 1, which gives 10, 10, 30.
    // The repeated 10 isn't merged, and sorting the groups by number would put 30 first.
    EXPECT_EQ(heroes[2]->item_id, 30u);
    EXPECT_FALSE(m_Mall.GetGachaItemTypeDataList(6, ESlotItemContentType::eSICT_Hero, heroes));
    EXPECT_EQ(heroes.size(), 3u);  // an unknown gacha leaves the caller's list as it was

    ItemmallData::GachaList* group = nullptr;
    ASSERT_TRUE(m_Mall.GetGachaGroupDataList(5, 3, group));
    EXPECT_EQ(group->size(), 2u);
    // Unlike the lookup by content type, a failed group lookup does change the caller's variable:
    // the pointer from the call before becomes null.
    EXPECT_FALSE(m_Mall.GetGachaGroupDataList(5, 4, group));
    EXPECT_EQ(group, nullptr);

    ItemmallData::GachaList mixed;
    EXPECT_FALSE(m_Mall.GetMixGroupGachaDataList(9, mixed));
    EXPECT_EQ(m_Mall.GetGachaGroupByItemID(9, 10), 0u);  // files the unknown gacha, empty
    // The result says whether the gacha is filed, not whether it has entries. The group lookup
    // above created gacha 9, so the same call that failed before it now succeeds with an empty
    // list.
    EXPECT_TRUE(m_Mall.GetMixGroupGachaDataList(9, mixed));
    EXPECT_TRUE(mixed.empty());
    EXPECT_TRUE(m_Mall.GetMixGroupGachaDataList(5, mixed));
    // Two entries from group 3 and one each from 7 and 1. Item 10 counts twice, as the groups are
    // joined without removing repeats.
    EXPECT_EQ(mixed.size(), 4u);
}

TEST_F(Itemmall, InAppProductsOfThePlatform) {
    auto product = std::make_shared<SIAPItemInfo>();
    product->m_nId = 1;
    product->m_nGachaID = 31;
    product->m_nPrice = 99;
    m_Mall.SetIapData(product);
    EXPECT_EQ(m_Mall.GetIapDataFromIapID(1), product);
    EXPECT_EQ(m_Mall.GetIapDataFromGachaID(31), product);
    // The price lookup takes the gacha id, 31, and not the product id, 1.
    EXPECT_EQ(m_Mall.GetIapPriceFromGoodsID(31), 99);

    auto replacement = std::make_shared<SIAPItemInfo>(*product);
    replacement->m_nPrice = 199;
    // The same product id replaces the product under both keys. If the gacha lookup kept the old
    // object, the price would stay at 99.
    m_Mall.SetIapData(replacement);
    EXPECT_EQ(m_Mall.GetIapDataFromIapID(1), replacement);
    EXPECT_EQ(m_Mall.GetIapPriceFromGoodsID(31), 199);

    // Lookups go through the current platform, so changing it hides the products filed under the
    // other one. A missing product gives null from the two data lookups and 0 as a price.
    m_Mall.PlatformID = static_cast<EPlatform>(2);  // a platform without products
    EXPECT_EQ(m_Mall.GetIapDataFromIapID(1), nullptr);
    EXPECT_EQ(m_Mall.GetIapDataFromGachaID(31), nullptr);
    EXPECT_EQ(m_Mall.GetIapPriceFromGoodsID(31), 0);
}

TEST_F(Itemmall, WelfareCatalogueSortsAndGroups) {
    // After id and type come sort id, variable, index id and deposit type. The day deposits 1, 2
    // and 8 have amounts 100, 50 and 200; entries 1 and 2 share index 9, which entry 7 also uses
    // with another type and currency.
    const ItemmallData::WelfareList entries = {
        Welfare(1, eACT_DayDeposit, 2, 100, 9), Welfare(2, eACT_DayDeposit, 1, 50, 9),
        Welfare(3, eACT_UnKnow),                Welfare(4, eACT_MonthlyGift, 0, 0, 0),
        Welfare(5, eACT_MonthlyGift, 0, 0, 6),  Welfare(6, eACT_FirstDepositGift),
        Welfare(7, eACT_WeeklyDeposit, 0, 0, 9, eEDT_Gem), Welfare(8, eACT_DayDeposit, 3, 200, 4)};
    ASSERT_TRUE(m_Mall.ReplaceWelfareData(33, entries));
    EXPECT_EQ(m_Mall.m_nWelfareNowTimeVersion, 33u);

    ItemmallData::WelfareList* days = nullptr;
    ASSERT_TRUE(m_Mall.GetWelfareInfoList(eACT_DayDeposit, days));
    EXPECT_EQ(WelfareIds(days), (std::vector<uint32_t>{2, 1, 8}));  // by the amount to reach
    // Starts at a valid list to show that the failed lookup resets it. Entry 3 has the unknown
    // type: it doesn't make the replacement fail, but it isn't filed under that type.
    ItemmallData::WelfareList* unknown = days;
    EXPECT_FALSE(m_Mall.GetWelfareInfoList(eACT_UnKnow, unknown));
    EXPECT_EQ(unknown, nullptr);
    ItemmallData::WelfareList* monthly = nullptr;
    ASSERT_TRUE(m_Mall.GetWelfareInfoList(eACT_MonthlyGift, monthly));
    EXPECT_EQ(WelfareIds(monthly), (std::vector<uint32_t>{4, 5}));
    std::shared_ptr<SWelfareData> card;
    EXPECT_TRUE(m_Mall.GetWelfareInfoFromMonthIndexID(6, card));
    EXPECT_EQ(card->m_kID, 5u);
    // Entry 4 is a monthly gift with index id 0 and does appear in the list, yet 0 isn't
    // searchable. The failed call also clears the card found just before.
    EXPECT_FALSE(m_Mall.GetWelfareInfoFromMonthIndexID(0, card));
    EXPECT_EQ(card, nullptr);

    ItemmallData::AccumulateCountMap groups;
    ASSERT_TRUE(m_Mall.GetAllAccumulateCountInfoList(groups));
    // The key joins activity, deposit type and index id. The groups are day, cash, 9 with entries
    // 2 and 1; day, cash, 4 with entry 8; and weekly, gem, 9 with entry 7.
    ASSERT_EQ(groups.size(), 3u);  // first-deposit and monthly gifts are not grouped
    const auto* nine = groups.get(SAccumulateCountKey(eACT_DayDeposit, eEDT_Cash, 9));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(WelfareIds(nine), (std::vector<uint32_t>{2, 1}));

    // The list starts with a stray entry 99, which must be gone afterwards: the call replaces the
    // caller's contents and doesn't append to them.
    ItemmallData::WelfareList matching = {Welfare(99, eACT_DayDeposit)};
    EXPECT_TRUE(m_Mall.GetAccumulateCountInfoList(eACT_DayDeposit, eEDT_Cash, 9, matching));
    EXPECT_EQ(WelfareIds(&matching), (std::vector<uint32_t>{2, 1}));
    // The filtered result is a list of its own, so the catalogue's list still has entry 8 besides
    // 2 and 1.
    EXPECT_EQ(days->size(), 3u);
    // Index 9 has day deposits in cash only. All three parts of the key must match, and a failed
    // search empties the caller's list.
    EXPECT_FALSE(m_Mall.GetAccumulateCountInfoList(eACT_DayDeposit, eEDT_Gem, 9, matching));
    EXPECT_TRUE(matching.empty());

    // Two monthly gifts of one index id: the previous catalogue stays.
    engine::Log::ClearCaptured();
    EXPECT_FALSE(m_Mall.ReplaceWelfareData(34, {Welfare(20, eACT_MonthlyGift, 0, 0, 6), Welfare(21, eACT_MonthlyGift, 0, 0, 6)}));
    EXPECT_EQ(Errors("welfare catalogue refused"), 1);
    EXPECT_EQ(m_Mall.m_nWelfareNowTimeVersion, 33u);
    EXPECT_TRUE(m_Mall.GetWelfareInfoFromMonthIndexID(6, card));
    EXPECT_EQ(card->m_kID, 5u);
    // The single adder keeps the same rule: entry 5 already holds index 6. The list must not gain
    // entry 22 either, which the earlier pointer shows.
    EXPECT_FALSE(m_Mall.SetWelfareData(Welfare(22, eACT_MonthlyGift, 0, 0, 6)));
    EXPECT_EQ(WelfareIds(monthly), (std::vector<uint32_t>{4, 5}));
}

TEST_F(Itemmall, WelfareStatusesAndClaimTimes) {
    // Fixes the clock at 1000, so that the claim times 999, 1000 and 1001 below fall just before,
    // on and just after it.
    DB::instance()->CharDB()->CharData()->SetServerTime(1000.0);
    auto status = [](EActivityType type, uint32_t id, uint32_t next, int16_t got) {
        auto s = std::make_shared<SWelfareStatus>();
        s->Type = type;
        s->ID = id;
        s->NextRewardTime = next;
        s->IsGotItem = got;
        return s;
    };
    // Statuses are keyed by type and id together, which is why id 1 may appear once as a day
    // deposit and once as a weekly one.
    ASSERT_TRUE(m_Mall.ReplaceWelfareStatus({status(eACT_DayDeposit, 1, 999, 1), status(eACT_DayDeposit, 2, 1000, 0),
                                            status(eACT_WeeklyDeposit, 1, 1001, 2)}));
    EXPECT_TRUE(m_Mall.IsOverWelfareNextRewardTime(eACT_DayDeposit, 1));
    EXPECT_FALSE(m_Mall.IsOverWelfareNextRewardTime(eACT_DayDeposit, 2));  // equal is not over
    EXPECT_FALSE(m_Mall.IsOverWelfareNextRewardTime(eACT_WeeklyDeposit, 1));
    // With no status on file the answer is false, the same as for a time that hasn't passed yet.
    EXPECT_FALSE(m_Mall.IsOverWelfareNextRewardTime(eACT_DayDeposit, 3));
    EXPECT_TRUE(m_Mall.IsGotWelfareReward(eACT_DayDeposit, 1));
    // The stored value here is 2. Only the value 1 has counted as claimed so far in this test, so
    // the check isn't a plain test for non-zero.
    EXPECT_FALSE(m_Mall.IsGotWelfareReward(eACT_WeeklyDeposit, 1));
    EXPECT_FALSE(m_Mall.IsGotWelfareReward(eACT_MonthlyGift, 1));

    engine::Log::ClearCaptured();
    EXPECT_FALSE(m_Mall.ReplaceWelfareStatus({status(eACT_MonthlyGift, 5, 0, 0), status(eACT_MonthlyGift, 5, 0, 1)}));
    EXPECT_EQ(Errors("welfare statuses refused"), 1);
    EXPECT_TRUE(m_Mall.IsGotWelfareReward(eACT_DayDeposit, 1));
    // Neither of the two clashing statuses may be left behind, not even the first, which was valid
    // on its own.
    EXPECT_EQ(m_Mall.GetWelfareStatus(eACT_MonthlyGift, 5), nullptr);

    auto record = std::make_shared<SAccumulateRec>();
    record->m_nDepositType = eEDT_Cash;
    record->m_ActivityType = eACT_DayDeposit;
    record->m_IndexID = 9;
    record->m_nAccumulateCount = 10;
    auto again = std::make_shared<SAccumulateRec>(*record);
    again->m_nAccumulateCount = 20;
    m_Mall.SetWelfareAccumulateRecTable(record);
    // An accumulated count is replaced by a later record with the same deposit type, activity and
    // index, giving 20. Unlike a repeated status in one batch, this is an update and no error.
    m_Mall.SetWelfareAccumulateRecTable(again);
    EXPECT_EQ(m_Mall.GetWelfareAccumulateRecValue(eEDT_Cash, eACT_DayDeposit, 9)->m_nAccumulateCount, 20u);
    EXPECT_EQ(m_Mall.GetWelfareAccumulateRecValue(eEDT_Gem, eACT_DayDeposit, 9), nullptr);
    // The table lookup stops at deposit type and activity. A pair without records gives null and
    // not an empty table.
    ASSERT_NE(m_Mall.GetWelfareAccumulateRecTable(eEDT_Cash, eACT_DayDeposit), nullptr);
    EXPECT_EQ(m_Mall.GetWelfareAccumulateRecTable(eEDT_Cash, eACT_WeeklyDeposit), nullptr);
}

TEST_F(Itemmall, Roulettes) {
    auto roulette = [](uint32_t id, ERouletteTriggerType trigger) {
        auto r = std::make_shared<SRouletteData>();
        r->m_nRouletteID = id;
        r->m_nTriggerType = trigger;
        return r;
    };
    std::shared_ptr<SRouletteData> found;
    m_Mall.SetRouletteData(roulette(4, eRTTT_UseItem));
    // Only a roulette with the store trigger is offered to the main UI; one triggered by an item
    // leaves the caller's pointer null.
    EXPECT_FALSE(m_Mall.GetRouletteDataMainUI(found));
    EXPECT_EQ(found, nullptr);
    const auto store = roulette(2, eRTTT_Store);
    m_Mall.SetRouletteData(store);
    m_Mall.SetRouletteData(roulette(1, eRTTT_Store));
    // Repeats id 2 with another trigger. Had it replaced the first, the main UI lookup would skip
    // id 2 and return roulette 1.
    m_Mall.SetRouletteData(roulette(2, eRTTT_UseItem));
    EXPECT_EQ(GameLogLines("Dup Roulette found id:2"), 1);
    ASSERT_TRUE(m_Mall.GetRouletteDataMainUI(found));
    // Filing order is 4, 2, 1. Roulette 4 has the wrong trigger, so 2 wins although 1 has the
    // lower id.
    EXPECT_EQ(found, store);  // the first store roulette in filing order

    auto status = std::make_shared<SRouletteRec>();
    status->m_nRouletteID = 2;
    m_Mall.SetRouletteStatus(status);
    // An equal copy at another address: the pointer check below shows that the first status stays.
    m_Mall.SetRouletteStatus(std::make_shared<SRouletteRec>(*status));
    EXPECT_EQ(m_Mall.GetRouletteStatus(2), status);
    EXPECT_EQ(GameLogLines("Dup Roulette status found id:2"), 1);

    auto spent = [](uint32_t id, ECurrencyType currency, uint32_t amount) {
        auto a = std::make_shared<SRouletteAccumulate>();
        a->m_nRouletteID = id;
        a->m_nRouletteDepositType = currency;
        a->m_nRouletteAccumulate = amount;
        return a;
    };
    // The key is roulette id plus currency, so roulette 2 can hold a gem amount and a gold amount
    // side by side.
    ASSERT_TRUE(m_Mall.ReplaceRouletteAccumulate({spent(2, eCI_PayGem, 10), spent(2, eCI_Gold, 5)}));
    engine::Log::ClearCaptured();
    EXPECT_FALSE(m_Mall.ReplaceRouletteAccumulate({spent(3, eCI_PayGem, 1), spent(3, eCI_PayGem, 2)}));
    EXPECT_EQ(Errors("roulette accumulations refused"), 1);
    EXPECT_EQ(m_Mall.GetRouletteAccumulate(2, eCI_PayGem)->m_nRouletteAccumulate, 10u);
    EXPECT_EQ(m_Mall.GetRouletteAccumulate(3, eCI_PayGem), nullptr);
    // The single adder doesn't overwrite or add up: gold stays at 5, not 9 or 14.
    EXPECT_FALSE(m_Mall.SetRouletteAccumulate(spent(2, eCI_Gold, 9)));
    EXPECT_EQ(m_Mall.GetRouletteAccumulate(2, eCI_Gold)->m_nRouletteAccumulate, 5u);
}
