// The item mall functions: the catalogues into the item mall store, the
// purchase and status results, and a gacha.
#include "ReceiverFixture.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GachaInfoData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SRouletteData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/SWelfareData.h"
#include "data/player/StoreInfoData.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "presentation/staging/shows/GachaController.h"
#include "support/ServiceStandIns.h"

using namespace receivetest;

namespace {

// Calls the mall's Lua functions directly and checks where their data ends up. The update
// functions fill the store kept by DB, which the tests read back through its lookups; the status
// and buy results are told apart by their first argument and show up as refresh codes, boxes,
// windows, script calls or a gacha show. The recorders keep everything since the start of a test,
// so a test either clears them between steps or expects running totals. The order of calls in a
// chunk is the order of the expected lists.
class Mall : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        boxes = &tztest::WireStandIn<tztest::ControlScreensStandIn>();
    }
    static ItemmallData& Store() { return *DB::instance()->ItemmellDB(); }
    // Copies only the texts, in the order the boxes were shown, so a whole series can be compared
    // at once.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes->boxes) texts.push_back(b.text);
        return texts;
    }
    static std::string Text(ETextIndex index) { return Util::GetTextIndex(index); }
    tztest::ControlScreensStandIn* boxes = nullptr;
};

}  // namespace

TEST_F(Mall, TheStoreCatalogueKeepsItsGoodsWhenAPriceNamesUnknownGoods) {
    // A price finds its goods by store type and order index together. Prices 100 and 200 go to
    // goods 5, 300 names goods 9, which does not exist, and 400 names store 0, so goods 6 of store
    // 3 stays without a price.
    ASSERT_EQ(Lua(R"(AllStoreData = { NowTimeVersion = 77,
        allinfo = { { Store_Type = 3, Goods_OrderIndex = 6, Prefix_ID = 60, Goods_id = 1, LimitedVar = 70001, ImageFileName = "six" },
                    { Store_Type = 3, Goods_OrderIndex = 5, Prefix_ID = 50, Goods_id = 2, IsOnSell = 1, Unknown = 9 } },
        pricelist = { { Store_Type = 3, Goods_OrderIndex = 5, Price = 100 }, { Store_Type = 3, Goods_OrderIndex = 5, Price = 200 },
                      { Store_Type = 3, Goods_OrderIndex = 9, Price = 300 }, { Store_Type = 0, Goods_OrderIndex = 6, Price = 400 } } }
        lua_UpdateStoreInfo(AllStoreData))"), "");
    EXPECT_EQ(Store().m_nStoreNowTimeVersion, 77u);
    const auto* list = Store().AllStoreInfoList.get(eEST_Item);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    // Goods 6 was sent first, yet 5 leads: the list is ordered by order index.
    EXPECT_EQ((*list)[0]->m_nGoods_OrderIndex, 5u);
    EXPECT_EQ((*list)[0]->m_nAllPriceList, (std::vector<std::uint16_t>{100, 200}));
    EXPECT_TRUE((*list)[1]->m_nAllPriceList.empty());
    EXPECT_EQ((*list)[1]->m_kImage, "six");
    // The limit keeps its low 16 bits: 70001 - 65536 = 4465.
    EXPECT_EQ((*list)[1]->m_nLimitedCount, 70001 & 0xFFFF);
    EXPECT_EQ(Errors("a price for goods 9 of store 3"), 1);

    // The reset time is above 2147483647, so it survives only if it is never squeezed into a
    // signed 32-bit value.
    ASSERT_EQ(Lua(R"(lua_UpdateStoreSoldoutInfo({ { PreFixNumID = 50, SoldItemCount = 2, SoldLimitResetTime = 3000000000 } }))"), "");
    ASSERT_TRUE(Store().GetStoreSoldout(50));
    EXPECT_EQ(Store().GetStoreSoldout(50)->m_nSoldOutResetTime, 3000000000u);
}

