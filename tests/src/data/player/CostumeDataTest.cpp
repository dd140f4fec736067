// The costume offers of the character store, filed by their item's fashion slot.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "PlayerRows.h"
#include "data/player/CharDB.h"
#include "data/player/CostumeData.h"
#include "data/player/CostumeInfo.h"
#include "data/player/DB.h"

namespace {
using namespace tztest;

class CostumeOffers : public PlayerFixture {};
}  // namespace

TEST_F(CostumeOffers, OffersGoToTheirSlot) {
    TestTables tables(m_Dir.File("db"));
    AddPlayerRows(tables);
    tables.Load();
    // Drops what was logged during the setup, so the error counts below come from the offers
    // alone.
    engine::Log::ClearCaptured();
    CostumeData& costumes = *DB::instance()->CharDB()->CostumeData();
    // The four slots exist before any offer is added, which is why the lookups below can be
    // dereferenced directly.
    ASSERT_EQ(costumes.Costume().size(), 4u);

    // The arguments are item id, sort index, price and discount; the slot is not passed but comes
    // from the item's row.
    EXPECT_TRUE(costumes.AddCostumeInfo(kHeadFashion, 0, 300, 10));
    EXPECT_TRUE(costumes.AddCostumeInfo(kBackFashion, 1, 400, 0));
    const auto& heads = *costumes.Costume().get(ECostumeType::eCT_Head);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0]->ItemQueryRow()->m_ID, kHeadFashion);
    EXPECT_EQ(heads[0]->Price(), 300);
    EXPECT_EQ(heads[0]->Discount(), 10);
    EXPECT_EQ(heads[0]->SortIndex(), 0);
    EXPECT_FALSE(heads[0]->Own());
    EXPECT_EQ(costumes.Costume().get(ECostumeType::eCT_Back)->size(), 1u);

    // An item that exists but fits no costume slot still returns true: it is logged and not filed.
    // False is kept for an id without an item row, such as 4444.
    EXPECT_TRUE(costumes.AddCostumeInfo(kWeapon, 2, 1, 0));
    EXPECT_EQ(Errors("AddCostumeInfo(): _ItemID 3001 equipFlag Miss match!"), 1);
    EXPECT_FALSE(costumes.AddCostumeInfo(4444, 3, 1, 0));
    EXPECT_EQ(Errors("AddCostumeInfo(): _ItemID 4444 not find!"), 1);
    EXPECT_EQ(costumes.Costume().get(ECostumeType::eCT_Weapon)->size(), 0u);

    // Clearing empties the lists but keeps the four slots, so later lookups still find a list.
    costumes.ClearAll();
    EXPECT_EQ(costumes.Costume().size(), 4u);
    EXPECT_TRUE(costumes.Costume().get(ECostumeType::eCT_Head)->empty());
}
