// The table asset form: every column kind survives a write and a read, and a
// damaged asset gives one error and no table.
#include <gtest/gtest.h>

#include "data/tables/IQueryTable.h"
#include "data/tables/InstVariables.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableAssetReader.h"
#include "tools/tableimport/TableAssetWriter.h"
#include "data/tables/TextQueryTable.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include "tools/tableimport/TableAssetEncoder.h"
#include "tools/tableimport/TableImportOps.h"

namespace {
// The gap between 0 and 3 is used below: 1 is a value without a name, which a loaded column must
// still accept. The fixed int32_t base makes the column four bytes wide.
enum EShade : int32_t { eS_None = 0, eS_Dark = 3 };
TZ_ENUM_NAMES(EShade, eS_None, eS_Dark)

class RichRow : public IQueryData {
public:
    int m_ID = 0;
    uint32_t m_Flags = 0;
    int64_t m_Stamp = 0;
    float m_Rate = 0;
    double m_Precise = 0;
    bool m_On = false;
    std::string m_Text;
    EShade m_Shade = eS_None;
    std::vector<int> m_Ints;
    std::vector<std::string> m_Words;
    std::vector<InstVariables> m_Insts;
    int ID() const override { return m_ID; }
    // The columns are stored in this order. ValuesAColumnCannotHoldAreRefused adds up the widths
    // of the first ones by hand to find m_On and m_Shade, so a column moved or inserted before
    // m_Shade needs those sums changed too.
    TZ_QUERY_COLUMNS(RichRow, m_ID, m_Flags, m_Stamp, m_Rate, m_Precise, m_On, m_Text, m_Shade, m_Ints, m_Words,
                     m_Insts)
};

class RichQueryTable : public IQueryTable<RichRow> {
public:
    TZ_QUERY_TABLE(RichQueryTable, "C_Rich", "豐富表")
};
// Known to the import as the game's tables are.
[[maybe_unused]] const bool kRichQueryTableImport = (TableImportOps::Register<RichQueryTable>(), true);

class OtherRow : public IQueryData {
public:
    int m_ID = 0;
    int m_Extra = 0;
    int ID() const override { return m_ID; }
    TZ_QUERY_COLUMNS(OtherRow, m_ID, m_Extra)
};
// Registered with the import only, so it can be written as an asset, while TableAsset::Decode does
// not know its class. UnknownTableClassIsRefused depends on that difference.
class OtherQueryTable : public IQueryTable<OtherRow> {
public:
    TZ_QUERY_TABLE(OtherQueryTable, "C_Other", "其他表")
};
// Known to the import as the game's tables are.
[[maybe_unused]] const bool kOtherQueryTableImport = (TableImportOps::Register<OtherQueryTable>(), true);

// The base asset that most damage tests change. Its ids are distinct, so its id index lists no
// repeats, and its last row's text offset sits right before that index; tests below find bytes by
// counting back from the end.
std::vector<uint8_t> TextAsset() {
    TextQueryTable t;
    TableImportOps::SetImportVersion(t, 2.5f, 0x1122334455667788LL);
    for (int id : {1, 2, 3}) {
        TextQueryRow r;
        r.m_ID = id;
        r.m_Text = "文字 " + std::to_string(id);
        t.m_TableData.push_back(r);
    }
    return TableAssetEncoder::Encode(t);
}

// Counts what was captured since the log was last cleared, so a loop over several cases has to
// clear it before each decode or the counts add up.
int Errors(std::string_view needle = {}) { return engine::Log::CountCaptured(engine::LogType::Error, needle); }

// A text table's asset bytes changed, with their length and checksum put
// right, decoded after the log is cleared.
std::shared_ptr<IQueryTableInfo> DecodeChanged(std::vector<uint8_t> bytes,
                                               const std::function<void(std::vector<uint8_t>&)>& change) {
    // The bytes came in by value, so the caller's asset stays whole for its next case. Seal has to
    // follow the change: with a stale length or checksum the decode would stop at the envelope and
    // the check under test would not be reached.
    engine::Log::ClearCaptured();
    change(bytes);
    TableAssetEncoder::Seal(bytes);
    return TableAsset::Decode(bytes, "C_Text");
}
constexpr const char* kIndexRefused = "Table asset C_Text not loaded: its id index does not match its rows";
}  // namespace

