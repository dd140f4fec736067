#pragma once
// The bundle file format: one file holding an index of named assets with their
// kind and bytes (layout in docs/CONTENT.md, "Bundles"). Written by the bundle
// packer and by tests, read by AssetBundle. The reader accepts exactly the
// layout and refuses anything else with a reason.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine {

struct BundleEntry {
    std::string name;
    AssetKind kind = AssetKind::Data;
    std::string dataType;  // Data: the registered data type; empty otherwise
    int32_t parent = -1;   // a sub-asset (a sprite of a sheet): index of its texture
    std::vector<uint8_t> bytes;
};

struct BundleContents {
    bool sceneBundle = false;
    std::vector<BundleEntry> entries;
};

class AssetBundleFile {
public:
    static constexpr char kMagic[4] = {'T', 'Z', 'A', 'B'};
    static constexpr uint16_t kFormatVersion = 1;
    static constexpr uint32_t kMaxEntries = 65536;
    static constexpr uint32_t kMaxNameBytes = 4096;

    static std::vector<uint8_t> Write(const BundleContents& contents);
    // False with a reason when the bytes are not a bundle of this format.
    static bool Read(std::span<const uint8_t> bytes, BundleContents& out, std::string& error);
};

}  // namespace engine
