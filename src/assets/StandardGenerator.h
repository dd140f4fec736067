#pragma once
// The standard asset load that the plain members of the generator family
// share (object templates, effects, costume items, tutorial parts): the map
// gives the bundle, the cache answers what was loaded before, an already
// loaded bundle answers at once (and fills the cache), otherwise the folder
// manifest is made sure of and the asset is loaded asynchronously. Members set
// the names, the asset type and when the bundle is recorded.
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/BaseGenerator.h"

class StandardGenerator : public BaseGenerator {
public:
    engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request) override;
    void UnLoadBundles() override { _UnLoadBundles(m_Bundles); }
    // Drops every cached asset (destroying a template is dropping the hold on it).
    void UnLoadAssets() override { m_Cache.clear(); }
    bool GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) override;
    // The cached asset under the member's lookup of that name (empty when none).
    AssetHandle GetLoadedAsset(std::string_view assetName) const;
    size_t CachedCount() const { return m_Cache.size(); }

protected:
    struct Names {
        std::string key;       // looked up in the map
        std::string asset;     // asked of the bundle
        std::string cacheKey;  // the cache entry
    };
    virtual Names NamesOf(const RequestItem& request) const;
    // The load once the map has given the entry of names.key.
    engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string mapped) override;
    // The cache key GetLoadedObj looks up for a name. Default: lower-cased.
    virtual std::string LookupKey(std::string_view assetName) const { return AssetKey(assetName); }
    // The bundle of a map entry. Default: as stored.
    virtual std::string BundleOf(const std::string& mapped) const { return mapped; }

    engine::AssetType m_AssetType = engine::AssetKind::Template;
    bool m_RecordBundleAfterWait = false;
    std::unordered_map<std::string, AssetHandle> m_Cache;
};
