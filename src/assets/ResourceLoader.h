#pragma once
// ResourceLoader: the one entry through which the client loads, fetches and
// releases run-time assets. It owns one generator per asset kind, the queue
// of request batches with the routines that run them, four long-lived batches
// (the default, icon, tutorial and window batches) and the rules by which a
// model name carries a model id, a variant and a scale. It implements
// ILoadAdapter; Adapter() hands out the single instance (null before Init and
// after Destroy).
//
// Running batches. Every routine of the loader runs on the component given to
// Init. Each frame the queue routine starts a processing routine for the
// first queued batch while fewer than 3 processing routines run. A processing
// routine loads its batch's items one after the other through the generator
// of each item's kind (every item costs at least a frame), then completes the
// batch: state None, its callback, and its reset from the index after its last
// item unless the callback queued it again. A batch of more than 8 items first
// hands its leading groups of 8 to chunk routines that load beside it (they
// count as running routines but start whatever the count); the batch
// completes only once its chunks have finished too, so its callback sees every
// item loaded. A batch queued again while a run of it goes on is run again
// after that run, which then leaves the completion to the later run.
//
// Releasing (ResourceLoader_Release.cpp): a release by name goes to the
// generator's pending list, flushed in groups of 5 (at once without automatic
// recycling) unless a release locker holds the grouped flushes back; whole
// kinds, everything, or all UI assets behind the wait screen (IWaitIndicator); the engine's
// unused-asset release and a garbage collection after a flush that asks for it.
//
// All state is process-wide and reset with the world. Main thread only.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/AsyncRequestAssets.h"
#include "assets/AsyncRequestIcon.h"
#include "assets/ILoadAdapter.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

class BaseGenerator;
class HeroGenerator;
class BiologyGenerator;
class CharacterGenerator;
class UIIconGenerator;
class UIGenerator;
class LuaGenerator;
class SceneGenerator;
class SceneWorldDataGenerator;
class NoviceTeachingDataGenerator;
class CutsceneGenerator;
class ItemGenerator;
class AudioGenerator;
class EffectGenerator;
class DBGenerator;
class PrefabGenerator;

class ResourceLoader : public ILoadAdapter, public std::enable_shared_from_this<ResourceLoader> {
public:
    static constexpr int REQUESTS_FOR_QUEUE = 8;      // the chunk size
    static constexpr int MAX_QUEUE_ROUTINES = 3;      // processing routines started from the queue
    static constexpr float RELEASE_UI_WAIT_SECONDS = 15.0f;

    // ---- folder and asset names shared with the generators ----
    static constexpr const char* m_KyCharacter = "char";
    static constexpr const char* m_KyCharacterFolder = "char";
    static constexpr const char* m_KyCharacterElement = "element/";
    static constexpr const char* m_KyCharacterBase = "char/base";
    static constexpr const char* m_KyCharacterRootBoneName = "Bip01";
    static constexpr const char* m_KyCharacterElementDataAssetbundleName = "CharacterElementDatabase";
    static constexpr const char* m_KyAnimationSoundDataAssetbundleName = "AnimationSoundDatabase";
    static constexpr const char* Ky_LuaBundle = "luasrc";
    static constexpr const char* m_KyHeroFolder = "hero/herounit";
    static constexpr const char* m_KyBiologyFolder = "biology/biologyunit";
    static constexpr const char* m_KyScene = "scene";
    static constexpr const char* m_KySceneWorld = "world";
    static constexpr const char* m_KyUI = "ui";
    static constexpr const char* m_KyUIIcon = "ui_icon";
    static constexpr const char* m_KyDB = "db";
    static constexpr const char* m_KyPrefab = "prefab";
    static constexpr const char* m_KyItem = "item";
    static constexpr const char* m_KyEffect = "effect";
    static constexpr const char* m_KyAudio = "audio";
    static constexpr const char* m_KyLua = "lua";
    static constexpr const char* m_KyCutsceneFolder = "cutscene";
    static constexpr const char* m_KyNoviceTeachingFolder = "noviceteaching";
    static constexpr const char* m_KyAniSoundFolder = "audio/anisound";

