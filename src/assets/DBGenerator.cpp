/*
 * Loads static tables into a cache that answers to two names, and reads the client version text
 * through a separate static routine. A table request tries the cache, then a bundle that is
 * already loaded, and last a load through the manifest. Both loading paths store through the same
 * helper, so a later fetch works by either name.
 */
#include "assets/DBGenerator.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetDataTypes.h"
#include "data/tables/IQueryTableInfo.h"
#include "engine/FramePacing.h"
#include "engine/assets/TextAsset.h"

using AssetBundles::AssetBundleManager;

// The result tells whether the name is cached, not whether the table is usable: it is true with a
// null table when the cached asset is not an IQueryTableInfo.
bool DBGenerator::GetLoadedObj(std::string_view name, std::shared_ptr<IQueryTableInfo>& table) const {
    auto it = m_Requests.find(std::string(name));
    table = it == m_Requests.end() ? nullptr : it->second.As<IQueryTableInfo>();
    return it != m_Requests.end();
}

// The first asset stored under a name stays, since try_emplace never overwrites. When type name
// and request name are equal, the second insertion does nothing.
void DBGenerator::StoreUnderBothKeys(const std::string& requestName, const AssetHandle& asset) {
    if (m_Requests.count(requestName)) return;
    if (std::shared_ptr<IQueryTableInfo> table = asset.As<IQueryTableInfo>())
        m_Requests.try_emplace(std::string(table->GetTypeName()), asset);
    m_Requests.try_emplace(requestName, asset);
}

engine::Routine DBGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) {
    auto self = shared_from_this();
    const engine::AssetType type = engine::AssetType::Data(kTableAssetDataType);
    AssetHandle asset;
    if (auto cached = m_Requests.find(request->name); cached != m_Requests.end()) {
        asset = cached->second;
    } else {
        if (AssetBundleManager::IsAssetBundleLoaded(bundle)) {
            asset = AssetBundleManager::LoadAsset(bundle, key, type);
            if (asset) StoreUnderBothKeys(request->name, asset);
        } else {
            std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op;
            co_await LoadThroughManifest(request, bundle, key, type, &op);
            if (op) {
                // The bundle is recorded as soon as the load operation exists, even if the asset
                // then turns out to be missing.
                _AddLoadedBundleName(bundle);
                asset = op->GetAsset();
                if (asset) {
                    StoreUnderBothKeys(request->name, asset);
                } else {
                    Assert(false, LogErrorMessage(*op, *request, bundle));
                }
            }
        }
    }
    // Also catches the paths without a check of their own: a loaded bundle that lacks the asset,
    // and a manifest load that set no operation.
    if (!asset) Assert(false, LogErrorMessage(*request));
    co_yield asset;
}

// The manifest must be ready before the text is requested, so the two waits run in this order.
engine::Routine DBGenerator::RequestClientVersion() {
    auto manifestOp = AssetBundleManager::downloadAndInitializeManifest("db", "db");
    co_await UntilDone(manifestOp);
    std::string text;
    auto op = AssetBundleManager::LoadAssetAsync(version_filename, version_filename, "db", engine::AssetKind::Text, false);
    co_await UntilDone(op);
    if (auto asset = op->GetAsset<engine::TextAsset>()) text = asset->text();
    // The text was copied into a local string above, so it survives the unloading of both bundles.
    AssetBundleManager::UnloadAssetBundle("db");
    AssetBundleManager::UnloadAssetBundle(version_filename);
    engine::FramePacing::StepReady();  // the frame that hands the text over waits for nothing
    co_yield text;
}
