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
#include "data/tables/TableImport.h"
#include "data/tables/TextQueryTable.h"

namespace {
namespace fs = std::filesystem;

class TableImportTool : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() /
                ("tz_tableimport_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "_" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "sheets");
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    void WriteSheet(const std::string& name, const std::string& text) {
        std::ofstream(m_Dir / "sheets" / name, std::ios::binary) << text;
    }
    // Runs the tool; its exit status, with what it wrote to stderr in `err`.
    int Run(const std::string& args, std::string& err) {
        const fs::path errFile = m_Dir / "stderr.txt";
        const std::string cmd = std::string(TZ_BINARY_DIR) + "/tools/tableimport/tableimport " + args + " 2> " +
                                errFile.string() + " > /dev/null";
        const int status = std::system(cmd.c_str());
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        err = ss.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::shared_ptr<IQueryTableInfo> LoadAsset(const std::string& asset) {
        std::string bytes;
        if (!TableImport::ReadFile(m_Dir / "out" / (asset + ".table"), bytes)) return nullptr;
        return TableAsset::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), asset);
    }
    fs::path m_Dir;
};
}  // namespace

TEST_F(TableImportTool, BadCellsAreReportedAndTheImportGoesOn) {
    WriteSheet("Parameter.tsv",
               "#version\t1\n#stamp\t77\nm_ID\tm_Text\n"
               "1\t3.5\n"
               "x\tlost id\n"
               "\n"
               "67\t80\n");
    std::string err;
    ASSERT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets").string(), err), 0) << err;
    EXPECT_NE(err.find("轉檔錯誤 檔名:Parameter.tsv 表格:ParameterQueryTable 第5列 第1行 Parse String:x To Int Faild"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("轉檔錯誤 檔名:Parameter.tsv 表格:ParameterQueryTable 第5列 第1行  欄位字串錯誤(int)"),
              std::string::npos)
        << err;
    auto table = std::dynamic_pointer_cast<ParameterQueryTable>(LoadAsset("C_Parameter"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_VerTimeStamp, 77);
    ASSERT_EQ(table->GetDataCount(), 3);  // the blank line is no row; the bad row is kept with id 0
    EXPECT_EQ(table->m_TableData[1].m_ID, 0);
    EXPECT_EQ(table->m_TableData[1].m_Text, "lost id");
    EXPECT_EQ(table->m_TableData[2].m_ID, 67);
    EXPECT_EQ(table->m_TableData[2].m_Text, "80");
}

TEST_F(TableImportTool, QuotedCellsKeepTabsLineEndsAndBlanks) {
    WriteSheet("Text.tsv",
               "m_ID\tm_Text\n"
               "1\t\"有新的遊戲版本!\n請到\t\"\"商店\"\"\"\n"
               "2\t  blanks  \n"
               "3\t{0}<color=red>{1}</color>\tnote column\n");
    std::string err;
    ASSERT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets" / "Text.tsv").string(), err), 0) << err;
    EXPECT_EQ(err, "");
    auto table = std::dynamic_pointer_cast<TextQueryTable>(LoadAsset("C_Text"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetDataCount(), 3);
    EXPECT_EQ(table->m_TableData[0].m_Text, "有新的遊戲版本!\n請到\t\"商店\"");
    EXPECT_EQ(table->m_TableData[1].m_Text, "  blanks  ");
    EXPECT_EQ(table->m_TableData[2].m_Text, "{0}<color=red>{1}</color>");
    EXPECT_EQ(table->m_Version, 1.0f);
}

TEST_F(TableImportTool, SheetOfNoTableFailsTheRunButNotTheOthers) {
    WriteSheet("NoSuchTable.tsv", "m_ID\n1\n");
    WriteSheet("UINovice.tsv", "m_ID\tm_UIName\tm_NoviceName\n4\tui_bag\tuinovice_bag\n");
    std::string err;
    EXPECT_EQ(Run("-o " + (m_Dir / "out").string() + " " + (m_Dir / "sheets").string(), err), 1);
    EXPECT_NE(err.find("NoSuchTable.tsv names no table"), std::string::npos) << err;
    EXPECT_NE(LoadAsset("C_UINovice"), nullptr);
    EXPECT_EQ(Run("", err), 2);  // usage
}
