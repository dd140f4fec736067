/*
 * Carries a load from a request's name to a bundle and an asset, and keeps the lists used for
 * releasing them later. LoadAssetAsync lower-cases the name, LoadMapped finds its bundle in
 * m_BundleInfoDict, and the virtual LoadBundled does the kind's own work, usually with
 * LoadThroughManifest for the waiting part. The map must be filled by LoadTable beforehand, or
 * names end in the not-found hint. Member routines that wait hold a shared pointer to the
 * generator, so it must be owned by a shared_ptr before they run.
 */
#include "assets/BaseGenerator.h"

#include <algorithm>

#include "assets/AssetBundleManager.h"
#include "assets/AssetDataTypes.h"
#include "assets/AssetMappingBundleInfoHolder.h"
#include "assets/IAssetNotice.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"

using AssetBundles::AssetBundleManager;

std::string AssetKey(std::string_view name) { return engine::ToLower(name); }

BaseGenerator::BaseGenerator() {
    // Data types and components are registered here so that they are known before any generator
    // decodes a table or a model template.
    RegisterAssetDataTypes();
    engine::RegisterRenderComponents();  // model templates carry renderers
    engine::ComponentRegistry::Register<engine::Animator>();  // and animators
}

void BaseGenerator::SetFolderWithBundleName(std::string folderName, std::string infoBundleName) {
    m_FolderName = std::move(folderName);
    m_InfoBundleName = std::move(infoBundleName);
}

// typeid on the dereferenced object gives the derived class, so the shared log texts name the
// actual generator.
std::string BaseGenerator::ClassName() const { return engine::TypeNameOf(typeid(*this)); }

bool BaseGenerator::IsDownloaded(std::string_view assetName) {
    // GetBundleName is virtual, so a derived naming rule applies here without overriding this
    // check.
    const std::string bundle = GetBundleName(assetName);
    if (AssetBundleManager::IsAssetBundleLoaded(bundle)) return true;
    engine::Log::Error(engine::Format("LoadingType:{0} Name:{1} IsDownloaded false", ClassName(), bundle));
    return false;
}

bool BaseGenerator::GetLoadedObj(std::string_view assetName, ObjectTemplatePtr& obj) {
    obj = nullptr;
    engine::Log::Error(
        engine::Format("LoadingType:{0} Name:{1} not support GetLoadedObj method", ClassName(), assetName));
    return false;
}

std::string BaseGenerator::GetBundleName(std::string_view assetName) { return AssetKey(assetName); }

engine::Routine BaseGenerator::LoadTable() { co_return; }

engine::Routine BaseGenerator::LoadAssetAsync(std::shared_ptr<RequestItem> request) {
    // The key is made first because the request is moved away in the next call.
    std::string key = AssetKey(request->name);
    return LoadMapped(std::move(request), std::move(key));
}

engine::Routine BaseGenerator::LoadMapped(std::shared_ptr<RequestItem> request, std::string key) {
    // This is a plain function, not a coroutine, so the lookup and its hint happen at the call,
    // before the returned routine is run. A map entry with an empty bundle name also ends in
    // NothingLoaded, but without a hint.
    std::string bundle = BundleOrHint(*request, key);
    if (bundle.empty()) return NothingLoaded();
    return LoadBundled(std::move(request), std::move(key), std::move(bundle));
}

engine::Routine BaseGenerator::LoadBundled(std::shared_ptr<RequestItem> request, std::string key, std::string bundle) {
    (void)request;
    (void)key;
    (void)bundle;
    return NothingLoaded();
}

engine::Routine BaseGenerator::NothingLoaded() { co_yield AssetHandle(); }

engine::WaitUntil BaseGenerator::UntilDone(std::shared_ptr<AssetBundles::AssetBundleLoadOperation> operation) {
    // The lambda holds its own shared pointer, which keeps the operation alive for the whole wait.
    // A null operation counts as done, so the wait cannot hang on it.
    return engine::WaitUntil([operation] { return !operation || operation->IsDone(); });
}

