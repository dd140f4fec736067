// The item and container receivers, item results, costume offers and reward lists.
#include "ReceiverFixture.h"

#include "data/player/CharDB.h"
#include "data/player/CostumeData.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "presentation/staging/shows/GachaController.h"

using namespace receivetest;

namespace {

class ItemReceivers : public ReceiverFixture {
protected:
    static ItemDB& Items() { return *DB::instance()->ItemDB(); }
    static std::size_t Count(EItemContainerType type) { return Items().Item(type)->size(); }
    // The 17 values of an item event: container, total, index, uid, slot,
    // item, durability, four buffs, four refine buffs, gem, flags.
    static std::string Item(int container, int total, int index, int uid, int slot, int item, int amount,
                            const std::string& rest = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0") {
        // The amount goes into the durability position. The text in rest has to supply exactly ten
        // values to bring the total to 17.
        return std::to_string(container) + ", " + std::to_string(total) + ", " + std::to_string(index) + ", " +
               std::to_string(uid) + ", " + std::to_string(slot) + ", " + std::to_string(item) + ", " +
               std::to_string(amount) + ", " + rest;
    }
};

}  // namespace

// Index 0 is what empties the container; the total plays no part in it. The record with total 9
// and index 3 is simply added to the two before it, while the next one with index 0 replaces all
// three.
TEST_F(ItemReceivers, AContainerListingStartsAfreshAtItsFirstRecord) {
    Event(13, Item(1, 2, 0, 501, 1, 24001, 5));
    Event(13, Item(1, 2, 1, 502, 2, 24002, 3));
    EXPECT_EQ(Count(EItemContainerType::eICT_Item), 2u);
    Event(13, Item(1, 9, 3, 503, 3, 24003, 1));  // no clearing without index 0
    EXPECT_EQ(Count(EItemContainerType::eICT_Item), 3u);
    Event(13, Item(1, 1, 0, 504, 9, 24004, 1));
    EXPECT_EQ(Count(EItemContainerType::eICT_Item), 1u);
    // The lookup key is the slot, 9, and not the position in the listing.
    EXPECT_EQ(Items().GetItem(EItemContainerType::eICT_Item, 9)->UID, 504);
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(ItemReceivers, ItemsAreAddedUpdatedAndRemovedByTheirSlot) {
    // Code 24 adds, 26 updates or adds, and 27 removes.
    Event(24, Item(2, 0, 0, 601, 4, 20001, 100));
    auto sword = Items().GetItem(EItemContainerType::eICT_Equip, 4);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->ItemID(), 20001);
    Event(26, Item(2, 0, 0, 601, 4, 20002, 90));
    EXPECT_EQ(Items().GetItem(EItemContainerType::eICT_Equip, 4)->ItemID(), 20002);
    Event(26, Item(2, 0, 0, 602, 5, 20003, 90));  // a new slot is added
    EXPECT_EQ(Count(EItemContainerType::eICT_Equip), 2u);
    // Container and slot are enough to remove an item, so the uid and item id are sent as 0.
    Event(27, Item(2, 0, 0, 0, 4, 0, 0));
    EXPECT_FALSE(Items().HasItem(EItemContainerType::eICT_Equip, 4));
    EXPECT_EQ(Count(EItemContainerType::eICT_Equip), 1u);
}

TEST_F(ItemReceivers, BuffIdsKeepTheirFullWidthGemAndFlagsTheirValue) {
    // The values in order are four buffs, four refine buffs, the gem and the flags. 70000 would
    // become 4464 in 16 bits, and -1 has to stay negative.
    Event(24, Item(3, 0, 0, 701, 1, 23001, 1, "70000, -1, 3, 4, 5, 6, 7, 80000, 123456, -7"));
    auto gem = Items().GetItem(EItemContainerType::eICT_Gem, 1);
    ASSERT_TRUE(gem);
    ASSERT_GE(gem->Buff().size(), 4u);
    EXPECT_EQ(gem->Buff()[0], 70000);
    EXPECT_EQ(gem->Buff()[1], -1);
    EXPECT_EQ(gem->GemEmbed, 123456);
}

