// The table import tool run as the build runs it: sheets in, assets out, bad
// cells reported with file, table, row and column while the import goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "data/tables/ParameterQueryTable.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "data/tables/TextQueryTable.h"

namespace {
namespace fs = std::filesystem;

// Gives each test its own folder, with the sheets, the assets and the captured stderr under it.
// The tool runs as a separate process, so a test sees what a build sees: the exit status, the
// stderr text and the asset files.
class TableImportTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep tests that run in parallel processes out of each
        // other's folders.
        m_Dir = fs::temp_directory_path() /
                ("tz_tableimport_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "_" + std::to_string(::getpid()));
        // A process id can come round again, so files left by an earlier run are cleared first.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "sheets");
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    void WriteSheet(const std::string& name, const std::string& text) {
        // Binary mode keeps line ends and raw bytes unchanged, and the temporary stream is closed
        // at the end of the statement, before the tool reads the file.
        std::ofstream(m_Dir / "sheets" / name, std::ios::binary) << text;
    }
    // Runs the tool over a folder holding only that sheet; its exit status,
    // with what it wrote to stderr in `err`.
    int RunOnSheet(const std::string& name, const std::string& text, std::string& err) {
        fs::remove_all(m_Dir / "sheets");
        // The assets go too, so one found afterwards comes from this run and not from an earlier
        // case of the same test.
        fs::remove_all(m_Dir / "out");
        fs::create_directories(m_Dir / "sheets");
        WriteSheet(name, text);
        return Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets").string(), err);
    }
    // Runs the tool; its exit status, with what it wrote to stderr in `err`.
    int Run(const std::string& args, std::string& err) {
        // Kept beside the sheets folder, not in it, so that the tool does not meet it as input.
        const fs::path errFile = m_Dir / "stderr.txt";
        const std::string cmd = std::string(TZ_BINARY_DIR) + "/tools/tableimport/tableimport " + args + " 2> " +
                                errFile.string() + " > /dev/null";
        const int status = std::system(cmd.c_str());
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        err = ss.str();
        // std::system returns a wait status, not the exit code, so the code has to be unpacked
        // from it. A tool killed by a signal gives -1, which matches none of the statuses the
        // tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::shared_ptr<IQueryTableInfo> LoadAsset(const std::string& asset) {
        std::string bytes;
        // The tests rely on nullptr here to see that no asset was written.
        if (!TableImport::ReadFile(m_Dir / "out" / (asset + ".table"), bytes)) return nullptr;
        return TableAsset::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), asset);
    }
    fs::path m_Dir;
};
}  // namespace

