// The import written straight into asset bytes, for row types whose cells
// go straight into their bytes: the bytes and lines of the table imported
// and then written, whatever the cells hold.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/IQueryTable.h"
#include "tools/tableimport/TableImportOps.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace {
enum EPlainKind : int32_t { ePK_None = 0, ePK_One = 1, ePK_Four = 4 };
TZ_ENUM_NAMES(EPlainKind, ePK_None, ePK_One, ePK_Four)

// Numbers and texts only, with the base's import steps.
class PlainRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Name;
    EPlainKind m_Kind = ePK_None;
    uint32_t m_Mask = 0;
    float m_Rate = 0.0f;
    TableText m_Note = "made";
    int m_Last = 7;
    int ID() const { return m_ID; }
    TZ_QUERY_COLUMNS(PlainRow, m_ID, m_Name, m_Kind, m_Mask, m_Rate, m_Note, m_Last)
};

class PlainQueryTable : public IQueryTable<PlainRow> {
public:
    TZ_QUERY_TABLE(PlainQueryTable, "C_Plain", "平表")
};
// Known to the import as the game's tables are.
[[maybe_unused]] const bool kPlainQueryTableImport = (TableImportOps::Register<PlainQueryTable>(), true);

// A row whose id is kept as text.
class NamedRow : public QueryRow {
public:
    TableText m_Key;
    int m_Value = 0;
    int ID() const {
        int id = 0;
        QueryDataTool::ParseInt(m_Key, id);
        return id;
    }
    TZ_QUERY_COLUMNS(NamedRow, m_Key, m_Value)
};

class NamedQueryTable : public IQueryTable<NamedRow> {
public:
    TZ_QUERY_TABLE(NamedQueryTable, "C_Named", "名表")
};
// Known to the import as the game's tables are.
[[maybe_unused]] const bool kNamedQueryTableImport = (TableImportOps::Register<NamedQueryTable>(), true);

template <class Table>
std::shared_ptr<IQueryTableInfo> Make() {
    return std::make_shared<Table>();
}

const QueryTableType kPlain{"Plain", "PlainQueryTable", "C_Plain", "平表", &Make<PlainQueryTable>, false};
const QueryTableType kNamed{"Named", "NamedQueryTable", "C_Named", "名表", &Make<NamedQueryTable>, false};

std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Log::Captured()) out.push_back(e.text);
    return out;
}
}  // namespace

TEST(SheetAssetStream, CellsWrittenStraightGiveTheBytesAndLinesOfTheTable) {
    struct Case {
        const QueryTableType& type;
        std::string sheet;
        size_t lines;  // error lines the import gives
    };
    const Case cases[] = {
        {kPlain, "ID\tName\tKind\tMask\tRate\tNote\tLast\n1\tone\t1\t3\t0.5\tnote\t2\n2\t\t4\t\t\t\t\n", 0},
        {kPlain, "ID\tName\tKind\tMask\tRate\tNote\tLast\n#c\n3\t\"a\tquoted\"\"text\"\t1\t4294967295\t-1.25\t說明\t-12\n", 0},
        // Too few cells: the missing ones read empty; too many: the rest is not read.
        {kPlain, "ID\tName\tKind\tMask\tRate\tNote\tLast\n4\tshort\t1\n5\tlong\t1\t1\t1\t1\t1\textra\tmore\n", 2},
        // Bad numbers, an empty and an undefined enumeration value, a repeated id.
        {kPlain, "ID\tName\tKind\tMask\tRate\tNote\tLast\nx\tn\t1\t-3\tfast\tn\t4.5\n6\tn\t\t1\t1\tn\t1\n6\tn\t9\t1\t1\tn\t1\n",
         11},
        {kPlain, "#version\t2\nID\tName\tKind\tMask\tRate\tNote\tLast\n 42 \tname\t 4 \t+7\t1e3\tn\t2147483648\n", 2},
        {kNamed, "Key\tValue\n10\t1\n11\t2\n10\t3\n", 1},
        {kNamed, "Key\tValue\n\n12\n\t\n", 1},
    };
    for (const Case& c : cases) {
        engine::Log::SetCapture(true);
        engine::Log::ClearCaptured();
        const auto table = TableImport::ImportSheet(c.sheet, "Plain.tsv", c.type);
        ASSERT_NE(table, nullptr);
        const std::vector<uint8_t> encoded = TableAssetEncoder::Encode(*table);
        const std::vector<std::string> lines = Lines();
        engine::Log::ClearCaptured();
        std::vector<uint8_t> streamed;
        ASSERT_TRUE(TableImport::ImportSheetAsset(c.sheet, "Plain.tsv", c.type, streamed));
        EXPECT_EQ(streamed, encoded) << c.sheet;
        EXPECT_EQ(Lines(), lines) << c.sheet;
        EXPECT_EQ(lines.size(), c.lines) << c.sheet << ::testing::PrintToString(lines);
        engine::Log::ClearCaptured();
    }
}

namespace {
constexpr size_t kPiece = 256;  // bytes of a piece in the batch tests
const std::string kCaptions = "ID\tName\tKind\tMask\tRate\tNote\tLast\n";

// A sheet of `rows` rows of the plain table, ids rising from 1, after
// `head` (directives and the caption row); `row(i)` may give row i's line
// instead (without its line end).
std::string PlainSheet(int rows, const std::string& head = kCaptions,
                       const std::function<std::string(int)>& row = nullptr) {
    std::string s = head;
    for (int i = 1; i <= rows; ++i) {
        std::string line = row ? row(i) : std::string();
        if (line.empty())
            line = std::to_string(i) + "\tname " + std::to_string(i) + "\t" + (i % 2 ? "1" : "4") + "\t" +
                   std::to_string(i * 7) + "\t0.5\t" + (i % 3 ? "note" : "") + "\t" + std::to_string(-i);
        s += line + "\n";
    }
    return s;
}

// Where the batch cuts the sheet after its first piece.
size_t FirstCut(const std::string& sheet, const std::string& head = kCaptions) {
    return sheet.find('\n', head.size() + kPiece) + 1;
}

struct Imported {
    std::vector<uint8_t> asset;
    bool built = false;
    bool errors = false;
    std::vector<std::string> lines;
};
}  // namespace

