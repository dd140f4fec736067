/*
 * Runs request batches through the generator registered for each item's kind. Init creates the one
 * loader and starts ResourcesLoadCoroutine, which takes batches from m_loadingQueue and starts a
 * ProcessLoadingRequest routine for each. That routine loads the items through LoadItem, hands
 * whole groups of a large batch to parallel chunks, and then runs the batch's callback.
 * m_usedCoroutine counts the routines at work and m_runs the queued and running passes of each
 * batch; together with the queue they decide when the loader is idle. The static helpers at the
 * end take model names apart and test for downloads.
 */
#include "assets/ResourceLoader.h"

#include <any>
#include <cctype>

#include "assets/AssetBundleManager.h"
#include "assets/AudioGenerator.h"
#include "assets/BiologyGenerator.h"
#include "assets/CharacterGenerator.h"
#include "assets/CutsceneGenerator.h"
#include "assets/DBGenerator.h"
#include "assets/EffectGenerator.h"
#include "assets/HeroGenerator.h"
#include "assets/ItemGenerator.h"
#include "assets/LuaGenerator.h"
#include "assets/NoviceTeachingDataGenerator.h"
#include "assets/PrefabGenerator.h"
#include "assets/ResourceLoader_State.h"
#include "assets/SceneGenerator.h"
#include "assets/SceneWorldDataGenerator.h"
#include "assets/UIGenerator.h"
#include "assets/UIIconGenerator.h"
#include "data/tables/VarDefine.h"
#include "engine/Component.h"
#include "engine/FramePacing.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

LoaderState& LoaderState::Get() { return Resettable<LoaderState>::Get(); }

// ---------------------------------------------------------------- the instance

ResourceLoader::ResourceLoader()
    : m_requestAsset(std::make_shared<AsyncRequestAssets>()),
      m_requestIcon(std::make_shared<AsyncRequestIcon>()),
      m_requestNovice(std::make_shared<AsyncRequestAssets>()),
      m_requestWindowUI(std::make_shared<AsyncRequestAssets>()) {
    m_heroGenerator = RegisterGenrator<HeroGenerator>(LoadingType::Hero, m_KyHeroFolder, "herounit");
    m_biologyGenerator = RegisterGenrator<BiologyGenerator>(LoadingType::Bio, m_KyBiologyFolder, "biologyunit");
    m_characterGenerator =
        RegisterGenrator<CharacterGenerator>(LoadingType::Character, m_KyCharacterFolder, m_KyCharacter);
    m_iconGenerator = RegisterGenrator<UIIconGenerator>(LoadingType::UIIcon, m_KyUIIcon);
    m_uiGenerator = RegisterGenrator<UIGenerator>(LoadingType::UI, m_KyUI);
    m_luaGenerator = RegisterGenrator<LuaGenerator>(LoadingType::Lua, m_KyLua);
    m_sceneGenerator = RegisterGenrator<SceneGenerator>(LoadingType::Scene, m_KyScene);
    m_prefabGenerator = RegisterGenrator<PrefabGenerator>(LoadingType::Prefab, m_KyPrefab);
    m_effectGenerator = RegisterGenrator<EffectGenerator>(LoadingType::Effect, m_KyEffect);
    m_itemGenerator = RegisterGenrator<ItemGenerator>(LoadingType::CharItem, m_KyItem);
    m_audioGenerator = RegisterGenrator<AudioGenerator>(LoadingType::Audio, m_KyAudio);
    m_dbGenerator = RegisterGenrator<DBGenerator>(LoadingType::Table, m_KyDB);
    m_sceneWorldDataGenerator = RegisterGenrator<SceneWorldDataGenerator>(
        LoadingType::WorldData, engine::Format("{0}/{1}", m_KyScene, m_KySceneWorld), m_KySceneWorld);
    m_cutsceneGenerator = RegisterGenrator<CutsceneGenerator>(LoadingType::Cutscene, m_KyCutsceneFolder);
    m_noviceTeachingDataGenerator =
        RegisterGenrator<NoviceTeachingDataGenerator>(LoadingType::NoviceTeachingData, m_KyNoviceTeachingFolder);
}