TEST_F(Mall, ShelvesGachaPoolsRoulettesAndWelfareReplaceTheirParts) {
    // Id 11 comes twice with different roll counts, and the reward list holds an entry with RID 0;
    // the checks below show what becomes of each.
    ASSERT_EQ(Lua(R"(AllShelvesData = { NowTimeVersion = 5, info = {
            { Goods_id = 11, Roll_count1 = 70000, Roll_count2 = 70000, GoodsImage = "a" },
            { Goods_id = 11, Roll_count1 = 1 }, { Goods_id = 12, Price = 40 } } }
        lua_UpdateShelvesInfo(AllShelvesData)
        lua_UpdateShelvesSoldoutInfo(1700000000, { { id = 11, PurchasesTimes = 3 } })
        lua_UpdateGachaInfo({ { GachaID = 4, GroupID = 1, Type = 2, ItemId = 1001, DropCount = 1 },
                              { GachaID = 4, GroupID = 1, Type = 3, ItemId = 20001, DropCount = 2 } })
        RouletteInfoList = { NowTimeVersion = 9.7, allinfo = { { RouletteID = 3, ShowOrder = 2, RouletteADImage = "w" } } }
        lua_UpdateAllRouletteInfo(RouletteInfoList)
        AllRouletteStatus = { { RouletteID = 3, RouletFreeTimes = 1 } }
        lua_UpdateAllRouletteStatus(AllRouletteStatus)
        AllWelfareData = { NowTimeVersion = 12, allinfo = {
            { ID = 1, ActivityType = 1, SortID = 2, Reward = { { RID = 100, RTYPE = 2, RCOUNT = 50 }, { RID = 0, RTYPE = 1 } },
              { ID = 2, ActivityType = 4, SortID = 1 } },
            { ID = 3, ActivityType = 0 } } }
        lua_UpdateAllWelfareInfo(AllWelfareData)
        WelfareStatusList = { { Type = 1, ID = 1, IsGotItem = 1 }, { Type = 0, ID = 5 } }
        lua_UpdateAllWelfareStatusInfo(WelfareStatusList))"), "");
    EXPECT_EQ(Store().m_nGachaNowTimeVersion, 5u);
    // Three rows give two shelves. The first row for id 11 wins, as its roll count is 70000 and
    // not the 1 of the second.
    ASSERT_EQ(Store().GetAllShelvesInfo().size(), 2u);
    auto shelf = Store().GetShelvesItemFromID(11);
    EXPECT_EQ(shelf->m_nRoll_count1, 70000u);
    // Unlike the first count, this one is cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(shelf->m_nRoll_count2, 4464u);
    // The time is the first argument of the soldout call, not a field of a table.
    EXPECT_EQ(Store().ServerCurrentTime, 1700000000u);
    EXPECT_EQ(Store().GetShelvesItemSoldInfoFromID(11)->m_nPurchasesTimes, 3u);
    ItemmallData::GachaList* pool = nullptr;
    ASSERT_TRUE(Store().GetGachaGroupDataList(4, 1, pool));
    // Both rows name gacha 4 and group 1, so they share one pool and keep the order they were sent
    // in.
    ASSERT_EQ(pool->size(), 2u);
    EXPECT_EQ((*pool)[1]->drop_count, 2u);
    // The version was sent as 9.7; the fraction is dropped, not rounded.
    EXPECT_EQ(Store().m_nRouletteNowTimeVersion, 9u);
    std::shared_ptr<SRouletteData> wheel;
    ASSERT_TRUE(Store().GetRouletteData(3, wheel));
    EXPECT_EQ(wheel->m_nRouletteADImage, "w");
    EXPECT_EQ(Store().GetRouletteStatus(3)->m_nRouletFreeTimes, 1);
    // The gift's reward table under a text key holds its commands; nested gifts are gifts of their own.
    EXPECT_EQ(Store().m_nWelfareNowTimeVersion, 12u);
    ItemmallData::WelfareList* first = nullptr;
    ASSERT_TRUE(Store().GetWelfareInfoList(eACT_FirstDepositGift, first));
    ASSERT_EQ(first->size(), 1u);
    // Of the two reward entries only the one with RID 100 became a command.
    ASSERT_EQ((*first)[0]->m_kRewardCommand.size(), 1u);
    EXPECT_EQ((*first)[0]->m_kRewardCommand[0]->m_nCount, 50u);
    ItemmallData::WelfareList* daily = nullptr;
    // Gift 2 was nested inside gift 1 but is found under its own activity type, 4.
    EXPECT_TRUE(Store().GetWelfareInfoList(eACT_DayDeposit, daily));
    EXPECT_TRUE(Store().IsGotWelfareReward(eACT_FirstDepositGift, 1));
    // The whole chunk leaves just these two codes, so most of the updates above change the store
    // without a refresh.
    EXPECT_EQ(refreshes, (std::vector<int>{80, 81}));
}