std::string BaseGenerator::BundleOrHint(const RequestItem& request, const std::string& key) {
    auto it = m_BundleInfoDict.find(key);
    if (it != m_BundleInfoDict.end()) return it->second;
    Assert(false, LogErrorMessage(request));
    return std::string();
}

// The caller's operation pointer is written after suspensions, so it must point to something that
// outlives this routine, such as a local of the coroutine awaiting it. It is set only once the
// operation is done, so a non-null value means finished, not that an asset was found.
engine::Routine BaseGenerator::LoadThroughManifest(
    std::shared_ptr<RequestItem> request, std::string bundle, std::string asset, engine::AssetType type,
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull>* operation, bool recordFirst) {
    auto self = shared_from_this();
    *operation = nullptr;
    co_await CheckOrDownloadMinifest(request);
    if (!request->HasManifest) co_return;
    auto op = AssetBundleManager::LoadAssetAsync(bundle, asset, m_FolderName, type, false);
    // Recording before the wait puts the bundle in m_Bundles while its load is still pending.
    if (recordFirst) _AddLoadedBundleName(bundle);
    co_await UntilDone(op);
    *operation = op;
}

std::string BaseGenerator::MappedBundle(const std::string& key) const {
    auto it = m_BundleInfoDict.find(key);
    return it == m_BundleInfoDict.end() ? std::string() : it->second;
}

engine::Routine BaseGenerator::CheckOrDownloadMinifest(std::shared_ptr<RequestItem> request) {
    auto self = shared_from_this();
    // Cleared first so that an item used again does not carry the answer of an earlier run through
    // the wait.
    request->HasManifest = false;
    // If the info bundle is not loaded, it is downloaded and the manager is asked afterwards
    // whether the manifest is there. If it is loaded, the manifest is initialized from it
    // directly, with no wait.
    if (!AssetBundleManager::IsAssetBundleLoaded(m_InfoBundleName)) {
        co_await InitializeManifest(m_FolderName, m_InfoBundleName);
        request->HasManifest = AssetBundleManager::HasManifest(m_FolderName);
    } else {
        request->HasManifest = AssetBundleManager::InitializeManifest(m_FolderName, m_InfoBundleName);
    }
}

// The names are taken by value so that they live in the routine across the wait, whatever happens
// to the caller's strings.
engine::Routine BaseGenerator::InitializeManifest(std::string folderName, std::string bundleName) {
    engine::Log::Warning(engine::Format("InitializeManifest folderName {0} bundleName {1}", folderName, bundleName));
    auto op = AssetBundleManager::downloadAndInitializeManifest(folderName, bundleName);
    co_await UntilDone(op);
}

engine::Routine BaseGenerator::CreateBundleInfoDict(std::string folder, std::string folderBundle, std::string bundleName) {
    auto self = shared_from_this();
    auto manifestOp = AssetBundleManager::downloadAndInitializeManifest(folder, folderBundle);
    // The folder's manifest is waited for before the map asset is requested from that folder.
    co_await UntilDone(manifestOp);
    // The asset is named after its bundle: "audio_ab_map" is asked for "audio_ab_map.asset".
    auto op = AssetBundleManager::LoadAssetAsync(bundleName, bundleName + ".asset", folder,
                                                 engine::AssetType::Data(AssetMappingBundleInfoHolder::kTypeName), true);
    co_await UntilDone(op);
    std::shared_ptr<AssetMappingBundleInfoHolder> holder = op->GetAsset<AssetMappingBundleInfoHolder>();
    if (!holder) {
        engine::Log::Error(engine::Format("CreateBundleInfoDict {0}: the map {1} cannot be loaded", folder, bundleName));
        co_return;
    }
    for (const AssetMappingBundleInfo& record : holder->content) {
        std::string key = AssetKey(record.m_AssetName);
        // The map is not cleared here, so tables loaded one after another add up, and for a
        // repeated key the earliest record stays. Keys are compared lower-cased, so "Jump" and
        // "jump" collide.
        if (m_BundleInfoDict.count(key)) {
            engine::Log::Warning(engine::Format("CreateBundleInfoDict {0} ContainsKey {1}", folder, key));
            continue;
        }
        m_BundleInfoDict.emplace(std::move(key), record.m_BundleName);
    }
    // The count is that of the table's records, skipped duplicates included.
    engine::Log::Warning(engine::Format("Load {0} Table : count {1}", folder, holder->content.size()));
}