// Writes and reads the bare body, without the envelope that Encode puts around it, so a failure
// here lies in the columns and not in the header or checksum.
TEST(TableAssetForm, EveryColumnKindRoundTrips) {
    RichQueryTable t;
    TableImportOps::SetImportVersion(t, 3.0f, -5);
    RichRow r;
    r.m_ID = -9;
    r.m_Flags = 0xFFFFFFFFu;
    // The lowest 64-bit value, like the all-ones flags before it, shows a column that is narrowed
    // or read with the wrong sign.
    r.m_Stamp = INT64_MIN;
    r.m_Rate = 0.1f;
    // A third has no exact float form, so a double passed through a float on the way would no
    // longer compare equal.
    r.m_Precise = 1.0 / 3.0;
    r.m_On = true;
    r.m_Text = "  含 blanks\tand tabs ";
    r.m_Shade = eS_Dark;
    r.m_Ints = {1, -2, 3};
    r.m_Words = {"", "b"};
    InstVariables inst;
    inst.m_InstID = 5001;
    inst.m_InstVar = {1.5f, -2.0f};
    // The second entry has no values, so an empty list nested in a list must come back empty and
    // not take over its neighbour's values.
    r.m_Insts = {inst, InstVariables{}};
    t.m_TableData.push_back(r);
    // A default row after the full one: the count of 2 is reached only if the reader ends the
    // first row at the right byte.
    t.m_TableData.push_back(RichRow{});

    TableAssetWriter w;
    TableImportOps::WriteAssetBody(t, w);
    RichQueryTable back;
    TableAssetReader rd(w.Bytes().data(), w.Size());
    std::string error;
    ASSERT_TRUE(back.ReadAssetBody(rd, error)) << error;
    EXPECT_EQ(back.m_Version, 3.0f);
    EXPECT_EQ(back.m_VerTimeStamp, -5);
    ASSERT_EQ(back.GetDataCount(), 2);
    const RichRow& b = back.m_TableData[0];
    EXPECT_EQ(b.m_ID, -9);
    EXPECT_EQ(b.m_Flags, 0xFFFFFFFFu);
    EXPECT_EQ(b.m_Stamp, INT64_MIN);
    EXPECT_EQ(b.m_Rate, 0.1f);
    EXPECT_EQ(b.m_Precise, 1.0 / 3.0);
    EXPECT_TRUE(b.m_On);
    EXPECT_EQ(b.m_Text, r.m_Text);
    EXPECT_EQ(b.m_Shade, eS_Dark);
    EXPECT_EQ(b.m_Ints, r.m_Ints);
    EXPECT_EQ(b.m_Words, r.m_Words);
    ASSERT_EQ(b.m_Insts.size(), 2u);
    EXPECT_EQ(b.m_Insts[0].m_InstID, 5001);
    EXPECT_EQ(b.m_Insts[0].m_InstVar, inst.m_InstVar);
    EXPECT_TRUE(b.m_Insts[1].m_InstVar.empty());
}

// The columns are checked against the row type that reads them, and the refusal leaves the table
// without rows.
TEST(TableAssetForm, ColumnsOfAnotherRowTypeAreRefused) {
    OtherQueryTable t;
    t.m_TableData.push_back(OtherRow{});
    TableAssetWriter w;
    TableImportOps::WriteAssetBody(t, w);
    RichQueryTable wrong;
    TableAssetReader rd(w.Bytes().data(), w.Size());
    std::string error;
    EXPECT_FALSE(wrong.ReadAssetBody(rd, error));
    EXPECT_NE(error.find("columns do not match RichRow"), std::string::npos) << error;
    EXPECT_EQ(wrong.GetDataCount(), 0);
}