ResourceLoader::~ResourceLoader() = default;

template <class T>
std::shared_ptr<T> ResourceLoader::RegisterGenrator(LoadingType type, std::string folderName,
                                                    std::string infoBundleName) {
    auto generator = std::make_shared<T>();
    // The default has to be taken before folderName is moved away below. UI, for example, passes
    // no bundle name and so uses its folder name for both, while Hero passes "herounit".
    if (infoBundleName.empty()) infoBundleName = folderName;
    generator->SetFolderWithBundleName(std::move(folderName), std::move(infoBundleName));
    m_Generaters[static_cast<size_t>(type)] = generator;
    return generator;
}

ILoadAdapter* ResourceLoader::Adapter() { return LoaderState::Get().instance.get(); }

ResourceLoader* ResourceLoader::Instance() { return LoaderState::Get().instance.get(); }

// Null until Init has created the loader, as with GetWindowUIRequest.
std::shared_ptr<AsyncRequestAssets> ResourceLoader::DefaultAssetLoader() {
    ResourceLoader* loader = Instance();
    return loader ? loader->m_requestAsset : nullptr;
}

std::shared_ptr<AsyncRequestAssets> ResourceLoader::GetWindowUIRequest() {
    ResourceLoader* loader = Instance();
    return loader ? loader->m_requestWindowUI : nullptr;
}

void ResourceLoader::Init(engine::Component* mainObj) {
    LoaderState& state = LoaderState::Get();
    // A second call changes nothing: the first loader and its host stay in place.
    if (state.instance) return;
    if (mainObj == nullptr) {
        engine::Log::Error("ResourceLoader.Init: no object to run the loader on");
        return;
    }
    state.instance = std::make_shared<ResourceLoader>();
    // The host is set before the loading routine starts, because that routine starts its
    // processing routines on it.
    state.instance->m_mainObj = engine::Ref<engine::Component>(mainObj);
    mainObj->StartRoutine(state.instance->ResourcesLoadCoroutine());
}

engine::Routine ResourceLoader::AssetBundleReady(bool bSetSourceAssetBundleURL) {
    // The source URL is set only after the bundle cache reports ready.
    co_await engine::WaitUntil([] { return engine::BundleCache::ready(); });
    if (bSetSourceAssetBundleURL) InitializeAssetBundleManager();
}

void ResourceLoader::InitializeAssetBundleManager() {
    AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH());
}

engine::Routine ResourceLoader::LoadTable() {
    std::shared_ptr<ResourceLoader> loader = LoaderState::Get().instance;
    if (!loader) co_return;
    // Lua is the one kind left out of this list.
    static constexpr LoadingType kOrder[] = {
        LoadingType::Character, LoadingType::UIIcon,   LoadingType::UI,       LoadingType::Audio,
        LoadingType::Effect,    LoadingType::Hero,     LoadingType::WorldData, LoadingType::Cutscene,
        LoadingType::Bio,       LoadingType::Table,    LoadingType::Prefab,    LoadingType::CharItem,
        LoadingType::NoviceTeachingData, LoadingType::Scene};
    for (LoadingType type : kOrder) {
        std::shared_ptr<BaseGenerator> generator = loader->m_Generaters[static_cast<size_t>(type)];
        // Each table is awaited before the next one starts, so the list order is also the load
        // order.
        if (generator) co_await generator->LoadTable();
    }
    engine::Log::Warning("End ResourceLoader.LoadTable()");
}

void ResourceLoader::DumpBundlesDependencies() { AssetBundles::AssetBundleManager::DumpDependencies(); }

BaseGenerator* ResourceLoader::Item(LoadingType type) const {
    const int i = static_cast<int>(type);
    // With MAX_OF_TYPE at 15, the values 0 to 14 index the array, and -1 or 15 gives null. The
    // returned pointer does not own the generator.
    if (i < 0 || i >= static_cast<int>(LoadingType::MAX_OF_TYPE)) return nullptr;
    return m_Generaters[static_cast<size_t>(i)].get();
}