TEST_F(ItemReceivers, UnknownItemsAndContainersAreLoggedAndLeaveTheStore) {
    Event(24, Item(1, 0, 0, 801, 1, 99999, 1));
    EXPECT_EQ(Errors("item 99999 (slot 1) has no row in the item table"), 1);
    // Containers 12, 0 and -3 lie above and below the valid range, and each goes through a
    // different code, so listing, updating and removing all have to check the range.
    Event(13, Item(12, 1, 0, 802, 1, 24001, 1));
    Event(26, Item(0, 0, 0, 803, 1, 24001, 1));
    Event(27, Item(-3, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(Errors("is outside 1..8; ignored"), 3);
    EXPECT_EQ(Count(EItemContainerType::eICT_Item), 0u);
}

TEST_F(ItemReceivers, ItemResultsRaiseTheirRefreshCodesInOrder) {
    // The codes are compared as a list, so type 7 must raise 21, 18 and 20 in just that order.
    // Types with an empty list raise nothing; 8 and 34 are logged instead.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {17}}, {3, {17}}, {7, {21, 18, 20}}, {9, {21}}, {11, {23}}, {13, {23}}, {17, {12, 22, 21}},
        {28, {12, 22, 21}}, {19, {20}}, {21, {13, 19}}, {23, {18, 20}}, {25, {18, 20}}, {31, {88}}, {32, {89}},
        {33, {14}}, {8, {}}, {0, {}}, {34, {}},
    };
    for (const auto& [type, codes] : cases) {
        // Refresh codes pile up between events, so each case has to start from an empty list.
        refreshes.clear();
        Event(23, std::to_string(type) + ", 0, 0");
        EXPECT_EQ(refreshes, codes) << "type " << type;
    }
    EXPECT_EQ(Errors("ItemHandleResp eRespType:eIRT_LockFail"), 1);
    EXPECT_EQ(Errors("ItemHandleResp eRespType:34"), 1);
    screens->exists = false;  // without a screen manager the result is dropped
    refreshes.clear();
    Event(23, "1, 0, 0");
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(ItemReceivers, StrengthenResultsReachTheOpenHeroEquipmentScreen) {
    Event(23, "15, 3, 0");
    EXPECT_TRUE(calls->lines.empty());  // the screen is closed
    screens->screens.insert(EUI::ui_hero_equip);
    screens->windows.insert(EUI::window_equip_upgrade);
    // The same event that did nothing above now refreshes the window and shows the result. Type 15
    // shows kind 0, type 16 shows kind 1 for -1 and kind 2 for 4, and with -5 only the refresh
    // remains, so four events give seven calls.
    Event(23, "15, 3, 0");
    Event(23, "16, -1, 0");
    Event(23, "16, 4, 0");
    Event(23, "16, -5, 0");
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"RefreshEquipUpgrade", "ShowStrengthenResult 0 3",
                                                      "RefreshEquipUpgrade", "ShowStrengthenResult 1 -1",
                                                      "RefreshEquipUpgrade", "ShowStrengthenResult 2 4",
                                                      "RefreshEquipUpgrade"}));
}