TEST(TableAssetForm, DecodeNamesItsTableClass) {
    const std::vector<uint8_t> bytes = TextAsset();
    auto table = TableAsset::Decode(bytes, "C_Text");
    ASSERT_NE(table, nullptr);
    // The caller names no table type: the class comes from the asset itself, and the cast below
    // confirms the object really is that class.
    EXPECT_EQ(table->GetTypeName(), "TextQueryTable");
    auto* text = dynamic_cast<TextQueryTable*>(table.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_Version, 2.5f);
    EXPECT_EQ(text->m_VerTimeStamp, 0x1122334455667788LL);
    ASSERT_EQ(text->GetDataCount(), 3);
    EXPECT_EQ(text->m_TableData[2].m_Text, "文字 3");
    EXPECT_EQ(Errors(), 0);
}

TEST(TableAssetForm, DamagedAssetsGiveOneErrorAndNoTable) {
    const std::vector<uint8_t> good = TextAsset();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "cut short"});
    cases.push_back({"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 10), "cut short"});
    // Only the end is missing, so the header still states the old length. The expected reason is
    // the length, not the checksum, which fixes the order in which the two are reported.
    cases.push_back({"truncated rows", std::vector<uint8_t>(good.begin(), good.end() - 3), "cut short"});
    auto longer = good;
    longer.push_back(0);
    cases.push_back({"longer", longer, "longer than its header says"});
    auto flipped = good;
    // The length stays right here, so the checksum alone can notice the change.
    flipped[flipped.size() - 2] ^= 0x40;
    cases.push_back({"flipped byte", flipped, "checksum"});
    auto magic = good;
    // This and the next two cases change header bytes without sealing again, and each must be
    // reported by its own reason, not as a checksum mismatch.
    magic[0] = 'X';
    cases.push_back({"magic", magic, "no table asset"});
    auto version = good;
    version[4] = 9;
    cases.push_back({"format version", version, "format version 9"});
    auto reserved = good;
    reserved[7] = 1;
    cases.push_back({"reserved byte", reserved, "its reserved bytes are not 0"});
    // Rows cut short behind an envelope that was sealed again.
    auto resealed = std::vector<uint8_t>(good.begin(), good.end() - 3);
    // The same bytes as "truncated rows", but now length and checksum agree with them, so the
    // body's reader has to notice the end itself. The three lost bytes belong to the id index,
    // which is reported as cut rows too.
    TableAssetEncoder::Seal(resealed);
    cases.push_back({"resealed", resealed, "rows are cut short"});
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        EXPECT_EQ(TableAsset::Decode(c.bytes, "C_Text"), nullptr) << c.what;
        // One error in all, one with the prefix and one with the reason: together they show that a
        // single message carries both.
        EXPECT_EQ(Errors(), 1) << c.what;
        EXPECT_EQ(Errors("Table asset C_Text not loaded: "), 1) << c.what;
        EXPECT_EQ(Errors(c.reason), 1) << c.what << ": " << engine::Log::Captured().back().text;
    }
}

