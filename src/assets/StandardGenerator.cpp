/*
 * Answers an asset request from the nearest source that has it: the cache, then a loaded bundle,
 * then an asynchronous load. LoadAssetAsync hands the key to LoadMapped, and LoadBundled continues
 * with the map's entry; GetLoadedObj and GetLoadedAsset later read the same cache without loading.
 */
#include "assets/StandardGenerator.h"

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"

using AssetBundles::AssetBundleManager;

StandardGenerator::Names StandardGenerator::NamesOf(const RequestItem& request) const {
    std::string key = AssetKey(request.name);
    return {key, key, key};
}

engine::Routine StandardGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    // The key is taken first, because the next line moves the request away.
    std::string key = NamesOf(*request).key;
    return LoadMapped(std::move(request), std::move(key));
}

engine::Routine StandardGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key,
                                               std::string mapped) {
    (void)key;
    // Keeps the generator alive while the routine is suspended.
    auto self = shared_from_this();
    const Names names = NamesOf(*request);
    const std::string bundle = BundleOf(mapped);
    if (auto cached = m_Cache.find(names.cacheKey); cached != m_Cache.end()) {
        co_yield cached->second;
        co_return;
    }
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        AssetHandle asset = AssetBundleManager::LoadAsset(bundle, names.asset, m_AssetType);
        if (asset) m_Cache.emplace(names.cacheKey, asset);
        co_yield asset;
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, bundle, names.asset, m_AssetType, &op, !m_RecordBundleAfterWait);
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    if (m_RecordBundleAfterWait) _AddLoadedBundleName(bundle);
    AssetHandle asset = op->GetAsset();
    // Another request for the same name may have filled the entry during the wait; that one stays.
    // An empty asset is not cached, so a later request tries again.
    if (asset) m_Cache.try_emplace(names.cacheKey, asset);
    if (!asset) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield asset;
}

AssetHandle StandardGenerator::GetLoadedAsset(std::string_view assetName) const {
    auto it = m_Cache.find(LookupKey(assetName));
    return it == m_Cache.end() ? AssetHandle() : it->second;
}

bool StandardGenerator::GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) {
    obj = GetLoadedAsset(assetName).As<const nlohmann::json>();
    return obj != nullptr;
}