    ResourceLoader();
    ~ResourceLoader() override;
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // ---- the instance ----
    // The loader's interface; null before Init and after Destroy.
    static ILoadAdapter* Adapter();
    static ResourceLoader* Instance();
    // The default batch and the window batch; null while there is no loader.
    static std::shared_ptr<AsyncRequestAssets> DefaultAssetLoader();
    static std::shared_ptr<AsyncRequestAssets> GetWindowUIRequest();
    // Makes the loader (nothing when it exists): keeps mainObj, on which every
    // routine of the loader runs, and starts the queue routine on it.
    static void Init(engine::Component* mainObj);
    // Routine: waits until the engine's bundle cache is ready; then, with
    // bSetSourceAssetBundleURL, gives the bundle manager its base address.
    static engine::Routine AssetBundleReady(bool bSetSourceAssetBundleURL);
    static void InitializeAssetBundleManager();
    // Routine: the start-up map loads of every generator, one after the
    // other (character, icon, UI, audio, effect, hero, world data, cutscene,
    // monster, table, object template, costume item, tutorial, scene).
    static engine::Routine LoadTable();
    static void DumpBundlesDependencies();
    // Queues a batch holding at least one item (again when it is queued or
    // loading); an empty batch is left alone.
    static void SetLoadRequest(std::shared_ptr<RequestAssetBase> requests);

    // ---- model names ----
    // The scale after the first "$" in percent (1 without one, or when what
    // follows does not read as a number).
    static float ParseScale(std::string_view name);
    // The model id (the first 4 characters) and its scale.
    static std::string HeroName(std::string_view name, float& scale);
    // The model id, the 2-character variant ("01" for names of 5 characters
    // or fewer) and the scale.
    static std::string BiologyName(std::string_view name, std::string& variant, float& scale);

    // ---- download tests ----
    static bool IsHeroDownloaded(std::string_view name);
    static bool IsBiologyDownloaded(std::string_view name);
    static bool IsCharacterDownloaded(std::string_view name);
    static bool IsEffectDownloaded(std::string_view name);

    // ---- releasing (ResourceLoader_Release.cpp) ----
    static void ReleaseResource(LoadingType type, std::string_view assetName, bool autoRecycle);
    static void ReleaseResources(LoadingType type);
    static void ReleaseUnUsed();
    // The release locker: while one is registered, releases with automatic
    // recycling never flush. A destroyed locker no longer holds them back.
    static void RegisterReleaseLocker(engine::Object* _user);
    static void DeregisterReleaseLocker(engine::Object* _user);
    static bool IsReleaseLock();
    // Starts MemoryRecycle on the loader's object (nothing without a loader).
    static void Recycle();
    static engine::Routine MemoryRecycle();
    static void ReleaseAllUIAsset();
    static engine::Routine ReleaseAllUIAssetCoroutine();
    static void UnLoadDatabaseBundles();
    static bool CleanBundleCache();
    static void Destroy();
    // Raised by ReleaseUnUsed before anything is released: the marks of what
    // was loaded once (the player's own character model) are dropped by the
    // parts that keep them.
    static engine::DelegateChain<void()>& OnReleaseUnUsed();

    // ---- per instance ----
    BaseGenerator* Item(LoadingType type) const;
    template <class G>
    G* Generator(LoadingType type) const {
        return dynamic_cast<G*>(Item(type));
    }
    // Fewer than 3 processing routines run.
    bool HasCorotuine() const { return m_usedCoroutine < MAX_QUEUE_ROUTINES; }
    int UsedCoroutines() const { return m_usedCoroutine; }
    size_t QueueLength() const { return m_loadingQueue.size(); }
    engine::Component* MainObj() const { return m_mainObj.get(); }
    engine::Routine ResourcesLoadCoroutine();
    engine::Routine ProcessLoadingRequest(std::shared_ptr<RequestAssetBase> requestAssets);
    int ProcessBranchRequest(const std::shared_ptr<RequestAssetBase>& requestAssets,
                             std::vector<engine::RoutineHandle>& chunks);
    // A wait that ends once the loader is idle.
    engine::WaitUntil UntilIdle() const;

