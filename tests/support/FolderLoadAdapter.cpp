/*
 * Serves asset requests from files in plain folders, one folder per loading kind with a shared
 * root as fallback. Requests collect as items in batches, batches wait in a queue, and Pump loads
 * them one after another on the calling thread before running each batch's callback. Decoded
 * tables, templates, clips and scripts stay in caches keyed by name. The Fetch methods never touch
 * the disk, so they find an asset only once a load has put it in a cache. Kinds with no loader
 * here just log a message or return null.
 */
#include "support/FolderLoadAdapter.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "data/tables/IQueryTableInfo.h"
#include "data/tables/TableAsset.h"
#include "tools/tableimport/TableImport.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetDecode.h"
#include "engine/assets/AudioClip.h"

namespace {
// Fails only when the file cannot be opened. An empty file returns true with an empty buffer, so
// the decoders must cope with zero bytes.
bool ReadBytes(const std::filesystem::path& file, std::vector<uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void NotServed(std::string_view what, std::string_view name) {
    std::string line = "FolderLoadAdapter: ";
    line += what;
    line += " is not served (";
    line += name;
    line += ")";
    engine::Log::Warning(line);
}

void NoFind(std::string_view op, std::string_view name) {
    std::string line(op);
    line += ": ";
    line += name;
    line += " no find.";
    engine::Log::Error(line);
}
}  // namespace

// ---------------------------------------------------------------- loader

FolderLoadAdapter::FolderLoadAdapter(std::filesystem::path folder)
    : m_Root(std::move(folder)), m_Default(std::make_shared<AsyncRequestAssets>()) {}

// Affects later disk reads only. Assets already cached keep being served from the earlier folder's
// content.
void FolderLoadAdapter::SetFolder(LoadingType kind, std::filesystem::path folder) {
    m_Folders[kind] = std::move(folder);
}

const std::filesystem::path& FolderLoadAdapter::Folder(LoadingType kind) const {
    auto it = m_Folders.find(kind);
    return it != m_Folders.end() ? it->second : m_Root;
}

// The EnQueue state marks the batch as waiting. RequestUI and AsyncRequestLoad queue a batch only
// from state None, which keeps the shared default batch from entering the queue twice.
void FolderLoadAdapter::Enqueue(const std::shared_ptr<AsyncRequestAssets>& batch) {
    batch->SetState(RequestState::EnQueue);
    m_Queue.push_back(batch);
}

// Runs until the queue is empty, so batches queued by callbacks during the run are loaded in the
// same call.
void FolderLoadAdapter::Pump() {
    while (!m_Queue.empty()) {
        std::shared_ptr<AsyncRequestAssets> batch = m_Queue.front();
        m_Queue.pop_front();
        batch->SetState(RequestState::Loading);
        for (size_t i = 0; i < batch->RequestList().size(); ++i) Load(*batch->RequestList()[i]);
        // The state returns to None before the callback runs, so a callback that makes a new
        // request can put this same batch back in the queue.
        batch->SetState(RequestState::None);
        IAsyncRequestLoad::Callback callback = batch->GetCallback();
        // The callback is taken out and cleared first. It fires once per load, and a new one set
        // on the batch from inside the callback is not wiped afterwards.
        batch->SetCallback(nullptr);
        if (callback) callback(*batch);
        // If the callback queued the batch again, its state is EnQueue and the reset is skipped,
        // because it would hit a batch that is waiting to load.
        if (batch->State() == RequestState::None) batch->Reset(0);
    }
}

AssetHandle FolderLoadAdapter::LoadTable(const std::string& name) {
    if (auto it = m_Tables.find(name); it != m_Tables.end()) return AssetHandle::Make(it->second);
    std::vector<uint8_t> bytes;
    const auto file = Folder(LoadingType::Table) / (name + std::string(TableImport::kAssetExtension));
    // A missing file gives an empty handle without a log line. Failures are not cached, so the
    // next request tries the disk again.
    if (!ReadBytes(file, bytes)) return {};
    std::shared_ptr<IQueryTableInfo> table = TableAsset::Decode(bytes, name);
    if (!table) return {};
    // The table is stored under its type name and its file name, so FetchTable finds it by either.
    // emplace keeps an existing entry: if files "a" and "b" both decode to type "T", loading "a"
    // then "b" leaves "T" pointing at the table from "a", while "b" gets its own entry.
    m_Tables.emplace(std::string(table->GetTypeName()), table);
    m_Tables.emplace(name, table);
    return AssetHandle::Make(table);
}

AssetHandle FolderLoadAdapter::LoadTemplate(const std::string& name) {
    if (auto it = m_Templates.find(name); it != m_Templates.end()) return AssetHandle::Make(it->second);
    std::vector<uint8_t> bytes;
    const auto file = Folder(LoadingType::UI) / (name + ".json");
    if (!ReadBytes(file, bytes)) return {};
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value, which
    // the next check catches.
    auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("FolderLoadAdapter: " + file.string() + " is no JSON object template");
        return {};
    }
    ObjectTemplatePtr tpl = std::make_shared<const nlohmann::json>(std::move(json));
    m_Templates.emplace(name, tpl);
    return AssetHandle::Make(tpl);
}

