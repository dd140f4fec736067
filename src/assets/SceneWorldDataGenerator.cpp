/*
 * Yields world data by request name from one fixed bundle, trying the cache first, then the bundle
 * if it is already loaded, and last a load through the manifest. The cached handles are what
 * GetLoadedCopy later clones from.
 */
#include "assets/SceneWorldDataGenerator.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetDataTypes.h"

using AssetBundles::AssetBundleManager;

AssetHandle SceneWorldDataGenerator::GetLoadedWorldData(std::string_view name) const {
    auto it = m_Requests.find(std::string(name));
    return it == m_Requests.end() ? AssetHandle() : it->second;
}

engine::Routine SceneWorldDataGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    if (auto cached = m_Requests.find(request->name); cached != m_Requests.end()) {
        co_yield cached->second;
        co_return;
    }
    const engine::AssetType type = engine::AssetType::Data(kWorldDataType);
    if (AssetBundleManager::IsAssetBundleLoaded(kBundle)) {
        co_yield AssetBundleManager::LoadAsset(kBundle, request->name, type);
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, kBundle, request->name, type, &op, true);
    // An empty handle is yielded when no load operation came back, so the awaiting side still
    // receives a result.
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    AssetHandle asset = op->GetAsset();
    // try_emplace keeps an entry that another load of the same name stored during the wait.
    if (asset) m_Requests.try_emplace(request->name, asset);
    if (!asset) Assert(false, LogErrorMessage(*op, *request));
    co_yield asset;
}
