// The inventory: records filed by their row's equip flag, server and display
// records, amounts, and lookups across the eight containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "PlayerRows.h"
#include "support/TestTables.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/tables/EItemType.h"
#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/CombineQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "engine/Clock.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace {
using namespace tztest;
using C = EItemContainerType;
constexpr int kBlueGem = 4002;

class Inventory : public PlayerFixture {
protected:
    // The base fixture is set up first, then the rows are added, then the tables are loaded. The
    // log is emptied at the very end, after the store has been built, so that the exact error
    // counts in the tests see no messages from the setup.
    void SetUp() override {
        PlayerFixture::SetUp();
        AddPlayerRows(m_Tables);
        // A gem whose first buff slot draws from a group of one row.
        ItemQueryRow& gem = AddItem(m_Tables, kBlueGem, EItemType::eIT_Gem, eIEF_BlueGem);
        // Group 7 is the link to the combine row below, from which the gem's first buff is drawn.
        gem.m_ExtVar2 = 7;
        gem.m_ExtVar5 = 8;
        CombineQueryRow only;
        only.m_ID = 1;
        only.m_CombineGroup = 7;
        // The group's sole row has a probability of 100, so the random draw has one possible
        // outcome, buff 9100, and a test can name it.
        only.m_CombineProb = 100.0f;
        only.m_BuffAddID = 9100;
        m_Tables.Row<CombineQueryTable>(only);
        // The text for the drawn buff: GetBuffTipText goes from the gem's buff 9100 to this row.
        BuffQueryRow tip;
        tip.m_BuffID = 9100;
        tip.m_Tip = "Attack up";
        m_Tables.Row<BuffQueryTable>(tip);
        m_Tables.Load();
        DB::instance();  // its feature-lock rows look up parameters these tables lack
        engine::Log::ClearCaptured();
    }
    // Builds a record through the long constructor, the one for server data. What the third value
    // means depends on the kind of item: a count for a stack, a level for a weapon or trophy. The
    // embed value ends up as a gem for a weapon and as the wearing hero for gems and trophies.
    static std::shared_ptr<ItemData> Server(int uid, int itemId, int third, int loc, int embed = 0,
                                            std::array<int, 4> buffs = {}, int flags = 0) {
        // The extra values 11 to 14 all differ, so a mixed-up order would show in ExtraVar.
        return std::make_shared<ItemData>(uid, itemId, third, loc, buffs[0], buffs[1], buffs[2], buffs[3], 11, 12, 13,
                                          14, embed, flags);
    }
    static ItemDB& Bag() { return *DB::instance()->ItemDB(); }

    // Built on the base fixture's directory, which therefore has to outlive it; as a base class
    // member it does.
    TestTables m_Tables{m_Dir.File("db")};
};
}  // namespace

TEST_F(Inventory, AFreshStoreHasEightEmptyContainers) {
    // Container numbers run from 1 to 8. Values outside that range, 0 and eICT_Max, give null
    // instead of a container, so callers must check before they dereference.
    EXPECT_EQ(Bag().Item(static_cast<C>(0)), nullptr);
    EXPECT_EQ(Bag().Item(C::eICT_Max), nullptr);
    for (int type = 1; type <= 8; ++type) {
        ASSERT_NE(Bag().Item(static_cast<C>(type)), nullptr) << type;
        EXPECT_TRUE(Bag().Item(static_cast<C>(type))->empty());
    }
}

TEST_F(Inventory, RecordsAreFiledByTheirEquipFlag) {
    struct Case {
        int item;
        C container;
    };
    const Case cases[] = {
        {kStack, C::eICT_Item},         {kWeapon, C::eICT_Equip},       {kHand, C::eICT_Equip},
        {kTrophy, C::eICT_Trophy},      {kHeadFashion, C::eICT_Costume}, {kBackFashion, C::eICT_Costume},
        {kRedGem, C::eICT_Gem},         {kSpirit, C::eICT_Spirit},
    };
    // Each record gets a slot number of its own, since several of them share a container and
    // AddItem refuses a filled slot. The same number serves as the record's UID.
    int loc = 100;
    for (const Case& c : cases) {
        auto item = Server(loc, c.item, 1, loc);
        Bag().AddItem(item);
        // The same shared pointer comes back: the store keeps the record it was handed, and filing
        // it writes ContainerType into that record.
        EXPECT_EQ(Bag().GetItem(c.container, loc), item) << c.item;
        EXPECT_EQ(item->ContainerType, c.container);
        ++loc;
    }
    // Star stones and puzzle pieces arrive only with an explicit container.
    Bag().UpdateItem(C::eICT_Puzzle, Server(201, kStack, 3, 201));
    // UpdateItem files by the container it is given, not by the row: kStack, which AddItem puts
    // among the items, lands among the puzzle pieces here.
    EXPECT_TRUE(Bag().HasItem(C::eICT_Puzzle, 201));
    EXPECT_EQ(Bag().GetItem(C::eICT_Puzzle, 201)->ContainerType, C::eICT_Puzzle);
}