TEST(TableAssetForm, ValuesAColumnCannotHoldAreRefused) {
    RichQueryTable empty;
    TableAssetWriter head;
    TableImportOps::WriteAssetBody(empty, head);
    // The first row starts right after the row count (and the text buffer's
    // count), where the empty table's id index starts.
    const size_t rows = head.Size() - TableAssetWriter::IdIndex(empty.m_TableData).size();
    RichQueryTable t;
    // The text and lists stay empty so that the text buffer ahead of the rows is as long as in the
    // empty table. A text here would move the first row away from the offset worked out above.
    RichRow r;
    r.m_On = true;
    r.m_Shade = eS_Dark;
    t.m_TableData.push_back(r);
    TableAssetWriter w;
    TableImportOps::WriteAssetBody(t, w);
    // 4 + 4 + 8 + 4 + 8 puts m_On 28 bytes into the row. One byte for it and four for the text's
    // offset put m_Shade at 33.
    const size_t onAt = rows + 4 + 4 + 8 + 4 + 8;  // after m_ID, m_Flags, m_Stamp, m_Rate, m_Precise
    const size_t shadeAt = onAt + 1 + 4;          // after m_On and the empty m_Text
    // These two check the offsets before any byte is changed: 1 is the stored true, 3 the low byte
    // of eS_Dark.
    ASSERT_EQ(w.Bytes()[onAt], 1);
    ASSERT_EQ(w.Bytes()[shadeAt], 3);
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        const char* error;  // empty: accepted
    };
    // A bool byte may only be 0 or 1, while an enumeration takes any 32-bit value, named or not.
    // The last case sets the top byte of the little-endian 3, giving 0x80000003, a negative
    // number.
    const Case cases[] = {
        {"bool 0", onAt, 0, ""},
        {"bool 2", onAt, 2, "its rows hold a bool byte other than 0 or 1"},
        {"bool 255", onAt, 255, "its rows hold a bool byte other than 0 or 1"},
        {"a named enumeration value", shadeAt, 0, ""},
        {"an enumeration value without a name", shadeAt, 1, ""},
        {"a negative enumeration value", shadeAt + 3, 0x80, ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = w.Bytes();
        bytes[c.at] = c.value;
        RichQueryTable back;
        TableAssetReader rd(bytes.data(), bytes.size());
        std::string error;
        EXPECT_EQ(back.ReadAssetBody(rd, error), *c.error == '\0') << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(back.GetDataCount(), *c.error == '\0' ? 1 : 0) << c.what;
    }
}

TEST(TableAssetForm, TextColumnsNameWholeTextsOfTheBuffer) {
    const std::vector<uint8_t> good = TextAsset();
    // The last row's text: the four bytes before the id index of its three
    // rows, which ends the asset.
    const size_t lastAt = good.size() - TableAssetWriter::IdIndex(std::vector<QueryRowId>{{1}, {2}, {3}}).size() - 4;
    uint32_t last = 0;
    std::memcpy(&last, good.data() + lastAt, 4);
    struct Case {
        const char* what;
        uint32_t offset;
        const char* text;  // null: refused
    };
    // A text column stores the offset of the text's first byte, just after its count, and 0 stands
    // for the empty text. "文字 3" is 8 bytes in UTF-8, so last + 4 falls inside its second
    // character.
    const Case cases[] = {
        {"the text", last, "文字 3"},
        {"the empty text", 0, ""},
        {"not at a count's end", last + 1, nullptr},
        {"past the buffer", 0x100000, nullptr},
        {"inside a text", last + 4, nullptr},
    };
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + lastAt, &c.offset, 4);
        TableAssetEncoder::Seal(bytes);
        auto table = TableAsset::Decode(bytes, "C_Text");
        if (c.text == nullptr) {
            EXPECT_EQ(table, nullptr) << c.what;
            EXPECT_EQ(Errors("Table asset C_Text not loaded: its rows hold a text outside its text buffer"), 1) << c.what;
            continue;
        }
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_EQ(static_cast<TextQueryTable&>(*table).m_TableData[2].m_Text, c.text) << c.what;
        EXPECT_EQ(Errors(), 0) << c.what;
    }
}

