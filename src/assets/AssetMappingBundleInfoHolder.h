#pragma once
// The stored data assets through which generators learn which bundle holds
// which asset, and the animation sound table. All are data assets (JSON in
// their bundles, docs/CONTENT.md "Map tables"), registered with the engine by
// RegisterAssetDataTypes() (AssetDataTypes.h).
#include <string>
#include <vector>

// One record of a folder's asset-to-bundle map ("ui_ab_map", "herounitdatabase").
class AssetMappingBundleInfo {
public:
    AssetMappingBundleInfo() = default;
    AssetMappingBundleInfo(std::string assetName, std::string bundleName)
        : m_AssetName(std::move(assetName)), m_BundleName(std::move(bundleName)) {}
    std::string m_AssetName;   // the name the generator looks the asset up under
    std::string m_BundleName;  // the bundle that holds it
};

class AssetMappingBundleInfoHolder {
public:
    static constexpr const char* kTypeName = "AssetMappingBundleInfoHolder";
    std::vector<AssetMappingBundleInfo> content;
};

// One bundle of the monster unit table and the asset names it holds.
class BiologyUnit {
public:
    BiologyUnit() = default;
    BiologyUnit(std::string bundleName, std::vector<std::string> files)
        : m_bundleName(std::move(bundleName)), m_Files(std::move(files)) {}
    std::string m_bundleName;
    std::vector<std::string> m_Files;
};

class BiologyUnitHolder {
public:
    static constexpr const char* kTypeName = "BiologyUnitHolder";
    std::vector<BiologyUnit> content;
};

// The sounds one model's animations play.
class AnimationSound {
public:
    AnimationSound() = default;
    AnimationSound(std::string fbxName, std::string soundContent)
        : m_FbxName(std::move(fbxName)), m_content(std::move(soundContent)) {}
    std::string m_FbxName;  // the model name
    std::string m_content;  // sound names separated by single blanks
    // m_content split at every blank (empty pieces kept), made on first use.
    const std::vector<std::string>& ContentList();

private:
    std::vector<std::string> m_contentList;
    bool m_listMade = false;
};

class AnimationSoundHolder {
public:
    static constexpr const char* kTypeName = "AnimationSoundHolder";
    std::vector<AnimationSound> content;
};
