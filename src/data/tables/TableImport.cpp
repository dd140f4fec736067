#include "data/tables/TableImport.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryDataTool.h"
#include "data/tables/QueryTableTypes.h"
#include "data/tables/TabSheet.h"
#include "data/tables/TableAsset.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/text/TextUtil.h"

namespace {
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
}  // namespace

std::shared_ptr<IQueryTableInfo> TableImport::ImportSheet(std::string_view sheetText, std::string_view fileName,
                                                          const QueryTableType& type) {
    ExcelParserDebugTool::SetSource(fileName, type.className);
    if (type.create == nullptr) {
        ExcelParserDebugTool::LogError("table class " + std::string(type.className) + " is not built");
        return nullptr;
    }
    std::shared_ptr<IQueryTableInfo> table = type.create();
    // The text's issues come first. Only a quote or bytes that are not UTF-8
    // can give one (a cell of UTF-8 text cut at tabs and line ends is UTF-8),
    // so only then is the text read once more for them.
    if (sheetText.find('"') != std::string_view::npos || !engine::IsUtf8(sheetText)) {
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
    std::vector<int> rowLines;  // the sheet line of each imported row
    int lastLine = 0;           // the line of the last row read, 0 for none
    TabSheetReader reader(sheetText);
    TabSheetRowView row;
    while (reader.Next(row)) {
        lastLine = row.line;
        ExcelParserDebugTool::m_Row = row.line;
        ExcelParserDebugTool::m_Col = 0;
        if (TabSheet::IsBlank(row)) continue;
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
            table->SetImportVersion(version, stamp);
            continue;
        }
        if (row.cells.size() != captionCells) {
            // Cells without a caption, or captions without a cell: the row
            // does not line up with its columns.
            ExcelParserDebugTool::m_Col = static_cast<int>(std::min(row.cells.size(), captionCells)) + 1;
            ExcelParserDebugTool::LogError(" the row has " + std::to_string(row.cells.size()) +
                                           " cells, the caption row " + std::to_string(captionCells));
        }
        table->ImportSheetRow(row.cells);
        rowLines.push_back(row.line);
    }
    if (!captionsSeen) table->SetImportVersion(version, stamp);
    if (!anything || !captionsSeen) {
        ExcelParserDebugTool::m_Row = lastLine == 0 ? 1 : lastLine;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(anything ? " the sheet has no caption row and no rows" : " the sheet is empty");
    } else if (rowLines.empty()) {
        ExcelParserDebugTool::m_Row = captionLine;
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(" the sheet has its caption row but no rows");
    }
    // A repeated id: the later row could never be found by its id.
    std::unordered_map<int, int> firstLine;
    for (size_t i = 0; i < rowLines.size(); ++i) {
        const int id = table->GetRowID(static_cast<int>(i));
        const auto [it, fresh] = firstLine.try_emplace(id, rowLines[i]);
        if (fresh) continue;
        ExcelParserDebugTool::m_Row = rowLines[i];
        ExcelParserDebugTool::m_Col = 1;
        ExcelParserDebugTool::LogError(" ID " + std::to_string(id) + " repeats the row of line " +
                                       std::to_string(it->second));
    }
    return table;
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
    std::shared_ptr<IQueryTableInfo> table = ImportSheet(text, fileName, *type);
    if (!table) return false;
    if (ExcelParserDebugTool::m_ParserError) {
        // Some row was lost or changed: no asset, so the content build stops
        // here instead of shipping a table that differs from its sheet.
        engine::Log::Error("Table import: " + fileName + " not imported: its rows do not stand as written (see above)");
        return false;
    }
    const std::vector<uint8_t> bytes = TableAsset::Encode(*table);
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
