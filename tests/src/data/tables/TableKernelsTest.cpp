// The vector kernels of the tables against their plain twins on the same
// inputs, and the switch that makes the tables run the plain ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableKernels.h"
#include "tools/tableimport/TableImport.h"

namespace {
// Text of the bytes the sheet kernels look for, mixed with others.
std::string SheetBytes(std::mt19937& rng, size_t size) {
    static const char kBytes[] = {'\t', '\n', '\r', '"', 'a', '1', ' ', '\x80', '\xE6', '\xFF', '#', '\0'};
    std::uniform_int_distribution<size_t> pick(0, sizeof kBytes - 1);
    std::uniform_int_distribution<int> plain(0, 3);
    std::string s(size, 'x');
    for (char& c : s)
        if (plain(rng) == 0) c = kBytes[pick(rng)];
    return s;
}
}  // namespace

TEST(TableKernels, VectorAndPlainTwinsGiveTheSameAnswers) {
    const TableKernels::Set& vec = TableKernels::Vector();
    const TableKernels::Set& plain = TableKernels::Plain();
    std::mt19937 rng(20180417);
    for (int round = 0; round < 200; ++round) {
        // Sheet marks: one window, and a block of windows (the byte after
        // the last window is read too).
        const std::string text = SheetBytes(rng, 64 * 5 + 1);
        uint64_t ends[2] = {};
        uint64_t high[2] = {};
        vec.windowMarks(text.data() + round % 64, ends[0], high[0]);
        plain.windowMarks(text.data() + round % 64, ends[1], high[1]);
        EXPECT_EQ(ends[0], ends[1]) << round;
        EXPECT_EQ(high[0], high[1]) << round;
        std::vector<uint64_t> marks[2] = {std::vector<uint64_t>(10), std::vector<uint64_t>(10)};
        vec.blockMarks(text.data(), 5, marks[0].data());
        plain.blockMarks(text.data(), 5, marks[1].data());
        EXPECT_EQ(marks[0], marks[1]) << round;
        // A quote or a byte outside ASCII, in texts of every length around
        // the vector width, the byte at any place or nowhere.
        std::string ascii(static_cast<size_t>(round % 140), 'a');
        EXPECT_EQ(vec.quoteOrNonAscii(ascii), plain.quoteOrNonAscii(ascii)) << round;
        EXPECT_FALSE(vec.quoteOrNonAscii(ascii)) << round;
        if (!ascii.empty()) {
            ascii[static_cast<size_t>(round * 7) % ascii.size()] = round % 2 == 0 ? '"' : '\xC3';
            EXPECT_TRUE(vec.quoteOrNonAscii(ascii)) << round;
            EXPECT_TRUE(plain.quoteOrNonAscii(ascii)) << round;
        }
        // Id probes: eight slots, some empty, some with the tag; and the
        // slots in use of a dictionary of `rows` rows.
        std::uniform_int_distribution<int> kind(0, 3);
        const uint32_t positionMask = 0xFF;
        const uint32_t tag = 0x1200;
        uint32_t eight[8];
        for (uint32_t& slot : eight) {
            const int k = kind(rng);
            slot = k == 0 ? 0 : k == 1 ? (tag | 5) : (0x3400 | static_cast<uint32_t>(rng() % 200 + 1));
        }
        EXPECT_EQ(vec.freeSlotOfEight(eight, ~positionMask, tag), plain.freeSlotOfEight(eight, ~positionMask, tag))
            << round;
        std::vector<uint32_t> slots(static_cast<size_t>(round % 37));
        const uint32_t rows = 1 + static_cast<uint32_t>(rng() % 40);
        for (uint32_t& slot : slots) slot = kind(rng) == 0 ? 0 : (0x700 | static_cast<uint32_t>(rng() % (rows + 2)));
        EXPECT_EQ(vec.slotsInUse(slots.data(), slots.size(), positionMask, rows),
                  plain.slotsInUse(slots.data(), slots.size(), positionMask, rows))
            << round;
    }
}

TEST(TableKernels, TheSwitchRunsThePlainTwinsWithTheSameTables) {
    // The sample item sheet imported and loaded with either kind: the same
    // asset bytes, the same rows.
    const QueryTableType& items = *QueryTableTypes::FindByAsset("C_Item");
    std::string sheet;
    ASSERT_TRUE(TableImport::ReadFile(std::string(TZ_SOURCE_DIR) + "/content/sample/tables/Item.tsv", sheet));
    std::vector<uint8_t> asset[2];
    int rows[2] = {};
    for (int plain = 0; plain < 2; ++plain) {
        TableKernels::SetPlain(plain == 1);
        EXPECT_EQ(&TableKernels::Active(), plain == 1 ? &TableKernels::Plain() : &TableKernels::Vector());
        ASSERT_TRUE(TableImport::ImportSheetAsset(sheet, "Item.tsv", items, asset[plain]));
        const auto table = TableAsset::Decode(asset[plain], "C_Item");
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->RuntimeInitQueryTable());
        rows[plain] = table->GetDataCount();
    }
    TableKernels::SetPlain(false);
    EXPECT_EQ(asset[0], asset[1]);
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_GT(rows[0], 0);
}
