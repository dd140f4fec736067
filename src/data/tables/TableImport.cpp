#include "data/tables/TableImport.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <fstream>
#include <system_error>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryDataTool.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TabSheet.h"
#include "data/tables/TableAsset.h"
#include "data/tables/TableImportStream.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/text/TextUtil.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Whether the text holds a quote or a byte outside ASCII, read in one pass
// (16 bytes a step where the target has the vector unit).
bool QuoteOrNonAscii(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    for (; n >= 64; p += 64, n -= 64) {
        __m128i any = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            // A byte outside ASCII has its top bit set; so has the mark of a quote.
            any = _mm_or_si128(any, _mm_or_si128(v, _mm_cmpeq_epi8(v, quote)));
        }
        if (_mm_movemask_epi8(any) != 0) return true;
    }
#endif
    for (; n > 0; ++p, --n)
        if (*p == '"' || (static_cast<unsigned char>(*p) & 0x80) != 0) return true;
    return false;
}

bool ParseStamp(std::string_view text, int64_t& value) {
    text = QueryDataTool::Trim(text);
    value = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) return false;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

// Where the rows of a sheet go: the table's row list, or a stream writing
// them as asset bytes.
class SheetRows {
public:
    virtual void SetImportVersion(float version, int64_t stamp) = 0;
    // Imports one row; its id.
    virtual int ImportSheetRow(const TabSheetRowView& row) = 0;

protected:
    ~SheetRows() = default;
};

class TableRows final : public SheetRows {
public:
    explicit TableRows(IQueryTableInfo& table) : m_Table(table) {}
    void SetImportVersion(float version, int64_t stamp) override { m_Table.SetImportVersion(version, stamp); }
    int ImportSheetRow(const TabSheetRowView& row) override {
        m_Table.ImportSheetRow(std::span<const std::string_view>(row.cells));
        return m_Table.GetRowID(m_Table.GetDataCount() - 1);
    }

private:
    IQueryTableInfo& m_Table;
};

class StreamRows final : public SheetRows {
public:
    explicit StreamRows(ISheetAssetStream& stream) : m_Stream(stream) {}
    void SetImportVersion(float version, int64_t stamp) override { m_Stream.SetImportVersion(version, stamp); }
    int ImportSheetRow(const TabSheetRowView& row) override {
        return m_Stream.ImportSheetRow(std::span<const std::string_view>(row.cells));
    }

private:
    ISheetAssetStream& m_Stream;
};

// Imports the rows of a sheet's text into `rows`, with every error line.
void ImportRows(std::string_view sheetText, SheetRows& rows) {
    // The text's issues come first. Only a quote or bytes that are not UTF-8
    // can give one (a cell of UTF-8 text cut at tabs and line ends is UTF-8),
    // so only then is the text read once more for them.
    if (QuoteOrNonAscii(sheetText) &&
        (sheetText.find('"') != std::string_view::npos || !engine::IsUtf8(sheetText))) {
        std::vector<TabSheetIssue> issues;
        TabSheetReader scan(sheetText, &issues);
        TabSheetRowView scratch;
        while (scan.Next(scratch)) {
        }
        for (const TabSheetIssue& issue : issues) {
            ExcelParserDebugTool::m_Row = issue.line;
            ExcelParserDebugTool::m_Col = issue.cell;
            ExcelParserDebugTool::LogError(" " + issue.what);
        }
    }
    float version = 1.0f;
    int64_t stamp = 0;
    bool captionsSeen = false;
    bool anything = false;
    size_t captionCells = 0;
    int captionLine = 0;
    // The id and sheet line of each imported row.
    struct RowId {
        int id;
        int line;
    };
    std::vector<RowId> ids;
    int lastLine = 0;  // the line of the last row read, 0 for none
    TabSheetReader reader(sheetText);
    TabSheetRowView row;
    while (reader.Next(row)) {
        lastLine = row.line;
        ExcelParserDebugTool::m_Row = row.line;
        ExcelParserDebugTool::m_Col = 0;
        // (A row whose first cell holds something is not blank.)
        if ((row.cells.empty() || row.cells[0].empty()) && TabSheet::IsBlank(row)) continue;
        anything = true;
        const std::string_view first = row.cells[0];
        if (!first.empty() && first[0] == '#') {
            const std::string_view value = row.cells.size() > 1 ? row.cells[1] : std::string_view();
            if (first == "#version" || first == "#stamp") {
                if (captionsSeen) {
                    ExcelParserDebugTool::m_Col = 1;
                    ExcelParserDebugTool::LogError(" " + std::string(first) + " must come before the column captions");
                    continue;
                }
                ExcelParserDebugTool::m_Col = 2;
                if (first == "#version") {
                    if (!QueryDataTool::ToFloat(value, version, false)) {
                        ExcelParserDebugTool::LogError(" 欄位字串錯誤(float)");
                        version = 1.0f;
                    }
                } else if (!ParseStamp(value, stamp)) {
                    ExcelParserDebugTool::LogError(" 欄位字串錯誤(long)");
                    stamp = 0;
                }
            }
            continue;
        }
        if (!captionsSeen) {
            captionsSeen = true;
            captionCells = row.cells.size();
            captionLine = row.line;
            rows.SetImportVersion(version, stamp);
            continue;
        }
        if (row.cells.size() != captionCells) {
            // Cells without a caption, or captions without a cell: the row
            // does not line up with its columns.
            ExcelParserDebugTool::m_Col = static_cast<int>(std::min(row.cells.size(), captionCells)) + 1;
            ExcelParserDebugTool::LogError(" the row has " + std::to_string(row.cells.size()) +
                                           " cells, the caption row " + std::to_string(captionCells));
        }
        ids.push_back({rows.ImportSheetRow(row), row.line});
    }
    if (!captionsSeen) rows.SetImportVersion(version, stamp);
    if (!anything || !captionsSeen) {
        ExcelParserDebugTool::m_Row = lastLine == 0 ? 1 : lastLine;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(anything ? " the sheet has no caption row and no rows" : " the sheet is empty");
    } else if (ids.empty()) {
        ExcelParserDebugTool::m_Row = captionLine;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(" the sheet has its caption row but no rows");
    }
    // A repeated id: the later row could never be found by its id. The rows
    // in id order, sheet order within an id (the sheet's own order when its
    // ids rise, as they mostly do), put each repeat after the first row of
    // its id; the repeats are told in sheet order.
    std::vector<uint64_t> order(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        order[i] = (uint64_t{static_cast<uint32_t>(ids[i].id) ^ 0x80000000u} << 32) | i;
    if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());
    struct Repeat {
        uint32_t row;
        uint32_t first;
    };
    std::vector<Repeat> repeats;
    size_t run = 0;  // where the rows of the current id begin in `order`
    for (size_t k = 1; k < order.size(); ++k) {
        if ((order[k] >> 32) != (order[run] >> 32)) {
            run = k;
            continue;
        }
        repeats.push_back({static_cast<uint32_t>(order[k]), static_cast<uint32_t>(order[run])});
    }
    std::sort(repeats.begin(), repeats.end(), [](const Repeat& a, const Repeat& b) { return a.row < b.row; });
    for (const Repeat& r : repeats) {
        ExcelParserDebugTool::m_Row = ids[r.row].line;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(" ID " + std::to_string(ids[r.row].id) + " repeats the row of line " +
                                       std::to_string(ids[r.first].line));
    }
}
}  // namespace