// ---------------------------------------------------------------- the queue

void ResourceLoader::Enqueue(const std::shared_ptr<RequestAssetBase>& requests) {
    requests->SetState(RequestState::EnQueue);
    m_loadingQueue.push_back(requests);
    // Counted per batch because SetLoadRequest can queue a batch that is already queued or
    // loading; ProcessLoadingRequest uses the count to keep such runs apart.
    ++m_runs[requests.get()].queued;
    // The loader takes it up at its next step: the next frame runs at once.
    engine::FramePacing::StepReady();
}

void ResourceLoader::SetLoadRequest(std::shared_ptr<RequestAssetBase> requests) {
    ResourceLoader* loader = Instance();
    // An empty batch is refused here, whereas AsyncRequestLoad queues its batch before the caller
    // has added items.
    if (loader == nullptr || !requests || !requests->IsRequestValid()) return;
    loader->Enqueue(requests);
}

std::shared_ptr<IAsyncRequestLoad> ResourceLoader::AsyncRequestLoad(bool bNewLoadQueue) {
    std::shared_ptr<AsyncRequestAssets> batch = bNewLoadQueue ? std::make_shared<AsyncRequestAssets>() : m_requestAsset;
    // A batch that is already queued or loading is handed out as it is. Items added to it join the
    // current run, since the processing loop reads the list size again on each pass.
    if (batch->State() == RequestState::None) Enqueue(batch);
    return batch;
}

// Both conditions are needed: a batch taken off the queue is from then on counted only in
// m_usedCoroutine, which also includes chunks.
bool ResourceLoader::IsReady() const { return m_usedCoroutine <= 0 && m_loadingQueue.empty(); }

engine::WaitUntil ResourceLoader::UntilIdle() const {
    // The weak pointer lets a waiting routine outlive the loader without holding it; once the
    // loader is gone the wait ends.
    std::weak_ptr<const ResourceLoader> self = shared_from_this();
    return engine::WaitUntil([self] {
        std::shared_ptr<const ResourceLoader> loader = self.lock();
        return !loader || loader->IsReady();
    });
}

engine::Routine ResourceLoader::WaitLoading() { co_await UntilIdle(); }

engine::Routine ResourceLoader::ResourcesLoadCoroutine() {
    // Keeps the loader alive for as long as this endless routine exists.
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    for (;;) {
        while (!m_loadingQueue.empty() && HasCorotuine()) {
            // Counted before the start because ProcessLoadingRequest gives the count back itself
            // when its items are done.
            ++m_usedCoroutine;
            std::shared_ptr<RequestAssetBase> batch = m_loadingQueue.front();
            m_loadingQueue.pop_front();
            if (engine::Component* host = m_mainObj.get()) host->StartRoutine(ProcessLoadingRequest(batch));
        }
        // Items in hand that wait on no transfer and no retry load on in the
        // next frame at once.
        if (!IsReady() && engine::WebRequest::ActiveCount() == 0 && !AssetBundles::AssetBundleManager::IsRetrying())
            engine::FramePacing::StepReady();
        co_await engine::NextFrame{};
    }
}

namespace {

// One item through the generator of its kind; at least one frame.
engine::Routine LoadItem(std::shared_ptr<BaseGenerator> generator, std::shared_ptr<RequestItem> item) {
    const int frame = engine::Time::frameCount();
    // A kind without a generator is only logged. OnComplete is not called, but the batch goes on
    // to its next item.
    if (!generator) {
        engine::Log::Error(engine::Format("ResourceLoader: no generator loads the kind {0} ({1})",
                                          LoadingTypeName(item->loadingType), item->name));
    } else {
        std::any last = co_await generator->LoadAssetAsync(item);
        // The pointer form of any_cast gives null instead of throwing when the generator's last
        // value is no AssetHandle; the item then completes with an empty handle.
        const AssetHandle* asset = std::any_cast<AssetHandle>(&last);
        item->OnComplete(asset ? *asset : AssetHandle());
    }
    if (engine::Time::frameCount() == frame) {
        engine::FramePacing::StepReady();  // the frame waited is no wait for anything
        co_await engine::NextFrame{};
    }
}

}  // namespace

