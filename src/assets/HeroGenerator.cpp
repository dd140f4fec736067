#include "assets/HeroGenerator.h"

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "engine/text/Format.h"

using AssetBundles::AssetBundleManager;

std::string HeroGenerator::GetPrefabFullName(std::string_view name) { return engine::Format("{0}_prefab.prefab", name); }

std::string HeroGenerator::GetBundleName(std::string_view assetName) {
    return engine::Format("{0}_prefab", AssetKey(assetName));
}

bool HeroGenerator::GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) {
    auto it = m_HeroRequests.find(AssetKey(assetName) + "_prefab");
    obj = it == m_HeroRequests.end() ? nullptr : it->second;
    return obj != nullptr;
}

engine::Routine HeroGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    const std::string key = GetPrefabFullName(request->name.substr(0, 4));
    auto mapped = m_BundleInfoDict.find(key);
    if (mapped == m_BundleInfoDict.end()) {
        Assert(false, LogErrorMessage(*request));
        co_yield AssetHandle();
        co_return;
    }
    const std::string bundle = mapped->second;
    RemoveFromUnLoadList(bundle);
    if (auto cached = m_HeroRequests.find(bundle); cached != m_HeroRequests.end()) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        co_yield AssetBundleManager::LoadAsset(bundle, key, engine::AssetKind::Template);
        co_return;
    }
    co_await CheckOrDownloadMinifest(request);
    if (!request->HasManifest) {
        co_yield AssetHandle();
        co_return;
    }
    auto op = AssetBundleManager::LoadAssetAsync(bundle, key, m_FolderName, engine::AssetKind::Template, false);
    co_await UntilDone(op);
    _AddLoadedBundleName(bundle);
    AssetHandle asset = op->GetAsset();
    if (ObjectTemplatePtr tpl = asset.As<const nlohmann::json>()) m_HeroRequests.try_emplace(bundle, tpl);
    if (!asset) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield asset;
}

engine::Routine HeroGenerator::LoadTable() {
    auto self = shared_from_this();
    co_await InitializeManifest(m_FolderName, m_InfoBundleName);
    co_await CreateBundleInfoDict("hero", "hero", "herounitdatabase");
}

bool HeroGenerator::UnLoadListAssets() {
    bool released = false;
    for (const std::string& name : m_ReadyUnload) {
        auto it = m_HeroRequests.find(name);
        if (it == m_HeroRequests.end()) continue;
        m_HeroRequests.erase(it);
        AssetBundleManager::UnloadAssetBundle(name);
        released = true;
    }
    m_ReadyUnload.clear();
    return released;
}
