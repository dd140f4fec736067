// The sheet row walk and its cell conversions.
#include <gtest/gtest.h>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/IQueryData.h"
#include "data/tables/QueryDataTool.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace {
// Feeds rows of text cells through FillQueryRow and checks the filled members, the cell at which
// the walk stands and the error lines. WalkRow has a column of each plain kind plus a list, while
// BlockRow reads a block of cells itself and copes with a column that older sheets lack. The
// fixture sets the file, table and row number that the import keeps as shared state and prints in
// its error lines. The last test calls the conversions directly, without a row.
enum ESampleKind : int32_t { eSK_None = 0, eSK_One = 1, eSK_Two = 2 };
TZ_ENUM_NAMES(ESampleKind, eSK_None, eSK_One, eSK_Two)

class WalkRow : public IQueryData {
public:
    int m_ID = 0;
    ESampleKind m_Kind = eSK_None;
    uint32_t m_Mask = 0;
    float m_Rate = 0.0f;
    std::string m_Name;
    std::vector<int> m_List;  // not a special cell: the walk passes over it
    // Shows where the walk stands after the list column: a wrong cell count there would put
    // another cell's value here.
    int m_After = 0;
    int ID() const override { return m_ID; }
    TZ_QUERY_COLUMNS(WalkRow, m_ID, m_Kind, m_Mask, m_Rate, m_Name, m_List, m_After)
};

// A row with a special block (two cells into a list) and a column that older
// sheets lack.
class BlockRow : public IQueryData {
public:
    int m_ID = 0;
    int m_New = 0;  // missing from sheets before version 2
    std::vector<int> m_Pair;
    int m_Tail = 0;
    bool m_Done = false;
    // Positions count from zero: the id is cell 0, m_New is cell 1 and the block starts at cell 2.
    BlockRow() { m_SpecialProcessRowIndex = {2}; }
    bool CheckVersion(int position) override {
        // On an old sheet m_New is refused without using up its cell, so position 1 comes up again
        // for the next column. m_Skipped makes that second call return true; otherwise the block
        // would be refused as well. The block's start moves from 2 to 1 to match.
        if (position == 1 && Version < 2.0f && !m_Skipped) {
            m_Skipped = true;
            m_SpecialProcessRowIndex = {1};
            return false;
        }
        return true;
    }
    // The position is shared with the walk, so it has to move past both cells here, or m_Tail
    // would read a block cell. In a row that is too short the missing values become 0 and the
    // position still advances.
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position) override {
        for (int k = 0; k < 2; ++k) {
            int v = 0;
            if (static_cast<size_t>(position) < cells.size()) QueryDataTool::ToInt(cells[position], v, true);
            m_Pair.push_back(v);
            ++position;
        }
    }
    // Leaves a mark by which the test can tell that this hook was called.
    void ProcessQueryRowAfterParser() override { m_Done = true; }
    int ID() const override { return m_ID; }
    TZ_QUERY_COLUMNS(BlockRow, m_ID, m_New, m_Pair, m_Tail)

private:
    // Kept per row object, so each object is meant for one fill.
    bool m_Skipped = false;
};

WalkRow Walk(std::vector<std::string> cells) {
    WalkRow r;
    r.FillQueryRow<WalkRow>(1.0f, cells);
    return r;
}

// Keeps the order of logging, which the tests rely on when they compare lines by index.
std::vector<std::string> ErrorLines() {
    std::vector<std::string> out;
    for (const auto& e : engine::Log::Captured())
        if (e.type == engine::LogType::Error) out.push_back(e.text);
    return out;
}

class RowImport : public ::testing::Test {
protected:
    void SetUp() override {
        ExcelParserDebugTool::SetSource("Sample.tsv", "WalkTable");
        ExcelParserDebugTool::m_Row = 7;
    }
};
}  // namespace

TEST_F(RowImport, FillsEveryColumnKind) {
    // Blanks around a number are ignored, but a text cell keeps its own. The enum is given by its
    // number, so "2" becomes eSK_Two.
    WalkRow r = Walk({" 42 ", "2", "7", "1.5", "  keep  ", "list cell", "9"});
    EXPECT_EQ(r.m_ID, 42);
    EXPECT_EQ(r.m_Kind, eSK_Two);
    EXPECT_EQ(r.m_Mask, 7u);
    EXPECT_FLOAT_EQ(r.m_Rate, 1.5f);
    EXPECT_EQ(r.m_Name, "  keep  ");
    EXPECT_TRUE(r.m_List.empty());
    EXPECT_EQ(r.m_After, 9);  // the list column took exactly one cell
    EXPECT_EQ(r.Version, 1.0f);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(RowImport, EmptyCells) {
    // An empty number cell gives 0 silently. An empty enum cell, tried next, also gives 0 but logs
    // a line.
    WalkRow r = Walk({"", "1", "", "", ""});
    EXPECT_EQ(r.m_ID, 0);
    EXPECT_TRUE(ErrorLines().empty());
    r = Walk({"3", "", "", "", ""});
    EXPECT_EQ(r.m_Kind, eSK_None);
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0], "轉檔錯誤 檔名:Sample.tsv 表格:WalkTable 第7列 第2行  欄位為空白或字串錯誤(Enum)");
}

