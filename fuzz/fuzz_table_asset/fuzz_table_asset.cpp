// Table assets: the input is decoded as it stands, then again with its
// length and checksum put right, so that the fuzzer reaches the column
// layout and the rows of the table type the asset names.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include <xxhash.h>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/TableAsset.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    TableAsset::Decode(std::span<const uint8_t>(data, size), "C_Fuzz");
    if (size < TableAsset::kHeaderBytes) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    const uint64_t bodySize = size - TableAsset::kHeaderBytes;
    const uint64_t hash = XXH64(bytes.data() + TableAsset::kHeaderBytes, bodySize, 0);
    std::memcpy(bytes.data() + 8, &hash, 8);
    std::memcpy(bytes.data() + 16, &bodySize, 8);
    const auto table = TableAsset::Decode(bytes, "C_Fuzz");
    if (table) table->RuntimeInitQueryTable();
    return 0;
}
