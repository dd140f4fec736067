/*
 * Looks up cached hero templates, loads the table that maps heroes to bundles, and flushes the
 * models waiting for unload.
 */
#include "assets/HeroGenerator.h"

#include "assets/AssetBundleManager.h"

using AssetBundles::AssetBundleManager;

// On a miss obj is set to null, so an earlier value does not survive.
bool HeroGenerator::GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) {
    auto it = m_Models.find(AssetKey(assetName) + "_prefab");
    obj = it == m_Models.end() ? nullptr : it->second;
    return obj != nullptr;
}

engine::Routine HeroGenerator::LoadTable() {
    auto self = shared_from_this();
    co_await InitializeManifest(m_FolderName, m_InfoBundleName);
    co_await CreateBundleInfoDict("hero", "hero", "herounitdatabase");
}

bool HeroGenerator::UnLoadListAssets() {
    bool released = false;
    for (const std::string& name : m_ReadyUnload) {
        auto it = m_Models.find(name);
        // A listed name without a cached model is skipped, and its bundle is not unloaded here.
        if (it == m_Models.end()) continue;
        m_Models.erase(it);
        // The cache key doubles as the bundle name.
        AssetBundleManager::UnloadAssetBundle(name);
        released = true;
    }
    m_ReadyUnload.clear();
    return released;
}