AssetHandle FolderLoadAdapter::LoadAudio(const std::string& name) {
    if (auto it = m_Clips.find(name); it != m_Clips.end()) return AssetHandle::Make(it->second);
    std::vector<uint8_t> bytes;
    const auto file = Folder(LoadingType::Audio) / (name + ".json");
    if (!ReadBytes(file, bytes)) return {};
    std::string error;
    AssetHandle clip = engine::DecodeAsset(engine::AssetKind::AudioClip, {}, name, bytes, nullptr, error);
    // The type of the returned handle decides success; the error text is used only for the log.
    if (!clip.Is<engine::AudioClip>()) {
        engine::Log::Error("FolderLoadAdapter: " + file.string() + ": " + error);
        return {};
    }
    m_Clips.emplace(name, clip.As<engine::AudioClip>());
    return clip;
}

// The flag is set before reading, so the folder is scanned once per adapter. A missing folder is
// not tried again, and a Lua folder set later has no effect.
void FolderLoadAdapter::LoadScripts() {
    if (m_ScriptsLoaded) return;
    m_ScriptsLoaded = true;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened yields an empty range instead of
    // throwing.
    for (const auto& e : std::filesystem::directory_iterator(Folder(LoadingType::Lua), ec))
        if (e.is_regular_file() && e.path().extension() == ".lua") files.push_back(e.path());
    // Directory order is unspecified; sorting makes the read order repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::vector<uint8_t> bytes;
        // Only the last extension is removed: "ui.main.lua" is stored as "ui.main".
        const std::string key = f.stem().string();
        if (!m_Scripts.contains(key) && ReadBytes(f, bytes)) m_Scripts.try_emplace(key, std::move(bytes));
    }
}

void FolderLoadAdapter::Load(RequestItem& item) {
    // Logged before the load, so the log also holds names that fail or come from a cache.
    m_LoadLog.push_back(item.name);
    switch (item.loadingType) {
        case LoadingType::Table: item.OnComplete(LoadTable(item.name)); break;
        case LoadingType::UI:
        case LoadingType::Prefab: item.OnComplete(LoadTemplate(item.name)); break;
        // Scripts are not handed to the item. RequestLua's callback reads them from m_Scripts
        // instead.
        case LoadingType::Lua: LoadScripts(); break;
        case LoadingType::Audio: item.OnComplete(LoadAudio(item.name)); break;
        default: NotServed("an asset of this kind", item.name); break;
    }
}

void FolderLoadAdapter::RequestIcon(std::string_view name, engine::Ref<engine::Image>) {
    if (!name.empty()) NotServed("RequestIcon", name);
}

