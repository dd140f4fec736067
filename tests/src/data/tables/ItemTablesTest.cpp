// Item, equipment, drop, shop, combination and currency tables.
#include <gtest/gtest.h>

#include <map>

#include "GameTableSheets.h"
#include "data/tables/CombineQueryTable.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/DropQueryTable.h"
#include "data/tables/EquipStrengthQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/Random.h"

using namespace gametables;

namespace {
// Feeds text rows to the item, equipment, drop, combination and currency tables and checks rows,
// lookups and logged errors. ItemRow writes an item row in which only id, type and the first extra
// variable differ, and Ids reduces a result to its ids for comparing. Sheet normally leaves the
// table with its indexes built; where a test passes false it calls RuntimeInitQueryTable itself,
// because it expects that call to fail. Errors counts the logged errors, or those holding a given
// text.
std::string ItemRow(int id, int type, int ext1 = 0) {
    return std::to_string(id) + "|icon|look|Item|" + std::to_string(type) + "|1|1|0|3|0|0|0|99|1|10|tip|" +
           std::to_string(ext1) + "|1|2|3|4|10|20|30|40";
}

// A null list becomes an empty one here, so a test for a missing type must look at the pointer
// itself, as the one for eIT_Gem does.
std::vector<int> Ids(const std::vector<const ItemQueryRow*>* rows) {
    std::vector<int> ids;
    if (rows)
        for (const ItemQueryRow* r : *rows) ids.push_back(r->m_ID);
    return ids;
}
}  // namespace

TEST(ItemTable, ColumnsAndItemsByKind) {
    const std::string a = ItemRow(20001, 1), b = ItemRow(24004, 16, 5001), c = ItemRow(20002, 1);
    auto t = Sheet<ItemQueryTable>({a, b, c});
    const ItemQueryRow* bag = t->GetDataByID(24004);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->m_ItemType, EItemType::eIT_Fukubukuro);
    EXPECT_EQ(bag->m_ItemColor, eICT_Blue);
    EXPECT_EQ(bag->m_ExtVar1, 5001);
    // ItemRow puts fixed cells 1 to 4 after the first extra variable and 10 to 40 after those.
    // Reading 4 here and 40 in m_Cirt shows that no column has slipped.
    EXPECT_EQ(bag->m_ExtVar5, 4);
    EXPECT_EQ(bag->m_Cirt, 40);
    // Items of one type keep their sheet order, even with a row of another type between them.
    EXPECT_EQ(Ids(t->GetItemsByType(EItemType::eIT_WeaponEquip)), (std::vector<int>{20001, 20002}));
    EXPECT_EQ(Ids(t->GetItemsByType(EItemType::eIT_Fukubukuro)), (std::vector<int>{24004}));
    EXPECT_EQ(t->GetItemsByType(EItemType::eIT_Gem), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST(ItemTable, GachaTicketWithoutItsValueIsReported) {
    const std::string a = ItemRow(24008, 30, 0), b = ItemRow(24009, 30, 1);
    auto t = Sheet<ItemQueryTable>({a, b});
    // The faulty ticket is reported but still loaded, with its 0 unchanged.
    EXPECT_EQ(t->GetDataByID(24008)->m_ExtVar1, 0);
    EXPECT_EQ(Errors("物品表 ID:24008 物品類型 轉蛋卷 額外變數1 不可為0 !!"), 1);
    EXPECT_EQ(Errors("ID:24009"), 0);
}

TEST(ItemTable, ARepeatedIdIsLoggedAndTheOtherRowsAreStillIndexed) {
    const std::string a = ItemRow(1, 11), b = ItemRow(2, 11), c = ItemRow(1, 10), d = ItemRow(3, 10);
    auto t = Sheet<ItemQueryTable>({a, b, c, d}, false);
    // The return value reports the repeated id, but indexing doesn't stop there: row d comes after
    // the repeat and is still found by type.
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    // Rows are counted from 0, so the third row is named as row 2.
    EXPECT_EQ(Errors("Table:物品表 ID Repeating:1 In Row:2"), 1);
    EXPECT_EQ(Ids(t->GetItemsByType(EItemType::eIT_Gem)), (std::vector<int>{1, 2}));
    // The repeating row is left out, as it is not reachable by id either.
    EXPECT_EQ(Ids(t->GetItemsByType(EItemType::eIT_Item)), (std::vector<int>{3}));
}

TEST(EquipStrengthTable, LevelZeroIsARow) {
    auto t = Sheet<EquipStrengthQueryTable>({"0|0|0|0|0|100", "1|10|25|8|3|150"});
    ASSERT_NE(t->GetDataByID(0), nullptr);
    EXPECT_EQ(t->GetDataByID(0)->m_StrengthenBase, 100);
    EXPECT_EQ(t->GetDataByID(1)->m_Head, 25);
    EXPECT_EQ(Errors(), 0);
    // Asking for a missing id logs an error as well as giving null, so the check for no errors has
    // to come before this lookup.
    EXPECT_EQ(t->GetDataByID(5), nullptr);
    EXPECT_EQ(Errors("IQueryTable:<color=red>EquipStrengthQueryRow</color> -> 表格:<color=red>裝備強化表</color> - "
                     "找不到ID:<color=red>(5)</color> "),
              1);
}

TEST(DropTable, MainAndExtraDrops) {
    std::string row = "5011|Forest|Lv 1-5|80|20|5|1|0";
    // Each group is four cells, id, name, count and chance, and each piece starts with its own
    // bar. Unused groups must still be written as four empty cells, or the extra drops would be
    // read from the wrong columns.
    for (int i = 0; i < 15; ++i) row += i == 0 ? "|24001|Healing Potion|1|20" : (i == 1 ? "|25001|Crystal|2|12.5" : "||||");
    row += "|17533|Stone|1|5";
    for (int i = 1; i < 5; ++i) row += "||||";
    row += "|";
    auto t = Sheet<DropQueryTable>({row});
    const DropQueryRow* d = t->GetDataByID(5011);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->m_Scrop1Drop.size(), 15u);
    ASSERT_EQ(d->m_ExtDrop.size(), 5u);
    EXPECT_EQ(d->m_Scrop1Drop[1].m_Name, "Crystal");
    EXPECT_FLOAT_EQ(d->m_Scrop1Drop[1].m_Prob, 12.5f);
    EXPECT_EQ(d->m_Scrop1Drop[2].m_ID, 0);
    EXPECT_EQ(d->m_ExtDrop[0].m_ID, 17533);
    EXPECT_EQ(d->m_RandomCount, 1);
}