TEST_F(ItemReceivers, ComposeHeroAndAstrolabeResults) {
    Event(23, "27, 0, 3");  // no composed item: nothing
    EXPECT_TRUE(screens->rewardWindows.empty());
    Event(23, "27, 22001, 2");
    ASSERT_EQ(screens->rewardWindows.size(), 1u);
    EXPECT_EQ(screens->rewardWindows[0].page, 2);
    EXPECT_EQ(screens->rewardWindows[0].show, 1);
    ASSERT_EQ(screens->rewardWindows[0].list.size(), 1u);
    EXPECT_EQ(screens->rewardWindows[0].list[0].m_RewardType, ESlotItemContentType::eSICT_Item);
    EXPECT_EQ(screens->rewardWindows[0].list[0].m_RewardID, 22001);
    EXPECT_EQ(screens->rewardWindows[0].list[0].m_RewardAmount, 2);
    // One code for two events: the result with item id 0 raised no refresh either.
    EXPECT_EQ(refreshes, (std::vector<int>{18}));
    Event(23, "29, 1005, 4");  // a hero gained: the gacha show of that hero, no draw again
    ASSERT_TRUE(GachaController::IsValid());
    EXPECT_EQ(GachaController::Controller()->NowGachaType(), eGT_Hero);
    EXPECT_EQ(GachaController::Controller()->GachaItemIDs(), std::vector<int>{1005});
    EXPECT_EQ(GachaController::Controller()->GachaItemStars(), std::vector<int>{4});
    EXPECT_FALSE(GachaController::Controller()->GachaAgain);
    // Sent twice, once before and once after the screen opens, so the single recorded call must
    // come from the second.
    Event(23, "30, 12, 0");  // the astrolabe screen is closed
    screens->screens.insert(EUI::ui_galaxy);
    Event(23, "30, 12, 0");
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"SublimateSuccess 12"}));
}

TEST_F(ItemReceivers, CostumeOffersAreListedAndRefreshedAfterTheLast) {
    CostumeData& costumes = *DB::instance()->CharDB()->CostumeData();
    // The first two values are the total and the index. With a total of 3 the refresh waits for
    // index 2, so the screen is told once, when the lists are complete.
    Event(42, "3, 0, 21001, 100, 0");
    Event(42, "3, 1, 21003, 200, 10");
    EXPECT_TRUE(refreshes.empty());
    Event(42, "3, 2, 21004, 300, 0");
    EXPECT_EQ(refreshes, (std::vector<int>{16}));
    std::size_t offers = 0;
    // Offers are stored in one list per costume type, so the total has to be summed over all of
    // them.
    for (const auto& [type, list] : costumes.Costume()) offers += list.size();
    EXPECT_EQ(offers, 3u);
    Event(42, "1, 0, 21002, 50, 0");  // a new run empties the lists first
    offers = 0;
    for (const auto& [type, list] : costumes.Costume()) offers += list.size();
    EXPECT_EQ(offers, 1u);
}

TEST_F(ItemReceivers, ARewardListOpensTheRewardWindowUnlessTheWheelIsOnTop) {
    // The event itself carries no values; the receiver reads this global when it arrives, so it
    // must be set first. The second reward has no amount, which reads as 0.
    ASSERT_EQ(Lua("CurrentRewards = { Data = { { RewardType = 3, RewardID = 24001, RewardAmount = 2 }, "
                  "{ RewardType = 1, RewardID = 1 } } }"),
              "");
    Event(72);
    ASSERT_EQ(screens->rewardWindows.size(), 1u);
    // This reference is used only until the next event. That event adds another window to the
    // list, which may move the entries, so the later checks index the list again.
    const auto& window = screens->rewardWindows[0];
    EXPECT_EQ(window.show, 1);
    EXPECT_TRUE(window.closeWaitFirst);
    ASSERT_EQ(window.list.size(), 2u);
    EXPECT_EQ(window.list[1].m_RewardType, ESlotItemContentType::eSICT_Currency);
    EXPECT_EQ(window.list[1].m_RewardAmount, 0);
    // An empty list still opens a window, just one with nothing in it.
    ASSERT_EQ(Lua("CurrentRewards.Data = {}"), "");
    Event(72);
    ASSERT_EQ(screens->rewardWindows.size(), 2u);
    EXPECT_TRUE(screens->rewardWindows[1].list.empty());
    screens->screens.insert(EUI::ui_wheel);
    // With the wheel on top the rewards are not shown, so the number of windows stays at 2.
    screens->top = EUI::ui_wheel;
    Event(72);
    EXPECT_EQ(screens->rewardWindows.size(), 2u);
}
