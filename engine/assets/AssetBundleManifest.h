#pragma once
// engine::AssetBundleManifest: the manifest of one bundle folder: every bundle
// of the folder with its 128-bit content hash and its direct dependencies
// (bundles of the same folder). Stored as JSON (docs/CONTENT.md, "Manifests")
// in the folder's manifest bundle under the asset name "AssetBundleManifest".
//
// A manifest is read as a stream of JSON events into a compact form (the
// names, hashes and a shared buffer of dependency names), so a manifest of
// kMaxBytes takes at most about three times its size while it is read
// (beside the JSON reader's few buffers of a text's size), whatever its shape.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Hash128.h"

namespace engine {

class AssetBundleManifest {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";
    // The largest manifest read (2 MiB): some 30,000 bundles in one folder.
    static constexpr std::size_t kMaxBytes = 2u * 1024 * 1024;
    // Deepest nesting of JSON values read (the format itself needs 4).
    static constexpr int kMaxDepth = 16;
    // The longest text (JSON string) in a manifest read: a name is at most
    // 200 characters and a hash 32, and the reader's buffers grow with a text.
    static constexpr std::size_t kMaxTextBytes = 1024;

    // A bundle name as manifests give it: plain parts of letters, digits, '.',
    // '_' and '-' (each at most 200 characters, never "." or ".."), joined by
    // '/' for a bundle in a subfolder of its folder ("element/b2002s01.unity3d").
    // Names are paths below the folder on the bundle server and file names of
    // the bundle cache, so nothing else is a name.
    static bool IsBundleName(std::string_view name);

    // Null with an error text when the bytes are not a manifest: larger than
    // kMaxBytes, not JSON, nested deeper than kMaxDepth, holding a text longer
    // than kMaxTextBytes, a bundle named twice
    // or outside the name form, a hash that is not 32 hexadecimal digits, or a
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
        // The entry's dependency names in m_Deps: from depBegin, depCount
        // names each ended by a NUL.
        uint32_t depBegin = 0;
        uint32_t depCount = 0;
    };
    friend class ManifestReader;

    // Index of the name in m_Names, or -1.
    long Find(std::string_view name) const;
    template <class F>
    void ForEachDependency(std::size_t index, F&& f) const;

    std::vector<std::string> m_Names;
    std::vector<Info> m_Info;       // by index of m_Names
    std::string m_Deps;             // every entry's dependency names, NUL-ended
    std::vector<uint32_t> m_Sorted; // indices of m_Names in name order
};

}  // namespace engine