TEST(CombineTable, RollsReachTheRowsOfTheirGroup) {
    auto t = Sheet<CombineQueryTable>({
        "1|23001|1|30|401|1540",
        "2|23001|1|50|402|1541",
        "3|23001|1|20|403|1542",
        "4|23001|0|100|404|1543",
        "5|23002|2|100|405|1544",
    });
    // The weights 30, 50 and 20 add up along the group to 30, 80 and 100, and a roll takes the
    // first row whose sum reaches it. So 30 still gives 401, 31 gives 402, and 101 lies past the
    // last sum and gives 0.
    struct Case {
        int roll, buff;
    } cases[] = {{1, 401}, {30, 401}, {31, 402}, {80, 402}, {81, 403}, {100, 403}, {101, 0}};
    for (const Case& c : cases) EXPECT_EQ(t->GetBuff(1, c.roll), c.buff) << c.roll;
    EXPECT_EQ(t->GetBuff(0, 50), 0);  // a row without group is never rolled
    ASSERT_NE(t->GetDataByID(4), nullptr);
    EXPECT_EQ(t->GetBuff(3, 1), 0);
    EXPECT_EQ(t->GetTextIndex(1, 402), 1541);
    // Group and buff must both match: 405 belongs to group 2 only.
    EXPECT_EQ(t->GetTextIndex(1, 405), 0);
    EXPECT_EQ(t->GetTextIndex(2, 405), 1544);

    // The gem refiner's draw, 1 to 100, reaches every row in about its share.
    engine::Random::InitState(20180417);
    std::map<int, int> drawn;
    // For integers the upper end of Range is left out, so 101 makes the rolls 1 to 100. A roll
    // that found no row would be counted under 0, which is checked next.
    for (int i = 0; i < 2000; ++i) ++drawn[t->GetBuff(1, engine::Random::Range(1, 101))];
    EXPECT_EQ(drawn.count(0), 0u);
    // 2000 draws at 30, 50 and 20 percent should give about 600, 1000 and 400. The margin of 90 is
    // some four standard deviations, and the fixed seed keeps the outcome the same on each run.
    EXPECT_NEAR(drawn[401], 600, 90);
    EXPECT_NEAR(drawn[402], 1000, 90);
    EXPECT_NEAR(drawn[403], 400, 90);
}

TEST(CombineTable, AWeightlessRowAfterTheFirstIsReported) {
    auto t = Sheet<CombineQueryTable>({"1|1|1|50|1|0", "2|1|1|0|2|0", "3|1|1|50|3|0"}, false);
    EXPECT_FALSE(t->RuntimeInitQueryTable());
    // Weights 50, 0 and 50 make the sums 50, 50 and 100. The second row adds nothing to the sum,
    // so it repeats the first one's and can't be rolled; the third still takes 51 to 100.
    EXPECT_EQ(Errors("Table:組合表 Group:1 Weight Repeating In Row:1"), 1);
    EXPECT_EQ(t->GetBuff(1, 50), 1);
    EXPECT_EQ(t->GetBuff(1, 51), 3);
}

TEST(CurrencyTable, OneCellPerColumn) {
    auto t = Sheet<CurrencyQueryTable>({"1|278|cur_01|cur_01_s|999999999|1023"});
    const CurrencyQueryRow* gold = t->GetDataByID(1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->m_CurrencyTextID, 278);
    EXPECT_EQ(gold->m_CurrencyLimit, 999999999);
    EXPECT_EQ(gold->m_CurrencyContentID, 1023);
}
