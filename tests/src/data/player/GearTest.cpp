// Hero gear records: equipment values from the tables in single precision,
// equipment, trophies and spirits bound from the inventory, and the
// six-value attribute record.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "PlayerFixture.h"
#include "PlayerRows.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/IEquipData.h"
#include "data/player/ItemDB.h"
#include "data/player/SBaseAttr.h"
#include "data/player/SBioHeroEquip.h"
#include "data/player/SlotList.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/tables/ItemQueryTable.h"

namespace {
using namespace tztest;

// Each test starts with the rows of AddPlayerRows loaded and the captured log cleared, so the
// exact error counts below come from the test's own calls. A test fills the inventory through
// Bag() with records made by Server(), then binds a piece of gear by slot number, by item id or
// from another player's record. It also passes table rows straight to ReComputerAttr when the
// inventory does not matter.
class Gear : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        AddPlayerRows(m_Tables);
        m_Tables.Load();
        DB::instance();  // its feature-lock rows look up parameters these tables lack
        // Has to come after DB::instance(): anything logged while the store is built would
        // otherwise be counted by tests that expect no errors.
        engine::Log::ClearCaptured();
    }
    // Reads through the global query tables rather than m_Tables, so it depends on the Load() in
    // SetUp.
    static const ItemQueryRow* Row(int id) { return QueryDB::Item()->GetDataByID(id); }
    // A server record of an item in a slot.
    static std::shared_ptr<ItemData> Server(int uid, int itemId, int third, int loc, int embed = 0,
                                            std::array<int, 4> buffs = {}) {
        // The constructor takes the four buff ids one by one and the embed slot second to last.
        // Binding reads the third number as the level of equipment and trophies, and the embed
        // number of a piece of equipment as the slot of its gem.
        return std::make_shared<ItemData>(uid, itemId, third, loc, buffs[0], buffs[1], buffs[2], buffs[3], 0, 0, 0, 0,
                                          embed, 0);
    }
    // The inventory held by the global store, the same one the ReBind calls look slots up in.
    static ItemDB& Bag() { return *DB::instance()->ItemDB(); }

    // m_Dir is inherited, so it is already constructed when this initializer asks it for a path.
    TestTables m_Tables{m_Dir.File("db")};
};
}  // namespace

