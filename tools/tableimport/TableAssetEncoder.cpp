/*
 * Builds a table asset in one pass: a header with zeros for checksum and length, the class name,
 * the body, then Seal over the finished bytes. Both Encode overloads take this path and differ
 * only in whether the table's ops or the stream writes the body.
 */
#include "tools/tableimport/TableAssetEncoder.h"

#include <cstring>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/SheetAssetStream.h"
#include "tools/tableimport/TableAssetWriter.h"
#include "tools/tableimport/TableImportOps.h"

namespace {
// The envelope around a body of a table class.
template <class WriteBody>
std::vector<uint8_t> Enclose(std::string_view className, const WriteBody& writeBody) {
    TableAssetWriter w;
    w.Raw(TableAsset::kMagic, 4);
    w.U16(TableAsset::kFormatVersion);
    w.U16(0);
    w.U64(0);  // checksum, filled below
    w.U64(0);  // body length, filled below
    w.Str(className);
    writeBody(w);
    std::vector<uint8_t>& b = w.Bytes();
    TableAssetEncoder::Seal(b);
    // b refers to the vector inside w, so a plain return would copy the whole asset.
    return std::move(b);
}
}  // namespace

void TableAssetEncoder::Seal(std::span<uint8_t> bytes) {
    const uint64_t bodySize = bytes.size() - TableAsset::kHeaderBytes;
    const uint64_t hash = TableAsset::BodyHash(bytes.subspan(TableAsset::kHeaderBytes));
    // The offsets follow the order Enclose writes: 4 + 2 + 2 bytes put the checksum at 8, and its
    // 8 bytes put the length at 16.
    std::memcpy(bytes.data() + 8, &hash, 8);
    std::memcpy(bytes.data() + 16, &bodySize, 8);
}

std::vector<uint8_t> TableAssetEncoder::Encode(const IQueryTableInfo& table) {
    const TableImportOps::Ops& ops = TableImportOps::Of(table);
    return Enclose(table.GetTypeName(), [&](TableAssetWriter& w) { ops.writeAssetBody(table, w); });
}

std::vector<uint8_t> TableAssetEncoder::Encode(const ISheetAssetStream& rows) {
    return Enclose(rows.GetTypeName(), [&](TableAssetWriter& w) { rows.WriteAssetBody(w); });
}
