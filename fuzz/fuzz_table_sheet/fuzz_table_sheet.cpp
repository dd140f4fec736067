// Table sheets (tab-separated spreadsheets) through the sheet import. The
// first line of the input names the sheet file ("Parameter.tsv"), which
// picks the table type as the import tool picks it; a name that picks none
// takes a built type by its length. The rest is the sheet's text. The table
// made is indexed and written as an asset as the tool would; a sheet the
// tool would write reads back, and the tool's import written straight into
// asset bytes gives the same bytes and lines, read whole or in pieces.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <string_view>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/IQueryTableInfo.h"
#include "data/tables/QueryTableTypes.h"
#include "tools/tableimport/TabSheet.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "fuzz/FuzzSupport.h"
#include "tools/tableimport/TableAssetEncoder.h"

namespace {
const std::vector<const QueryTableType*>& BuiltTypes() {
    static const std::vector<const QueryTableType*> types = [] {
        std::vector<const QueryTableType*> built;
        for (const QueryTableType& type : QueryTableTypes::All())
            if (type.create != nullptr) built.push_back(&type);
        return built;
    }();
    return types;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd > 200) {
        TabSheet::Parse(input);
        return 0;
    }
    const std::string_view fileName = input.substr(0, lineEnd);
    const std::string_view text = input.substr(lineEnd + 1);
    const QueryTableType* type = TableImport::TypeOfSheet(std::filesystem::path(std::string(fileName)));
    if (type == nullptr || type->create == nullptr) {
        if (BuiltTypes().empty()) return 0;
        type = BuiltTypes()[fileName.size() % BuiltTypes().size()];
    }
    engine::Log::SetCapture(true);
    const auto table = TableImport::ImportSheet(text, fileName, *type);
    if (!table) return 0;
    // The tool writes an asset only for a sheet without error lines; such an
    // asset reads back.
    const bool clean = !engine::Log::HasCaptured(engine::LogType::Error);
    const auto asset = TableAssetEncoder::Encode(*table);
    // The tool's import, written straight into asset bytes, gives the same
    // lines and the same bytes.
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : engine::Log::Captured()) lines.push_back(e.text);
    engine::Log::ClearCaptured();
    std::vector<uint8_t> streamed;
    if (!TableImport::ImportSheetAsset(text, fileName, *type, streamed) || streamed != asset) std::abort();
    const bool errors = ExcelParserDebugTool::m_ParserError;
    const std::vector<engine::LogEntry>& again = engine::Log::Captured();
    if (again.size() != lines.size()) std::abort();
    for (size_t i = 0; i < lines.size(); ++i)
        if (again[i].text != lines[i]) std::abort();
    // So does the tool's batch, the sheet read in pieces of 64 bytes on two
    // threads where it can be.
    engine::Log::ClearCaptured();
    std::vector<TableImport::SheetAssetJob> batch(1);
    batch[0].sheetText = text;
    batch[0].fileName = std::string(fileName);
    batch[0].type = type;
    TableImport::ImportSheetAssets(batch, 2, 64);
    if (!batch[0].built || batch[0].asset != asset || batch[0].errors != errors) std::abort();
    const std::vector<engine::LogEntry>& batched = engine::Log::Captured();
    if (batched.size() != lines.size()) std::abort();
    for (size_t i = 0; i < lines.size(); ++i)
        if (batched[i].text != lines[i]) std::abort();
    table->RuntimeInitQueryTable();
    if (clean && !TableAsset::Decode(asset, type->assetName)) std::abort();
    return 0;
}
