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
    auto self = shared_from_this();
    const std::string key = AssetKey(request->name);
    engine::Log::Warning("Load ui asset " + key);
    auto mapped = m_BundleInfoDict.find(key);
    if (mapped == m_BundleInfoDict.end()) {
        Assert(false, LogErrorMessage(*request));
        co_yield AssetHandle();
        co_return;
    }
    if (auto cached = m_UIRequests.find(key); cached != m_UIRequests.end()) {
        co_yield AssetHandle::Make(cached->second);
        co_return;
    }
    const std::string bundle = mapped->second;
    co_await CheckOrDownloadMinifest(request);
    if (!request->HasManifest) {
        co_yield AssetHandle();
        co_return;
    }
    auto op = AssetBundleManager::LoadAssetAsync(bundle, key, m_FolderName, engine::AssetKind::Template, false);
    co_await UntilDone(op);
    AssetHandle result;
    if (auto cached = m_UIRequests.find(key); cached != m_UIRequests.end()) {
        result = AssetHandle::Make(cached->second);
    } else {
        _AddLoadedBundleName(bundle);
        result = op->GetAsset();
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
    engine::Resources::UnloadUnusedAssets();
    return released;
}
