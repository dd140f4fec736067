// The list of a table column: read like a vector, the lists of a loaded
// table read back whole (empty lists and the last row's list included), and
// a list copied out of its table or changed owns its elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/IQueryTable.h"
#include "data/tables/InstVariables.h"
#include "tools/tableimport/TableAssetWriter.h"
#include "data/tables/TableList.h"
#include "tools/tableimport/TableImportOps.h"

namespace {
class ListRow : public IQueryData {
public:
    int m_ID = 0;
    TableList<int> m_Ints;
    std::string m_Name;
    TableList<std::string> m_Words;
    TableList<InstVariables> m_Insts;
    int ID() const override { return m_ID; }
    TZ_QUERY_COLUMNS(ListRow, m_ID, m_Ints, m_Name, m_Words, m_Insts)
};

class ListQueryTable : public IQueryTable<ListRow> {
public:
    TZ_QUERY_TABLE(ListQueryTable, "C_List", "列表表")
};
// Known to the import as the game's tables are.
[[maybe_unused]] const bool kListQueryTableImport = (TableImportOps::Register<ListQueryTable>(), true);

InstVariables Inst(int id, std::vector<float> vars) {
    InstVariables inst;
    inst.m_InstID = id;
    inst.m_InstVar = std::move(vars);
    return inst;
}

// Rows 1 to 3: the middle row's lists empty, the last row's lists the
// longest (a text too long to be kept inside the string).
std::vector<ListRow> Rows() {
    std::vector<ListRow> rows(3);
    rows[0].m_ID = 1;
    rows[0].m_Ints = {4, -5};
    rows[0].m_Words = {"a"};
    rows[0].m_Insts = {Inst(7, {1.5f})};
    rows[1].m_ID = 2;
    rows[2].m_ID = 3;
    rows[2].m_Ints = {1, 2, 3, 4, 5, 6, 7};
    rows[2].m_Words = {"", "a text longer than a string keeps in place", "z"};
    rows[2].m_Insts = {Inst(8, {}), Inst(9, {2.0f, -3.0f, 4.0f})};
    return rows;
}

std::vector<uint8_t> Asset(const std::vector<ListRow>& rows) {
    ListQueryTable t;
    t.m_TableData = rows;
    TableAssetWriter w;
    TableImportOps::WriteAssetBody(t, w);
    return std::move(w.Bytes());
}

bool Read(ListQueryTable& t, const std::vector<uint8_t>& bytes, std::string& error) {
    TableAssetReader r(bytes.data(), bytes.size());
    return t.ReadAssetBody(r, error);
}

void ExpectRowsEqual(const std::vector<ListRow>& got, const std::vector<ListRow>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].m_ID, want[i].m_ID);
        EXPECT_EQ(got[i].m_Ints, want[i].m_Ints);
        EXPECT_EQ(got[i].m_Words, want[i].m_Words);
        ASSERT_EQ(got[i].m_Insts.size(), want[i].m_Insts.size());
        for (size_t k = 0; k < want[i].m_Insts.size(); ++k) {
            EXPECT_EQ(got[i].m_Insts[k].m_InstID, want[i].m_Insts[k].m_InstID);
            EXPECT_EQ(got[i].m_Insts[k].m_InstVar, want[i].m_Insts[k].m_InstVar);
        }
    }
}
}  // namespace

TEST(TableList, ReadsLikeAVector) {
    TableList<int> empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(empty, std::vector<int>{});

    TableList<int> list = {3, 1, 2};
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), 3);
    EXPECT_EQ(list.back(), 2);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_NE(list, (std::vector<int>{3, 1}));
    EXPECT_EQ(list.ToVector(), (std::vector<int>{3, 1, 2}));
    EXPECT_THROW((void)list.at(3), std::out_of_range);

    // Growing by an element of its own keeps that element's value.
    TableList<std::string> words = {"first"};
    for (int i = 0; i < 9; ++i) words.push_back(words[0]);
    EXPECT_EQ(words.size(), 10u);
    EXPECT_EQ(words.back(), "first");
    words.resize(2);
    EXPECT_EQ(words, (std::vector<std::string>{"first", "first"}));
    words.resize(3);
    EXPECT_EQ(words[2], "");
    words.clear();
    EXPECT_TRUE(words.empty());

    TableList<int> copy = list;
    copy[0] = 9;
    EXPECT_EQ(list[0], 3);
    TableList<int> moved = std::move(copy);
    EXPECT_EQ(moved, (std::vector<int>{9, 1, 2}));
    EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from list is empty
}

TEST(TableList, ALoadedTableReadsEveryListBack) {
    const std::vector<ListRow> rows = Rows();
    ListQueryTable t;
    std::string error;
    ASSERT_TRUE(Read(t, Asset(rows), error)) << error;
    ExpectRowsEqual(t.m_TableData, rows);

    // Read again over the loaded rows: the same rows.
    ASSERT_TRUE(Read(t, Asset(rows), error)) << error;
    ExpectRowsEqual(t.m_TableData, rows);

    // A table of empty lists only, and a table without rows.
    std::vector<ListRow> bare(2);
    bare[1].m_ID = 5;
    ASSERT_TRUE(Read(t, Asset(bare), error)) << error;
    ExpectRowsEqual(t.m_TableData, bare);
    ASSERT_TRUE(Read(t, Asset({}), error)) << error;
    EXPECT_EQ(t.GetDataCount(), 0);
}

TEST(TableList, ListsOutliveTheirTableAndChangeOnTheirOwn) {
    const std::vector<ListRow> rows = Rows();
    std::vector<ListRow> kept;
    {
        ListQueryTable t;
        std::string error;
        ASSERT_TRUE(Read(t, Asset(rows), error)) << error;
        kept = t.m_TableData;
        // Rows moved within their table keep their lists.
        t.m_TableData.erase(t.m_TableData.begin() + 1);
        ASSERT_EQ(t.m_TableData.size(), 2u);
        ExpectRowsEqual({t.m_TableData[1]}, {rows[2]});

        // A loaded row's lists grow, shrink and are replaced in place.
        ListRow& first = t.m_TableData[0];
        first.m_Ints.push_back(6);
        EXPECT_EQ(first.m_Ints, (std::vector<int>{4, -5, 6}));
        first.m_Words.resize(0);
        EXPECT_TRUE(first.m_Words.empty());
        first.m_Insts[0].m_InstVar = {8.0f, 9.0f};
        EXPECT_EQ(first.m_Insts[0].m_InstVar, (std::vector<float>{8.0f, 9.0f}));
        t.m_TableData[1].m_Ints = std::vector<int>{1};
        EXPECT_EQ(t.m_TableData[1].m_Ints, (std::vector<int>{1}));
        // The row after it is untouched.
        ExpectRowsEqual(kept, rows);
    }
    // The copies keep their lists after the table.
    ExpectRowsEqual(kept, rows);
}

TEST(TableList, ACutListFailsTheTable) {
    std::vector<uint8_t> bytes = Asset(Rows());
    // Into the last row's last list, before the id index that ends the body.
    bytes.resize(bytes.size() - TableAssetWriter::IdIndex(Rows()).size() - 3);
    ListQueryTable t;
    std::string error;
    EXPECT_FALSE(Read(t, bytes, error));
    EXPECT_EQ(error, "its rows are cut short");
    EXPECT_EQ(t.GetDataCount(), 0);
}