engine::Routine BaseGenerator::StandardLoadTable(std::string mapName) {
    auto self = shared_from_this();
    co_await InitializeManifest(m_FolderName, m_InfoBundleName);
    // With the folder name "ui" the map is read from "ui/info".
    co_await CreateBundleInfoDict(m_FolderName + "/info", "info", mapName);
}

// Each name is kept once, so _UnLoadBundles makes one unload call per bundle however many assets
// came from it.
void BaseGenerator::_AddLoadedBundleName(const std::string& bundleName) {
    if (std::find(m_Bundles.begin(), m_Bundles.end(), bundleName) == m_Bundles.end()) m_Bundles.push_back(bundleName);
}

void BaseGenerator::_UnLoadBundles(std::vector<std::string>& list) {
    for (const std::string& name : list) AssetBundleManager::UnloadAssetBundle(name);
    list.clear();
}

void BaseGenerator::RemoveFromUnLoadList(std::string_view assetName) {
    // Names are matched exactly, upper and lower case included. One erase is enough because
    // UnloadResource queues a name only once.
    auto it = std::find(m_ReadyUnload.begin(), m_ReadyUnload.end(), assetName);
    if (it != m_ReadyUnload.end()) m_ReadyUnload.erase(it);
}

// With autoRecycle, names gather until UNLOAD_THRESHOLD is reached: four distinct names only wait,
// and the fifth calls UnLoadListAssets and returns its answer, unless releaseLock holds it back.
// Without autoRecycle the list is released at once, releaseLock is not looked at, and the result
// is false.
bool BaseGenerator::UnloadResource(const std::string& assetName, bool autoRecycle, bool releaseLock) {
    if (std::find(m_ReadyUnload.begin(), m_ReadyUnload.end(), assetName) == m_ReadyUnload.end())
        m_ReadyUnload.push_back(assetName);
    if (autoRecycle) {
        if (static_cast<int>(m_ReadyUnload.size()) >= UNLOAD_THRESHOLD && !releaseLock) return UnLoadListAssets();
        return false;
    }
    UnLoadListAssets();
    return false;
}

std::string BaseGenerator::LogErrorMessage(const RequestItem& request) {
    std::string text =
        engine::Format("LoadAsset Not Find! Type:{0} Name:{1}", LoadingTypeName(request.loadingType), request.name);
    engine::Log::Error(text);
    return text;
}

std::string BaseGenerator::LogErrorMessage(AssetBundles::AssetBundleLoadOperation& operation,
                                           const RequestItem& request, std::string_view bundle) {
    // A finished operation means the bundle work ended without the asset; an unfinished one is
    // reported as a download error.
    std::string text = engine::Format(operation.IsDone() ? "LoadAsset Error! Type:{0} BundleName:{1} Name:{2}"
                                                         : "AssetBundle Download Error: Type:{0} BundleName:{1} Name:{2}",
                                      LoadingTypeName(request.loadingType), bundle, request.name);
    engine::Log::Error(text);
    return text;
}

std::string BaseGenerator::LogErrorMessage(AssetBundles::AssetBundleLoadOperation& operation,
                                           const RequestItem& request) {
    std::string text =
        engine::Format(operation.IsDone() ? "LoadAsset Error! Type:{0} Name:{1}" : "AssetBundle Download Error: Type:{0} Name:{1}",
                       LoadingTypeName(request.loadingType), request.name);
    engine::Log::Error(text);
    return text;
}

void BaseGenerator::Assert(bool condition, const std::string& message) {
    // Arguments are evaluated before this test, so a LogErrorMessage call passed as the message
    // logs even when the condition holds. Nothing is logged here.
    if (condition) return;
    // Failures are counted even when no provider is set to show the hint.
    IAssetNotice::CountFailure();
    if (const std::shared_ptr<IAssetNotice>& notice = IAssetNotice::Provider())
        notice->DisplaySystemHint(kErrorTitle, message);
}
