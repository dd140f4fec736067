// Bundle folder manifests (JSON: bundles, hashes, dependencies), and the
// dependency walk over what they name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/AssetBundleManifest.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    std::string error;
    const auto manifest = engine::AssetBundleManifest::Parse(std::span<const uint8_t>(data, size), error);
    if (!manifest) return 0;
    // Dependencies are walked as the loader walks them (cycles included).
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        manifest->GetAssetBundleHash(name);
        manifest->GetAllDependencies(name);
    }
    return 0;
}
