/*
 * Loads a script bundle and files its scripts in one process-wide table, which ProcessLuaFile
 * later turns into script names and bytes. LoadAssetAsync has to run first. The handle it yields
 * is empty on success as well as on failure, so only the table shows what arrived.
 */
#include "assets/LuaGenerator.h"

#include "assets/AssetBundleManager.h"
#include "core/Resettable.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetDecode.h"
#include "engine/assets/TextAsset.h"
#include "engine/text/Format.h"

using AssetBundles::AssetBundleManager;

namespace {
struct ScriptTable {
    engine::OrderedMap<std::string, std::shared_ptr<engine::TextAsset>> scripts;
};
}  // namespace

engine::OrderedMap<std::string, std::shared_ptr<engine::TextAsset>>& LuaGenerator::Scripts() {
    return Resettable<ScriptTable>::Get().scripts;
}

engine::Routine LuaGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    const std::string bundle = AssetKey(request->name);
    bool loaded = AssetBundleManager::IsAssetBundleLoaded(bundle);
    if (!loaded) {
        co_await CheckOrDownloadMinifest(request);
        // Without a manifest no load is started, so loaded stays false and the request ends in the
        // failure branch below.
        if (request->HasManifest) {
            auto op = AssetBundleManager::LoadBundleAsync(bundle, m_FolderName, false);
            co_await UntilDone(op);
            loaded = true;
        }
    }
    std::string error;
    AssetBundles::LoadedAssetBundle* record =
        loaded ? AssetBundleManager::GetLoadedAssetBundle(bundle, error) : nullptr;
    // Clearing record sends an unchecked bundle through the failure branch as well, so it logs
    // both errors and adds no script.
    if (record && record->m_AssetBundle && !record->m_Verified) {
        engine::Log::Error("LuaGenerator: the script bundle " + bundle +
                           " was not checked against a manifest hash; its scripts are not taken");
        record = nullptr;
    }
    if (!record || !record->m_AssetBundle) {
        engine::Log::Error("Failed to GetAsset from request " + request->name);
        co_yield AssetHandle();
        co_return;
    }
    engine::AssetBundle& b = *record->m_AssetBundle;
    for (const std::string& path : b.GetAllAssetNames()) {
        // A path already in the table keeps its text, so loading the bundle again only adds paths
        // that are absent.
        if (Scripts().contains(path)) continue;
        std::shared_ptr<engine::TextAsset> text = b.LoadAsset(path, engine::AssetKind::Text).As<engine::TextAsset>();
        if (text) {
            Scripts().insert_or_assign(path, text);
        } else {
            engine::Log::Error(engine::Format("Failed to GetAsset from request: {0}", request->name));
        }
    }
    co_yield AssetHandle();
}

void LuaGenerator::ProcessLuaFile(ScriptBytes& scripts, ScriptBytes&) {
    for (const auto& [path, text] : Scripts()) {
        std::string name = engine::AssetStem(path);
        // The paths a/x.lua and b/x.lua both give the name x; the one that comes first in the
        // table is handed out.
        if (!scripts.contains(name) && text) scripts.insert_or_assign(name, text->bytes());
    }
}
