#pragma once
// The sheet import: turns the tab-separated sheet of one table into that
// table, and the table into its asset file. (The import library: the client
// only reads assets.)
//
// Sheet layout (docs/CONTENT.md, "Tables"): a sheet file is named after its
// table asset without the "C_" ("Parameter.tsv" holds "C_Parameter"). Rows
// whose first cell begins with "#" are directives or comments: "#version"
// with the sheet version in the next cell (default 1), "#stamp" with the
// table's version stamp (default 0); others are comments. The first other
// row holds the column captions and is not imported; every later row that
// is not blank is one table row, filled by the row walk of its row type.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class IQueryTableInfo;
struct QueryTableType;

class TableImport {
public:
    // The file extension of table assets on disk.
    static constexpr std::string_view kAssetExtension = ".table";
    static constexpr std::string_view kSheetExtension = ".tsv";

    // The table held by a sheet's text; bad cells give error lines naming
    // `fileName`, the table, the row and the column, and the import goes on.
    // Also reported: a quote that never closes, bytes that are not UTF-8, a
    // row whose cell count differs from the caption row's, an id that repeats
    // an earlier row's, an empty sheet and a sheet without rows. Null (with an
    // error line) when the table type is not built.
    static std::shared_ptr<IQueryTableInfo> ImportSheet(std::string_view sheetText, std::string_view fileName,
                                                        const QueryTableType& type);

    // The same import written straight into the table's asset bytes (as
    // TableAssetEncoder::Encode writes the table ImportSheet gives), without keeping
    // the rows: the same error lines. False (with an error line, no bytes)
    // when the table type is not built.
    static bool ImportSheetAsset(std::string_view sheetText, std::string_view fileName, const QueryTableType& type,
                                 std::vector<uint8_t>& asset);

    // A sheet of a batch import (ImportSheetAssets): what it is, and what its
    // import gave.
    struct SheetAssetJob {
        std::string_view sheetText;
        std::string fileName;
        const QueryTableType* type = nullptr;  // not null
        std::vector<uint8_t> asset;            // the asset bytes; empty when not built
        bool built = false;                    // what ImportSheetAsset gives
        bool errors = false;                   // an error line was written for the sheet
    };
    // The part of a sheet read by one thread of a batch import.
    static constexpr size_t kPieceBytes = size_t{1} << 20;

    // ImportSheetAsset for every sheet, on up to `threads` threads at once
    // (0: as many as the machine runs). A sheet of at least two pieces of
    // `pieceBytes` whose rows are numbers and texts only has its rows read
    // in pieces at once and joined. The assets, and the lines written (once
    // every sheet is done, in the sheets' order), are those of one call after
    // another.
    static void ImportSheetAssets(std::span<SheetAssetJob> sheets, unsigned threads = 0,
                                  size_t pieceBytes = kPieceBytes);

    // The table type a sheet file belongs to, by its file name; null when none.
    static const QueryTableType* TypeOfSheet(const std::filesystem::path& sheetFile);

    // Imports one sheet file into <outDir>/<asset name>.table (written whole
    // through a temporary file). False, with an error line, when the sheet
    // cannot be read, names no built table, had any error line (a row lost or
    // changed: then no asset is written), or the asset cannot be written.
    static bool ImportFile(const std::filesystem::path& sheetFile, const std::filesystem::path& outDir);

    // Imports every .tsv file of a folder (in name order); the number of
    // files that failed as ImportFile fails.
    static int ImportFolder(const std::filesystem::path& sheetDir, const std::filesystem::path& outDir);

    // ImportFile for each file, several at once (as ImportSheetAssets), the
    // lines written in the files' order once all are done; the number that
    // failed.
    static int ImportFiles(std::span<const std::filesystem::path> sheetFiles, const std::filesystem::path& outDir);

    // Reads a whole file; false when it cannot be read.
    static bool ReadFile(const std::filesystem::path& file, std::string& out);
    // Writes a whole file through a temporary file and a rename.
    static bool WriteFileAtomic(const std::filesystem::path& file, const void* data, size_t size);
};
