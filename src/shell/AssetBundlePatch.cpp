/*
 * Fetches bundle manifests, works out which bundles have to be downloaded and pulls them into the
 * bundle cache while the loading screen shows progress. FullPatch runs the phases in order: the
 * manifest handlers fill m_hashDict, LoadDictBundlefiles splits it over two streams, and each
 * stream awaits LoadBundle per entry. The streams report back only through their processed
 * counters, which the waiting loop compares with m_TotalFile each frame. A failed fetch stays in
 * its own retry loop, so a phase cannot end with a download skipped. The page texts and the
 * clean-cache dialog hang off LoadUIResource, which therefore runs first.
 */
#include "shell/AssetBundlePatch.h"

#include <memory>

#include "assets/AssetBundleManager.h"
#include "assets/CharacterElement.h"
#include "assets/GuiDialog.h"
#include "core/Resettable.h"
#include "data/tables/VarDefine.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownload.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "platform/sdk/CvSDKCall.h"
#include "shell/ClientEventLog.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/LoadingUI.h"

namespace AssetBundles {

namespace {

constexpr const char* kFullPatch = "AssetBundleFullPatch";
constexpr const char* kPatch = "AssetBundlePatch";
constexpr const char* kCleanCacheKey = "CleanBundleCache";

struct PatchStatics {
    float retryDelay = 3.0f;
    bool showPatch = false;
    std::string elementDatabaseUrl;
};
// One shared instance stands behind the three ms_ accessors, which hand out references into it, so
// an assignment through them changes the state for every user.
PatchStatics& Statics() { return Resettable<PatchStatics>::Get(); }

float Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

// Each entry is a folder plus the name of the manifest bundle in it: "audio/info/info" is bundle
// "info" in folder "audio/info". GetFolderName takes the folder part off again.
const std::vector<std::string>& AssetBundlePatch::BundleFolders() {
    static const std::vector<std::string> folders = {
        "audio/audio",          "audio/anisound/anisound",     "audio/info/info",
        "biology/biology",      "biology/biologyunit/biologyunit", "char/char",
        "char/base/base",       "char/element/element",        "cutscene/cutscene",
        "cutscene/info/info",   "db/db",                       "db/info/info",
        "effect/effect",        "effect/info/info",            "hero/hero",
        "hero/herounit/herounit", "item/item",                 "item/info/info",
        "lua/lua",              "noviceteaching/noviceteaching", "noviceteaching/info/info",
        "prefab/prefab",        "prefab/info/info",            "scene/scene",
        "scene/info/info",      "scene/world/world",           "scene/world/info/info",
        "ui/ui",                "ui/info/info",                "ui_icon/ui_icon",
        "ui_icon/info/info"};
    return folders;
}

float& AssetBundlePatch::ms_RetryDelay() { return Statics().retryDelay; }
bool& AssetBundlePatch::ms_bShowPatch() { return Statics().showPatch; }
std::string& AssetBundlePatch::ms_characterElementdatabaseUrl() { return Statics().elementDatabaseUrl; }

// "char/element/element" gives "char/element"; a name without a slash gives an empty folder.
std::string AssetBundlePatch::GetFolderName(const std::string& folder) {
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

void AssetBundlePatch::TellFailure(const std::string& what, const std::string& url, const std::string& why) {
    const std::string reason = why.empty() ? std::string("no bundle came") : why;
    auto told = m_Told.find(url);
    // Only the latest reason is held per address, so the reasons A, A, B, A in a row are told
    // three times. This keeps a long outage from repeating one message at each retry.
    if (told != m_Told.end() && told->second == reason) return;
    m_Told[url] = reason;
    const size_t slash = url.rfind('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    ClientEventLog::Tell(engine::Format("{0} \"{1}\" cannot be had: {2} ({3}); retried every {4} s", what, name,
                                        reason, url, ms_RetryDelay()));
}

// An index outside the loaded lines gives an empty text, which also covers a text resource that
// did not load.
std::string AssetBundlePatch::GetText(int index) const {
    if (index < 0 || index >= static_cast<int>(m_MsgPatchList.size())) return std::string();
    return m_MsgPatchList[static_cast<size_t>(index)];
}

void AssetBundlePatch::SetTextMessage(int index, float progress) {
    // Any negative progress is passed on as exactly -1.
    if (progress < 0.0f) TzUI::LoadingUI::UpdatePatchUI(GetText(index), -1.0f);
    else TzUI::LoadingUI::UpdatePatchUI(GetText(index), progress);
}

// The window is twice the retry delay so that it is still open when the retry begins. With a delay
// of 3 s, a failure at 10 s holds until 16 s and the retry at 13 s still shows the network text.
void AssetBundlePatch::SetUngelivable() { m_UngelivableTime = Now() + 2.0f * ms_RetryDelay(); }
bool AssetBundlePatch::IsUngelivable() const { return Now() < m_UngelivableTime; }

// The network text wins over the given one while the window of SetUngelivable is open, even if a
// fetch has succeeded since.
void AssetBundlePatch::ShowUngelivableHintText(int DefaultTextIndex) {
    SetTextMessage(IsUngelivable() ? static_cast<int>(PatchUIMessageType::eMsg_Network_Ungelivable) : DefaultTextIndex,
                   -1.0f);
}

// ---- the patch ----

engine::Routine AssetBundlePatch::FullPatch() {
    const std::string root = VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH() + AssetBundleManager::GetPlatformName() + "/";
    engine::Log::Warning("Patch Path : " + root);
    // Loads the message lines, so it has to come before the first SetTextMessage, which would
    // otherwise show an empty text.
    LoadUIResource();
    SetTextMessage(static_cast<int>(PatchUIMessageType::eMsg_Wating_Checking_Update), 1.0f);
    CvSDKCall::API_EventLog_patch_start(kFullPatch);
    // LoadUIResource has just left this flag set; clearing it makes the first bundle that arrives
    // in DownLoadBundleFile call ShowObbPatch(true) again.
    ms_bShowPatch() = false;
    co_await GetBundleFilesListFromManifestFile(root, BundleFolders());
    // The queue must be complete here, because the total is taken and the halves are split once,
    // at the start of this step.
    co_await LoadDictBundlefiles(static_cast<int>(PatchUIMessageType::eMsg_Wating_DownLoading_Data));
    CvSDKCall::API_EventLog_patch_end(kFullPatch, std::to_string(m_TotalFile), "");
}

engine::Routine AssetBundlePatch::GetBundleFilesListFromManifestFile(std::string PatchPath,
                                                                     std::vector<std::string> BundleFolder) {
    // A manifest read below sets the address again if it lists the table; an address from an
    // earlier run would otherwise trigger a fetch of its own.
    ms_characterElementdatabaseUrl().clear();
    // Every manifest is asked for at once; they are read one after the other.
    std::vector<std::shared_ptr<engine::BundleDownload>> ahead;
    ahead.reserve(BundleFolder.size());
    for (const std::string& entry : BundleFolder)
        ahead.push_back(engine::BundleDownload::Get(UtilBundle::URLAntiCacheRandomizer(PatchPath + entry)));
    // The downloads sit at the indices of their folders, so each one is handed over with the
    // handler arguments that belong to it.
    for (size_t i = 0; i < BundleFolder.size(); ++i)
        co_await DownLoadBundleFile(PatchPath, PatchPath + BundleFolder[i], GetFolderName(BundleFolder[i]),
                                    &AssetBundlePatch::OnManifestBundleDownloaded, std::move(ahead[i]));
    // Element bundles come after the manifests, because only a manifest can supply the table's
    // address and entries queued from manifests take precedence over the table's.
    if (!ms_characterElementdatabaseUrl().empty())
        co_await DownLoadBundleFile(PatchPath, ms_characterElementdatabaseUrl(), std::string(),
                                    &AssetBundlePatch::OnCharacterElementHolderBundleDownloaded);
}

engine::Routine AssetBundlePatch::DownLoadBundleFile(std::string PatchPath, std::string fileUrl, std::string FolderName,
                                                     BundleDownloadedHandler OnBundleLoaded,
                                                     std::shared_ptr<engine::BundleDownload> ahead) {
    // Leaves only when the handler accepts a bundle. A download error, a missing bundle and a
    // refused bundle all end in the same wait and retry.
    for (;;) {
        std::shared_ptr<engine::BundleDownload> fetch =
            ahead ? std::move(ahead) : engine::BundleDownload::Get(UtilBundle::URLAntiCacheRandomizer(fileUrl));
        ahead = nullptr;
        co_await fetch;
        bool finished = false;
        std::string why;
        if (!fetch->error().empty()) {
            engine::Log::Warning(engine::Format("AssetBundlePatch {0}, PatchManifestFile {1}, download.error ={2}",
                                                FolderName, fileUrl, fetch->error()));
            CvSDKCall::API_EventLog_patch_error(kPatch, fileUrl, fetch->error());
            why = fetch->error();
        } else if (const std::shared_ptr<engine::AssetBundle>& bundle = fetch->assetBundle()) {
            if (!ms_bShowPatch()) {
                ms_bShowPatch() = true;
                TzUI::LoadingUI::ShowObbPatch(true);
            }
            // Cleared before the handler runs, so that a reason left by an earlier bundle is not
            // told for this one.
            m_LastRefusal.clear();
            finished = (this->*OnBundleLoaded)(*bundle, PatchPath, FolderName);
            why = m_LastRefusal;
            // Unloading comes after the handler has copied names, addresses and hashes into the
            // members; nothing it keeps points into the bundle. A refused bundle is unloaded too,
            // before the retry fetches it again.
            bundle->Unload(true);
        }
        if (finished) break;
        TellFailure("manifest", fileUrl, why);
        SetUngelivable();
        co_await engine::WaitForSecondsRealtime(ms_RetryDelay());
        engine::Log::Warning("[Retry] " + fileUrl);
        ShowUngelivableHintText(static_cast<int>(PatchUIMessageType::eMsg_Wating_Checking_Update));
    }
    ShowUngelivableHintText(static_cast<int>(PatchUIMessageType::eMsg_Wating_Checking_Update));
}

// Turns one manifest into queue entries keyed by full address: folder "db" and bundle "x" give
// PatchPath + "db/x". It refuses only a bundle without a manifest; an empty manifest is accepted
// and queues nothing.
bool AssetBundlePatch::OnManifestBundleDownloaded(engine::AssetBundle& bundle, const std::string& PatchPath,
                                                  const std::string& FolderName) {
    std::shared_ptr<engine::AssetBundleManifest> manifest =
        bundle.LoadAsset(engine::AssetBundleManifest::kAssetName, engine::AssetKind::Manifest)
            .As<engine::AssetBundleManifest>();
    if (!manifest) {
        m_LastRefusal = bundle.lastError().empty() ? std::string("it holds no manifest") : bundle.lastError();
        return false;
    }
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        if (name == "clientversion") continue;
        const std::string address = PatchPath + FolderName + "/" + name;
        // Noted before the cache test, so the element table is read even when its own bundle is
        // already cached.
        if (name == "characterelementdatabase") ms_characterElementdatabaseUrl() = address;
        engine::Log::Warning(" hashDict.Add PatchBundleFile " + address);
        const engine::Hash128 hash = manifest->GetAssetBundleHash(name);
        // The cache is asked for address and hash together, so a bundle with a new hash is queued
        // although an older one is stored. An address already queued keeps its first hash.
        if (!engine::BundleCache::IsVersionCached(address, hash) && !m_hashDict.contains(address))
            m_hashDict.insert_or_assign(address, Pair<std::string, engine::Hash128>(name, hash));
    }
    return true;
}

bool AssetBundlePatch::OnCharacterElementHolderBundleDownloaded(engine::AssetBundle& bundle,
                                                                const std::string& PatchPath,
                                                                const std::string& FolderName) {
    (void)FolderName;
    // The type is registered ahead of the load that asks for it by kTypeName.
    CharacterElementHolder::RegisterType();
    std::shared_ptr<CharacterElementHolder> holder =
        bundle.LoadAsset("CharacterElementDatabase.asset", engine::AssetType::Data(CharacterElementHolder::kTypeName))
            .As<CharacterElementHolder>();
    if (!holder) {
        engine::Log::Error("AssetBundlePatch: CharacterElementDatabase.asset failed to load");
        m_LastRefusal = bundle.lastError().empty() ? std::string("it holds no CharacterElementDatabase.asset")
                                                   : bundle.lastError();
        return false;
    }
    for (const std::shared_ptr<CharacterElement>& element : holder->content) {
        if (!element) continue;
        const std::string address = PatchPath + "char/element/" + element->m_bundleName;
        engine::Log::Warning(" characterElement Add " + address);
        // The address has the same form as those from the "char/element" manifest, so an element
        // queued there keeps the manifest's hash. The others are queued without a cache test.
        if (m_hashDict.contains(address)) continue;
        // A hash text that does not parse becomes a default Hash128, and the element is queued all
        // the same.
        const engine::Hash128 hash = engine::Hash128::Parse(element->m_hash).value_or(engine::Hash128{});
        m_hashDict.insert_or_assign(address, Pair<std::string, engine::Hash128>(element->m_bundleName, hash));
    }
    return true;
}

engine::Routine AssetBundlePatch::LoadDictBundlefiles(int indexMsg) {
    m_TotalFile = static_cast<int>(m_hashDict.size());
    int i = 0;
    for (const auto& [address, entry] : m_hashDict) {
        // Entries alternate, starting with the second dictionary: of five, numbers 0, 2 and 4 go
        // to m_fileDict2 and 1 and 3 to m_fileDict1. The streams thus differ by one bundle at most
        // when both dictionaries start empty.
        if (i++ % 2 == 0) {
            engine::Log::Warning("Add fileDict2 " + address);
            m_fileDict2.insert_or_assign(address, entry);
        } else {
            engine::Log::Warning("Add fileDict1 " + address);
            m_fileDict1.insert_or_assign(address, entry);
        }
    }
    StartRoutine(LoadBundleDict1());
    StartRoutine(LoadBundleDict2());
    SetTextMessage(indexMsg, -1.0f);
    for (;;) {
        const int finished = m_fileDict1Proccessed + m_fileDict2Proccessed;
        // Tested before the progress is computed: an empty queue gives 0 >= 0 and returns here, so
        // the division below does not meet a total of zero.
        if (finished >= m_TotalFile) {
            // What the patch stored is in the cache, whole, before the game loads it.
            engine::BundleCache::Flush();
            TzUI::LoadingUI::ShowObbPatch(false);
            co_return;
        }
        // Given in percent: 3 of 12 bundles show as 25.
        TzUI::LoadingUI::UpdatePatchProgressUI(static_cast<float>(finished) / static_cast<float>(m_TotalFile) * 100.0f);
        co_await engine::NextFrame{};
    }
}

engine::Routine AssetBundlePatch::LoadBundleDict1() { co_await LoadBundleStream(1); }

engine::Routine AssetBundlePatch::LoadBundleDict2() { co_await LoadBundleStream(2); }

engine::Routine AssetBundlePatch::LoadBundleStream(int stream) {
    // References to the members of this stream, so that LoadDictBundlefiles sees the count move
    // while the routine is suspended.
    int& processed = stream == 1 ? m_fileDict1Proccessed : m_fileDict2Proccessed;
    std::string& processing = stream == 1 ? Dict1Proccessing : Dict2Proccessing;
    processed = 0;
    // A copy, which keeps the iterators valid across the waits whatever happens to the member
    // dictionary.
    const HashDict queue = stream == 1 ? m_fileDict1 : m_fileDict2;
    // The next downloads of the stream are in flight while it waits on one.
    std::vector<std::shared_ptr<engine::BundleDownload>> ahead(queue.size());
    auto next = queue.begin();
    size_t started = 0;
    size_t i = 0;
    for (const auto& [address, entry] : queue) {
        // Here i is the entry about to be awaited. At i = 0 entries 0 to 16 are started, that is
        // the awaited one and kStreamAhead more; after that each finished bundle lets one further
        // download start until the queue runs out.
        for (; next != queue.end() && started <= i + kStreamAhead; ++next, ++started)
            ahead[started] =
                engine::BundleDownload::GetCached(UtilBundle::URLAntiCacheRandomizer(next->first), next->second.Second);
        processing = entry.First;
        engine::Log::Warning(engine::Format("FirstRunPatch {0} {1}, download !", stream, entry.First));
        // The slot is emptied as it is handed over, so the stream does not hold on to finished
        // downloads.
        co_await LoadBundle(entry.First, address, entry.Second, std::move(ahead[i++]));
        // LoadBundle returns only after a success, so the count stands for bundles that came, not
        // for attempts.
        ++processed;
    }
    processing.clear();
    // The patch's loop looks at the streams once a frame: the frame that
    // sees this one through has a step ready.
    engine::FramePacing::StepReady();
}

// Works like DownLoadBundleFile but has no handler: a bundle that arrives without an error is
// enough, and the fetch goes through GetCached with the expected hash.
engine::Routine AssetBundlePatch::LoadBundle(std::string name, std::string url, engine::Hash128 hash,
                                             std::shared_ptr<engine::BundleDownload> ahead) {
    (void)name;
    for (;;) {
        std::shared_ptr<engine::BundleDownload> fetch =
            ahead ? std::move(ahead) : engine::BundleDownload::GetCached(UtilBundle::URLAntiCacheRandomizer(url), hash);
        ahead = nullptr;
        co_await fetch;
        bool finished = false;
        if (!fetch->error().empty()) {
            engine::Log::Error(engine::Format("{0}, download.error ={1}", url, fetch->error()));
            CvSDKCall::API_EventLog_patch_error(kPatch, url, fetch->error());
        } else if (const std::shared_ptr<engine::AssetBundle>& bundle = fetch->assetBundle()) {
            finished = true;
            // The patch uses nothing from the content, so the bundle is released at once instead
            // of piling up in memory over the queue.
            bundle->Unload(true);
        }
        if (finished) break;
        TellFailure("bundle", url, fetch->error());
        SetUngelivable();
        co_await engine::WaitForSecondsRealtime(3.0f);
        engine::Log::Warning("[Retry] " + url);
        ShowUngelivableHintText(static_cast<int>(PatchUIMessageType::eMsg_Wating_DownLoading_Data));
    }
    ShowUngelivableHintText(static_cast<int>(PatchUIMessageType::eMsg_Wating_DownLoading_Data));
}

// ---- the patch page and the clean-cache dialog ----

void AssetBundlePatch::LoadUIResource() {
    if (!ms_bShowPatch()) {
        ms_bShowPatch() = true;
        TzUI::LoadingUI::ShowObbPatch(true);
    }
    if (std::shared_ptr<engine::TextAsset> texts =
            engine::Resources::Load(kTextsResource, engine::AssetKind::Text).As<engine::TextAsset>())
        m_MsgPatchList = engine::Split(texts->text(), '\n');
    engine::Ref<engine::SceneObject> window = engine::SceneObject::FindByName(TzUI::LoadingUI::kObjectName);
    // Without the window or its logo only the clean-cache taps are lost; the page and the texts
    // are already set up.
    if (!window) return;
    engine::Ref<engine::Transform> logo = window->transform()->Find("page_patch/logo");
    if (!logo) return;
    // The image has to be a raycast target for taps on it to reach the listener.
    if (engine::Ref<engine::Image> image = logo->gameObject()->GetComponent<engine::Image>()) image->raycastTarget = true;
    engine::Ref<engine::SceneObject> input = engine::SceneObject::Create("EventSystem");
    input->transform()->SetParent(logo.get(), false);
    input->AddComponent<engine::EventSystem>();
    // The listener holds a Ref and tests it at each tap, because this component can be destroyed
    // while the logo is still there.
    engine::Ref<AssetBundlePatch> self(this);
    TzUI::EventTriggerListener::Get(logo->gameObject())
        ->onClick.Append(TzUI::EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
            if (AssetBundlePatch* patch = self.get()) patch->EnableCleanCache();
        }));
}

