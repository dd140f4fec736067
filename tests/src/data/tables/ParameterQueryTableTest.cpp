// The parameter table's reads and its hero chart scales.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/ParameterQueryTable.h"
#include "engine/Log.h"

namespace {
// Checks how the parameter table reads its text values as integer, float or string, and how it
// answers for rows that are missing or unreadable. Make puts rows straight into m_TableData and
// then runs RuntimeInitQueryTable, so no sheet is needed and ids may be out of order or repeated.
// Reads hand their value back through a reference and their success as the result, while Errors
// shows which failures are also logged.
std::unique_ptr<ParameterQueryTable> Make(std::initializer_list<std::pair<int, const char*>> rows) {
    auto t = std::make_unique<ParameterQueryTable>();
    for (auto [id, text] : rows) {
        ParameterQueryRow r;
        r.m_ID = id;
        r.m_Text = text;
        t->m_TableData.push_back(r);
    }
    t->RuntimeInitQueryTable();
    return t;
}
// Without a text it counts every captured error, so Errors() == 1 next to a single match shows
// that nothing else was logged.
int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }
}  // namespace

TEST(ParameterQueryTableTest, IntFloatAndTextReads) {
    auto t = Make({{1, "1.5"}, {67, " -80 "}, {302, "x"}, {541, "+7"}});
    int i = -1;
    float f = -1;
    // "1.5" is not cut to 1: the integer read fails and sets the output to 0, replacing the -1 put
    // there beforehand.
    EXPECT_FALSE(t->GetIntValue(e01_MoveSpeed, i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(t->GetFloatValue(e01_MoveSpeed, f));
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_TRUE(t->GetIntValue(e67_MaxLevel, i));
    EXPECT_EQ(i, -80);
    EXPECT_TRUE(t->GetIntValue(eFormulaEND, i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(t->GetIntValue(e302, i));
    EXPECT_EQ(t->GetString(e302), "x");
    // Number reads accept spaces around the value and a plus sign, but the text read gives the
    // cell back with its spaces.
    EXPECT_EQ(t->GetString(e67_MaxLevel), " -80 ");
    EXPECT_EQ(Errors(), 0);
}

TEST(ParameterQueryTableTest, MissingRows) {
    auto t = Make({{1, "3"}, {290, "5"}});
    int i = -1;
    float f = -1;
    // Id 0 fails without a log entry, unlike the missing id 67 below, which logs one error.
    EXPECT_FALSE(t->GetIntValue(static_cast<EParamIndex>(0), i));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(Errors(), 0);
    EXPECT_FALSE(t->GetFloatValue(e67_MaxLevel, f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(Errors("ParameterQueryRow</color> -> 表格:<color=red>參數表</color> - 找不到ID:<color=red>(67)"), 1);
    EXPECT_EQ(t->GetString(e67_MaxLevel), "");
    // A value without a name is still a row.
    EXPECT_TRUE(t->GetIntValue(static_cast<EParamIndex>(290), i));
    EXPECT_EQ(i, 5);
}

TEST(ParameterQueryTableTest, HeroChartScalesFollowRowOrder) {
    auto t = Make({{2, "10"}, {3, "20"}, {4, "30"}, {5, "40"}, {6, "50"}});
    // Chart position 4 is the fifth row, id 6. Positions outside the list, -1 included, give 0.
    EXPECT_EQ(t->GetDataByHeroPolygonType(4), 50.0f);
    EXPECT_EQ(t->GetDataByHeroPolygonType(5), 0.0f);
    EXPECT_EQ(t->GetDataByHeroPolygonType(-1), 0.0f);

    // The scales are taken in table order: id 6 comes first here and so fills position 0, while id
    // 1 is no scale and takes up no position. The empty text and "bad" both give 0, but only "bad"
    // is logged.
    auto moved = Make({{6, "50"}, {1, "9"}, {2, "10"}, {3, ""}, {4, "bad"}, {5, "40"}});
    EXPECT_EQ(moved->GetDataByHeroPolygonType(0), 50.0f);
    EXPECT_EQ(moved->GetDataByHeroPolygonType(1), 10.0f);
    EXPECT_EQ(moved->GetDataByHeroPolygonType(2), 0.0f);
    EXPECT_EQ(moved->GetDataByHeroPolygonType(3), 0.0f);
    EXPECT_EQ(moved->GetDataByHeroPolygonType(4), 40.0f);
    EXPECT_EQ(Errors("Parse String:bad To Float Faild"), 1);
    EXPECT_EQ(Errors(), 1);
}

// Finding a row with its number gives what the dictionary and the row's
// read give: rows with numbers and without, missing ids, an id beyond those
// listed by id, a repeated id, and a row added after load.
TEST(ParameterQueryTableTest, FindFloatValueAgreesWithFindingTheRowAndReadingIt) {
    auto t = Make({{17, "1.5"}, {18, "x"}, {307, " 20 "}, {5000, "2.25"}, {19, "3"}, {19, "4"}, {20, ""}});
    ParameterQueryRow late;
    late.m_ID = 21;
    late.m_Text = "6";
    const auto expectAgreement = [&t](const char* when) {
        for (const int id : {0, 1, 16, 17, 18, 19, 20, 21, 22, 307, 308, 4095, 4096, 5000, -3}) {
            const ParameterQueryRow* row = t->FindDataByID(id);
            float expected = 0.0f;
            const bool expectedFloat = row != nullptr && t->GetFloatValue(*row, expected);
            // Both outputs start with values the call should not leave behind, so a missing row
            // also proves that they are written.
            float value = -1.0f;
            bool isFloat = true;
            // The result says whether the row exists and isFloat whether its text is a number. Id
            // 18 holds "x", so the row is found while isFloat is false and the value 0.
            EXPECT_EQ(t->FindFloatValue(static_cast<EParamIndex>(id), value, isFloat), row != nullptr) << when << " " << id;
            EXPECT_EQ(isFloat, expectedFloat) << when << " " << id;
            EXPECT_EQ(value, expected) << when << " " << id;
        }
    };
    expectAgreement("as loaded");
    float value = 0.0f;
    bool isFloat = false;
    EXPECT_TRUE(t->FindFloatValue(static_cast<EParamIndex>(5000), value, isFloat));
    EXPECT_EQ(value, 2.25f);
    EXPECT_TRUE(t->FindFloatValue(e307_BattleActionPointLimit, value, isFloat));
    EXPECT_TRUE(isFloat);
    EXPECT_EQ(value, 20.0f);
    // The row goes in without running RuntimeInitQueryTable again, so both ways of looking up id
    // 21 must agree on a row the load never saw.
    t->m_TableData.push_back(late);
    expectAgreement("a row added");
}