engine::Routine ResourceLoader::ProcessLoadingRequest(std::shared_ptr<RequestAssetBase> requestAssets) {
    std::shared_ptr<ResourceLoader> self = shared_from_this();
    const RequestAssetBase* key = requestAssets.get();
    // A run of a queued batch (chunks are never queued): an earlier run of
    // the same batch ends first.
    auto runs = m_runs.find(key);
    // A chunk has no entry in m_runs, so it skips the waiting and counting and goes straight to
    // its items.
    const bool queuedRun = runs != m_runs.end() && runs->second.queued > 0;
    if (queuedRun) {
        // Two runs of one batch would otherwise share its items and state at the same time. The
        // waiting run still counts as queued, so the earlier run does not erase the entry.
        co_await engine::WaitUntil([this, key] {
            auto it = m_runs.find(key);
            return it == m_runs.end() || it->second.running == 0;
        });
        Runs& r = m_runs[key];
        --r.queued;
        ++r.running;
    }

    requestAssets->SetState(RequestState::Loading);
    // Index of the first item not yet handed out; at the end it is the number of items this run
    // has covered.
    size_t next = 0;
    std::vector<engine::RoutineHandle> chunks;
    // A batch of exactly REQUESTS_FOR_QUEUE items is not split. Chunks have that size, so they
    // never split again.
    if (requestAssets->RequestList().size() > static_cast<size_t>(REQUESTS_FOR_QUEUE))
        next = static_cast<size_t>(ProcessBranchRequest(requestAssets, chunks));
    auto chunksDone = [&chunks] {
        for (const engine::RoutineHandle& h : chunks)
            if (h.IsRunning()) return false;
        return true;
    };
    for (;;) {
        while (next < requestAssets->RequestList().size()) {
            // The item is held by its own pointer because the list may grow, and move its storage,
            // while the load is awaited.
            std::shared_ptr<RequestItem> item = requestAssets->RequestList()[next++];
            co_await LoadItem(m_Generaters[static_cast<size_t>(item->loadingType)], item);
        }
        // Leaving only here means that items added during the wait for the chunks are loaded in
        // this run too.
        if (chunksDone()) break;
        // The batch completes once its chunks have loaded their items too.
        co_await engine::WaitUntil([&] { return chunksDone() || next < requestAssets->RequestList().size(); });
    }
    // Given back before the callback runs, so this run no longer keeps IsReady false while the
    // callback executes.
    --m_usedCoroutine;

    if (queuedRun) {
        Runs& r = m_runs[key];
        --r.running;
        // Read before the erase below, after which r no longer refers to a live entry.
        const bool queuedAgain = r.queued > 0;
        if (r.queued == 0 && r.running == 0) m_runs.erase(key);
        if (queuedAgain) co_return;  // the later run completes the batch
    }
    // The batch is idle again before its callback runs, so the callback can queue it anew through
    // AsyncRequestLoad.
    requestAssets->SetState(RequestState::None);
    // The callback is a copy, so replacing the batch's callback from inside the call does not
    // destroy the function being run. Chunks have none and skip this.
    if (IAsyncRequestLoad::Callback callback = requestAssets->GetCallback()) {
        try {
            callback(*requestAssets);
        } catch (const std::exception& e) {
            engine::Log::Exception(engine::Format("ResourceLoader: a batch callback failed: {0}", e.what()));
        }
    }
    // If the callback queued the batch again, its state is no longer None and the reset is left
    // out, which keeps the items meant for the next run. Otherwise the batch resets from the count
    // of items covered.
    if (requestAssets->State() == RequestState::None) requestAssets->Reset(static_cast<int>(next));
}