TEST_F(RowImport, BadCellsGiveZeroAndTwoLines) {
    // The column is counted from 1, as the log prints it. A bad cell logs twice: first the failed
    // conversion, then the field it was meant for.
    struct Case {
        std::vector<std::string> cells;
        int col;
        std::string parseLine, fieldLine;
    };
    const Case cases[] = {
        {{"4.5", "1"}, 1, "Parse String:4.5 To Int Faild", " 欄位字串錯誤(int)"},
        {{"1", "x"}, 2, "Parse String:x To Int Faild", " 欄位為空白或字串錯誤(Enum)"},
        {{"1", "1", "-3"}, 3, "Parse String:-3 To UInt Faild", " 欄位字串錯誤(int)"},
        {{"1", "1", "1", "fast"}, 4, "Parse String:fast To Float Faild", " 欄位字串錯誤(float)"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that exactly two lines can be expected every time.
        engine::Log::ClearCaptured();
        WalkRow r = Walk(c.cells);
        const std::string prefix = "轉檔錯誤 檔名:Sample.tsv 表格:WalkTable 第7列 第" + std::to_string(c.col) + "行 ";
        auto lines = ErrorLines();
        ASSERT_EQ(lines.size(), 2u) << c.parseLine << "\n" << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[0], prefix + c.parseLine);
        EXPECT_EQ(lines[1], prefix + c.fieldLine);
        EXPECT_TRUE(ExcelParserDebugTool::m_ParserError);
    }
    WalkRow r = Walk({"4.5", "1", "2", "3", "name"});
    EXPECT_EQ(r.m_ID, 0);
    EXPECT_EQ(r.m_Name, "name");  // the walk went on after the bad cell
}

TEST_F(RowImport, ShortRowEndsAtFirstUnfilledColumnKind) {
    WalkRow r = Walk({"5", "1", "2", "0.25", "n"});
    EXPECT_EQ(r.m_ID, 5);
    EXPECT_EQ(r.m_Name, "n");
    EXPECT_EQ(r.m_After, 0);  // the walk ended at the list column past the last cell
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(RowImport, SpecialCellsAndSheetVersions) {
    BlockRow current;
    // Cell 0 gives the id, cell 1 gives 8, the block takes cells 2 and 3, and the tail reads 5
    // from cell 4.
    current.FillQueryRow<BlockRow>(2.0f, {"1", "8", "3", "4", "5"});
    EXPECT_EQ(current.m_New, 8);
    EXPECT_EQ(current.m_Pair, (std::vector<int>{3, 4}));
    EXPECT_EQ(current.m_Tail, 5);
    EXPECT_TRUE(current.m_Done);

    BlockRow old;  // version 1: no m_New cell, so the block starts one cell earlier
    old.FillQueryRow<BlockRow>(1.0f, {"1", "3", "4", "5"});
    EXPECT_EQ(old.m_New, 0);
    EXPECT_EQ(old.m_Pair, (std::vector<int>{3, 4}));
    EXPECT_EQ(old.m_Tail, 5);
}

TEST(QueryDataToolTest, Conversions) {
    int i = 1;
    EXPECT_TRUE(QueryDataTool::ToInt("  -12 ", i, false));
    EXPECT_EQ(i, -12);
    EXPECT_TRUE(QueryDataTool::ToInt("+7", i, false));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(QueryDataTool::ToInt("", i, false));
    EXPECT_TRUE(QueryDataTool::ToInt("   ", i, true));
    EXPECT_EQ(i, 0);
    // One above the largest int is refused, while the smallest int, tried next, is accepted.
    EXPECT_FALSE(QueryDataTool::ToInt("2147483648", i, true));
    EXPECT_TRUE(QueryDataTool::ToInt("-2147483648", i, true));
    EXPECT_EQ(i, INT32_MIN);
    uint32_t u = 1;
    // The unsigned form covers the full 32-bit range, beyond what the int form takes.
    EXPECT_TRUE(QueryDataTool::ToInt("4294967295", u, true));
    EXPECT_EQ(u, 4294967295u);
    float f = 1;
    // A comma as thousands separator is accepted, as are blanks around the number.
    EXPECT_TRUE(QueryDataTool::ToFloat(" 1,000.5 ", f, true));
    EXPECT_FLOAT_EQ(f, 1000.5f);
    EXPECT_TRUE(QueryDataTool::ToFloat("-2.5e2", f, true));
    EXPECT_FLOAT_EQ(f, -250.0f);
    EXPECT_FALSE(QueryDataTool::ToFloat("1.5x", f, true));
    // A failed conversion overwrites the old value, here -250, with 0.
    EXPECT_EQ(f, 0.0f);
    // Outside an import the lines carry no file or table.
    EXPECT_EQ(engine::Log::Captured().back().text, "轉檔錯誤 檔名: 表格: 第0列 第0行 Parse String:1.5x To Float Faild");
}
