#include "assets/StandardGenerator.h"

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"

using AssetBundles::AssetBundleManager;

StandardGenerator::Names StandardGenerator::NamesOf(const RequestItem& request) const {
    std::string key = AssetKey(request.name);
    return {key, key, key};
}

engine::Routine StandardGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    const Names names = NamesOf(*request);
    auto mapped = m_BundleInfoDict.find(names.key);
    if (mapped == m_BundleInfoDict.end()) {
        Assert(false, LogErrorMessage(*request));
        co_yield AssetHandle();
        co_return;
    }
    const std::string bundle = BundleOf(mapped->second);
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
    co_await CheckOrDownloadMinifest(request);
    if (!request->HasManifest) {
        co_yield AssetHandle();
        co_return;
    }
    auto op = AssetBundleManager::LoadAssetAsync(bundle, names.asset, m_FolderName, m_AssetType, false);
    if (!m_RecordBundleAfterWait) _AddLoadedBundleName(bundle);
    co_await UntilDone(op);
    if (m_RecordBundleAfterWait) _AddLoadedBundleName(bundle);
    AssetHandle asset = op->GetAsset();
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
