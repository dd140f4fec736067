#pragma once
// BaseGenerator: the base of the per-kind asset generators, one per
// LoadingType, owned by the resource loader. A generator knows its bundle
// folder and that folder's manifest bundle, holds the asset-to-bundle map it
// fills at start-up (LoadTable), loads assets through the bundle manager,
// caches them, records the bundles it loaded and releases assets and bundles
// on request.
//
// Generators are made with std::make_shared: their routines keep the
// generator alive while they run. A load routine's last yielded value is the
// loaded asset (an AssetHandle, empty when the load gave nothing); routines
// of kinds whose result is no engine object (scripts, cutscene packs) yield
// an empty handle.
//
// Failures the player must see go to the system hint titled "Error Message"
// (IAssetNotice) and to the engine log; a failed item simply gets no asset.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/AssetBundleLoadOperation.h"
#include "assets/AssetHandle.h"
#include "assets/RequestItem.h"
#include "engine/Routine.h"
#include "engine/assets/AssetType.h"

class BaseGenerator : public std::enable_shared_from_this<BaseGenerator> {
public:
    static constexpr int UNLOAD_THRESHOLD = 5;
    static constexpr const char* kErrorTitle = "Error Message";

    BaseGenerator();
    virtual ~BaseGenerator() = default;
    BaseGenerator(const BaseGenerator&) = delete;
    BaseGenerator& operator=(const BaseGenerator&) = delete;

    const std::string& FolderName() const { return m_FolderName; }
    void SetFolderName(std::string folderName) { m_FolderName = std::move(folderName); }
    const std::string& InfoBundleName() const { return m_InfoBundleName; }
    void SetInfoBundleName(std::string infoBundleName) { m_InfoBundleName = std::move(infoBundleName); }
    void SetFolderWithBundleName(std::string folderName, std::string infoBundleName);

    // ---- the family's operations ----
    // The load of one asset. Base: the load through the asset map under the
    // request's lower-cased name (LoadMapped).
    virtual engine::Routine LoadAssetAsync(std::shared_ptr<RequestItem> request);
    virtual void UnLoadBundles() = 0;
    virtual void UnLoadAssets() {}
    // Releases the assets named in the pending-unload list; true when
    // anything was released. Base: nothing (the names stay pending).
    virtual bool UnLoadListAssets() { return false; }
    // Whether the asset's bundle is loaded (logs when not).
    virtual bool IsDownloaded(std::string_view assetName);
    // A loaded object template by name. Base: not supported (logs, false).
    virtual bool GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj);
    // The bundle of an asset. Base: the lower-cased name.
    virtual std::string GetBundleName(std::string_view assetName);
    // The start-up routine that fills the asset-to-bundle map. Base: nothing.
    virtual engine::Routine LoadTable();

    // ---- shared routines ----
    // Makes sure the folder's manifest is known; the result goes to the item's HasManifest.
    engine::Routine CheckOrDownloadMinifest(std::shared_ptr<RequestItem> request);
    // Downloads a folder's manifest bundle (afresh) and waits for it.
    static engine::Routine InitializeManifest(std::string folderName, std::string bundleName);
    // Loads a map table into the asset-to-bundle map.
    engine::Routine CreateBundleInfoDict(std::string folder, std::string folderBundle, std::string bundleName);
    // The standard map-table load: the folder's manifest, then the map of
    // FolderName() + "/info" named mapName.
    engine::Routine StandardLoadTable(std::string mapName);

    void _AddLoadedBundleName(const std::string& bundleName);
    static void _UnLoadBundles(std::vector<std::string>& list);
    void RemoveFromUnLoadList(std::string_view assetName);
    // Queues a release; true tells the loader to recycle memory.
    bool UnloadResource(const std::string& assetName, bool autoRecycle, bool releaseLock);

    // The texts of a failed load (each shown as the error hint and returned).
    static std::string LogErrorMessage(const RequestItem& request);
    static std::string LogErrorMessage(AssetBundles::AssetBundleLoadOperation& operation, const RequestItem& request,
                                       std::string_view bundle);
    static std::string LogErrorMessage(AssetBundles::AssetBundleLoadOperation& operation, const RequestItem& request);
    // Shows the message to the player (and logs it) when the condition is false.
    static void Assert(bool condition, const std::string& message);

    // ---- observable ----
    const std::vector<std::string>& LoadedBundles() const { return m_Bundles; }
    const std::vector<std::string>& ReadyUnload() const { return m_ReadyUnload; }
    const std::unordered_map<std::string, std::string>& BundleInfoDict() const { return m_BundleInfoDict; }
    // The map's bundle of a key (empty when the map has none).
    std::string MappedBundle(const std::string& key) const;

protected:
    // A wait that ends once the operation reports done.
    static engine::WaitUntil UntilDone(std::shared_ptr<AssetBundles::AssetBundleLoadOperation> operation);
    // The map's bundle of a key; when the map has none, shows the not-found
    // hint for the request and gives the empty text.
    std::string BundleOrHint(const RequestItem& request, const std::string& key);
    // The common start of a load through the asset map, run where the load
    // is asked for (its routine is awaited at once): the bundle the map gives
    // for the key. An unmapped key shows the not-found hint, and the load
    // gives an empty handle after a frame; otherwise the load is the member's
    // LoadBundled.
    engine::Routine LoadMapped(std::shared_ptr<RequestItem> request, std::string key);
    // The rest of a load through the map, the key's bundle known. Base: an
    // empty handle after a frame.
    virtual engine::Routine LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle);
    // A load that gives an empty handle after a frame.
    static engine::Routine NothingLoaded();
    // The asynchronous part of a load: makes sure of the folder manifest,
    // then loads the asset from the bundle and waits until the operation is
    // done. *operation stays null when the manifest is missing. With
    // recordFirst the bundle goes to the loaded-bundle list when the load
    // begins (others record it themselves after the wait).
    engine::Routine LoadThroughManifest(std::shared_ptr<RequestItem> request, std::string bundle, std::string asset,
                                        engine::AssetType type,
                                        std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull>* operation,
                                        bool recordFirst = false);
    std::string ClassName() const;

    std::string m_FolderName;
    std::string m_InfoBundleName;
    std::vector<std::string> m_Bundles;
    std::vector<std::string> m_ReadyUnload;
    std::unordered_map<std::string, std::string> m_BundleInfoDict;
};

// Lower-cased ASCII.
std::string AssetKey(std::string_view name);
