// Bundle files: the index of asset names with their kind and bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/AssetBundleFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    engine::BundleContents contents;
    std::string error;
    engine::AssetBundleFile::Read(std::span<const uint8_t>(data, size), contents, error);
    return 0;
}
