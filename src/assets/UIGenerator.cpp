/*
 * Loads UI templates and keeps them by key in m_UIRequests, which GetLoadedObj reads without
 * loading. A request goes from LoadAssetAsync through LoadMapped to LoadBundled, which looks in
 * the cache both before and after its wait.
 */
#include "assets/UIGenerator.h"

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"

using AssetBundles::AssetBundleManager;

bool UIGenerator::GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) {
    auto it = m_UIRequests.find(AssetKey(assetName));
    obj = it == m_UIRequests.end() ? nullptr : it->second;
    return obj != nullptr;
}

engine::Routine UIGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    std::string key = AssetKey(request->name);
    engine::Log::Warning("Load ui asset " + key);
    return LoadMapped(std::move(request), std::move(key));
}

engine::Routine UIGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) {
    auto self = shared_from_this();
    if (auto cached = m_UIRequests.find(key); cached != m_UIRequests.end()) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, bundle, key, engine::AssetKind::Template, &op);
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    AssetHandle result;
    // Two requests for one key can both miss the first lookup and wait; the later one then takes
    // the template the earlier one stored, so both callers share it.
    if (auto cached = m_UIRequests.find(key); cached != m_UIRequests.end()) {
        result = AssetHandle::Make(cached->second);
    } else {
        _AddLoadedBundleName(bundle);
        result = op->GetAsset();
        // A result that is no template is still yielded, but not cached.
        if (ObjectTemplatePtr tpl = result.As<const nlohmann::json>()) m_UIRequests.emplace(key, tpl);
    }
    if (!result) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield result;
}

bool UIGenerator::UnLoadListAssets() {
    bool released = false;
    for (const std::string& name : m_ReadyUnload)
        if (m_UIRequests.erase(name) > 0) released = true;
    m_ReadyUnload.clear();
    // Comes after the erase, since a template the cache still holds counts as used.
    engine::Resources::UnloadUnusedAssets();
    return released;
}