// The id index after the rows must be the one the rows' ids give: the
// rows read, the repeats among them and slots that name those rows.
TEST(TableAssetForm, AnIdIndexThatDoesNotFitItsRowsIsRefused) {
    const std::vector<uint8_t> good = TextAsset();  // ids 1, 2, 3
    const size_t indexAt = good.size() - TableAssetWriter::IdIndex(std::vector<QueryRowId>{{1}, {2}, {3}}).size();
    // The index: rows read, repeats (none), slot count, slots.
    const size_t readAt = indexAt;
    // The slot count follows the rows read and the number of repeats, four bytes each. It is at 8
    // only because these ids do not repeat; every repeat would push it four bytes further.
    const size_t slotCountAt = indexAt + 8;
    const size_t slotsAt = indexAt + 12;
    uint32_t slotCount = 0;
    std::memcpy(&slotCount, good.data() + slotCountAt, 4);
    size_t usedAt = 0;  // a slot in use
    for (size_t k = 0; k < slotCount && usedAt == 0; ++k)
        if (good[slotsAt + 4 * k] != 0 || good[slotsAt + 4 * k + 1] != 0) usedAt = slotsAt + 4 * k;
    // An offset of 0 means no used slot was found, and the cases below would then overwrite the
    // asset's header instead of a slot.
    ASSERT_NE(usedAt, 0u);
    const auto put = [](std::vector<uint8_t>& bytes, size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> change;
        bool accepted;
    };
    // The table has three rows, so 4 rows read is too many, 2 leaves a slot naming an unread row,
    // and a slot value of 5 lies past the last row.
    const Case cases[] = {
        {"as written", [](std::vector<uint8_t>&) {}, true},
        {"more rows read than the table has", [&](std::vector<uint8_t>& b) { put(b, readAt, 4); }, false},
        {"fewer rows read than its slots name", [&](std::vector<uint8_t>& b) { put(b, readAt, 2); }, false},
        {"a slot emptied", [&](std::vector<uint8_t>& b) { put(b, usedAt, 0); }, false},
        {"a slot naming no row", [&](std::vector<uint8_t>& b) { b[usedAt] = 4 + 1; b[usedAt + 1] = 0; }, false},
        {"slots for another row count",
         [&](std::vector<uint8_t>& b) {
             // The count and the last slot go together, so the index still ends exactly where the
             // asset does and only its size is wrong for three rows.
             put(b, slotCountAt, slotCount - 1);
             b.resize(b.size() - 4);
         },
         false},
    };
    for (const Case& c : cases) {
        auto table = DecodeChanged(good, c.change);
        if (!c.accepted) {
            EXPECT_EQ(table, nullptr) << c.what;
            EXPECT_EQ(Errors(kIndexRefused), 1) << c.what;
            continue;
        }
        ASSERT_NE(table, nullptr) << c.what;
        EXPECT_TRUE(table->RuntimeInitQueryTable()) << c.what;
        EXPECT_EQ(static_cast<TextQueryTable&>(*table).GetDataByID(3)->m_Text, "文字 3") << c.what;
        EXPECT_EQ(Errors(), 0) << c.what;
    }
}