TEST_F(Mall, StatusResultsRefreshAndTellTheBuyer) {
    ASSERT_EQ(Lua(R"(
        lua_ItemmallStatusResult(1) lua_ItemmallStatusResult(2) lua_ItemmallStatusResult(6)
        lua_ItemmallStatusResult(12) lua_ItemmallStatusResult(18) lua_ItemmallStatusResult(20)
        lua_ItemmallStatusResult(23) lua_ItemmallStatusResult(24, 300) lua_ItemmallStatusResult(25)
        lua_ItemmallStatusResult(4, { prefixid = 50, more = { MainKey = 7 } })
        lua_ItemmallBuyResult(5, 0) lua_ItemmallBuyResult(99, 0))"), "");
    // Twelve calls give five refreshes here and six boxes below; adding or moving a call in the
    // chunk shifts these lists.
    EXPECT_EQ(refreshes, (std::vector<int>{36, 16, 38, 40, 36}));
    // The 300 sent with result 24 is filled into its text.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              Text(ETextIndex::eTI_802_SoldOut), Text(ETextIndex::eTI_802_SoldOut),
                              Text(ETextIndex::eTI_438_CoolDown),
                              engine::Format(Text(ETextIndex::eTI_3149_ExceeMaxAP), 300),
                              Text(ETextIndex::eTI_3169_MailExceeMaxAP), Text(ETextIndex::eTI_3001_DiamondNotEnough)}));
    // Result 4 carries a table: prefixid goes to the store, while MainKey from the nested table
    // goes to the character's data.
    EXPECT_EQ(Store().StoreBuyPrefixID, 50u);
    EXPECT_EQ(CharacterManager::GetCharData()->MainKey(), 7);

    // The accumulated wheel reward marks the reward item named after the status, not the status.
    refreshes.clear();
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(19, 20001)"), "");
    EXPECT_EQ(Store().WheelAccumulateRewardItemID, 20001u);
    EXPECT_EQ(refreshes, (std::vector<int>{42}));

    // Welfare rewards received: the reward window with currency and items.
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(21, { { Type = 2, ID = 2, Count = 100 }, { Type = 1, ID = 20001, Count = 1 } })"), "");
    ASSERT_EQ(screens->rewardWindows.size(), 1u);
    const auto& rewards = screens->rewardWindows[0].list;
    ASSERT_EQ(rewards.size(), 2u);
    // Type 2 in the script's list became a currency and type 1 an item, in the order sent.
    EXPECT_EQ(rewards[0].m_RewardType, ESlotItemContentType::eSICT_Currency);
    EXPECT_EQ(rewards[1].m_RewardType, ESlotItemContentType::eSICT_Item);
    EXPECT_EQ(screens->rewardWindows[0].show, 1);

    // Without the screen manager, results do nothing.
    screens->exists = false;
    refreshes.clear();
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(1) lua_ItemmallBuyResult(5, 0)"), "");
    EXPECT_TRUE(refreshes.empty());
    // Still the six boxes of the first chunk: none of the later results added one, with or without
    // the screen manager.
    EXPECT_EQ(boxes->boxes.size(), 6u);
}

