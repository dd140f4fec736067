/*
 * Turns bundle names into loaded bundles and lets load operations wait for them. A request passes
 * through LoadAssetBundle, which takes the bundle from the loaded table, the cache or a new
 * download, then starts the dependencies its manifest lists. Update moves finished downloads to
 * the loaded table, retries or gives up failed ones, and then steps the queued operations, which
 * look for their bundle with GetLoadedAssetBundle. An ordinary request needs a known manifest or
 * hash, so manifests are fetched first with the always-download flag. The static methods and the
 * scene component share one resettable State, and downloads advance only while the component's
 * Update runs.
 */
#include "assets/AssetBundleManager.h"

#include <climits>
#include <filesystem>
#include <unordered_map>

#include "core/Resettable.h"
#include "engine/Application.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleDownload.h"
#include "engine/text/Format.h"
#include "data/tables/VarDefine.h"

namespace AssetBundles {

namespace {

struct State {
    // Joined directly with "<folder>/<name>" when a request is made, so it has to end with its own
    // slash.
    std::string baseUrl;
    LogMode logMode = LogMode::All;
    std::vector<std::string> activeVariants;
    // Keyed by ManifestKey, the last part of a folder path, and not by the whole path.
    std::unordered_map<std::string, std::shared_ptr<engine::AssetBundleManifest>> manifests;
    // The first hash stored for a name stays; later manifests and hash lists do not replace it.
    std::unordered_map<std::string, engine::Hash128> hashes;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> inProgress;
    engine::OrderedMap<std::string, std::shared_ptr<engine::BundleDownload>> downloading;
    // Why a bundle was given up. The first text is kept, and a new request for the bundle clears
    // it.
    engine::OrderedMap<std::string, std::string> errors;
    // Frames that a bundle has spent in a failed state, counted from 0 on the first one. It runs
    // on across retries of the same bundle.
    std::unordered_map<std::string, int> retryCount;
    engine::OrderedMap<std::string, std::shared_ptr<LoadedAssetBundle>> loaded;
    // Filled when a bundle is requested by itself, not when it is loaded as a dependency.
    // Unloading leaves the entry in place, so a list here does not prove that its bundle is
    // loaded.
    engine::OrderedMap<std::string, std::vector<std::string>> dependencies;
    // Further dependency requests that arrive while a bundle is downloading. They are added to its
    // reference count when it becomes loaded.
    std::unordered_map<std::string, int> pendingCount;
    ProgressMap progress;
    std::vector<std::string> keysToRemove;
    std::vector<std::string> downloadingKeys;
    // The download whose failure was last logged for each name. The pointer serves only for
    // comparison and is never followed, so it may outlive the download.
    std::unordered_map<std::string, const engine::BundleDownload*> failureLogged;
    engine::DelegateChain<void(const ProgressMap&)> loadingUpdate;
    BundleRetryNotifyEventHandler retryHandler;
    engine::Ref<AssetBundleManager> instance;
};

State& S() { return Resettable<State>::Get(); }

// "ui/common/icons" gives "icons", and a name without a slash comes back whole.
std::string FileNamePart(std::string_view name) {
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// An unknown name gives a default-constructed hash, not an error.
engine::Hash128 HashOf(const std::string& name) {
    auto it = S().hashes.find(name);
    return it == S().hashes.end() ? engine::Hash128() : it->second;
}

bool IsFontBundle(std::string_view name) {
    return name.find("font01") != std::string_view::npos || name.find("font02") != std::string_view::npos ||
           name.find("index_font") != std::string_view::npos;
}

LoadedAssetBundle* Loaded(std::string_view name) {
    auto it = S().loaded.find(std::string(name));
    return it == S().loaded.end() ? nullptr : it->second.get();
}

bool HasBundle(std::string_view name) {
    LoadedAssetBundle* r = Loaded(name);
    return r && r->m_AssetBundle;
}

const std::vector<std::string>* DependenciesOf(std::string_view name) {
    auto it = S().dependencies.find(std::string(name));
    return it == S().dependencies.end() ? nullptr : &it->second;
}

void MakeLoaded(const std::string& name, const engine::BundleDownload& download, int count) {
    auto record = std::make_shared<LoadedAssetBundle>(download.assetBundle(), download.verified());
    record->m_ReferencedCount = count;
    S().loaded.insert_or_assign(name, std::move(record));
}

// Starts one bundle (the main one, or a dependency when asDependency).
InterLoadType LoadAssetBundleInternal(const std::string& name, std::string_view folder, bool alwaysDownload,
                                      bool asDependency) {
    State& s = S();
    // A bundle given up earlier gets a fresh start with a new request.
    if (s.errors.contains(name) && !s.downloading.contains(name) && !Loaded(name)) {
        // The retry count goes together with the error. Left behind, it would already stand at the
        // give-up limit, and the first failure of the new download would end it at once.
        s.errors.erase(name);
        s.retryCount.erase(name);
    }
    if (LoadedAssetBundle* record = Loaded(name)) {
        // A request for the bundle itself also counts as a use of each loaded dependency. A
        // request made on behalf of another bundle counts only for this one, because
        // LoadDependencies walks the whole list itself.
        ++record->m_ReferencedCount;
        if (!asDependency)
            if (const auto* deps = DependenciesOf(name))
                for (const std::string& dep : *deps)
                    if (LoadedAssetBundle* d = Loaded(dep)) ++d->m_ReferencedCount;
        return InterLoadType::Loaded;
    }
    if (s.downloading.contains(name)) {
        // There is no loaded record to count on yet, so the use is parked until Update creates
        // one.
        if (asDependency) ++s.pendingCount[name];
        return InterLoadType::Downloading;
    }
    const std::string url =
        UtilBundle::URLAntiCacheRandomizer(s.baseUrl + std::string(folder) + "/" + name);
    const engine::Hash128 hash = HashOf(FileNamePart(name));
    std::shared_ptr<engine::BundleDownload> download =
        alwaysDownload ? engine::BundleDownload::Get(url, hash) : engine::BundleDownload::GetCached(url, hash);
    if (!download) return InterLoadType::DownloadingError;
    // A download that is not finished is left to Update. One that is already complete, such as a
    // cache hit, becomes loaded right here, without passing through the downloading table.
    if (!download->isDone()) {
        s.downloading.insert_or_assign(name, download);
        return InterLoadType::StartDownload;
    }
    if (!download->assetBundle()) return InterLoadType::DownloadingError;
    MakeLoaded(name, *download, 1);
    return InterLoadType::Loaded;
}

void LoadDependencies(const std::string& name, std::string_view folder) {
    State& s = S();
    auto it = s.manifests.find(AssetBundleManager::ManifestKey(folder));
    // Without a manifest for the folder no list is recorded, and the bundle then counts as having
    // no dependencies.
    if (it == s.manifests.end() || !it->second) return;
    std::vector<std::string> deps = it->second->GetAllDependencies(name);
    if (deps.empty()) return;
    // This list is what makes GetLoadedAssetBundle hold the bundle back until each dependency is
    // there.
    s.dependencies.insert_or_assign(name, deps);
    for (const std::string& dep : deps) LoadAssetBundleInternal(dep, folder, false, true);
}

void RecordError(const std::string& name, std::string text) {
    if (!S().errors.contains(name)) S().errors.insert_or_assign(name, std::move(text));
}

// Called once per frame for as long as a download stands failed, so the counter measures frames,
// not attempts. If kRetryFrames were 30 and kMaxRetry 3, the first failed frame would store 0,
// retries 1 to 3 would start at counts 30, 60 and 90, and the bundle would be given up when the
// count stood at 119, since 120 / 30 is above 3. Frames in which a retry is still transferring do
// not count.
void DoRetryOrTurnToError(const std::string& name, const std::shared_ptr<engine::BundleDownload>& download) {
    State& s = S();
    if (!download->error().empty()) {
        auto logged = s.failureLogged.find(name);
        // Warns once per download object, not once per frame; a retry is a new object and may warn
        // again.
        if (logged == s.failureLogged.end() || logged->second != download.get()) {
            s.failureLogged[name] = download.get();
            engine::Log::Warning("Bundle " + name + " failed: " + download->error());
        }
    }
    auto it = s.retryCount.find(name);
    if (it == s.retryCount.end()) {
        s.retryCount[name] = 0;
        return;
    }
    int& count = it->second;
    // The INT_MAX test comes first so that count + 1 cannot overflow.
    const bool giveUp = count >= INT_MAX || (count + 1) / AssetBundleManager::kRetryFrames > AssetBundleManager::kMaxRetry;
    if (giveUp) {
        engine::Log::Warning("DoDownload Abort " + name);
        RecordError(name, engine::Format("Failed downloading bundle <color=red>{0}</color> from <b>{1}</b>:\n"
                                         "<color=purple>{2}</color>",
                                         name, download->url(), download->error()));
        // Only noted here; Update disposes and erases the download after its loop, before it steps
        // the operations.
        s.keysToRemove.push_back(name);
        return;
    }
    ++count;
    if (count % AssetBundleManager::kRetryFrames != 0) return;
    const int retry = count / AssetBundleManager::kRetryFrames;
    engine::Log::Warning(engine::Format("Do Download Retry {0} : {1} ", retry, name));
    std::shared_ptr<engine::BundleDownload> again = engine::BundleDownload::GetCached(download->url(), HashOf(name));
    download->Dispose();
    // Replaces the map's entry while `download` still refers to the copy held by Update, so the
    // old object stays alive to the end of this call.
    s.downloading.insert_or_assign(name, again);
    // The handler hears of retries 10, 20, 30 and so on, not of each one.
    if (retry % 10 == 0 && s.retryHandler) s.retryHandler(name, retry);
}

// The loaded bundle, other than `name`, that lists `name` among its dependencies.
const std::string* LoadedUser(const std::string& name) {
    for (const auto& [user, deps] : S().dependencies) {
        // Dependency lists outlive their bundles, so a user counts only while it is itself loaded.
        if (user == name || !Loaded(user)) continue;
        for (const std::string& dep : deps)
            if (dep == name) return &user;
    }
    return nullptr;
}

// Whether a bundle may go is decided by the dependency lists of the loaded bundles, not by
// m_ReferencedCount. Font bundles skip this whole block and stay in the loaded table.
void UnloadOne(const std::string& name) {
    State& s = S();
    LoadedAssetBundle* record = Loaded(name);
    if (!record) return;
    if (!IsFontBundle(name)) {
        if (const std::string* user = LoadedUser(name)) {
            engine::Log::Warning(name + " stays loaded: " + *user + " depends on it");
            return;
        }
        if (record->m_AssetBundle) record->m_AssetBundle->Unload(false);
        s.loaded.erase(name);
    }
    engine::Log::Warning(name + " has been unloaded successfully" + std::to_string(s.loaded.size()));
}

// The list and the caller share ownership, so an operation dropped by its caller is still stepped
// to its end, and one taken off the list can still be read by its caller.
template <class Op>
std::shared_ptr<Op> Queue(std::shared_ptr<Op> op) {
    S().inProgress.push_back(op);
    return op;
}

}  // namespace

// ---------------------------------------------------------------- utilities

std::string UtilBundle::URLAntiCacheRandomizer(std::string_view url) {
    int a = engine::Random::Range(1000000, 8000000);
    int b = engine::Random::Range(1000000, 8000000);
    return std::string(url) + "?p=" + std::to_string(a) + std::to_string(b);
}

// ---------------------------------------------------------------- component

void AssetBundleManager::Awake() {
    State& s = S();
    // Only one component may act as the manager. A second one destroys its own scene object and
    // leaves the registered instance alone.
    if (s.instance && s.instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s.instance = engine::Ref<AssetBundleManager>(this);
    engine::Log::Info("AssetBundleManager: created");
}

void AssetBundleManager::OnDestroy() {
    State& s = S();
    // A rejected duplicate passes through here as well, and must not clear the reference to the
    // real manager.
    if (s.instance.get() == this) {
        s.instance = nullptr;
        engine::Log::Info("AssetBundleManager: destroyed");
    }
}

void AssetBundleManager::Update() {
    State& s = S();
    s.downloadingKeys.clear();
    // Works from a copy of the names, because handling a failure can replace an entry, and the
    // retry handler it calls may change the table.
    for (const auto& [name, download] : s.downloading) s.downloadingKeys.push_back(name);
    for (const std::string& name : s.downloadingKeys) {
        auto it = s.downloading.find(name);
        if (it == s.downloading.end()) continue;
        // Holds its own reference, since the map's entry may be replaced by a retry while this
        // download is still in use.
        std::shared_ptr<engine::BundleDownload> download = it->second;
        if (download->error().empty()) {
            int sum = 0;
            float progress = 0.0f;
            GetAssetBundleDownloadProgress(name, sum, progress);
            // The share is spread over the bundle and its dependencies. A bundle half transferred,
            // with one of its two dependencies loaded, gives 1.5 out of 3, reported as 50.
            if (sum >= 1) s.progress.insert_or_assign(name, 100.0f * progress / static_cast<float>(sum));
            if (!download->isDone()) continue;
            if (download->assetBundle()) {
                int pending = 0;
                if (auto p = s.pendingCount.find(name); p != s.pendingCount.end()) {
                    pending = p->second;
                    s.pendingCount.erase(p);
                }
                // One use for the request that started the download, plus the parked ones: a
                // bundle started once and then wanted by two more dependents begins with a count
                // of 3.
                MakeLoaded(name, *download, 1 + pending);
                s.keysToRemove.push_back(name);
            } else {
                engine::Log::Warning("download.assetBundle : null  name :" + name);
                DoRetryOrTurnToError(name, download);
            }
        } else {
            DoRetryOrTurnToError(name, download);
        }
    }
    for (const std::string& name : s.keysToRemove) {
        auto it = s.downloading.find(name);
        if (it == s.downloading.end()) continue;
        it->second->Dispose();
        s.downloading.erase(name);
    }
    // Runs after the downloads, so an operation can see a bundle that became loaded in this same
    // frame. Walking backwards lets a finished operation be erased without skipping the ones
    // before it.
    for (size_t i = s.inProgress.size(); i-- > 0;) {
        std::shared_ptr<AssetBundleLoadOperation> op = s.inProgress[i];
        if (!op->Update()) {
            // Looked up again instead of erased by index, because the step may itself have changed
            // the list.
            auto pos = std::find(s.inProgress.begin(), s.inProgress.end(), op);
            if (pos != s.inProgress.end()) s.inProgress.erase(pos);
        }
    }
    s.keysToRemove.clear();
    if (!s.progress.empty()) {
        // The handlers run on copies of the chain and the map, so one that unsubscribes or starts
        // another load does not disturb the call in progress.
        engine::DelegateChain<void(const ProgressMap&)> handlers = s.loadingUpdate;
        ProgressMap progress = s.progress;
        handlers(progress);
    }
    S().progress.clear();
}

void AssetBundleManager::LateUpdate() {
    const State& s = S();
    // A bundle already there (from the cache, or its transfer ended) is made
    // loaded by the next frame, and loads waiting on no download complete as
    // frames step them: the next frame has a step ready. A failing download
    // retries by frames, paced.
    bool ready = s.downloading.empty() && !s.inProgress.empty();
    for (const auto& [name, download] : s.downloading)
        if (download->isDone() && download->assetBundle()) ready = true;
    if (ready) engine::FramePacing::StepReady();
}

// A transfer that has ended without a bundle stays in the downloading table until it is retried or
// given up, and that is the state looked for here.
bool AssetBundleManager::IsRetrying() {
    for (const auto& [name, download] : S().downloading)
        if (download->isDone() && !download->assetBundle()) return true;
    return false;
}

// ---------------------------------------------------------------- addresses

const std::string& AssetBundleManager::BaseDownloadingURL() { return S().baseUrl; }

// No separator is put before the platform name, so the path must end with a slash: "res/" on
// Android becomes "res/Android/".
void AssetBundleManager::SetSourceAssetBundleURL(std::string_view absolutePath) {
    S().baseUrl = std::string(absolutePath) + GetPlatformName() + "/";
}

// Adds neither a platform name nor slashes, so the relative path has to bring its own at both
// ends.
void AssetBundleManager::SetSourceAssetBundleDirectory(std::string_view relativePath) {
    S().baseUrl = GetStreamingAssetsPath() + std::string(relativePath);
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    SetSourceAssetBundleURL(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH());
}

std::string AssetBundleManager::GetStreamingAssetsPath() {
    const std::string& folder = engine::Paths::StreamingAssetsPath();
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsEditor: {
            // In the editors the working directory takes the place of the streaming folder, with
            // backslashes turned round to suit a file address.
            std::string cwd = std::filesystem::current_path().string();
            for (char& c : cwd)
                if (c == '\\') c = '/';
            return "file://" + cwd;
        }
        case engine::RuntimePlatform::WebGLPlayer: return folder + "/StreamingAssets";
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::IPhonePlayer: return folder;
        default: return "file://" + folder;
    }
}

std::string AssetBundleManager::GetPlatformName() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::OSXPlayer: return "OSX";
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::WindowsPlayer: return "Windows";
        case engine::RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return std::string();
    }
}