TEST(SheetBatchImport, SheetsReadInPiecesGiveTheBytesAndLinesOfOneImportAfterAnother) {
    const std::string clean = PlainSheet(120);
    std::string bomAtCut = clean;
    // A line of a byte-order mark alone is a row of one cell (the wrong
    // count) in the sheet, but a blank line at the start of a piece.
    bomAtCut.insert(FirstCut(clean), "\xEF\xBB\xBF\n");
    std::string commentsOnly = kCaptions;
    for (int i = 0; i < 60; ++i) commentsOnly += "#comment " + std::to_string(i) + "\n";
    struct Case {
        const char* what;
        std::string sheet;
        bool errors;
    };
    const Case cases[] = {
        {"clean", clean, false},
        {"small (read whole)", PlainSheet(5), false},
        {"a piece without texts", PlainSheet(120, kCaptions, [](int i) {
             return i > 20 && i < 60 ? std::to_string(i) + "\t\t1\t1\t1\t\t1" : std::string();
         }), false},
        {"falling ids", PlainSheet(120, kCaptions, [](int i) {
             return std::to_string(1000 - i) + "\tn\t1\t1\t1\tn\t1";
         }), false},
        {"directives, mark, comments, blanks, CRLF",
         PlainSheet(120, "\xEF\xBB\xBF#version\t2\r\n#stamp\t77\r\n#note\r\n\r\n" + kCaptions, [](int i) {
             if (i % 17 == 0) return std::string("#comment");
             if (i % 19 == 0) return std::string("\t\t");
             return std::to_string(i) + "\tn\t1\t1\t1\tn\t1\r";
         }), false},
        {"an id repeated in a later piece", PlainSheet(120, kCaptions, [](int i) {
             return i == 110 ? std::string("3\tn\t1\t1\t1\tn\t1") : std::string();
         }), true},
        {"a bad number in the last row", PlainSheet(120, kCaptions, [](int i) {
             return i == 120 ? std::string("120\tn\tx\t1\t1\tn\t1") : std::string();
         }), true},
        {"a quoted cell over lines", PlainSheet(120, kCaptions, [](int i) {
             return i == 100 ? std::string("100\t\"two\nlines\ttab\"\t1\t1\t1\tn\t1") : std::string();
         }), false},
        {"bytes that are not UTF-8", PlainSheet(120, kCaptions, [](int i) {
             return i == 90 ? std::string("90\tn\xFF\t1\t1\t1\tn\t1") : std::string();
         }), true},
        {"a directive after the captions", PlainSheet(120, kCaptions, [](int i) {
             return i == 80 ? std::string("#version\t3") : std::string();
         }), true},
        {"a short row", PlainSheet(120, kCaptions, [](int i) {
             return i == 70 ? std::string("70\tn\t1") : std::string();
         }), true},
        {"a bad version", PlainSheet(120, "#version\tv2\n" + kCaptions), true},
        {"a mark at a cut", bomAtCut, true},
        {"captions but no rows", commentsOnly, false},
    };
    // Each alone, and all in one batch (the lines then in the cases' order).
    std::vector<Imported> alone;
    std::vector<TableImport::SheetAssetJob> jobs;
    for (const Case& c : cases) {
        if (std::string_view(c.what) != "small (read whole)") {
            ASSERT_GE(c.sheet.size(), 2 * kPiece) << c.what;
        }
        engine::Log::ClearCaptured();
        Imported one;
        one.built = TableImport::ImportSheetAsset(c.sheet, "Plain.tsv", kPlain, one.asset);
        one.errors = ExcelParserDebugTool::m_ParserError;
        one.lines = Lines();
        EXPECT_EQ(one.errors, c.errors) << c.what << ::testing::PrintToString(one.lines);

        engine::Log::ClearCaptured();
        std::vector<TableImport::SheetAssetJob> batch(1);
        batch[0].sheetText = c.sheet;
        batch[0].fileName = "Plain.tsv";
        batch[0].type = &kPlain;
        TableImport::ImportSheetAssets(batch, 4, kPiece);
        EXPECT_EQ(batch[0].built, one.built) << c.what;
        EXPECT_EQ(batch[0].errors, one.errors) << c.what;
        EXPECT_EQ(batch[0].asset, one.asset) << c.what;
        EXPECT_EQ(Lines(), one.lines) << c.what;
        alone.push_back(std::move(one));
        jobs.push_back(std::move(batch[0]));
        jobs.back().asset.clear();
    }
    engine::Log::ClearCaptured();
    TableImport::ImportSheetAssets(jobs, 3, kPiece);
    std::vector<std::string> lines;
    for (size_t k = 0; k < jobs.size(); ++k) {
        EXPECT_EQ(jobs[k].asset, alone[k].asset) << cases[k].what;
        EXPECT_EQ(jobs[k].errors, alone[k].errors) << cases[k].what;
        lines.insert(lines.end(), alone[k].lines.begin(), alone[k].lines.end());
    }
    EXPECT_EQ(Lines(), lines);
    engine::Log::ClearCaptured();
}
