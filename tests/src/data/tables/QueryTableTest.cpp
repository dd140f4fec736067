// Table framework: the id dictionary, lookups by id and position, and the
// asset name helper.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "data/tables/IQueryTable.h"
#include "data/tables/TableAssetReader.h"
#include "tools/tableimport/TableAssetWriter.h"
#include "engine/Log.h"
#include "tools/tableimport/TableImportOps.h"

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
// Known to the import as the game's tables are.
[[maybe_unused]] const bool kSampleQueryTableImport = (TableImportOps::Register<SampleQueryTable>(), true);

struct NamelessTable {
    static constexpr std::string_view ClassName() { return "NamelessTable"; }
    static constexpr std::string_view GetTableAssetName() { return ""; }
};

int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

// The asset body of a table (its rows and their id index).
std::vector<uint8_t> BodyOf(const SampleQueryTable& t) {
    TableAssetWriter w;
    TableImportOps::WriteAssetBody(t, w);
    return std::move(w.Bytes());
}
bool ReadBody(SampleQueryTable& t, const std::vector<uint8_t>& bytes, std::string& error) {
    TableAssetReader r(bytes.data(), bytes.size());
    return t.ReadAssetBody(r, error);
}
// The asset body of rows 1 "a" and 2 "b".
std::vector<uint8_t> TwoRowBody() {
    SampleQueryTable t;
    t.Add(1, "a");
    t.Add(2, "b");
    return BodyOf(t);
}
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

// A table of many rows: the first row of each id is found, and the repeats
// and the bad id are reported in row order; the same for the table read back
// from its asset bytes, whose dictionary comes with them.
TEST(QueryTable, LargeTableReportsInRowOrder) {
    for (const bool loaded : {false, true})
    for (const int badRow : {-1, 2601}) {
        SCOPED_TRACE(testing::Message() << badRow << (loaded ? " loaded" : " built"));
        engine::Log::ClearCaptured();
        SampleQueryTable built;
        std::map<int, int> first;
        std::vector<std::string> expected;
        std::vector<int> ids;
        for (int i = 0; i < 4000; ++i) {
            // Ids spread over the whole int range; every third row repeats an
            // earlier row's id.
            ids.push_back(i % 3 == 2 ? ids[static_cast<size_t>(i / 3)] : static_cast<int>(i * 2654435761u + 7u));
            built.Add(i == badRow ? INT_MIN : ids.back(), std::to_string(i));
            if (badRow >= 0 && i >= badRow) continue;
            if (!first.emplace(ids.back(), i).second) {
                expected.push_back("Table:樣本表 ID Repeating:" + std::to_string(ids.back()) + " In Row:" +
                                   std::to_string(i));
            }
        }
        if (badRow >= 0) expected.push_back("SampleRow ID:-2147483648 Error");
        SampleQueryTable back;
        if (loaded) {
            std::string error;
            ASSERT_TRUE(ReadBody(back, BodyOf(built), error)) << error;
            EXPECT_EQ(back.m_DictTable.size(), first.size());
        }
        SampleQueryTable& t = loaded ? back : built;
        EXPECT_FALSE(t.RuntimeInitQueryTable());
        std::vector<std::string> lines;
        for (const auto& entry : engine::Log::Captured()) lines.push_back(entry.text);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(t.m_DictTable.size(), first.size());
        for (const auto& [id, row] : first) {
            const SampleRow* found = t.FindDataByID(id);
            ASSERT_NE(found, nullptr) << id;
            EXPECT_EQ(found->m_Name, std::to_string(row));
        }
        if (badRow >= 0) {
            EXPECT_EQ(t.FindDataByID(ids[static_cast<size_t>(badRow)]), nullptr);
        }
        // Called again, the dictionary has every id: each row is a repeat.
        engine::Log::ClearCaptured();
        EXPECT_FALSE(t.RuntimeInitQueryTable());
        EXPECT_EQ(Errors("ID Repeating:"), static_cast<int>(badRow >= 0 ? badRow : 4000));
    }
}

// A loaded table whose rows changed before it was indexed builds its
// dictionary over the rows it has.
TEST(QueryTable, LoadedTableWithRowsAddedIndexesThem) {
    SampleQueryTable t;
    std::string error;
    ASSERT_TRUE(ReadBody(t, TwoRowBody(), error)) << error;
    t.Add(3, "c");
    t.Add(1, "again");
    EXPECT_FALSE(t.RuntimeInitQueryTable());
    EXPECT_EQ(Errors("Table:樣本表 ID Repeating:1 In Row:3"), 1);
    EXPECT_EQ(t.m_DictTable.size(), 3u);
    for (const int id : {1, 2, 3}) ASSERT_NE(t.FindDataByID(id), nullptr) << id;
    EXPECT_EQ(t.FindDataByID(1)->m_Name, "a");
    EXPECT_EQ(t.FindDataByID(3)->m_Name, "c");
}

// A read that is refused after the id index was taken leaves neither rows
// nor a dictionary behind.
TEST(QueryTable, ARefusedReadLeavesNoDictionary) {
    std::vector<uint8_t> bytes = TwoRowBody();
    SampleQueryTable t;
    std::string error;
    ASSERT_TRUE(ReadBody(t, bytes, error)) << error;
    EXPECT_EQ(t.m_DictTable.size(), 2u);
    bytes.push_back(0);
    EXPECT_FALSE(ReadBody(t, bytes, error));
    EXPECT_EQ(error, "it has bytes after its last row");
    EXPECT_EQ(t.GetDataCount(), 0);
    EXPECT_EQ(t.m_DictTable.size(), 0u);
    EXPECT_EQ(t.FindDataByID(1), nullptr);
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
