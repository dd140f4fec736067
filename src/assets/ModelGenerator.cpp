/*
 * Loads models by bundle name, trying the cache first, then a bundle that is already loaded, then
 * a load through the manifest. The name helpers build bundle and asset names from an id, and
 * m_Models holds the templates until UnLoadAssets clears it.
 */
#include "assets/ModelGenerator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "engine/text/Format.h"

using AssetBundles::AssetBundleManager;

std::string ModelGenerator::GetPrefabFullName(std::string_view name) { return engine::Format("{0}_prefab.prefab", name); }

// The id goes through AssetKey here but not in GetPrefabFullName: H001 gives h001_prefab here and
// H001_prefab.prefab there.
std::string ModelGenerator::GetBundleName(std::string_view assetName) {
    return engine::Format("{0}_prefab", AssetKey(assetName));
}

std::size_t ModelGenerator::HeldModels() const {
    std::size_t held = 0;
    for (const auto& [bundle, model] : m_Models)
        if (std::find(m_ReadyUnload.begin(), m_ReadyUnload.end(), bundle) == m_ReadyUnload.end()) ++held;
    return held;
}

engine::Routine ModelGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) {
    auto self = shared_from_this();
    // This has to precede the cache check, whose early return would otherwise leave a model in use
    // on the pending-unload list.
    if (m_Rules.keepReleased) RemoveFromUnLoadList(bundle);
    if (auto cached = m_Models.find(bundle); cached != m_Models.end()) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        co_yield AssetBundleManager::LoadAsset(bundle, key, engine::AssetKind::Template);
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, bundle, key, engine::AssetKind::Template, &op);
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    _AddLoadedBundleName(bundle);
    // Another request may have cached the same bundle during the wait; that template is then the
    // result instead of a second one.
    if (auto cached = m_Models.find(bundle); m_Rules.cachedAfterWait && cached != m_Models.end()) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    AssetHandle asset = op->GetAsset();
    if (ObjectTemplatePtr tpl = asset.As<const nlohmann::json>()) m_Models.try_emplace(bundle, tpl);
    if (!asset) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield asset;
}