TEST_F(Inventory, ServerRecordsReadTheirThirdValueByKind) {
    const auto stack = Server(1, kStack, 25, 1);
    EXPECT_EQ(stack->Amount(), 25);
    EXPECT_EQ(stack->LV, 0);
    EXPECT_EQ(stack->ExtraVar(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(stack->GemEmbed, 0);

    // The third value 7 is the weapon's level and the amount is fixed at 1. The last argument, 1,
    // sets the lock.
    const auto weapon = Server(2, kWeapon, 7, 2, 31, {}, 1);
    EXPECT_EQ(weapon->LV, 7);
    EXPECT_EQ(weapon->Amount(), 1);
    EXPECT_EQ(weapon->GemEmbed, 31);
    EXPECT_TRUE(weapon->Lock);

    // The gem's third value 9 turns up in neither checked field. The 2 given as embed is read as
    // the hero wearing it.
    const auto gem = Server(3, kRedGem, 9, 3, 2);
    EXPECT_EQ(gem->LV, 2);
    EXPECT_EQ(gem->HeroEquipPosHeroID(), 2);
    EXPECT_EQ(gem->GemEmbed, 2);

    // A trophy's first buff does not come from the server: the 1 sent is replaced by the buff for
    // level 12, which is 5002. The other three stay as sent.
    const auto trophy = Server(4, kTrophy, 12, 4, 6, {1, 2, 3, 4});
    EXPECT_EQ(trophy->LV, 12);
    EXPECT_EQ(trophy->HeroEquipPosHeroID(), 6);
    EXPECT_EQ(trophy->Buff(), (std::vector<int>{5002, 2, 3, 4}));

    // A spirit's level is not taken from the third value: 9 is sent and the level is 3. Its first
    // buff is replaced as well.
    const auto spirit = Server(5, kSpirit, 9, 5, 6, {1, 2, 3, 4});
    EXPECT_EQ(spirit->LV, 3);
    EXPECT_EQ(spirit->Buff()[0], 7000);

    // Without an item row the record still keeps its UID and slot, but the count of 5 is not taken
    // over and the amount stays 0.
    const auto unknown = Server(6, 4444, 5, 66);
    EXPECT_EQ(unknown->m_ItemQueryRow, nullptr);
    EXPECT_EQ(unknown->UID, 6);
    EXPECT_EQ(unknown->LocID, 66);
    EXPECT_EQ(unknown->Amount(), 0);
    EXPECT_EQ(Errors("[ItemData]: Itemid: 4444 find ItemQueryRow Error."), 1);
    Bag().AddItem(unknown);
    // The condition accepts every record, so null means that no container holds one: AddItem has
    // filed the unknown item nowhere.
    EXPECT_EQ(Bag().foreachAll([](const ItemData&) { return true; }), nullptr);
}

TEST_F(Inventory, DisplayRecords) {
    // The clock is set before the first record is built, because the constructor stamps GetTime
    // from it and the test compares the exact ticks.
    engine::Clock::SetUtc(2024, 5, 6, 7, 8, 9);
    // The short constructor makes a record for display. Here the third value is the trophy's
    // level, and the buff list has one entry where a server record has four.
    const ItemData trophy(1, kTrophy, 15, 0);
    EXPECT_EQ(trophy.LV, 15);
    EXPECT_EQ(trophy.Buff(), (std::vector<int>{5005}));
    EXPECT_EQ(trophy.Amount(), 1);
    EXPECT_EQ(trophy.GetTime, engine::Clock::LocalNowTicks());
    EXPECT_EQ(trophy.GemEmbed, -1);
    EXPECT_EQ(trophy.ExtraVar(), (std::vector<int>{0, 0, 0, 0}));

    // For a weapon the third value is a count here and the level stays 0, the reverse of a server
    // record, where 7 was the level.
    const ItemData weapon(2, kWeapon, 6, 0);
    EXPECT_EQ(weapon.Amount(), 6);
    EXPECT_EQ(weapon.LV, 0);
    const ItemData spirit(3, kSpirit, 6, 0);
    EXPECT_EQ(spirit.LV, 3);
    EXPECT_EQ(spirit.Buff(), (std::vector<int>{7000}));
    // The gem's combination groups name no rows here: every draw gives 0.
    const ItemData gem(4, kRedGem, 6, 0);
    EXPECT_EQ(gem.Amount(), 1);
    EXPECT_EQ(gem.Buff(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Inventory, UpdateReplacesAndAddRefusesAFilledSlot) {
    // Both records name slot 10. UpdateItem overwrites without complaint, so one record remains
    // and it is the later one.
    auto first = Server(1, kStack, 3, 10);
    auto second = Server(2, kStack, 4, 10);
    Bag().UpdateItem(C::eICT_Item, first);
    Bag().UpdateItem(C::eICT_Item, second);
    ASSERT_EQ(Bag().Item(C::eICT_Item)->size(), 1u);
    EXPECT_EQ(Bag().GetItem(C::eICT_Item, 10), second);

    // Filing into the filled slot: an error, the slot keeps its record, the
    // newcomer is not taken for filed, and the rest of the list is filed.
    auto clash = Server(3, kStackB, 9, 10);
    auto after = Server(4, kStack, 1, 11);
    Bag().AddItems({clash, after});
    EXPECT_EQ(Errors("ItemDB.AddItem: slot 10 of container 1 is already filled"), 1);
    EXPECT_EQ(Bag().GetItem(C::eICT_Item, 10), second);
    // ContainerType still has its default value, because a record receives its container when it
    // is filed and this one was refused.
    EXPECT_EQ(clash->ContainerType, EItemContainerType{});
    EXPECT_EQ(Bag().GetItem(C::eICT_Item, 11), after);
    EXPECT_EQ(Bag().Item(C::eICT_Item)->size(), 2u);
    // The search by item id also finds nothing, so the refused record is not reachable by another
    // way.
    EXPECT_EQ(Bag().GetItem(kStackB), nullptr);

    Bag().RemoveItem(C::eICT_Item, 10);
    // Slot 99 was never filled; removing from it has no effect.
    Bag().RemoveItem(C::eICT_Item, 99);
    EXPECT_FALSE(Bag().HasItem(C::eICT_Item, 10));
    Bag().CleanItemContainer(C::eICT_Item);
    EXPECT_TRUE(Bag().Item(C::eICT_Item)->empty());
}

TEST_F(Inventory, AmountsNeverGoBelowZero) {
    Bag().AddItem(Server(1, kStack, 3, 10));
    Bag().AddItem(Server(2, kStack, 2, 11));
    // Taking exactly what is held empties the slot as well, so a record with 0 pieces does not
    // stay behind. This is the normal case and logs nothing.
    EXPECT_TRUE(Bag().ItemNumberChange(C::eICT_Item, 10, -3));
    EXPECT_FALSE(Bag().HasItem(C::eICT_Item, 10));
    EXPECT_EQ(Errors(), 0);

    // More taken than held: logged, and the slot is emptied rather than left at -1.
    EXPECT_TRUE(Bag().ItemNumberChange(C::eICT_Item, 11, -3));
    EXPECT_FALSE(Bag().HasItem(C::eICT_Item, 11));
    EXPECT_EQ(Errors("ItemDB.ItemNumberChange: slot 11 holds 2, change -3"), 1);
    // The slot was emptied just above. A change needs a record to work on, so false comes back
    // even for a gain.
    EXPECT_FALSE(Bag().ItemNumberChange(C::eICT_Item, 11, 1));

    Bag().AddItem(Server(3, kStack, 2, 12));
    EXPECT_TRUE(Bag().ItemNumberChange(C::eICT_Item, 12, 5));
    EXPECT_EQ(Bag().GetItem(C::eICT_Item, 12)->Amount(), 7);

    // A negative count from the server is kept at 0.
    const auto negative = Server(4, kStack, -4, 13);
    EXPECT_EQ(negative->Amount(), 0);
    EXPECT_EQ(Errors("amount -4 below zero"), 1);
    // SetAmount has the same floor as the constructor: -1 becomes 0.
    negative->SetAmount(-1);
    EXPECT_EQ(negative->Amount(), 0);
}

TEST_F(Inventory, SetItemReplacesOrRemovesAnEmptiedRecord) {
    Bag().AddItem(Server(1, kStack, 3, 10));
    // SetItem needs a record already in the slot. Slot 99 has none, so the call returns false and
    // the newcomer is not filed.
    EXPECT_FALSE(Bag().SetItem(C::eICT_Item, Server(2, kStack, 3, 99)));
    auto more = Server(3, kStack, 8, 10);
    EXPECT_TRUE(Bag().SetItem(C::eICT_Item, more));
    EXPECT_EQ(Bag().GetItem(C::eICT_Item, 10), more);
    // An amount of 0 removes the old record and files no new one, yet the call still reports
    // success.
    auto none = Server(4, kStack, 0, 10);
    EXPECT_TRUE(Bag().SetItem(C::eICT_Item, none));
    EXPECT_FALSE(Bag().HasItem(C::eICT_Item, 10));
}

TEST_F(Inventory, LookupsAcrossContainersGoInContainerOrder) {
    // The weapon is put into two containers by hand. The search by item id goes through the item
    // container before the equipment, so the later record in slot 30 hides the one in slot 20.
    Bag().UpdateItem(C::eICT_Equip, Server(1, kWeapon, 1, 20));
    EXPECT_EQ(Bag().GetItem(kWeapon)->LocID, 20);
    Bag().UpdateItem(C::eICT_Item, Server(2, kWeapon, 1, 30));
    EXPECT_EQ(Bag().GetItem(kWeapon)->LocID, 30);
    // Naming the slot as well makes the search pass over slot 30 and go on to the equipment.
    EXPECT_EQ(Bag().GetItem(kWeapon, 20)->LocID, 20);
    EXPECT_EQ(Bag().GetItem(kWeapon, 21), nullptr);

    Bag().AddItem(Server(3, kStack, 1, 40));
    Bag().AddItem(Server(4, kStackB, 1, 41));
    Bag().AddItem(Server(5, kStack, 1, 42));
    // The item container now holds four records: the weapon in slot 30 and the stacks in 40, 41
    // and 42. The filter by type leaves two of them.
    EXPECT_EQ(Bag().GetItems(C::eICT_Item, EItemType::eIT_Item).size(), 2u);
    EXPECT_EQ(Bag().GetItemsByID(C::eICT_Item, kStack).size(), 2u);
    EXPECT_EQ(Bag().GetItemsByID(C::eICT_Item, kWeapon).size(), 1u);
}

TEST_F(Inventory, UnwornSpiritsAndTrophies) {
    // The last argument is the wearing hero. Both 0 and the negative -2 count as unworn, 7 as
    // worn, which makes two.
    Bag().AddItem(Server(1, kSpirit, 1, 50, 0));
    Bag().AddItem(Server(2, kSpirit, 1, 51, -2));
    Bag().AddItem(Server(3, kSpirit, 1, 52, 7));
    EXPECT_EQ(Bag().NoEquipItemCount(C::eICT_Spirit), 2);
    EXPECT_EQ(Bag().NoEquipItemCount(C::eICT_Trophy), 0);
}

TEST_F(Inventory, BuffOperations) {
    ItemData gem(1, kRedGem, 1, 5, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0);
    // Buff slots count from 0, so 2 is the third one. Index 4 lies past the end and is ignored,
    // and a draw for it gives 0.
    gem.SetGemBuff(2, 33);
    gem.SetGemBuff(4, 44);
    // The changed buff is kept apart, in the extra value of the same index, and the current buff 2
    // stays as it is.
    gem.SetGemBuffChange(1, 55);
    EXPECT_EQ(gem.Buff(), (std::vector<int>{1, 2, 33, 4}));
    EXPECT_EQ(gem.ExtraVar(), (std::vector<int>{0, 55, 0, 0}));
    EXPECT_EQ(gem.RandomGemBuff(4), 0);

    ItemData trophy(2, kTrophy, 12, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    trophy.LV = 21;  // past its highest level: unchanged
    // The buff is looked up from the current level: nothing is found for 21, so 5002 from level 12
    // stays, while 14 gives 5004.
    trophy.SetAccessoryBuff();
    EXPECT_EQ(trophy.Buff()[0], 5002);
    trophy.LV = 14;
    trophy.SetAccessoryBuff();
    EXPECT_EQ(trophy.Buff()[0], 5004);

    // The position is the second argument of this form. The one-argument form further down changes
    // the position and leaves hero 8 in place.
    trophy.SetHeroEquipPos(3, 1);
    trophy.SetHeroEquipPosHeroID(8);
    EXPECT_EQ(trophy.HeroEquipPosHeroID(), 8);
    EXPECT_EQ(trophy.HeroEquipPos(), 1);
    trophy.SetHeroEquipPos(2);
    EXPECT_EQ(trophy.HeroEquipPosHeroID(), 8);
    EXPECT_EQ(trophy.HeroEquipPos(), 2);
}

TEST_F(Inventory, GemDrawsAndBuffTips) {
    const ItemData drawn(1, kBlueGem, 1, 0);
    EXPECT_EQ(drawn.Buff(), (std::vector<int>{9100, 0, 0, 0}));
    EXPECT_EQ(drawn.GetBuffTipText(), "Attack up");
    const ItemData stack(2, kStack, 1, 0);
    EXPECT_EQ(stack.GetBuffTipText(), "");
}

namespace {
// The sample item sheet's head and first data row, with the equip flag of
// that row set to `flag` and its id to `id`.
std::string ItemSheetWithFlag(int id, const std::string& flag, int& flagCell) {
    std::string sample;
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_TRUE(TableImport::ReadFile(std::filesystem::path(TZ_SOURCE_DIR) / "content/sample/tables/Item.tsv", sample));
    std::istringstream lines(sample);
    std::string out;
    std::string line;
    bool captions = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("#")) {
            out += line + "\n";
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream cut(line);
        for (std::string cell; std::getline(cut, cell, '\t');) cells.push_back(cell);
        // The first line without a leading # holds the captions. It gives the column of the equip
        // flag, counted from 0, which is also passed out to the caller for the expected log text.
        if (!captions) {
            captions = true;
            flagCell = static_cast<int>(std::find(cells.begin(), cells.end(), "m_ItemEquipFlag") - cells.begin());
            out += line + "\n";
            continue;
        }
        cells[0] = std::to_string(id);
        cells[static_cast<size_t>(flagCell)] = flag;
        for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
        // One data row is enough: the rest of the sample is left out, so the import reports on
        // this row alone.
        return out + "\n";
    }
    return out;
}
}  // namespace

TEST_F(PlayerFixture, AnItemOfAnUnnamedEquipFlagImportsWithAWarningAndTheStoreFilesItNowhere) {
    // Equip flag 15 has no name: the sheet still gets its asset, the row
    // loads, and the inventory, the reader of the flag, files no item of it.
    int flagCell = 0;
    const std::string sheet = ItemSheetWithFlag(9001, "15", flagCell);
    // The import goes on past the unnamed value: it returns a table and leaves the error flag
    // unset.
    std::shared_ptr<IQueryTableInfo> items = TableImport::ImportSheet(sheet, "Item.tsv", *QueryTableTypes::FindByAsset("C_Item"));
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(ExcelParserDebugTool::m_ParserError);
    // The message counts columns from 1, flagCell from 0.
    EXPECT_EQ(Warnings("轉檔錯誤 檔名:Item.tsv 表格:ItemQueryTable 第5列 第" + std::to_string(flagCell + 1) +
                       "行  enumeration value 15 is not named"),
              1);
    std::vector<uint8_t> asset;
    ASSERT_TRUE(TableImport::ImportSheetAsset(sheet, "Item.tsv", *QueryTableTypes::FindByAsset("C_Item"), asset));
    EXPECT_EQ(asset, TableAssetEncoder::Encode(*items));
    TestTables tables(m_Dir.File("db"));
    tables.Add(items, "C_Item");
    tables.Load();
    ASSERT_NE(QueryDB::Item(), nullptr);
    const ItemQueryRow* row = QueryDB::Item()->GetDataByID(9001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<int>(row->m_ItemEquipFlag), 15);
    // The store is created after the tables are loaded and before the log is emptied, so its own
    // messages stay out of the count below.
    DB::instance();
    engine::Log::ClearCaptured();
    auto item = std::make_shared<ItemData>(1, 9001, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(item->m_ItemQueryRow, row);
    DB::instance()->ItemDB()->AddItem(item);
    EXPECT_EQ(Warnings("unknow Item type!!15"), 1);
    for (int type = 1; type <= 8; ++type)
        EXPECT_FALSE(DB::instance()->ItemDB()->HasItem(static_cast<C>(type), 10)) << type;
    // An empty or non-number cell stays the error.
    for (const char* bad : {"", "x"}) {
        // Emptied on each pass, so that each bad cell has to produce its own single error.
        engine::Log::ClearCaptured();
        TableImport::ImportSheet(ItemSheetWithFlag(9002, bad, flagCell), "Item.tsv", *QueryTableTypes::FindByAsset("C_Item"));
        EXPECT_TRUE(ExcelParserDebugTool::m_ParserError) << bad;
        EXPECT_EQ(Errors("欄位為空白或字串錯誤(Enum)"), 1) << bad;
    }
}