LogMode AssetBundleManager::logMode() { return S().logMode; }
void AssetBundleManager::SetLogMode(LogMode mode) { S().logMode = mode; }
const std::vector<std::string>& AssetBundleManager::ActiveVariants() { return S().activeVariants; }
void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) { S().activeVariants = std::move(variants); }

// ---------------------------------------------------------------- loading

bool AssetBundleManager::LoadAssetBundle(std::string_view assetBundleName, std::string_view folder, bool bAlwaysDownload) {
    State& s = S();
    const std::string name(assetBundleName);
    if (!bAlwaysDownload && !HasManifest(folder) && !s.hashes.count(FileNamePart(name))) {
        std::string text = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize() key = " +
                           std::string(folder) + "," + name;
        engine::Log::Error(text);
        // Recorded, so that an operation waiting for the bundle ends.
        if (!Loaded(name) && !s.downloading.contains(name)) RecordError(name, text);
        return false;
    }
    // Has to be read before the call below, which answers Loaded both for a bundle that was there
    // already and for one just taken from the cache. Only the second still needs its dependencies
    // started.
    const bool wasLoaded = Loaded(name) != nullptr;
    InterLoadType result = LoadAssetBundleInternal(name, folder, bAlwaysDownload, false);
    // A bundle read from the cache at once needs its dependencies as much as
    // a downloaded one (they may have been unloaded since it was last used).
    const bool fresh = result == InterLoadType::StartDownload || (result == InterLoadType::Loaded && !wasLoaded);
    if (fresh && !bAlwaysDownload) LoadDependencies(name, folder);
    return result == InterLoadType::Loaded;
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetAsync(
    std::string_view assetBundleName, std::string_view assetName, std::string_view folder, const engine::AssetType& type,
    bool bAlwaysDownload) {
    // The result is not needed: the operation finds out for itself, through GetLoadedAssetBundle,
    // whether the bundle has arrived or failed.
    LoadAssetBundle(assetBundleName, folder, bAlwaysDownload);
    return Queue(std::make_shared<AssetBundleLoadAssetOperationFull>(std::string(assetBundleName), std::string(assetName),
                                                                     type));
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadBundleAsync(std::string_view assetBundleName,
                                                                              std::string_view folder,
                                                                              bool bAlwaysDownload) {
    LoadAssetBundle(assetBundleName, folder, bAlwaysDownload);
    return Queue(std::make_shared<AssetBundleLoadAssetBundleOperation>(std::string(assetBundleName)));
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(std::string_view assetBundleName,
                                                                             std::string_view levelName,
                                                                             std::string_view folder, bool isAdditive) {
    LoadAssetBundle(assetBundleName, folder, false);
    return Queue(std::make_shared<AssetBundleLoadLevelOperation>(std::string(assetBundleName), std::string(levelName),
                                                                 isAdditive));
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::DownLoadLevelAsync(std::string_view assetBundleName,
                                                                                 std::string_view folder) {
    LoadAssetBundle(assetBundleName, folder, false);
    return Queue(std::make_shared<AssetBundleDownLoadLevelOperation>(std::string(assetBundleName)));
}

AssetHandle AssetBundleManager::LoadAsset(std::string_view assetBundleName, std::string_view assetName,
                                          const engine::AssetType& type) {
    // Nothing is requested here. Unless the bundle and all its listed dependencies are loaded
    // already, the handle comes back empty and the error text is dropped.
    std::string error;
    LoadedAssetBundle* record = GetLoadedAssetBundle(assetBundleName, error);
    if (!record || !record->m_AssetBundle) return {};
    return record->m_AssetBundle->LoadAsset(assetName, type);
}

// ---------------------------------------------------------------- manifests

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::downloadAndInitializeManifest(
    std::string_view folder, std::string_view manifestAssetBundleName) {
    auto op = std::make_shared<AssetBundleLoadManifestOperation>(
        std::string(manifestAssetBundleName), engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest);
    // The always-download flag also skips the check for a known manifest, which the very first
    // manifest could not pass.
    if (LoadAssetBundle(manifestAssetBundleName, folder, true)) {
        op->Update();
    } else {
        Queue(op);
    }
    return op;
}

// Works at once on a manifest bundle that is already loaded and does not fetch one. Calling it
// again for the same folder is harmless and answers true.
bool AssetBundleManager::InitializeManifest(std::string_view folder, std::string_view manifestAssetBundleName) {
    LoadedAssetBundle* record = Loaded(manifestAssetBundleName);
    if (record && record->m_AssetBundle) {
        if (HasManifest(folder)) return true;
        auto manifest = record->m_AssetBundle
                            ->LoadAsset(engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest)
                            .As<engine::AssetBundleManifest>();
        if (manifest) {
            AddManifest(ManifestKey(folder), manifest);
            return true;
        }
    }
    engine::Log::Error(engine::Format("InitializeManifest Error: {0}", manifestAssetBundleName));
    return false;
}

bool AssetBundleManager::HasManifest(std::string_view folder) { return S().manifests.count(ManifestKey(folder)) != 0; }

bool AssetBundleManager::AddManifest(std::string_view key, std::shared_ptr<engine::AssetBundleManifest> manifest) {
    State& s = S();
    // The first manifest under a key stays. A null or a second one is refused before any hash is
    // touched.
    if (!manifest || s.manifests.count(std::string(key))) return false;
    for (const std::string& name : manifest->GetAllAssetBundles())
        s.hashes.try_emplace(name, manifest->GetAssetBundleHash(name));
    s.manifests.emplace(std::string(key), std::move(manifest));
    return true;
}

void AssetBundleManager::AddBundleHash(const engine::OrderedMap<std::string, std::string>& hashes) {
    for (const auto& [name, text] : hashes) {
        // A known hash wins over the list, so the order of this call and AddManifest decides which
        // one applies. A text that cannot be parsed is logged and the remaining entries still go
        // in.
        if (S().hashes.count(name)) continue;
        if (auto h = engine::Hash128::Parse(text)) {
            S().hashes.emplace(name, *h);
        } else {
            engine::Log::Error("AddBundleHash: the hash of " + name + " is not 32 hexadecimal digits");
        }
    }
}

engine::Hash128 AssetBundleManager::BundleHash(std::string_view assetBundleName) {
    return HashOf(std::string(assetBundleName));
}

// "res/ui" gives "ui", "ui" stays as it is, and a folder that ends in a slash gives "/". Folders
// with the same last part therefore share one manifest.
std::string AssetBundleManager::ManifestKey(std::string_view folder) {
    size_t slash = folder.rfind('/');
    if (slash == std::string_view::npos) return std::string(folder);
    if (slash + 1 == folder.size()) return "/";
    return std::string(folder.substr(slash + 1));
}

// ---------------------------------------------------------------- state

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(std::string_view assetBundleName, std::string& error) {
    State& s = S();
    const std::string name(assetBundleName);
    if (auto e = s.errors.find(name); e != s.errors.end()) {
        error = e->second;
        engine::Log::Error(engine::Format("ms_DownloadingErrors.TryGetValue: {0} error: {1}", name, error));
        return nullptr;
    }
    LoadedAssetBundle* record = Loaded(name);
    if (!record) return nullptr;
    const auto* deps = DependenciesOf(name);
    if (!deps) return record;
    for (const std::string& dep : *deps) {
        if (auto e = s.errors.find(dep); e != s.errors.end()) {
            error = e->second;
            engine::Log::Error(engine::Format("dependency DownloadingErrors: {0} error: {1}", dep, error));
            return nullptr;
        }
        // Ends the scan at the first dependency that is not there yet, so an error of a later one
        // shows only once those before it are loaded.
        if (!Loaded(dep)) return nullptr;
    }
    return record;
}

// The same test as GetLoadedAssetBundle without the errors: a bundle that was given up simply
// reads as not loaded.
bool AssetBundleManager::IsAssetBundleLoaded(std::string_view assetBundleName) {
    if (!Loaded(assetBundleName)) return false;
    if (const auto* deps = DependenciesOf(assetBundleName))
        for (const std::string& dep : *deps)
            if (!Loaded(dep)) return false;
    return true;
}

// Looks at the dependencies alone. It answers true when none are recorded, even if the bundle
// itself is not loaded.
bool AssetBundleManager::IsLoadedDependentBundles(std::string_view assetBundleName) {
    if (const auto* deps = DependenciesOf(assetBundleName))
        for (const std::string& dep : *deps)
            if (!HasBundle(dep)) return false;
    return true;
}

bool AssetBundleManager::IsDownloading(std::string_view assetBundleName) {
    return S().downloading.contains(std::string(assetBundleName));
}

std::string AssetBundleManager::DownloadingError(std::string_view assetBundleName) {
    auto it = S().errors.find(std::string(assetBundleName));
    return it == S().errors.end() ? std::string() : it->second;
}

std::vector<std::string> AssetBundleManager::Dependencies(std::string_view assetBundleName) {
    const auto* deps = DependenciesOf(assetBundleName);
    return deps ? *deps : std::vector<std::string>();
}

int AssetBundleManager::ReferencedCount(std::string_view assetBundleName) {
    LoadedAssetBundle* record = Loaded(assetBundleName);
    return record ? record->m_ReferencedCount : 0;
}

int AssetBundleManager::LoadedCount() { return static_cast<int>(S().loaded.size()); }

// `sum` is the number of bundles involved and `progress` the total of their shares, each from 0 to
// 1. A dependency counts as 1 when loaded and as 0 while it is still transferring, so the value
// can rise in jumps.
float AssetBundleManager::GetAssetBundleDownloadProgress(std::string_view assetBundleName, int& sum, float& progress) {
    State& s = S();
    sum = 1;
    progress = 0.0f;
    const std::string name(assetBundleName);
    if (auto it = s.downloading.find(name); it != s.downloading.end()) {
        progress = it->second->progress();
    } else if (HasBundle(name)) {
        progress = 1.0f;
    }
    if (const auto* deps = DependenciesOf(name))
        for (const std::string& dep : *deps) {
            ++sum;
            if (HasBundle(dep)) progress += 1.0f;
        }
    return progress / static_cast<float>(sum);
}

void AssetBundleManager::DumpDependencies() {
    // Lists of bundles unloaded since then are printed too, because unloading does not remove
    // them.
    for (const auto& [name, deps] : S().dependencies) {
        std::string line = "[D]" + name + " ";
        for (const std::string& dep : deps) line += dep + " ";
        engine::Log::Error(line);
    }
}

void AssetBundleManager::UnloadAssetBundle(std::string_view assetBundleName) {
    const std::string name(assetBundleName);
    // The bundle goes before its dependencies, because while it is loaded LoadedUser would hold
    // each of them back. If A and C both use B, unloading A removes A and leaves B for C; if A
    // itself has to stay, B stays as well.
    UnloadOne(name);
    if (const auto* deps = DependenciesOf(name)) {
        std::vector<std::string> copy = *deps;
        for (const std::string& dep : copy) UnloadOne(dep);
    }
}

// Gives up a download at once, without waiting for the remaining retries, and does nothing for a
// bundle that is not downloading. The retry handler may call it from inside Update, whose loop
// skips names that have left the table.
void AssetBundleManager::DoTurnToError(std::string_view assetBundleName) {
    State& s = S();
    const std::string name(assetBundleName);
    auto it = s.downloading.find(name);
    if (it == s.downloading.end()) return;
    std::shared_ptr<engine::BundleDownload> download = it->second;
    // The text is built before Dispose, while the download can still be asked for its address and
    // error.
    RecordError(name, engine::Format("Failed downloading bundle <color=red>{0}</color> from <b>{1}</b>:\n"
                                     "<color=purple>{2}</color>",
                                     name, download->url(), download->error()));
    download->Dispose();
    s.downloading.erase(name);
}

engine::DelegateChain<void(const ProgressMap&)>& AssetBundleManager::LoadingUpdate() { return S().loadingUpdate; }
BundleRetryNotifyEventHandler& AssetBundleManager::d_LoadingRetry() { return S().retryHandler; }

// ---------------------------------------------------------------- extensions

AssetHandle AssetBundleExtensions::getMainAsset(engine::AssetBundle& bundle) {
    std::vector<std::string> names = bundle.GetAllAssetNames();
    // Takes the first name in the bundle's own listing; an empty bundle gives an empty handle.
    return names.empty() ? AssetHandle() : bundle.LoadAsset(names.front());
}

AssetHandle AssetBundleExtensions::Mainasset(engine::AssetBundle& bundle, const engine::AssetType& type) {
    // Tries the assets in listing order until one loads as the wanted type, so with several
    // matches the first one listed is returned.
    for (const std::string& name : bundle.GetAllAssetNames())
        if (AssetHandle a = bundle.LoadAsset(name, type)) return a;
    return {};
}

}  // namespace AssetBundles
