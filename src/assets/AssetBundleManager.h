#pragma once
// AssetBundles::AssetBundleManager: the run-time loader of asset bundles.
//
// It knows the bundle server's base address, the folder manifests read so far
// with the 128-bit hash of every bundle they name, which bundles are
// downloading, loaded or given up, and the dependencies of each bundle. It
// starts downloads through the engine's bundle cache, steps them once per
// frame (the component's Update), retries failing downloads every 60 failing
// frames, reports progress and retry notices, and hands out load operations.
// All state is class-wide; the component only receives the frame step.
//
// What it guarantees beyond fetching:
// - a bundle listed in a manifest is loaded only when its bytes match the
//   manifest's hash (the cache entry is re-checked too); a bundle without a
//   known hash is loaded unchecked and marked so (LoadedAssetBundle::m_Verified);
// - a download that keeps failing is given up after kMaxRetry retries: the
//   failure is recorded, so waiting operations end with an error; a later
//   request of that bundle starts it afresh;
// - unloading a bundle keeps each dependency that another loaded bundle still
//   depends on (and the three font bundles for the whole run);
// - a load refused because the folder has no manifest records an error, so its
//   operation ends instead of waiting for ever.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetBundleLoadOperation.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/OrderedMap.h"
#include "engine/assets/AssetType.h"
#include "engine/assets/Hash128.h"

namespace engine {
class AssetBundle;
class AssetBundleManifest;
class BundleDownload;
}  // namespace engine

namespace AssetBundles {

enum class InterLoadType { StartDownload = 0, Downloading = 1, DownloadingError = 2, Loaded = 3 };
enum class LogMode { All = 0, JustErrors = 1 };
enum class LogType { Info = 0, Warning = 1, Error = 2 };

class LoadedAssetBundle {
public:
    LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> bundle, bool verified)
        : m_AssetBundle(std::move(bundle)), m_Verified(verified) {}
    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;  // bookkeeping only
    bool m_Verified = false;    // its bytes matched a manifest hash
};

using BundleRetryNotifyEventHandler = std::function<void(const std::string& bundleName, int retryCount)>;
using ProgressMap = engine::OrderedMap<std::string, float>;

class UtilBundle {
public:
    // The address followed by "?p=" and two random whole numbers from 1000000
    // up to 7999999, in decimal.
    static std::string URLAntiCacheRandomizer(std::string_view url);
};

class AssetBundleManager : public engine::Component {
public:
    // Retries after which a failing download is given up (the player has been
    // told at the tenth).
    static constexpr int kMaxRetry = 10;
    static constexpr int kRetryFrames = 60;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;  // the per-frame step
    void LateUpdate() override;  // a load that waits on no download steps on in the next frame at once

    // ---- addresses ----
    static const std::string& BaseDownloadingURL();
    static void SetSourceAssetBundleURL(std::string_view absolutePath);
    static void SetSourceAssetBundleDirectory(std::string_view relativePath);
    static void SetDevelopmentAssetBundleServer();
    static std::string GetStreamingAssetsPath();
    // "Android", "iOS", "OSX", "Windows", "WebGL"; empty for other platforms.
    static std::string GetPlatformName();
    static LogMode logMode();
    static void SetLogMode(LogMode mode);
    static const std::vector<std::string>& ActiveVariants();
    static void SetActiveVariants(std::vector<std::string> variants);
    static std::string RemapVariantName(std::string_view assetBundleName) { return std::string(assetBundleName); }

    // ---- loading ----
    // Starts loading a bundle (and, when its download starts, its
    // dependencies); true only when it is loaded now.
    static bool LoadAssetBundle(std::string_view assetBundleName, std::string_view folder, bool bAlwaysDownload);
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(std::string_view assetBundleName,
                                                                             std::string_view assetName,
                                                                             std::string_view folder,
                                                                             const engine::AssetType& type,
                                                                             bool bAlwaysDownload);
    static std::shared_ptr<AssetBundleLoadOperation> LoadBundleAsync(std::string_view assetBundleName,
                                                                     std::string_view folder, bool bAlwaysDownload);
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(std::string_view assetBundleName,
                                                                    std::string_view levelName,
                                                                    std::string_view folder, bool isAdditive);
    static std::shared_ptr<AssetBundleLoadOperation> DownLoadLevelAsync(std::string_view assetBundleName,
                                                                        std::string_view folder);
    // The asset loaded at once from a loaded bundle (empty on a recorded
    // error or when not loaded).
    static AssetHandle LoadAsset(std::string_view assetBundleName, std::string_view assetName,
                                 const engine::AssetType& type = {});

    // ---- manifests and hashes ----
    static std::shared_ptr<AssetBundleLoadManifestOperation> downloadAndInitializeManifest(
        std::string_view folder, std::string_view manifestAssetBundleName);
    static bool InitializeManifest(std::string_view folder, std::string_view manifestAssetBundleName);
    static bool HasManifest(std::string_view folder);
    static bool AddManifest(std::string_view key, std::shared_ptr<engine::AssetBundleManifest> manifest);
    // Hashes given as 32 hexadecimal digits, for names not yet known.
    static void AddBundleHash(const engine::OrderedMap<std::string, std::string>& hashes);
    static engine::Hash128 BundleHash(std::string_view assetBundleName);
    // "db" -> "db", "scene/world" -> "world", "ui/" -> "/".
    static std::string ManifestKey(std::string_view folder);

    // ---- state ----
    // The record when the bundle and every recorded dependency are loaded;
    // null otherwise, with the error text when one is recorded.
    static LoadedAssetBundle* GetLoadedAssetBundle(std::string_view assetBundleName, std::string& error);
    static bool IsAssetBundleLoaded(std::string_view assetBundleName);
    static bool IsLoadedDependentBundles(std::string_view assetBundleName);
    static bool IsDownloading(std::string_view assetBundleName);
    // Whether a bundle's download failed and waits for its retry (retries
    // are counted in frames).
    static bool IsRetrying();
    // The recorded failure of a bundle (empty when none).
    static std::string DownloadingError(std::string_view assetBundleName);
    static std::vector<std::string> Dependencies(std::string_view assetBundleName);
    static int ReferencedCount(std::string_view assetBundleName);
    static int LoadedCount();
    static float GetAssetBundleDownloadProgress(std::string_view assetBundleName, int& sum, float& progress);
    static void DumpDependencies();
    static void UnloadAssetBundle(std::string_view assetBundleName);
    // Records the failure of a download in flight and drops it.
    static void DoTurnToError(std::string_view assetBundleName);

    // ---- events ----
    // Raised at the end of a frame in which any download progress was recorded.
    static engine::DelegateChain<void(const ProgressMap&)>& LoadingUpdate();
    static BundleRetryNotifyEventHandler& d_LoadingRetry();
};

// AssetBundle extensions.
class AssetBundleExtensions {
public:
    // The asset named first in the bundle's asset list.
    static AssetHandle getMainAsset(engine::AssetBundle& bundle);
    // The first asset, in list order, that loads as the type.
    static AssetHandle Mainasset(engine::AssetBundle& bundle, const engine::AssetType& type);
};

}  // namespace AssetBundles