TEST_F(TableImportTool, BadCellsAreReportedAndTheSheetIsNotImported) {
    WriteSheet("Parameter.tsv",
               "#version\t1\n#stamp\t77\nm_ID\tm_Text\n"
               "1\t3.5\n"
               "x\tlost id\n"
               "\n"
               "y\t80\n");
    WriteSheet("UINovice.tsv", "m_ID\tm_UIName\tm_NoviceName\n4\tui_bag\tuinovice_bag\n");
    std::string err;
    ASSERT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets").string(), err), 1) << err;
    // Every bad cell is reported, not only the first.
    EXPECT_NE(err.find("轉檔錯誤 檔名:Parameter.tsv 表格:ParameterQueryTable 第5列 第1行 Parse String:x To Int Faild"),
              std::string::npos)
        << err;
    // The cell x gives two messages, the parse failure above and this one for the cell.
    EXPECT_NE(err.find("轉檔錯誤 檔名:Parameter.tsv 表格:ParameterQueryTable 第5列 第1行  欄位字串錯誤(int)"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("轉檔錯誤 檔名:Parameter.tsv 表格:ParameterQueryTable 第7列 第1行  欄位字串錯誤(int)"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("Table import: Parameter.tsv not imported"), std::string::npos) << err;
    EXPECT_EQ(LoadAsset("C_Parameter"), nullptr);  // no asset that differs from its sheet
    EXPECT_NE(LoadAsset("C_UINovice"), nullptr);   // the good sheet of the run is imported
}

TEST_F(TableImportTool, EveryKindOfBadSheetNamesFileRowAndColumnAndFailsTheRun) {
    struct Case {
        const char* what;
        const char* sheet;  // the file name
        std::string text;
        std::string line;  // the error line expected
    };
    // m_PriceUnit is the fifth caption, hence column 5 in the line expected for the empty
    // enumeration cell.
    const std::string donate = "m_ID\tm_Group\tm_Prob\tm_GetDonate\tm_PriceUnit\tm_Price\n";
    // A quote that never closes is reported where it opens, not at the end of the file. Short and
    // long rows are reported at the first cell missing or too many, so 2 cells under 3 captions
    // and 3 cells under 2 both name column 3. A tab that ends the text still starts a cell, so it
    // counts as a third, empty one. The bytes C0 AF are a two-byte form of the slash, which UTF-8
    // allows in one byte only.
    const Case cases[] = {
        {"an unterminated quote", "Text.tsv", "m_ID\tm_Text\n1\tfine\n2\t\"never closed\n3\tswallowed\n",
         "檔名:Text.tsv 表格:TextQueryTable 第3列 第2行  the quote opened here is never closed"},
        {"a short row", "Text.tsv", "m_ID\tm_Text\tm_Note\n1\tone\tnote\n2\ttwo\n",
         "檔名:Text.tsv 表格:TextQueryTable 第3列 第3行  the row has 2 cells, the caption row 3"},
        {"a long row", "Text.tsv", "m_ID\tm_Text\n1\tone\n2\ttwo\tstray\n",
         "檔名:Text.tsv 表格:TextQueryTable 第3列 第3行  the row has 3 cells, the caption row 2"},
        {"a tab ending the text", "Text.tsv", "m_ID\tm_Text\n1\tone\t",
         "檔名:Text.tsv 表格:TextQueryTable 第2列 第3行  the row has 3 cells, the caption row 2"},
        {"a duplicate id", "Text.tsv", "m_ID\tm_Text\n7\tfirst\n8\tother\n7\tsecond\n",
         "檔名:Text.tsv 表格:TextQueryTable 第4列 第1行  ID 7 repeats the row of line 2"},
        {"an empty file", "Text.tsv", "", "檔名:Text.tsv 表格:TextQueryTable 第1列 第1行  the sheet is empty"},
        {"bytes that are not UTF-8", "Text.tsv", "m_ID\tm_Text\n1\tok\n2\tbad \xff\xfe byte\n",
         "檔名:Text.tsv 表格:TextQueryTable 第3列 第2行  bytes that are not UTF-8"},
        {"an overlong UTF-8 form", "Text.tsv", "m_ID\tm_Text\n1\t\xc0\xafslash\n",
         "檔名:Text.tsv 表格:TextQueryTable 第2列 第2行  bytes that are not UTF-8"},
        {"an empty enumeration cell", "GuildDonate.tsv", donate + "1\t1\t60\t10\t1\t1000\n2\t1\t30\t25\t\t2500\n",
         "檔名:GuildDonate.tsv 表格:GuildDonateQueryTable 第3列 第5行  欄位為空白或字串錯誤(Enum)"},
    };
    for (const Case& c : cases) {
        std::string err;
        // EXPECT rather than ASSERT lets the remaining cases run after one fails.
        EXPECT_EQ(RunOnSheet(c.sheet, c.text, err), 1) << c.what;
        EXPECT_NE(err.find("轉檔錯誤 " + c.line), std::string::npos) << c.what << ":\n" << err;
        EXPECT_FALSE(fs::exists(m_Dir / "out" / ("C_" + fs::path(c.sheet).stem().string() + ".table"))) << c.what;
    }
}

TEST_F(TableImportTool, WarningsNameTheirCellAndTheSheetStillGetsItsAsset) {
    struct Case {
        const char* what;
        const char* sheet;
        std::string text;
        std::string line;  // the warning expected
        int rows;          // rows of the asset
    };
    const std::string donate = "m_ID\tm_Group\tm_Prob\tm_GetDonate\tm_PriceUnit\tm_Price\n";
    // The item grade (column 9) of the sample's first item row set to 9, which no grade is.
    std::string item;
    {
        std::string sheet;
        EXPECT_TRUE(TableImport::ReadFile(fs::path(TZ_SOURCE_DIR) / "content/sample/tables/Item.tsv", sheet));
        std::istringstream lines(sheet);
        std::string caption, row;
        // The loop stops with the caption row in caption, so the next getline reads the first item
        // row.
        while (std::getline(lines, caption) && caption.rfind("m_ID", 0) != 0) {}
        std::getline(lines, row);
        std::size_t at = 0;
        // Each pass moves just past the next tab, so after eight tabs at is the start of column 9.
        for (int tab = 0; tab < 8; ++tab) at = row.find('\t', at) + 1;
        row.replace(at, row.find('\t', at) - at, "9");
        item = "#version\t1\n" + caption + "\n" + row + "\n";
    }
    const Case cases[] = {
        {"an item grade without a name", "Item.tsv", item,
         "檔名:Item.tsv 表格:ItemQueryTable 第3列 第9行  enumeration value 9 is not named", 1},
        {"an enumeration value without a name", "GuildDonate.tsv",
         donate + "1\t1\t60\t10\t1\t1000\n2\t1\t30\t25\t99\t2500\n",
         "檔名:GuildDonate.tsv 表格:GuildDonateQueryTable 第3列 第5行  enumeration value 99 is not named", 2},
        {"a sheet of captions only", "Text.tsv", "#version\t1\nm_ID\tm_Text\n",
         "檔名:Text.tsv 表格:TextQueryTable 第2列 第1行  the sheet has its caption row but no rows: the table is empty", 0},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(RunOnSheet(c.sheet, c.text, err), 0) << c.what << err;
        // Warnings carry the same prefix as errors; exit status 0 and the written asset set them
        // apart.
        EXPECT_NE(err.find("轉檔錯誤 " + c.line), std::string::npos) << c.what << ":\n" << err;
        const auto table = LoadAsset("C_" + fs::path(c.sheet).stem().string());
        // ASSERT here, since the next lines dereference the table.
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_EQ(table->GetDataCount(), c.rows) << c.what;
        EXPECT_TRUE(table->RuntimeInitQueryTable()) << c.what;
    }
}

TEST_F(TableImportTool, FlagColumnsTakeAnySetOfTheirBits) {
    // The sample item sheet's operation flags (EItemOpFlag, a set of bits)
    // hold combinations such as 17 (16 | 1), which no single name has.
    std::string sheet;
    ASSERT_TRUE(TableImport::ReadFile(fs::path(TZ_SOURCE_DIR) / "content/sample/tables/Item.tsv", sheet));
    // The file name selects the table, so the copy has to be called Item.tsv.
    WriteSheet("Item.tsv", sheet);
    std::string err;
    EXPECT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets").string(), err), 0) << err;
    EXPECT_NE(LoadAsset("C_Item"), nullptr);
}

TEST_F(TableImportTool, QuotedCellsKeepTabsLineEndsAndBlanks) {
    // Inside quotes a tab and a line end belong to the cell, and a doubled quote stands for one.
    // The first row therefore spans two lines of the file, and the three quotes at its end are one
    // quote of text plus the end of the cell.
    WriteSheet("Text.tsv",
               "m_ID\tm_Text\t(note)\n"
               "1\t\"有新的遊戲版本!\n請到\t\"\"商店\"\"\"\t\n"
               "2\t  blanks  \t\n"
               "3\t{0}<color=red>{1}</color>\tnote column\n");
    std::string err;
    ASSERT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets" / "Text.tsv").string(), err), 0) << err;
    // An empty stderr shows that the (note) column, filled in one row, draws no warning either.
    EXPECT_EQ(err, "");
    auto table = std::dynamic_pointer_cast<TextQueryTable>(LoadAsset("C_Text"));
    ASSERT_NE(table, nullptr);
    // The count must hold before the rows are indexed.
    ASSERT_EQ(table->GetDataCount(), 3);
    EXPECT_EQ(table->m_TableData[0].m_Text, "有新的遊戲版本!\n請到\t\"商店\"");
    EXPECT_EQ(table->m_TableData[1].m_Text, "  blanks  ");
    EXPECT_EQ(table->m_TableData[2].m_Text, "{0}<color=red>{1}</color>");
    // The sheet has no #version line, and version 1 is expected all the same.
    EXPECT_EQ(table->m_Version, 1.0f);
}

TEST_F(TableImportTool, SheetOfNoTableFailsTheRunButNotTheOthers) {
    WriteSheet("NoSuchTable.tsv", "m_ID\n1\n");
    WriteSheet("UINovice.tsv", "m_ID\tm_UIName\tm_NoviceName\n4\tui_bag\tuinovice_bag\n");
    std::string err;
    EXPECT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets").string(), err), 1);
    EXPECT_NE(err.find("NoSuchTable.tsv names no table"), std::string::npos) << err;
    EXPECT_NE(LoadAsset("C_UINovice"), nullptr);
    // A call without arguments has its own status, distinct from the 1 of a bad sheet.
    EXPECT_EQ(Run("", err), 2);  // usage
}
