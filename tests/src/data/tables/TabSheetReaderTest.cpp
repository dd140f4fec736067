// The sheet reader: rows taken straight from the separator marks are the
// rows read cell by cell (as when the text's issues are looked for).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tableimport/TabSheet.h"

namespace {
struct ReadRow {
    int line;
    size_t bytes;
    std::vector<std::string> cells;
    bool operator==(const ReadRow&) const = default;
};

std::vector<ReadRow> Read(std::string_view text, bool lookForIssues) {
    std::vector<TabSheetIssue> issues;
    TabSheetReader reader(text, lookForIssues ? &issues : nullptr);
    std::vector<ReadRow> rows;
    TabSheetRowView row;
    while (reader.Next(row)) rows.push_back({row.line, row.bytes, std::vector<std::string>(row.cells.begin(), row.cells.end())});
    return rows;
}

void ExpectSameRows(const std::string& text) {
    const std::vector<ReadRow> marks = Read(text, false);
    const std::vector<ReadRow> cells = Read(text, true);
    ASSERT_EQ(marks.size(), cells.size()) << ::testing::PrintToString(text);
    for (size_t r = 0; r < marks.size(); ++r) {
        EXPECT_EQ(marks[r].line, cells[r].line) << ::testing::PrintToString(text) << " row " << r;
        EXPECT_EQ(marks[r].bytes, cells[r].bytes) << ::testing::PrintToString(text) << " row " << r;
        EXPECT_EQ(marks[r].cells, cells[r].cells) << ::testing::PrintToString(text) << " row " << r;
    }
}
}  // namespace

TEST(TabSheetReader, RowsFromTheMarksAreTheRowsReadCellByCell) {
    const std::string wide(70, 'w');  // a cell past a 64-byte window
    const std::string texts[] = {
        "a\tb\tc\n1\t2\t3\n",
        "a\tb\r\n\r\nc\td\re\t\n",
        "\xEF\xBB\xBFid\tname\n1\t名字\n",
        "1\t\"quoted\ttab\"\t3\n\"first\"\tx\n4\t\"\"\"\"\t\n",
        "1\t" + wide + "\t" + wide + wide + "\n2\t\t\t\n" + wide + "\n",
        "last\ttab\t",
        "\t\t\n\n\t",
        "x\t\"open\nto the end",
    };
    for (const std::string& text : texts) ExpectSameRows(text);
    // Rows of every length, starting anywhere in a window.
    const char alphabet[] = {'a', 'b', '\t', '\t', '\n', '\r', '"', ' '};
    uint32_t state = 12345;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int length = round % 200;
        for (int i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            const uint32_t pick = (state >> 16) % 16;
            text += pick < sizeof alphabet ? alphabet[pick] : static_cast<char>('c' + pick % 4);
        }
        ExpectSameRows(text);
    }
}

TEST(TabSheetReader, SeparatorsAndQuotesAtEachByteOfAWindowGiveTheRowsReadCellByCell) {
    // A tab before a quote, a line end of two bytes and a tab at the text's
    // end, moved through every byte of a 64-byte window and past it.
    for (size_t k = 0; k < 140; ++k) {
        const std::string lead(k, 'a');
        ExpectSameRows(lead + "\t\"q\tq\"\tz\r\nb\t\"\"\n" + std::string(k % 7, 'c') + "\t");
        ExpectSameRows(lead + "\t\"" + lead + "\"\t" + lead + "\r\n\"x\"\t" + lead + "\n");
        ExpectSameRows(lead + "\r\n" + lead + "\t\t\r" + lead);
    }
    // The cells of one such row, as written.
    const std::string text = std::string(63, 'a') + "\t\"q\tq\"\tz\r\nlast";
    TabSheetReader reader(text);
    TabSheetRowView row;
    ASSERT_TRUE(reader.Next(row));
    EXPECT_EQ(std::vector<std::string>(row.cells.begin(), row.cells.end()),
              (std::vector<std::string>{std::string(63, 'a'), "q\tq", "z"}));
    EXPECT_EQ(row.bytes, 63u + 10u);
    ASSERT_TRUE(reader.Next(row));
    EXPECT_EQ(row.line, 2);
    EXPECT_EQ(std::vector<std::string>(row.cells.begin(), row.cells.end()), std::vector<std::string>{"last"});
    EXPECT_FALSE(reader.Next(row));
}

TEST(TabSheetReader, LongTextsGiveTheRowsReadCellByCell) {
    // Texts of many kilobytes: rows of every length, and a tab before a
    // quote, a line end of two bytes and a row of only tabs at each byte
    // around 8 and 16 kilobytes in.
    std::string filler;
    for (int r = 0; filler.size() < 20000; ++r) filler += std::string(static_cast<size_t>(r % 23), 'f') + (r % 5 == 0 ? "\n" : "\t");
    for (size_t at : {size_t{8192}, size_t{16384}}) {
        for (size_t k = at - 70; k < at + 70; ++k) {
            const std::string lead = filler.substr(0, k);
            ExpectSameRows(lead + "\t\"q\tq\"\tz\r\nb\t\"\"\n" + std::string(k % 7, 'c') + "\t");
            ExpectSameRows(lead + "\r\n" + std::string(k % 130, '\t') + "\r" + lead);
        }
    }
    ExpectSameRows(std::string(20000, '\t') + "\"x\"\n" + std::string(9000, '\t') + "\r\n");
    ExpectSameRows(filler + "\"" + filler + "\"\t" + filler);
}
