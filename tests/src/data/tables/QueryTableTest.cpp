// Table framework: the id dictionary, lookups by id and position, and the
// asset name helper.
#include <gtest/gtest.h>

#include <climits>

#include "data/tables/IQueryTable.h"
#include "engine/Log.h"

namespace {
class SampleRow : public IQueryData {
public:
    int m_ID = 0;
    std::string m_Name;
    int ID() const override { return m_ID; }
    TZ_QUERY_COLUMNS(SampleRow, m_ID, m_Name)
};

class SampleQueryTable : public IQueryTable<SampleRow> {
public:
    TZ_QUERY_TABLE(SampleQueryTable, "C_Sample", "樣本表")
    void Add(int id, std::string name) {
        SampleRow r;
        r.m_ID = id;
        r.m_Name = std::move(name);
        m_TableData.push_back(std::move(r));
    }
};

struct NamelessTable {
    static constexpr std::string_view ClassName() { return "NamelessTable"; }
    static constexpr std::string_view GetTableAssetName() { return ""; }
};

int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }
}  // namespace

TEST(QueryTable, RepeatedIdKeepsFirstRowAndReportsPosition) {
    SampleQueryTable t;
    t.Add(5, "first");
    t.Add(7, "seven");
    t.Add(5, "second");
    EXPECT_FALSE(t.RuntimeInitQueryTable());
    EXPECT_EQ(t.GetDataCount(), 3);
    ASSERT_NE(t.GetDataByIndex(2), nullptr);
    EXPECT_EQ(t.GetDataByIndex(2)->m_Name, "second");
    ASSERT_NE(t.GetDataByID(5), nullptr);
    EXPECT_EQ(t.GetDataByID(5)->m_Name, "first");
    EXPECT_EQ(t.GetDataByID(7)->m_Name, "seven");
    EXPECT_EQ(Errors("Table:樣本表 ID Repeating:5 In Row:2"), 1);
    EXPECT_EQ(Errors(), 1);
}

TEST(QueryTable, SmallestIdStopsIndexing) {
    SampleQueryTable t;
    t.Add(1, "a");
    t.Add(2, "b");
    t.Add(3, "c");
    t.Add(INT_MIN, "bad");
    t.Add(4, "d");
    EXPECT_FALSE(t.RuntimeInitQueryTable());
    EXPECT_EQ(Errors("SampleRow ID:-2147483648 Error"), 1);
    EXPECT_EQ(Errors(), 1);
    for (int id = 1; id <= 3; ++id) EXPECT_NE(t.GetDataByID(id), nullptr) << id;
    engine::Log::ClearCaptured();
    EXPECT_EQ(t.GetDataByID(4), nullptr);
    EXPECT_EQ(Errors("找不到ID"), 1);
    EXPECT_EQ(t.GetDataCount(), 5);
    EXPECT_EQ(t.GetDataByIndex(4)->m_Name, "d");
}

TEST(QueryTable, LookupByIdZeroAndMissing) {
    SampleQueryTable t;
    t.Add(10, "ten");
    EXPECT_TRUE(t.RuntimeInitQueryTable());
    EXPECT_EQ(t.GetDataByID(0), nullptr);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(t.GetDataByID(11), nullptr);
    ASSERT_EQ(Errors(), 1);
    EXPECT_EQ(engine::Log::Captured().back().text,
              "IQueryTable:<color=red>SampleRow</color> -> 表格:<color=red>樣本表</color> - 找不到ID:<color=red>(11)</color> ");
}

TEST(QueryTable, PositionBounds) {
    SampleQueryTable t;
    t.Add(1, "a");
    t.Add(2, "b");
    t.RuntimeInitQueryTable();
    EXPECT_EQ(t.GetDataByIndex(-1), nullptr);
    EXPECT_EQ(t.GetDataByIndex(2), nullptr);
    EXPECT_EQ(t.GetDataByIndex(0)->m_ID, 1);
    EXPECT_EQ(t.GetDataByIndex(1)->m_ID, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST(QueryTable, ClearKeepsDictionary) {
    SampleQueryTable t;
    t.Add(1, "a");
    t.RuntimeInitQueryTable();
    t.ClearQueryTable();
    EXPECT_EQ(t.GetDataCount(), 0);
    EXPECT_EQ(t.m_DictTable.size(), 1u);
}

TEST(QueryTable, AssetNameOfTableType) {
    EXPECT_EQ(IQueryTableInfo::GetTableAssetName<SampleQueryTable>(), "C_Sample");
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(IQueryTableInfo::GetTableAssetName<NamelessTable>(), "");
    EXPECT_EQ(Errors("class NamelessTable GetTableAssetName() Method not found!"), 1);
}