int ResourceLoader::ProcessBranchRequest(const std::shared_ptr<RequestAssetBase>& requestAssets,
                                         std::vector<engine::RoutineHandle>& chunks) {
    // Whole groups only. If REQUESTS_FOR_QUEUE were 10, 25 items would give two chunks and a
    // return value of 20, and the caller would load the last five itself.
    const size_t groups = requestAssets->RequestList().size() / REQUESTS_FOR_QUEUE;
    for (size_t g = 0; g < groups; ++g) {
        std::shared_ptr<RequestAssetBase> chunk;
        // A chunk is of the same kind as its batch, so it ends with that kind's own Reset.
        if (dynamic_cast<AsyncRequestIcon*>(requestAssets.get()) != nullptr) chunk = std::make_shared<AsyncRequestIcon>();
        else chunk = std::make_shared<AsyncRequestAssets>();
        const auto first = requestAssets->m_requests.begin() + static_cast<std::ptrdiff_t>(g * REQUESTS_FOR_QUEUE);
        // Copies the pointers, not the items: what a chunk loads appears in the items of the
        // original batch.
        chunk->m_requests.assign(first, first + REQUESTS_FOR_QUEUE);
        ++m_usedCoroutine;
        // The handle lets the caller wait for the chunk. The count is raised first because the
        // chunk lowers it when it ends.
        if (engine::Component* host = m_mainObj.get()) chunks.push_back(host->StartRoutine(ProcessLoadingRequest(chunk)));
        else --m_usedCoroutine;
    }
    return static_cast<int>(groups * REQUESTS_FOR_QUEUE);
}

// ---------------------------------------------------------------- model names

float ResourceLoader::ParseScale(std::string_view name) {
    const size_t dollar = name.find('$');
    if (dollar == std::string_view::npos) return 1.0f;
    float value = 0.0f;
    if (!engine::TryParseFloat(name.substr(dollar + 1), value)) return 1.0f;
    return value / 100.0f;
}

std::string ResourceLoader::HeroName(std::string_view name, float& scale) {
    // 1001$150 gives the id 1001 and the scale 1.5. Names of up to five characters are not
    // searched for a scale, and a name shorter than four is returned whole.
    scale = name.size() > 5 ? ParseScale(name) : 1.0f;
    return std::string(name.substr(0, 4));
}

std::string ResourceLoader::BiologyName(std::string_view name, std::string& variant, float& scale) {
    // 100102$150 gives the id 1001, the variant 02 and the scale 1.5. A name of up to five
    // characters is returned uncut, with variant 01 and scale 1.
    if (name.size() > 5) {
        scale = ParseScale(name);
        variant = std::string(name.substr(4, 2));
        return std::string(name.substr(0, 4));
    }
    scale = 1.0f;
    variant = "01";
    return std::string(name);
}

// ---------------------------------------------------------------- download tests

bool ResourceLoader::IsHeroDownloaded(std::string_view name) {
    ResourceLoader* loader = Instance();
    if (loader == nullptr) return false;
    float scale = 1.0f;
    // Only the id is tested, so the scale part of the name plays no role; the biology test below
    // passes the name on as given.
    const std::string id = HeroName(name, scale);
    if (loader->m_heroGenerator->IsDownloaded(id)) return true;
    engine::Log::Error(engine::Format("ResourceLoader.IsHeroDownloaded <B>{0}</B> IsHeroDownloaded false", id));
    return false;
}

bool ResourceLoader::IsBiologyDownloaded(std::string_view name) {
    ResourceLoader* loader = Instance();
    return loader != nullptr && loader->m_biologyGenerator->IsDownloaded(name);
}

bool ResourceLoader::IsCharacterDownloaded(std::string_view name) {
    ResourceLoader* loader = Instance();
    if (loader == nullptr) return false;
    // A character is built from costume elements, so the shared element data is tested before the
    // character's own name.
    if (!CharacterGenerator::IsElementDataDownloaded()) {
        engine::Log::Info("Element Data DownLoaded");
        return false;
    }
    return loader->m_characterGenerator->IsDownloaded(name);
}

bool ResourceLoader::IsEffectDownloaded(std::string_view name) {
    ResourceLoader* loader = Instance();
    return loader != nullptr && loader->m_effectGenerator->IsDownloaded(name);
}
