// The import written straight into asset bytes, for row types whose cells
// go straight into their bytes: the bytes and lines of the table imported
// and then written, whatever the cells hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/IQueryTable.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableImport.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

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
        const std::vector<uint8_t> encoded = TableAsset::Encode(*table);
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