TEST_F(Mall, AGachaShowsItsHeroesItsItemsItsRewardsOrSpinsTheWheel) {
    screens->screens.insert(EUI::ui_gacha);
    // The gacha show the results start: its kind, ids/stars and the draw-again flag.
    const auto show = [] {
        // The controller is read only after IsValid() has confirmed one, so "none" stands for no
        // show at all.
        if (!GachaController::IsValid()) return std::string("none");
        const GachaController* c = GachaController::Controller();
        std::string s = c->NowGachaType() == eGT_Item ? "items" : "heroes";
        // Ids and stars are parallel lists; the loop runs over the ids and takes the star at the
        // same index.
        for (std::size_t k = 0; k < c->GachaItemIDs().size(); ++k)
            s += " " + std::to_string(c->GachaItemIDs()[k]) + "/" + std::to_string(c->GachaItemStars()[k]);
        return s + (c->GachaAgain ? " again" : "");
    };
    ASSERT_EQ(Lua(R"(
        lua_ItemmallStatusResult(8, false, { { itemtype = 2, itemid = 1001, buytype = 3, hero_starlv = 4 },
                                            { itemtype = 2, itemid = 1002, buytype = 1, hero_starlv = 5 },
                                            { itemtype = 2, itemid = 1003, buytype = 3, hero_starlv = 3 } }))"), "");
    // Hero 1002 is the entry with buytype 1 and is left out of the show; the two with buytype 3
    // stay in order.
    EXPECT_EQ(show(), "heroes 1001/4 1003/3 again");
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(8, true, { { itemtype = 2, itemid = 1001, buytype = 1 } })"), "");
    // The only entry has buytype 1, so the show starts with no ids at all.
    EXPECT_EQ(show(), "heroes");  // drawn with an item: no draw again
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(10, false, { { itemtype = 3, itemid = 30001, buytype = 3, trophy_startlv = 2 } })"), "");
    EXPECT_EQ(show(), "items 30001/2 again");
    // Without this the show of the last result would still be there, and the "none" below could
    // not prove that the rewards started no show.
    GachaController::DestroyController();
    ASSERT_EQ(Lua(R"(
        lua_ItemmallStatusResult(15, false, { { itemtype = 1, itemid = 2, buytype = 2, dropcount = 500 },
                                             { itemtype = 3, itemid = 20001, buytype = 4, dropcount = 1 } }))"), "");
    EXPECT_EQ(show(), "none");  // rewards: no show
    // One call for each of the four results so far, including the one that showed rewards.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"RefreshGacha", "RefreshGacha", "RefreshGacha", "RefreshGacha"}));
    ASSERT_EQ(screens->rewardWindows.size(), 1u);
    EXPECT_EQ(screens->rewardWindows[0].list.size(), 2u);

    // Wheel prizes spin an open wheel, or open it for the item used.
    screens->screens.erase(EUI::ui_gacha);
    calls->lines.clear();
    // Set before the result arrives, because opening the wheel passes this id on, as "item 40001"
    // below shows.
    Store().WheelUseItemID = 40001;
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(15, true, { { itemtype = 3, itemid = 20001, buytype = 1, dropcount = 2, trophy_startlv = 1 } })"), "");
    // The same result code now meets an open wheel, so it spins it instead of opening it.
    screens->screens.insert(EUI::ui_wheel);
    ASSERT_EQ(Lua("lua_ItemmallStatusResult(15, true, { { itemtype = 3, itemid = 20002, buytype = 1, dropcount = 3 } })"), "");
    // Read as id/star x count: 20001 has star 1 and count 2, while 20002 was sent without
    // trophy_startlv and gets star 0.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"OpenWheel 20001/1x2 item 40001", "SpinWheel 20002/0x3"}));
}
