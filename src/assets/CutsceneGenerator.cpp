/*
 * Loads a cutscene as two bundle assets, a template and a data asset, and caches them as one pack.
 * The request coroutine finds the bundle of each part in the bundle map, loads the parts one after
 * the other through a shared part loader, and stores the pair. Fetching is synchronous and reads
 * only that cache, so the bundle map has to be filled before a request and the request finished
 * before a fetch.
 */
#include "assets/CutsceneGenerator.h"

#include <any>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/AssetDataTypes.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

using AssetBundles::AssetBundleManager;

// The name is looked up as given, while packs are stored under the AssetKey form, so callers pass
// the lower-cased name.
std::shared_ptr<CutscenePack> CutsceneGenerator::GetCutscenePack(std::string_view name) const {
    auto it = m_CutsceneRequests.find(std::string(name));
    // A pack is stored even when a part failed to load, so both parts are tested here.
    if (it == m_CutsceneRequests.end() || !it->second || !it->second->m_cutscenePrefab || !it->second->m_cutsceneData)
        return nullptr;
    const CutscenePack& cached = *it->second;
    auto pack = std::make_shared<CutscenePack>(cached.m_cutscenePrefab, cached.m_cutsceneData.Clone());
    pack->m_cutsceneInstance = engine::Object::Instantiate(*cached.m_cutscenePrefab);
    return pack;
}

engine::Routine CutsceneGenerator::Load(std::string partName, std::string bundle, engine::AssetType type,
                                        std::shared_ptr<RequestItem> request) {
    // Holds a reference to the generator so that it outlives the suspensions of this coroutine.
    auto self = shared_from_this();
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
        co_yield AssetBundleManager::LoadAsset(bundle, partName, type);
        co_return;
    }
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
    co_await LoadThroughManifest(request, bundle, partName, type, &op);
    if (!op) {
        co_yield AssetHandle();
        co_return;
    }
    // Recorded before the asset is checked, so a bundle that lacks the asset is still unloaded
    // later. The branch for an already loaded bundle records nothing.
    m_CutsceneBundles.push_back(bundle);
    AssetHandle asset = op->GetAsset();
    if (!asset) Assert(false, LogErrorMessage(*op, *request, bundle));
    co_yield asset;
}

engine::Routine CutsceneGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    const std::string name = AssetKey(request->name);
    const std::string templateKey = name + "_prefab";
    const std::string dataKey = name + "_data";
    auto templateBundle = m_BundleInfoDict.find(templateKey);
    auto dataBundle = m_BundleInfoDict.find(dataKey);
    if (templateBundle == m_BundleInfoDict.end() || dataBundle == m_BundleInfoDict.end()) {
        Assert(false, LogErrorMessage(*request));
        co_yield AssetHandle();
        co_return;
    }
    if (m_CutsceneRequests.count(name)) {
        co_yield AssetHandle();
        co_return;
    }
    SetFolderWithBundleName("cutscene", "cutscene");
    // Copied out of the map because the iterators might not stay valid while the coroutine is
    // suspended.
    const std::string templateBundleName = templateBundle->second;
    const std::string dataBundleName = dataBundle->second;
    std::any part = co_await Load(templateKey, templateBundleName, engine::AssetKind::Template, request);
    ObjectTemplatePtr prefab;
    // The pointer form of any_cast gives null on another type instead of throwing, which leaves
    // the part empty.
    if (const AssetHandle* a = std::any_cast<AssetHandle>(&part)) prefab = a->As<const nlohmann::json>();
    part = co_await Load(dataKey, dataBundleName, engine::AssetType::Data(kCutsceneDataType), request);
    AssetHandle data;
    if (const AssetHandle* a = std::any_cast<AssetHandle>(&part)) data = *a;
    // If an overlapping request stored this name during the waits, try_emplace keeps that first
    // pack.
    m_CutsceneRequests.try_emplace(name, std::make_shared<CutscenePack>(prefab, data));
    co_yield AssetHandle();
}