TEST_F(Gear, EquipmentValuesInSinglePrecisionInTheWrittenOrder) {
    // The expected base and strengthen values apply only to the attribute that belongs to the
    // slot; the other three attributes must stay 0.
    struct Case {
        EHeroEquipType slot;
        int item;
        int star;
        int base;
        int strengthen;
    };
    // The slots run in the order of the value arrays below: weapon gives Atk, head Hp, clothes
    // Def, hand Cri.
    const Case cases[] = {
        {eHET_Weapon, kWeapon, 1, 115, 2},
        {eHET_Head, kHead, 2, 150, 4},
        {eHET_Clothes, kBody, 3, 148, 55},
        {eHET_Hand, kHand, 6, 360, 9},
    };
    for (const Case& c : cases) {
        EquipData piece(c.slot);
        // The level is set before computing because the strengthen value is looked up by it; a
        // level without a row fails, as the next test shows.
        piece.Lv = 3;
        piece.ReComputerAttr(Row(c.item), 10, c.star);
        const int values[] = {piece.Atk, piece.Hp, piece.Def, piece.Cri};
        const int strengths[] = {piece.StrengthenAtk, piece.StrengthenHp, piece.StrengthenDef, piece.StrengthenCri};
        // The slot number doubles as the index of its attribute. For the head piece only index 1
        // may be filled, so Hp is 150, StrengthenHp is 4 and the other six values are 0.
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(values[kind], kind == c.slot ? c.base : 0) << c.item << " kind " << kind;
            EXPECT_EQ(strengths[kind], kind == c.slot ? c.strengthen : 0) << c.item << " kind " << kind;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

// A failed lookup is logged once and leaves zeros, whether the star, the formula level or the
// strengthen level is the one missing.
TEST_F(Gear, MissingStarsAndRowsLeaveTheValuesAtZero) {
    for (int star : {0, 11}) {
        EquipData piece(eHET_Weapon);
        piece.ReComputerAttr(Row(kWeapon), 10, star);
        EXPECT_EQ(piece.Atk, 0);
        // The star is part of the searched text, so each pass counts its own message even though
        // the log is not cleared in between.
        EXPECT_EQ(Errors("Hero Start Error:" + std::to_string(star)), 1);
    }
    EquipData noFormula(eHET_Weapon);
    // The second argument picks the formula row; 10 has one in these tables, 11 has none.
    noFormula.ReComputerAttr(Row(kWeapon), 11, 1);
    EXPECT_EQ(Errors("C_EquipFormula don't find Lv( 11 ) data"), 1);
    EquipData noStrength(eHET_Weapon);
    // Formula level 10 and star 1 are good here, and only the strengthen row for level 4 is
    // missing.
    noStrength.Lv = 4;
    noStrength.ReComputerAttr(Row(kWeapon), 10, 1);
    EXPECT_EQ(Errors("C_Equip don't find Lv data 4"), 1);
    // The same item at level 3 gives 115 in the test above. The base value is therefore not kept
    // when only the strengthen lookup fails: both values are filled or neither is.
    EXPECT_EQ(noStrength.Atk, 0);
    EXPECT_EQ(noStrength.StrengthenAtk, 0);
}

// The constructor checks the slot type and logs a wrong one without throwing. The messages add up
// through the test, so each count includes the earlier ones.
TEST_F(Gear, SlotTypesOutsideTheRecordKindAreLogged) {
    EquipData hand(eHET_Hand);
    EXPECT_EQ(Errors("Equip Type Faild:"), 0);
    EquipData wrongEquip(eHET_TrophyLeft);
    EXPECT_EQ(Errors("Equip Type Faild:4"), 1);
    TrophyData wrongTrophy(eHET_Clothes);
    EXPECT_EQ(Errors("Equip Type Faild:2"), 1);
    SpiritData spirit(eHET_Spirit);
    // Still the two messages from before, searched without their number: the spirit slot is
    // accepted by SpiritData.
    EXPECT_EQ(Errors("Equip Type Faild:"), 2);
    // The buff list has its size from construction on, before anything is bound: four entries for
    // equipment, one for a spirit.
    EXPECT_EQ(hand.EquipBuffList.size(), 4u);
    EXPECT_EQ(spirit.EquipBuffList.size(), 1u);
}

TEST_F(Gear, OwnedEquipmentBindsFromItsSlotWithItsGem) {
    // The weapon in slot 21 names slot 31 as its gem, and the gem's record in slot 31 names 21 in
    // return.
    Bag().AddItem(Server(11, kWeapon, 3, 21, 31));
    Bag().AddItem(Server(12, kRedGem, 0, 31, 21, {501, 502, 503, 504}));
    EquipData weapon(eHET_Weapon);
    // The arguments are the inventory slot, the formula level and the star. With the record's
    // level 3 these are the inputs of the first weapon case, hence the same 115 and 2.
    weapon.ReBindEquip(21, 10, 1);
    EXPECT_EQ(weapon.ID, kWeapon);
    EXPECT_EQ(weapon.LocID, 21);
    EXPECT_EQ(weapon.Lv, 3);
    EXPECT_EQ(weapon.GemLocID, 31);
    EXPECT_EQ(weapon.GemItemID, kRedGem);
    // These ids come from the gem's record; the weapon's own record was made with four zeros.
    EXPECT_EQ(weapon.EquipBuffList, (std::vector<int>{501, 502, 503, 504}));
    EXPECT_EQ(weapon.Atk, 115);
    EXPECT_EQ(weapon.StrengthenAtk, 2);

    // Rebinding to an empty slot clears the piece.
    weapon.ReBindEquip(99, 10, 1);
    EXPECT_EQ(weapon.ID, 0);
    EXPECT_EQ(weapon.Atk, 0);
    // An unbound piece holds four zeros rather than an empty list, unlike a trophy, whose list
    // becomes empty.
    EXPECT_EQ(weapon.EquipBuffList, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Errors("_itemData: null LocID = 99"), 1);
}

TEST_F(Gear, AGemSlotThatHoldsNoGemLeavesZeroValues) {
    // The piece names slot 77 for its gem, but nothing was added there.
    Bag().AddItem(Server(11, kHead, 3, 22, 77));
    EquipData head(eHET_Head);
    head.ReBindEquip(22, 10, 2);
    EXPECT_EQ(Errors("Gem Item Data Null Loc ID Is:77"), 1);
    // The item id is already set when the gem lookup fails, so a piece can have an ID and still
    // have no values. Level 3 and star 2 would otherwise give the 150 and 4 of the first test.
    EXPECT_EQ(head.ID, kHead);
    EXPECT_EQ(head.Hp, 0);
    EXPECT_EQ(head.StrengthenHp, 0);
    EXPECT_EQ(head.EquipBuffList, (std::vector<int>{0, 0, 0, 0}));
}

// This overload takes the item, level, gem and buffs from the record passed in and needs nothing
// in the inventory.
TEST_F(Gear, AnotherPlayersPieceAndATableHerosPiece) {
    // Item id and level; level 3 is what leads to the strengthen value of 55 checked below.
    SBioHeroEquip equip(kBody, 3);
    equip.m_EquipEmbedGemID = kRedGem;
    equip.m_EquipGemBuff = {1, 2, 3, 4};
    EquipData body(eHET_Clothes);
    body.ReBindEquip(equip, 10, 3);
    EXPECT_EQ(body.ID, kBody);
    // Slot 0 marks a piece that does not come from the player's own inventory.
    EXPECT_EQ(body.LocID, 0);
    EXPECT_EQ(body.GemItemID, kRedGem);
    EXPECT_EQ(body.EquipBuffList, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(body.Def, 148);
    EXPECT_EQ(body.StrengthenDef, 55);

    SBioHeroEquip unknown(4444, 1);
    // The piece bound above is used again, so the zero ID shows that an unknown item clears the
    // earlier binding instead of leaving it in place.
    body.ReBindEquip(unknown, 10, 3);
    EXPECT_EQ(Errors("_itemData 4444 : itemQueryRow null"), 1);
    EXPECT_EQ(body.ID, 0);
}

// Both kinds have two ways to bind: one argument is an inventory slot, two are an item id and a
// level. The second form leaves LocID at 0.
TEST_F(Gear, TrophiesAndSpiritsTakeTheBuffOfTheirLevel) {
    Bag().AddItem(Server(13, kTrophy, 12, 41, 5));
    Bag().AddItem(Server(14, kSpirit, 0, 51, 5));
    TrophyData trophy(eHET_TrophyLeft);
    trophy.ReBindTrophy(41);
    EXPECT_EQ(trophy.AccessoryItemID, kTrophy);
    EXPECT_EQ(trophy.Lv, 12);
    EXPECT_EQ(trophy.LocID, 41);
    // The buff follows the level: 12 gives 5002 here and 20 gives 5010 below.
    EXPECT_EQ(trophy.EquipBuffList, (std::vector<int>{5002}));
    // Nothing was added to slot 42, so the binding to slot 41 has to be wiped, level and buff list
    // included.
    trophy.ReBindTrophy(42);
    EXPECT_EQ(trophy.AccessoryItemID, 0);
    EXPECT_EQ(trophy.Lv, 0);
    EXPECT_TRUE(trophy.EquipBuffList.empty());
    trophy.ReBindTrophy(kTrophy, 20);
    EXPECT_EQ(trophy.LocID, 0);
    EXPECT_EQ(trophy.EquipBuffList, (std::vector<int>{5010}));

    SpiritData spirit(eHET_Spirit);
    spirit.ReBindSpirit(51);
    EXPECT_EQ(spirit.SpiritItemID, kSpirit);
    // The server record carries 0 as its third number, so a spirit's level is not read from there
    // as a trophy's is.
    EXPECT_EQ(spirit.Lv, 3);
    EXPECT_EQ(spirit.EquipBuffList, (std::vector<int>{7000}));
    spirit.ReBindSpirit(kSpirit, 4);
    EXPECT_EQ(spirit.Lv, 4);
    // Unlike the trophy's, this buff stays the same from level 3 to level 4.
    EXPECT_EQ(spirit.EquipBuffList, (std::vector<int>{7000}));
}

TEST_F(Gear, AttributeRecordReadsAndSums) {
    const SBaseAttr a(1, 2, 3, 4, 5, 6);
    // The constructor takes its values in the order Hp, Atk, Def, Cri, EP, AttackSpeed. A distinct
    // sum for each shows a value that lands in the wrong place.
    const SBaseAttr sum = a + SBaseAttr(10, 20, 30, 40, 50, 60);
    EXPECT_EQ(sum.GetAttr(eHA_Hp), 11);
    EXPECT_EQ(sum.GetAttr(eHA_Atk), 22);
    EXPECT_EQ(sum.GetAttr(eHA_Def), 33);
    EXPECT_EQ(sum.GetAttr(eHA_Cri), 44);
    EXPECT_EQ(sum.GetAttr(eHA_EP), 55);
    EXPECT_EQ(sum.GetAttr(eHA_AttackSpeed), 66);
    // Six is one past the last attribute: the read gives 0 and logs an error instead of failing.
    EXPECT_EQ(sum.GetAttr(static_cast<EHeroAttr>(6)), 0);
    EXPECT_EQ(Errors("Attr Null: 6"), 1);
    SBaseAttr cleared = sum;
    cleared.Clear();
    EXPECT_EQ(cleared.GetAttr(eHA_Atk), 0);
}

// A gear record's buff list reads as the list of ints given to it, whether
// it keeps its entries in the record (up to four) or on the heap.
TEST(BuffIds, AGearRecordsBuffListReadsAsTheIdsGivenToIt) {
    // The sizes 0, 1, 4, 5, 8 and 1 cross the limit of four in both directions: the step from 4 to
    // 5 moves to the heap, the step from 8 to 1 moves back.
    const std::vector<std::vector<int>> lists = {{}, {7}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5, 4, 3, 2}, {5}};
    BuffIdList kept;
    for (const std::vector<int>& ids : lists) {
        kept = ids;  // each list over the one before it: from the heap back into the record and the reverse
        EXPECT_EQ(kept, ids);
        EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()), ids);
        EXPECT_EQ(kept.size(), ids.size());
        EXPECT_EQ(kept.empty(), ids.empty());
        const BuffIdList copy = kept;
        EXPECT_EQ(copy, kept);
        // Starts with an entry of its own, so one left behind by the assignment would show up in
        // the comparison.
        BuffIdList assigned{99};
        assigned = copy;
        EXPECT_EQ(assigned, ids);
        // Assigning a list to itself must keep its entries. The lists of five and eight matter
        // most, since releasing the heap block before copying from it would lose them.
        assigned = static_cast<const BuffIdList&>(assigned);
        EXPECT_EQ(assigned, ids);
    }
    BuffIdList filled;
    filled.assign(6, 0);
    EXPECT_EQ(filled, std::vector<int>(6, 0));
    // Writes through the index to an entry beyond the first four, so on the heap; the assign that
    // follows must leave nothing of it.
    filled[5] = 3;
    filled.assign(4, 1);
    EXPECT_EQ(filled, (std::vector<int>{1, 1, 1, 1}));
    filled = {2};
    EXPECT_EQ(filled, std::vector<int>{2});
    // Equality takes the length into account: a missing entry is not the same as a zero.
    EXPECT_FALSE(filled == (std::vector<int>{2, 0}));
    filled.clear();
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(filled, std::vector<int>{});
}