std::shared_ptr<IQueryTableInfo> TableImport::ImportSheet(std::string_view sheetText, std::string_view fileName,
                                                          const QueryTableType& type) {
    ExcelParserDebugTool::SetSource(fileName, type.className);
    if (type.create == nullptr) {
        ExcelParserDebugTool::LogError("table class " + std::string(type.className) + " is not built");
        return nullptr;
    }
    std::shared_ptr<IQueryTableInfo> table = type.create();
    TableRows rows(*table);
    ImportRows(sheetText, rows);
    return table;
}

bool TableImport::ImportSheetAsset(std::string_view sheetText, std::string_view fileName, const QueryTableType& type,
                                   std::vector<uint8_t>& asset) {
    ExcelParserDebugTool::SetSource(fileName, type.className);
    asset.clear();
    if (type.create == nullptr) {
        ExcelParserDebugTool::LogError("table class " + std::string(type.className) + " is not built");
        return false;
    }
    const std::unique_ptr<ISheetAssetStream> stream = type.create()->OpenSheetAssetStream();
    stream->ReserveForSheet(sheetText.size());
    StreamRows rows(*stream);
    ImportRows(sheetText, rows);
    asset = TableAsset::Encode(*stream);
    return true;
}

const QueryTableType* TableImport::TypeOfSheet(const std::filesystem::path& sheetFile) {
    std::string asset = "C_" + sheetFile.stem().string();
    return QueryTableTypes::FindByAsset(asset);
}

bool TableImport::ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(out.data(), size)) return false;
    return true;
}

bool TableImport::WriteFileAtomic(const std::filesystem::path& file, const void* data, size_t size) {
    return engine::AtomicFile::Write(file.string(), std::string_view(static_cast<const char*>(data), size));
}

bool TableImport::ImportFile(const std::filesystem::path& sheetFile, const std::filesystem::path& outDir) {
    const std::string fileName = sheetFile.filename().string();
    const QueryTableType* type = TypeOfSheet(sheetFile);
    if (type == nullptr) {
        engine::Log::Error("Table import: " + fileName + " names no table (expected <table>.tsv for an asset C_<table>)");
        return false;
    }
    std::string text;
    if (!ReadFile(sheetFile, text)) {
        engine::Log::Error("Table import: cannot read " + sheetFile.string());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!ImportSheetAsset(text, fileName, *type, bytes)) return false;
    if (ExcelParserDebugTool::m_ParserError) {
        // Some row was lost or changed: no asset, so the content build stops
        // here instead of shipping a table that differs from its sheet.
        engine::Log::Error("Table import: " + fileName + " not imported: its rows do not stand as written (see above)");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    const std::filesystem::path out = outDir / (std::string(type->assetName) + std::string(kAssetExtension));
    if (!WriteFileAtomic(out, bytes.data(), bytes.size())) {
        engine::Log::Error("Table import: cannot write " + out.string());
        return false;
    }
    return true;
}

int TableImport::ImportFolder(const std::filesystem::path& sheetDir, const std::filesystem::path& outDir) {
    std::error_code ec;
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(sheetDir, ec))
        if (entry.is_regular_file() && entry.path().extension() == kSheetExtension) sheets.push_back(entry.path());
    if (ec) {
        engine::Log::Error("Table import: cannot list " + sheetDir.string());
        return 1;
    }
    std::sort(sheets.begin(), sheets.end());
    int failed = 0;
    for (const auto& s : sheets)
        if (!ImportFile(s, outDir)) ++failed;
    return failed;
}
