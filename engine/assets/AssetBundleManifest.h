#pragma once
// engine::AssetBundleManifest: the manifest of one bundle folder: every bundle
// of the folder with its 128-bit content hash and its direct dependencies
// (bundles of the same folder). Stored as JSON (docs/CONTENT.md, "Manifests")
// in the folder's manifest bundle under the asset name "AssetBundleManifest".
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Hash128.h"

namespace engine {

class AssetBundleManifest {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    // Null with an error text when the bytes are not a manifest: not JSON, a
    // bundle named twice, a hash that is not 32 hexadecimal digits, or a
    // dependency on a bundle the manifest does not list.
    static std::shared_ptr<AssetBundleManifest> Parse(std::span<const uint8_t> bytes, std::string& error);
    std::string ToJson() const;

    // Adds a bundle (a name already listed is replaced).
    void Add(std::string name, Hash128 hash, std::vector<std::string> dependencies);

    // Bundle names in stored order.
    const std::vector<std::string>& GetAllAssetBundles() const { return m_Names; }
    bool Contains(std::string_view name) const;
    // The zero hash for a name not listed.
    Hash128 GetAssetBundleHash(std::string_view name) const;
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // Direct and indirect dependencies, each once, depth first in stored order;
    // the bundle itself is never among them, also through a cycle.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

private:
    struct Info {
        Hash128 hash;
        std::vector<std::string> dependencies;
    };
    const Info* Find(std::string_view name) const;

    std::vector<std::string> m_Names;
    std::unordered_map<std::string, Info> m_Bundles;
};

}  // namespace engine
