#pragma once
// AssetBundlePatch: brings the bundle cache up to date before the game loads
// anything. It reads the manifest bundle of each of the 31 bundle folders
// under the patch root (the bundle base address, "Android" and "/"), one
// after the other, queues every bundle whose hash the cache does not hold
// (and, when a manifest lists the character element table, every element
// bundle), and downloads the queue in two streams into the cache, showing
// progress on the patch page of the loading screen. Every failed fetch is
// retried after 3 seconds, for ever; a fetch carries the anti-cache query.
//
// The steps keep their order, but not their waits: every manifest is asked
// for at once and each is then read in turn, and each stream keeps the next
// downloads of its half in flight while it takes them one by one.
//
// The start-up adds it to the start-up object, runs FullPatch to its end and
// destroys it. Eight taps on the patch page's logo offer to clean the bundle
// cache at the next start (the preference "CleanBundleCache").
//
// It sits with the start-up (src/shell) because it drives the loading
// screen and the SDK's patch events, which lie above the bundle code.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Pair.h"
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "engine/assets/Hash128.h"

namespace engine {
class AssetBundle;
class BundleDownload;
}

namespace AssetBundles {

class AssetBundlePatch : public engine::Component {
public:
    enum class PatchUIMessageType {
        eMsg_Wating_Loading_Local_Data = 0,
        eMsg_Wating_DownLoading_Data = 1,
        eMsg_Wating_Checking_Update = 2,
        eMsg_Network_Ungelivable = 3,
        eMsg_CleanCacheDialog_Title = 4,
        eMsg_CleanCacheDialog_Content = 5,
    };
    using HashDict = engine::OrderedMap<std::string, Pair<std::string, engine::Hash128>>;
    using BundleDownloadedHandler = bool (AssetBundlePatch::*)(engine::AssetBundle& bundle, const std::string& PatchPath,
                                                               const std::string& FolderName);

    static constexpr const char* kTextsResource = "UI/asset_bundles_path";
    // The 31 folder entries in the order they are read.
    static const std::vector<std::string>& BundleFolders();

    static float& ms_RetryDelay();
    static bool& ms_bShowPatch();
    static std::string& ms_characterElementdatabaseUrl();

    int m_TotalFile = 0;
    HashDict m_hashDict;
    HashDict m_fileDict1;
    HashDict m_fileDict2;
    std::string Dict1Proccessing;
    std::string Dict2Proccessing;
    int m_fileDict1Proccessed = 0;
    int m_fileDict2Proccessed = 0;
    std::vector<std::string> m_MsgPatchList;
    float m_UngelivableTime = 0.0f;
    int Click_Count_Enable_CleanCache = 0;
    bool m_showCleanCacheDialog = false;
    // Why the last downloaded bundle was refused by its handler.
    std::string m_LastRefusal;
    // The reason last told for each address that failed (see TellFailure).
    std::map<std::string, std::string> m_Told;

    engine::Routine FullPatch();
    // The patch from the app's expansion file (the streaming folder), by the
    // manifests of the built-in patch-info table named after the platform
    // folder; nothing but an error line when that table is missing. Not run
    // by the start-up.
    engine::Routine OBBPatch();
    engine::Routine GetBundleFilesListFromManifestFile(std::string PatchPath, std::vector<std::string> BundleFolder);
    // `ahead`: the first fetch, when it was started beforehand (see
    // GetBundleFilesListFromManifestFile); a retry always fetches anew.
    engine::Routine DownLoadBundleFile(std::string PatchPath, std::string fileUrl, std::string FolderName,
                                       BundleDownloadedHandler OnBundleLoaded,
                                       std::shared_ptr<engine::BundleDownload> ahead = nullptr);
    bool OnManifestBundleDownloaded(engine::AssetBundle& bundle, const std::string& PatchPath,
                                    const std::string& FolderName);
    bool OnCharacterElementHolderBundleDownloaded(engine::AssetBundle& bundle, const std::string& PatchPath,
                                                  const std::string& FolderName);
    engine::Routine LoadDictBundlefiles(int indexMsg);
    engine::Routine LoadBundleDict1();
    engine::Routine LoadBundleDict2();
    // One stream: its half of the queue in order, counting what it finished.
    engine::Routine LoadBundleStream(int stream);
    engine::Routine LoadBundle(std::string name, std::string url, engine::Hash128 hash,
                               std::shared_ptr<engine::BundleDownload> ahead = nullptr);
    // Downloads each stream has in flight beyond the one it waits on.
    static constexpr int kStreamAhead = 16;
    static std::string GetFolderName(const std::string& folder);
    // Names a fetch that failed on the client's output with its reason, once
    // per address and reason (the fetch is retried all the same).
    void TellFailure(const std::string& what, const std::string& url, const std::string& why);
    std::string GetText(int index) const;
    void SetTextMessage(int index, float progress);
    void SetUngelivable();
    bool IsUngelivable() const;
    void ShowUngelivableHintText(int DefaultTextIndex);
    void LoadUIResource();
    void EnableCleanCache();
    void OnOk();
    void OnCancel();

protected:
    void OnGUI() override;
};

}  // namespace AssetBundles
