// The parameter and text index vocabularies and the global constants.
#include <gtest/gtest.h>

#include <set>

#include "data/tables/EParamIndex.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/VarDefine.h"

// Pins down two index enumerations and the constants that go with them, so that an entry added,
// dropped or renumbered shows up as a changed count, name or value. The enumerations are walked
// with engine::EnumValues and named with engine::EnumName; the constants are read from VarDefine.
// The download address is the one piece of state changed here, and the last test relies on it
// being back at its default by then.
TEST(IndexEnumerations, NamesAndValues) {
    const auto& params = engine::EnumValues<EParamIndex>();
    ASSERT_EQ(params.size(), 532u);
    EXPECT_EQ(params.front(), e01_MoveSpeed);
    EXPECT_EQ(params.back(), eFormulaEND);
    EXPECT_EQ(static_cast<int>(eFormulaEND), 541);
    EXPECT_EQ(static_cast<int>(e100_), 100);
    EXPECT_EQ(static_cast<int>(e302), 302);
    EXPECT_EQ(static_cast<int>(e427_), 427);
    EXPECT_EQ(engine::EnumName(e306), "e306");
    EXPECT_EQ(engine::EnumName(e461_Star_5To6_Point), "e461_Star_5To6_Point");
    std::set<int> values;
    for (EParamIndex p : params) values.insert(p);
    // As many distinct values as entries means that no two names share a number. 532 also fits a
    // run from 1 to 541 less the nine gaps checked next.
    EXPECT_EQ(values.size(), 532u);
    for (int gap : {288, 289, 291, 292, 293, 294, 295, 296, 299}) {
        EXPECT_EQ(values.count(gap), 0u) << gap;
        // A number without a name is given back as its digits, so 288 yields "288".
        EXPECT_EQ(engine::EnumName(static_cast<EParamIndex>(gap)), std::to_string(gap));
    }

    const auto& texts = engine::EnumValues<ETextIndex>();
    ASSERT_EQ(texts.size(), 1377u);
    EXPECT_EQ(static_cast<int>(eTI_0_None), 0);
    EXPECT_EQ(static_cast<int>(eTI_3011_NameIsNotLegal), 3011);
    EXPECT_EQ(static_cast<int>(eTI_7_), 7);
    EXPECT_EQ(engine::EnumName(eTI_1385_HoursAgo), "eTI_1385_HoursAgo");
    int blocks[6] = {};
    for (ETextIndex t : texts) {
        const int v = t;
        // One block per thousand up to 3999, then 4000 to 20999 together and everything from 21000
        // on. The six counts below add up to the 1377 entries, so an entry moved to another block
        // changes two of them.
        const int b = v < 1000 ? 0 : v < 2000 ? 1 : v < 3000 ? 2 : v < 4000 ? 3 : v < 21000 ? 4 : 5;
        ++blocks[b];
    }
    EXPECT_EQ(blocks[0], 927);
    EXPECT_EQ(blocks[1], 213);
    EXPECT_EQ(blocks[2], 30);
    EXPECT_EQ(blocks[3], 189);
    EXPECT_EQ(blocks[4], 8);
    EXPECT_EQ(blocks[5], 10);
}

TEST(GlobalConstants, EvolutionPointsByStar) {
    EXPECT_EQ(static_cast<int>(VarDefine::EvolveNeedNumber[0]), 0);
    EXPECT_EQ(VarDefine::EvolveNeedNumber[1], e33_Star_1To2_Point);
    EXPECT_EQ(VarDefine::EvolveNeedNumber[4], e36_Star_4To5_Point);
    // The index is the star a hero has now. The parameters are not one unbroken run: index 4 uses
    // e36 and index 5 goes on at e461, so they can't be found by adding the star to a first value.
    EXPECT_EQ(VarDefine::EvolveNeedNumber[5], e461_Star_5To6_Point);
    EXPECT_EQ(VarDefine::EvolveNeedNumber[9], e465_Star_9To10_Point);
}

TEST(GlobalConstants, GuildPermissionGrid) {
    for (int rank = 0; rank < 6; ++rank) EXPECT_FALSE(VarDefine::MemberFunction[0][rank]);
    // The first index is the function and the second the rank. Function 4 starts at rank 3,
    // function 0 is open to no rank, and rank 5 has all of 1 to 11.
    for (int rank = 0; rank < 6; ++rank) EXPECT_EQ(VarDefine::MemberFunction[4][rank], rank >= 3) << rank;
    for (int function = 1; function <= 11; ++function) EXPECT_TRUE(VarDefine::MemberFunction[function][5]);
    EXPECT_FALSE(VarDefine::MemberFunction[9][4]);
    EXPECT_TRUE(VarDefine::MemberFunction[2][4]);
}

TEST(GlobalConstants, EquipmentInstructionRangeAndAddress) {
    EXPECT_TRUE(VarDefine::IsEquipInstID(5999));
    // Both ends, 5000 and 5999, belong to the range.
    EXPECT_TRUE(VarDefine::IsEquipInstID(5000));
    EXPECT_FALSE(VarDefine::IsEquipInstID(6000));
    EXPECT_FALSE(VarDefine::IsEquipInstID(4999));
    const std::string& start = VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH();
    EXPECT_EQ(start.rfind("http://", 0), 0u);
    EXPECT_NE(start.find("/pub/Dev_HK/"), std::string::npos);
    VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH("file:///patch/");
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), "file:///patch/");
}

TEST(GlobalConstants, AddressIsBackAfterReset) {
    // Runs after a fresh world: a changed address does not leak between tests.
    EXPECT_EQ(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH(), VarDefine::DEFAULT_ASSETBOUNDLE_DOWNLOADING_PATH);
}