// A hero's gear slots read as the vector of records they hold: a copy shares
// the records, dropping slots releases them, and no list takes more slots
// than it holds.
TEST(GearSlots, SlotsHoldTheirRecordsLikeAListOfThemUpToTheirCount) {
    SlotList<int, 3> slots;
    EXPECT_TRUE(slots.empty());
    const auto first = std::make_shared<int>(1), second = std::make_shared<int>(2);
    slots.emplace_back(first);
    slots.emplace_back(second);
    // Without an argument the slot holds no record but still counts towards the size and the limit
    // of three.
    slots.emplace_back();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots.front(), first);
    EXPECT_EQ(slots[1], second);
    EXPECT_EQ(slots[2], nullptr);
    // A fourth slot is refused by an exception, and the list stays as it was.
    EXPECT_THROW(slots.emplace_back(first), std::length_error);
    EXPECT_EQ(slots.size(), 3u);
    std::vector<int> read;
    for (const std::shared_ptr<int>& slot : slots) read.push_back(slot ? *slot : 0);
    EXPECT_EQ(read, (std::vector<int>{1, 2, 0}));

    const SlotList<int, 3> copy = slots;  // shares the records
    EXPECT_EQ(copy, slots);
    // Comparing the raw pointers shows that the copy refers to the same object and not to an equal
    // one.
    EXPECT_EQ(copy[1].get(), second.get());
    // Drops the last two slots here only; the copy keeps its three, so the two lists now differ.
    slots.resize(1);
    EXPECT_EQ(slots.size(), 1u);
    EXPECT_FALSE(slots == copy);
    EXPECT_EQ(second.use_count(), 2);  // the test's own and the copy's
    slots.resize(2);
    EXPECT_EQ(slots[1], nullptr);  // a slot dropped and taken again holds nothing
    // Growing by resize obeys the same limit as emplace_back.
    EXPECT_THROW(slots.resize(4), std::length_error);
    slots.clear();
    EXPECT_TRUE(slots.empty());
    EXPECT_EQ(first.use_count(), 2);  // the test's own and the copy's

    // A separate copy is moved from, so that `copy` stays intact for the comparison.
    SlotList<int, 3> moved = copy;
    const SlotList<int, 3> taken = std::move(moved);
    EXPECT_EQ(taken, copy);
    EXPECT_TRUE(moved.empty());  // NOLINT: a list moved from reads as empty
}
