/*
 * Checks the name tables of enumerations: value to name, text to value, validity, and listing in
 * declaration order. The enumerations at the top differ in underlying type, scope, gaps between
 * values and way of registration, so that each test can pick the shape it needs. The
 * static_asserts settle at compile time which types count as named or as flags, and the tests then
 * query the tables at run time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"

// Declared with its names in one go.
TZ_ENUM(EDataRespositoryKey, int32_t, (eDRK_MainPlayerInBattleScene, 0), (eDRK_BioActorInMapScene, 1),
        (eDRK_Last, 40))

namespace sample {

// Scoped, with negative values and an alias (the first name wins).
TZ_ENUM_CLASS(ESign, int8_t, (eS_Minus, -1), (eS_Zero, 0), (eS_Plus, 1), (eS_Start, 0))

enum class ECode : uint16_t { eC_A = 3, eC_B = 65535 };  // declared by hand
// Lists names only; the numbers come from the enumeration itself.
TZ_ENUM_NAMES(ECode, eC_A, eC_B)

class UI {
public:
    enum ERefresh : int32_t { eR_None = 0, eR_Gold = 5, eR_Hero = 6 };

// Applies X to each name and value pair, so one list can produce both the enumerators and their
// names.
#define SAMPLE_EPAGE_VALUES(X) X(ePage_Main, 0) X(ePage_Bag, 2)
    TZ_MEMBER_ENUM_CLASS_X(EPage, uint8_t, SAMPLE_EPAGE_VALUES)
};
// Registered outside the class, with the type qualified but the enumerators written bare.
TZ_ENUM_NAMES(UI::ERefresh, eR_None, eR_Gold, eR_Hero)

// 1,400 values from an X-macro list: eBig_10000 (0) ... eBig_11399 (1399).
#define BIG_ITEM(X, n) X(eBig_##n, n - 10000)
#define BIG_D(X, p)                                                                                              \
    BIG_ITEM(X, p##0) BIG_ITEM(X, p##1) BIG_ITEM(X, p##2) BIG_ITEM(X, p##3) BIG_ITEM(X, p##4) BIG_ITEM(X, p##5) \
    BIG_ITEM(X, p##6) BIG_ITEM(X, p##7) BIG_ITEM(X, p##8) BIG_ITEM(X, p##9)
#define BIG_C(X, p) \
    BIG_D(X, p##0) BIG_D(X, p##1) BIG_D(X, p##2) BIG_D(X, p##3) BIG_D(X, p##4) BIG_D(X, p##5) BIG_D(X, p##6) BIG_D(X, p##7) BIG_D(X, p##8) BIG_D(X, p##9)
#define BIG_B(X, p) \
    BIG_C(X, p##0) BIG_C(X, p##1) BIG_C(X, p##2) BIG_C(X, p##3) BIG_C(X, p##4) BIG_C(X, p##5) BIG_C(X, p##6) BIG_C(X, p##7) BIG_C(X, p##8) BIG_C(X, p##9)
#define BIG_VALUES(X) BIG_B(X, 10) BIG_C(X, 110) BIG_C(X, 111) BIG_C(X, 112) BIG_C(X, 113)
TZ_ENUM_CLASS_X(EBig, int32_t, BIG_VALUES)

// A set of bits; the values far apart, so the lookup is not the dense one.
TZ_ENUM(EPerm, int32_t, (ePerm_None, 0), (ePerm_Read, 1), (ePerm_Write, 2), (ePerm_Far, 1 << 20))
TZ_ENUM_FLAGS(EPerm)

}  // namespace sample

// The negative case for the NamedEnum checks below.
enum EPlain { ePlain_A };  // never registered

static_assert(engine::NamedEnum<EDataRespositoryKey>);
static_assert(engine::NamedEnum<sample::UI::ERefresh>);
static_assert(engine::NamedEnum<sample::UI::EPage>);
static_assert(!engine::NamedEnum<EPlain>);
static_assert(!engine::NamedEnum<int>);
static_assert(engine::FlagsEnum<sample::EPerm>);
static_assert(!engine::FlagsEnum<EDataRespositoryKey>);
// 11399 - 10000 = 1399, which shows that the digits pasted together by the macros form the
// intended number.
static_assert(static_cast<int>(sample::EBig::eBig_11399) == 1399);

using namespace sample;

TEST(EngineEnumNames, NamesOfValuesAndNumbersForTheRest) {
    EXPECT_EQ(engine::EnumName(eDRK_BioActorInMapScene), "eDRK_BioActorInMapScene");
    EXPECT_EQ(engine::EnumName(eDRK_Last), "eDRK_Last");
    // 9 lies in the gap between 1 and 40, so the number itself is the text.
    EXPECT_EQ(engine::EnumName(static_cast<EDataRespositoryKey>(9)), "9");
    EXPECT_EQ(engine::EnumName(ESign::eS_Minus), "eS_Minus");
    EXPECT_EQ(engine::EnumName(ESign::eS_Start), "eS_Zero");  // alias: first listed name
    // The underlying type is int8_t, a character type, but the result must be digits and not a
    // character.
    EXPECT_EQ(engine::EnumName(static_cast<ESign>(-7)), "-7");
    EXPECT_EQ(engine::EnumName(ECode::eC_B), "eC_B");
    EXPECT_EQ(engine::EnumName(UI::eR_Gold), "eR_Gold");
    EXPECT_EQ(engine::EnumName(UI::EPage::ePage_Bag), "ePage_Bag");
    // 200 fits uint8_t and must not come out as a negative number.
    EXPECT_EQ(engine::EnumName(static_cast<UI::EPage>(200)), "200");
    EXPECT_TRUE(engine::EnumIsDefined(UI::eR_Hero));
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<UI::ERefresh>(1)));
}

TEST(EngineEnumNames, ValidValuesOfPlainAndFlagsEnumerations) {
    // Asks both questions of one value, valid first and defined second, in the order the table
    // below uses.
    auto both = [](auto v) { return std::pair<bool, bool>{engine::EnumIsValid(v), engine::EnumIsDefined(v)}; };
    struct Case {
        const char* what;
        std::pair<bool, bool> got;       // valid, defined
        std::pair<bool, bool> expected;
    };
    // For a plain enumeration the two answers agree. A flags enumeration also accepts
    // combinations: 1 | 2 | (1 << 20) is valid though no single name has that value, while 1 | 4
    // fails because no name covers bit 4.
    const Case cases[] = {
        {"a named value", both(eDRK_Last), {true, true}},
        {"a number between names", both(static_cast<EDataRespositoryKey>(9)), {false, false}},
        {"below the first name", both(static_cast<ESign>(-2)), {false, false}},
        {"a big enumeration's last name", both(EBig::eBig_11399), {true, true}},
        {"past it", both(static_cast<EBig>(1400)), {false, false}},
        {"a named bit far from the others", both(ePerm_Far), {true, true}},
        {"a set of named bits", both(static_cast<EPerm>(1 | 2 | (1 << 20))), {true, false}},
        {"a bit no name has", both(static_cast<EPerm>(1 | 4)), {false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(EngineEnumNames, ParseByNameOrNumber) {
    EDataRespositoryKey key = eDRK_Last;
    EXPECT_TRUE(engine::EnumParse("eDRK_MainPlayerInBattleScene", key));
    EXPECT_EQ(key, eDRK_MainPlayerInBattleScene);
    // Spaces around the name are ignored.
    EXPECT_TRUE(engine::EnumParse(" eDRK_Last ", key));
    EXPECT_EQ(key, eDRK_Last);
    // A number needs no name to parse, only to fit the underlying type.
    EXPECT_TRUE(engine::EnumParse("17", key));
    EXPECT_EQ(static_cast<int>(key), 17);
    // Set back to a known value, so the check after the failures can show that none of them wrote
    // to key.
    key = eDRK_Last;
    EXPECT_FALSE(engine::EnumParse("edrk_last", key));  // names are exact
    EXPECT_FALSE(engine::EnumParse("", key));
    // The whole text has to be a number; leading digits are not enough.
    EXPECT_FALSE(engine::EnumParse("1x", key));
    EXPECT_EQ(key, eDRK_Last);  // left alone on failure

    ESign s = ESign::eS_Zero;
    // An alias parses to its value, although EnumName would give eS_Zero for it.
    EXPECT_TRUE(engine::EnumParse("eS_Start", s));
    EXPECT_EQ(s, ESign::eS_Zero);
    // The limits are those of int8_t, -128 to 127, so the next number on either side is refused.
    EXPECT_TRUE(engine::EnumParse("-128", s));
    EXPECT_EQ(static_cast<int>(s), -128);
    EXPECT_FALSE(engine::EnumParse("-129", s));
    EXPECT_FALSE(engine::EnumParse("128", s));

    ECode c = ECode::eC_A;
    // uint16_t takes 0 to 65535, so both a negative number and 65536 fail.
    EXPECT_FALSE(engine::EnumParse("-1", c));
    EXPECT_FALSE(engine::EnumParse("65536", c));
    EXPECT_TRUE(engine::EnumParse("eC_B", c));
    EXPECT_EQ(c, ECode::eC_B);

    UI::EPage page = UI::EPage::ePage_Main;
    EXPECT_TRUE(engine::EnumParse("ePage_Bag", page));
    EXPECT_EQ(page, UI::EPage::ePage_Bag);
}

TEST(EngineEnumNames, AllValuesInDeclarationOrder) {
    EXPECT_EQ(engine::EnumValues<EDataRespositoryKey>(),
              (std::vector<EDataRespositoryKey>{eDRK_MainPlayerInBattleScene, eDRK_BioActorInMapScene, eDRK_Last}));
    // The alias keeps its own entry, so the value 0 appears twice among the four.
    EXPECT_EQ(engine::EnumValues<ESign>(),
              (std::vector<ESign>{ESign::eS_Minus, ESign::eS_Zero, ESign::eS_Plus, ESign::eS_Start}));
    EXPECT_EQ(engine::EnumTableOf<UI::ERefresh>().Names(), (std::vector<std::string_view>{"eR_None", "eR_Gold", "eR_Hero"}));
}

TEST(EngineEnumNames, LongEnumerationsFromAnXMacroList) {
    const auto& values = engine::EnumValues<EBig>();
    // BIG_B gives 1000 names, eBig_10000 to eBig_10999, and the four BIG_C lists give 100 each.
    ASSERT_EQ(values.size(), 1400u);
    // The values start at 0 without gaps, so each index equals its value.
    for (int i = 0; i < 1400; ++i) ASSERT_EQ(static_cast<int>(values[static_cast<size_t>(i)]), i);
    EXPECT_EQ(engine::EnumName(EBig::eBig_10000), "eBig_10000");
    EXPECT_EQ(engine::EnumName(static_cast<EBig>(1234)), "eBig_11234");
    EXPECT_EQ(engine::EnumName(static_cast<EBig>(1400)), "1400");
    EBig b = EBig::eBig_10000;
    EXPECT_TRUE(engine::EnumParse("eBig_11399", b));
    EXPECT_EQ(b, EBig::eBig_11399);
}