void FolderLoadAdapter::RequestUI(TzUI::UIName::EUI uiType, TemplateCallback callback) {
    RequestUI(std::string_view(TzUI::UIName::GetUIName(uiType)), std::move(callback));
}

// A cached template reaches the callback before this returns; otherwise the callback waits for
// Pump. If the load yields no template, the callback is not called at all.
void FolderLoadAdapter::RequestUI(std::string_view name, TemplateCallback callback) {
    if (name.empty()) return;
    if (auto it = m_Templates.find(name); it != m_Templates.end()) {
        if (callback) callback(it->second);
        return;
    }
    std::shared_ptr<AsyncRequestAssets> batch = m_Default;
    // A request with a callback gets its own batch when the default one is not ready. Without a
    // callback, the name joins the default batch.
    if (callback && !batch->IsReady()) batch = std::make_shared<AsyncRequestAssets>();
    batch->AddUI(name);
    // The name is copied because the view may no longer be valid when the callback runs.
    std::string key(name);
    batch->SetCallback([key, callback](IRequestAsset& done) {
        auto item = done.Item(std::string_view(key));
        if (item && callback) {
            if (ObjectTemplatePtr tpl = item->Prefab()) callback(tpl);
        }
    });
    if (batch->State() == RequestState::None) Enqueue(batch);
}

void FolderLoadAdapter::RequestCharaItem(std::string_view name, SceneObjectCallback) {
    if (!name.empty()) NotServed("RequestCharaItem", name);
}
void FolderLoadAdapter::RequestAudio(std::string_view name, AudioCallback callback) {
    if (name.empty()) return;
    if (auto clip = FetchAudio(name)) {
        if (callback) callback(clip);
        return;
    }
    std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(true);
    batch->AddAudio(name);
    std::string key(name);
    batch->SetCallback([key, callback](IRequestAsset& done) {
        auto item = done.Item(std::string_view(key));
        // Unlike RequestUI, this also reports a missing item, by passing null.
        if (callback) callback(item ? item->Cast<engine::AudioClip>() : nullptr);
    });
}
void FolderLoadAdapter::RequestNoviceTeaching(std::string_view loadName, NoviceTeachingCallback) {
    if (!loadName.empty()) NotServed("RequestNoviceTeaching", loadName);
}

// The callback is never called. co_return makes this a coroutine that ends without waiting;
// RequestBiology, RequestScene and RequestCharacter work the same way.
engine::Routine FolderLoadAdapter::RequestHero(std::string name, bool, SceneObjectCallback) {
    if (!name.empty()) NotServed("RequestHero", name);
    co_return;
}
engine::Routine FolderLoadAdapter::RequestBiology(std::string name, bool, SceneObjectCallback) {
    if (!name.empty()) NotServed("RequestBiology", name);
    co_return;
}
engine::Routine FolderLoadAdapter::RequestScene(std::string SceneName, bool, SceneCallback) {
    NotServed("RequestScene", SceneName);
    co_return;
}
engine::Routine FolderLoadAdapter::RequestCharacter(std::string characterName, SceneObjectCallback) {
    if (!characterName.empty()) NotServed("RequestCharacter", characterName);
    co_return;
}

engine::Routine FolderLoadAdapter::RequestTable(std::string name, TableCallback callback) {
    // Uses the default batch, so items already waiting there load in the same pass.
    std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(false);
    batch->Add(name, LoadingType::Table);
    batch->SetCallback([name, callback](IRequestAsset& done) {
        auto item = done.Item(std::string_view(name));
        if (callback) callback(item ? item->asset : AssetHandle());
    });
    co_await WaitLoading();
}

engine::Routine FolderLoadAdapter::RequestLua(LuaCallback callback) {
    std::shared_ptr<IAsyncRequestLoad> batch = AsyncRequestLoad(true);
    // The name only shows up in the load log; LoadScripts reads the whole folder whatever it is.
    batch->Add("luasrc", LoadingType::Lua);
    batch->SetCallback([this, callback](IRequestAsset&) {
        // The callback gets a copy, so changing it leaves the cache intact. The second table is
        // always empty.
        LuaScriptTable scripts = m_Scripts;
        LuaScriptTable second;
        if (callback) callback(scripts, second);
    });
    co_await WaitLoading();
}