    // ---- ILoadAdapter (ResourceLoader_Requests.cpp) ----
    void RequestIcon(std::string_view name, engine::Ref<engine::Image> image) override;
    void RequestUI(TzUI::UIName::EUI uiType, TemplateCallback callback) override;
    void RequestUI(std::string_view name, TemplateCallback callback) override;
    void RequestCharaItem(std::string_view name, SceneObjectCallback callback) override;
    void RequestAudio(std::string_view name, AudioCallback callback) override;
    void RequestNoviceTeaching(std::string_view loadName, NoviceTeachingCallback callback) override;
    engine::Routine RequestHero(std::string name, bool waitSingle, SceneObjectCallback callback) override;
    engine::Routine RequestBiology(std::string name, bool waitSingle, SceneObjectCallback callback) override;
    engine::Routine RequestScene(std::string SceneName, bool IsAddtive, SceneCallback callback) override;
    engine::Routine RequestCharacter(std::string characterName, SceneObjectCallback callback) override;
    engine::Routine RequestTable(std::string name, TableCallback callback) override;
    engine::Routine RequestLua(LuaCallback callback) override;

    std::shared_ptr<engine::Sprite> FetchIcon(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchUI(std::string_view name) override;
    ObjectTemplatePtr FetchHero(std::string_view name) override;
    ObjectTemplatePtr FetchBio(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchCharacter(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchItem(std::string_view name) override;
    engine::Ref<engine::SceneObject> FetchPrefab(std::string_view name) override;
    ObjectTemplatePtr FetchEffect(std::string_view name) override;
    AssetHandle FetchWorldData(std::string_view name) override;
    std::shared_ptr<IQueryTableInfo> FetchTable(std::string_view typeName) override;
    std::shared_ptr<engine::AudioClip> FetchAudio(std::string_view name) override;
    std::shared_ptr<CutscenePack> FetchCutscenePack(std::string_view name) override;

    std::shared_ptr<IAsyncRequestLoad> AsyncRequestLoad(bool bNewLoadQueue) override;
    void SetBioTexture(engine::Ref<engine::SceneObject> model, std::string_view modelName,
                       std::string_view variantName) override;
    engine::Routine WaitLoading() override;
    bool IsReady() const override;
    void CancelRequestIcon() override;

private:
    template <class T>
    std::shared_ptr<T> RegisterGenrator(LoadingType type, std::string folderName, std::string infoBundleName = {});
    void Enqueue(const std::shared_ptr<RequestAssetBase>& requests);
    // The model load of RequestHero and RequestBiology.
    engine::Routine RequestModel(std::string name, LoadingType type, bool waitSingle, SceneObjectCallback callback);

    // How often a batch stands in the queue and how many runs of it go on.
    struct Runs {
        int queued = 0;
        int running = 0;
    };

    engine::Ref<engine::Component> m_mainObj;
    std::deque<std::shared_ptr<RequestAssetBase>> m_loadingQueue;
    std::unordered_map<const RequestAssetBase*, Runs> m_runs;
    int m_usedCoroutine = 0;
    std::shared_ptr<AsyncRequestAssets> m_requestAsset;
    std::shared_ptr<AsyncRequestIcon> m_requestIcon;
    std::shared_ptr<AsyncRequestAssets> m_requestNovice;
    std::shared_ptr<AsyncRequestAssets> m_requestWindowUI;
    std::array<std::shared_ptr<BaseGenerator>, static_cast<size_t>(LoadingType::MAX_OF_TYPE)> m_Generaters{};

    std::shared_ptr<HeroGenerator> m_heroGenerator;
    std::shared_ptr<BiologyGenerator> m_biologyGenerator;
    std::shared_ptr<CharacterGenerator> m_characterGenerator;
    std::shared_ptr<UIIconGenerator> m_iconGenerator;
    std::shared_ptr<UIGenerator> m_uiGenerator;
    std::shared_ptr<LuaGenerator> m_luaGenerator;
    std::shared_ptr<SceneGenerator> m_sceneGenerator;
    std::shared_ptr<SceneWorldDataGenerator> m_sceneWorldDataGenerator;
    std::shared_ptr<NoviceTeachingDataGenerator> m_noviceTeachingDataGenerator;
    std::shared_ptr<CutsceneGenerator> m_cutsceneGenerator;
    std::shared_ptr<ItemGenerator> m_itemGenerator;
    std::shared_ptr<AudioGenerator> m_audioGenerator;
    std::shared_ptr<EffectGenerator> m_effectGenerator;
    std::shared_ptr<DBGenerator> m_dbGenerator;
    std::shared_ptr<PrefabGenerator> m_prefabGenerator;
};