void AssetBundlePatch::EnableCleanCache() {
    const int before = Click_Count_Enable_CleanCache++;
    // The count before the increment is compared, so the eighth tap opens the dialog. Later taps
    // do not match, so a cancelled dialog does not come back on this component.
    if (before != 7) return;
    engine::Ref<AssetBundlePatch> self(this);
    GuiDialog::Init(
        GetText(static_cast<int>(PatchUIMessageType::eMsg_CleanCacheDialog_Title)),
        GetText(static_cast<int>(PatchUIMessageType::eMsg_CleanCacheDialog_Content)),
        [self] {
            if (AssetBundlePatch* patch = self.get()) patch->OnOk();
        },
        [self] {
            if (AssetBundlePatch* patch = self.get()) patch->OnCancel();
        });
    m_showCleanCacheDialog = true;
    engine::Log::Warning("CleanBundleCache Enable");
}

void AssetBundlePatch::OnGUI() {
    // Drawn on each GUI pass until OnOk or OnCancel clears the flag.
    if (m_showCleanCacheDialog) GuiDialog::DoOnGUI();
}

void AssetBundlePatch::OnOk() {
    // Only the wish is stored, and saved at once so that it outlasts this run; the cache stays as
    // it is while the patch is using it.
    engine::Prefs::SetInt(kCleanCacheKey, 1);
    engine::Prefs::Save();
    m_showCleanCacheDialog = false;
}

void AssetBundlePatch::OnCancel() { m_showCleanCacheDialog = false; }

}  // namespace AssetBundles