std::shared_ptr<engine::Sprite> FolderLoadAdapter::FetchIcon(std::string_view name) {
    NoFind("FetchIcon", name);
    return nullptr;
}

// Builds a new object from the cached template on each call. FetchPrefab reads the same cache, so
// a template requested as UI can be fetched as a prefab too.
engine::Ref<engine::SceneObject> FolderLoadAdapter::FetchUI(std::string_view name) {
    auto it = m_Templates.find(name);
    if (it == m_Templates.end()) {
        NoFind("FetchUI", name);
        return nullptr;
    }
    return engine::Object::Instantiate(*it->second);
}

ObjectTemplatePtr FolderLoadAdapter::FetchHero(std::string_view name) {
    NoFind("FetchHero", name);
    return nullptr;
}
ObjectTemplatePtr FolderLoadAdapter::FetchBio(std::string_view name) {
    NoFind("FetchBio", name);
    return nullptr;
}
engine::Ref<engine::SceneObject> FolderLoadAdapter::FetchCharacter(std::string_view name) {
    NoFind("FetchCharacter", name);
    return nullptr;
}
engine::Ref<engine::SceneObject> FolderLoadAdapter::FetchItem(std::string_view name) {
    NoFind("FetchItem", name);
    return nullptr;
}

engine::Ref<engine::SceneObject> FolderLoadAdapter::FetchPrefab(std::string_view name) {
    auto it = m_Templates.find(name);
    if (it == m_Templates.end()) {
        NoFind("FetchPrefab", name);
        return nullptr;
    }
    return engine::Object::Instantiate(*it->second);
}

ObjectTemplatePtr FolderLoadAdapter::FetchEffect(std::string_view name) {
    NoFind("FetchEffect", name);
    return nullptr;
}
AssetHandle FolderLoadAdapter::FetchWorldData(std::string_view name) {
    NoFind("FetchWorldData", name);
    return {};
}

std::shared_ptr<IQueryTableInfo> FolderLoadAdapter::FetchTable(std::string_view typeName) {
    auto it = m_Tables.find(typeName);
    if (it == m_Tables.end()) {
        NoFind("FetchTable", typeName);
        return nullptr;
    }
    return it->second;
}

// A miss is not logged, since RequestAudio uses this to test the cache before queueing a load.
std::shared_ptr<engine::AudioClip> FolderLoadAdapter::FetchAudio(std::string_view name) {
    auto it = m_Clips.find(name);
    return it != m_Clips.end() ? it->second : nullptr;
}

std::shared_ptr<CutscenePack> FolderLoadAdapter::FetchCutscenePack(std::string_view) { return nullptr; }

// The batch is queued before the caller has added anything. This works because loading starts only
// in Pump, so items and callback must be set before the next Pump.
std::shared_ptr<IAsyncRequestLoad> FolderLoadAdapter::AsyncRequestLoad(bool bNewLoadQueue) {
    std::shared_ptr<AsyncRequestAssets> batch = bNewLoadQueue ? std::make_shared<AsyncRequestAssets>() : m_Default;
    if (batch->State() == RequestState::None) Enqueue(batch);
    return batch;
}

void FolderLoadAdapter::SetBioTexture(engine::Ref<engine::SceneObject>, std::string_view modelName,
                                      std::string_view) {
    NotServed("SetBioTexture", modelName);
}

// With an empty queue this ends without waiting a frame. Otherwise it pumps the whole queue, other
// callers' batches included, and the callbacks have run before the routine suspends.
engine::Routine FolderLoadAdapter::WaitLoading() {
    if (m_Queue.empty()) co_return;
    // Loading takes one frame: the waiting routine resumes in a later frame.
    Pump();
    co_await engine::NextFrame{};
}
