#pragma once
// The table asset form: one file per table, little-endian.
//
//   offset 0   "TZTB"                     magic
//          4   u16 format version (4)
//          6   u16 0
//          8   u64 XXH3 64-bit hash (no seed) of every byte from offset 24 on
//         16   u64 number of bytes from offset 24 on
//         24   text  table class name     (u32 byte count + UTF-8)
//              f32   m_Version
//              i64   m_VerTimeStamp
//              u32 + bytes  column layout of the row type
//              u32   row count
//              u32 + bytes  text buffer: every text of the rows (u32 byte
//                    count at a 4-byte boundary, UTF-8 bytes, a 0 byte)
//              the rows, column after column (a text column: the offset of
//                    its bytes in the text buffer, 0 for the empty text)
//              the id index: u32 rows read, u32 + u32s repeated rows, u32 +
//                    u32s the slots of the id dictionary (QueryIdMap)
//
// docs/CONTENT.md ("Tables") describes the layout in full. This is the read
// side; the import library's TableAssetEncoder writes assets.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class IQueryTableInfo;

class TableAsset {
public:
    static constexpr char kMagic[5] = "TZTB";  // the first four bytes
    static constexpr uint16_t kFormatVersion = 4;
    static constexpr size_t kHeaderBytes = 24;

    // The checksum of an asset's bytes after its header (XXH3, 64 bits).
    static uint64_t BodyHash(std::span<const uint8_t> body);

    // The table held by asset bytes, of the table type named in them, not yet
    // indexed (the caller runs RuntimeInitQueryTable). A truncated, corrupt or
    // unknown asset logs one error naming `assetName` and gives null.
    static std::shared_ptr<IQueryTableInfo> Decode(std::span<const uint8_t> bytes, std::string_view assetName);

    // Checks the envelope (magic, version, length, checksum) and reads the
    // table class name; false with a reason otherwise. Logs nothing.
    static bool ReadEnvelope(std::span<const uint8_t> bytes, std::string& className, std::string& error);
};
