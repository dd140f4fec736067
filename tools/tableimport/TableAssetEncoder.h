#pragma once
// Writes table assets (the form data/tables/TableAsset.h reads): the import
// side of the asset form.
#include <cstdint>
#include <span>
#include <vector>

class IQueryTableInfo;
class ISheetAssetStream;

class TableAssetEncoder {
public:
    // The asset bytes of a table.
    static std::vector<uint8_t> Encode(const IQueryTableInfo& table);
    // The asset bytes of the rows a sheet was streamed into: the bytes Encode
    // gives for the table imported from the same sheet.
    static std::vector<uint8_t> Encode(const ISheetAssetStream& rows);

    // Writes the length and the checksum of everything after the header
    // into the header of `bytes` (at least TableAsset::kHeaderBytes long), as
    // Encode does; the rest of the header is left as it is.
    static void Seal(std::span<uint8_t> bytes);
};