// Repeated ids come back from the index as the build reports them: in row
// order, only rows it read.
TEST(TableAssetForm, RepeatsOfTheIdIndexAreRowsItRead) {
    TextQueryTable t;
    // Rows count from 0: row 0 keeps id 7, and rows 2 and 3 are the repeats.
    for (const int id : {7, 8, 7, 7}) {
        TextQueryRow r;
        r.m_ID = id;
        t.m_TableData.push_back(r);
    }
    const std::vector<uint8_t> good = TableAssetEncoder::Encode(t);
    // The index: rows read (4), the repeats (2: rows 2 and 3), slot count, slots.
    const size_t indexAt = good.size() - TableAssetWriter::IdIndex(t.m_TableData).size();
    const auto put = [](std::vector<uint8_t>& bytes, size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
    struct Case {
        const char* what;
        uint32_t first, second;  // the repeated rows
        bool accepted;
    };
    // Repeats must rise strictly and stay below the 4 rows read, so 4 is out of range, 3 before 2
    // is out of order and 3 twice does not rise.
    const Case cases[] = {
        {"as written", 2, 3, true},
        {"a repeat past the rows read", 2, 4, false},
        {"repeats out of row order", 3, 2, false},
        {"a repeat twice", 3, 3, false},
    };
    for (const Case& c : cases) {
        auto table = DecodeChanged(good, [&](std::vector<uint8_t>& b) {
            // The rows read and the number of repeats take the first eight bytes, so the two
            // repeated rows are at 8 and 12, where an index without repeats has its slot count and
            // slots.
            put(b, indexAt + 8, c.first);
            put(b, indexAt + 12, c.second);
        });
        if (!c.accepted) {
            EXPECT_EQ(table, nullptr) << c.what;
            EXPECT_EQ(Errors(kIndexRefused), 1) << c.what;
            continue;
        }
        ASSERT_NE(table, nullptr) << c.what;
        // Repeats do not stop the table from loading: Decode gives it back, and this call returns
        // false, with one error for each repeated row.
        EXPECT_FALSE(table->RuntimeInitQueryTable()) << c.what;
        EXPECT_EQ(Errors("Table:訊息表 ID Repeating:7 In Row:2"), 1) << c.what;
        EXPECT_EQ(Errors("Table:訊息表 ID Repeating:7 In Row:3"), 1) << c.what;
        EXPECT_EQ(Errors(), 2) << c.what;
    }
}

// A text buffer of a megabyte and more (copied past the cache) reads back
// whole, and a text offset outside it is still refused.
TEST(TableAssetForm, ALargeTextBufferLoads) {
    TextQueryTable t;
    for (int id = 1; id <= 3000; ++id) {
        TextQueryRow r;
        r.m_ID = id;
        // Length and letter vary from row to row and the id ends the text, so a wrong offset or a
        // neighbour's text shows. At 400 letters or more, 3000 rows give over 1,200,000 bytes.
        r.m_Text = std::string(static_cast<size_t>(400 + id % 97), static_cast<char>('a' + id % 26)) + std::to_string(id);
        t.m_TableData.push_back(r);
    }
    const std::vector<uint8_t> good = TableAssetEncoder::Encode(t);
    // Takes off 8 bytes a row for id and text offset, and the index, so the texts alone pass the
    // 1,048,576 bytes this test is about.
    ASSERT_GT(good.size(), (size_t{1} << 20) + 3000 * 8 + TableAssetWriter::IdIndex(t.m_TableData).size());
    // Read from bytes at every alignment.
    for (size_t shift = 0; shift < 4; ++shift) {
        std::vector<uint8_t> bytes(shift, 0);
        bytes.insert(bytes.end(), good.begin(), good.end());
        auto table = TableAsset::Decode(std::span<const uint8_t>(bytes).subspan(shift), "C_Text");
        ASSERT_NE(table, nullptr) << shift;
        // The size is unchanged, so the vector overwrites its memory in place, and a text still
        // pointing into it would read as 0xEE bytes.
        bytes.assign(bytes.size(), 0xEE);  // the load kept nothing of the bytes
        const auto& back = static_cast<TextQueryTable&>(*table).m_TableData;
        ASSERT_EQ(back.size(), t.m_TableData.size());
        for (size_t i = 0; i < back.size(); ++i) ASSERT_EQ(back[i].m_Text, t.m_TableData[i].m_Text) << shift << " " << i;
    }
    // The last row's text offset, before the id index, moved past the buffer.
    const size_t lastAt = good.size() - TableAssetWriter::IdIndex(t.m_TableData).size() - 4;
    EXPECT_EQ(DecodeChanged(good, [&](std::vector<uint8_t>& b) {
                  const uint32_t past = 0x7FFFFFF0;
                  std::memcpy(b.data() + lastAt, &past, 4);
              }),
              nullptr);
    EXPECT_EQ(Errors("its rows hold a text outside its text buffer"), 1);
}

TEST(TableAssetForm, ARowCopiedOutOfItsTableKeepsItsText) {
    TextQueryRow copy;
    {
        auto table = TableAsset::Decode(TextAsset(), "C_Text");
        ASSERT_NE(table, nullptr);
        // The row is copied while the table lives and compared after the table is gone, so the
        // copy has to own its text.
        copy = static_cast<TextQueryTable&>(*table).m_TableData[1];
    }
    EXPECT_EQ(copy.m_Text, "文字 2");
    // Reads up to the terminating zero, so the copied text must end with one and not run on into
    // other bytes.
    EXPECT_EQ(std::string(copy.m_Text.c_str()), "文字 2");
}

TEST(TableAssetForm, UnknownTableClassIsRefused) {
    OtherQueryTable t;
    const std::vector<uint8_t> bytes = TableAssetEncoder::Encode(t);
    EXPECT_EQ(TableAsset::Decode(bytes, "C_Other"), nullptr);
    EXPECT_EQ(Errors("its table class OtherQueryTable is unknown"), 1);
}
