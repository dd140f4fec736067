// Table assets: the input is decoded as it stands, then again with its
// length and checksum put right, so that the fuzzer reaches the column
// layout and the rows of the table type the asset names.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>


#include "data/tables/IQueryTableInfo.h"
#include "data/tables/TableAsset.h"
#include "fuzz/FuzzSupport.h"
#include "tools/tableimport/TableAssetEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    TableAsset::Decode(std::span<const uint8_t>(data, size), "C_Fuzz");
    if (size < TableAsset::kHeaderBytes) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    TableAssetEncoder::Seal(bytes);
    const auto table = TableAsset::Decode(bytes, "C_Fuzz");
    if (table) table->RuntimeInitQueryTable();
    return 0;
}
