#pragma once
// CutsceneController: the client's one cutscene player (the object
// "CutsceneController", made on first use of Controller()). It loads
// cutscenes by name through the resource loader, binds their actors from
// their CutsceneData, plays them on the bus keys "PLAY_CUTSCENE" and
// "PLAY_CUTSCENE_DELAY", hides the field avatar, the field world and the map
// and menu screens while one plays, lets a tap jump to the next pause clip
// (handing it to the dialog screen), and at the end restores what it hid,
// the camera pose and the mixer state, and raises the world events the
// cutscene queued.
//
// Kept requests: a "PLAY_CUTSCENE" or "PLAY_CUTSCENE_DELAY" raised while no
// player exists is kept (KeepEarlyRequests, wired by the shell) and played
// once the player exists: at its first frame when the cutscene can be set
// up, else when a load of that cutscene ends.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IRepositoryAble.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/staging/CutsceneNameData.h"
#include "presentation/staging/audio/SceneRecord.h"
#include "presentation/staging/cutscenes/CutsceneData.h"

namespace engine {
class Cutscene;
class SceneObject;
}  // namespace engine

class EventRequirement;
class IAsyncRequestLoad;
class ILoadAdapter;

class CutsceneInfo {
public:
    CutsceneInfo() = default;
    CutsceneInfo(engine::Ref<engine::Cutscene> cutscene, std::shared_ptr<CutsceneData> data, bool useData, bool canSkip)
        : m_cutscene(std::move(cutscene)), m_cutsceneData(std::move(data)), m_useCutsceneData(useData),
          m_canSkip(canSkip) {}
    CutsceneInfo(std::string name, engine::Ref<engine::Cutscene> cutscene, std::shared_ptr<CutsceneData> data,
                 bool useData, bool canSkip)
        : m_cutsceneName(std::move(name)), m_cutscene(std::move(cutscene)), m_cutsceneData(std::move(data)),
          m_useCutsceneData(useData), m_canSkip(canSkip) {}

    std::string m_cutsceneName;
    engine::Ref<engine::Cutscene> m_cutscene;
    std::shared_ptr<CutsceneData> m_cutsceneData;
    bool m_useMainChar = false;
    bool m_useCutsceneData = false;
    bool m_canSkip = false;
};

class CutsceneController : public engine::Component, public IRepositoryAble {
public:
    static constexpr const char* kObjectName = "CutsceneController";
    static constexpr int INVALID_INDEX = -1;
    // Declared names without a handler.
    static constexpr const char* END_OF_STAGE = "END_OF_STAGE";
    static constexpr const char* BLACK_CANVAS = "BLACK_CANVAS";
    static constexpr const char* SET_PLAYBACK_SPEED = "SET_PLAYBACK_SPEED";

    CutsceneController() = default;
    CutsceneController(const CutsceneController&) = delete;
    CutsceneController& operator=(const CutsceneController&) = delete;

    std::int32_t RepositoryUID() override { return 0; }

    // ---- static ----
    static CutsceneController* Controller();
    // The object of the field's world, which a cutscene hides while it plays
    // (the field's world manager hands it in when it wakes and takes it back
    // when it goes); none outside a field stage.
    static void SetFieldWorld(engine::Ref<engine::SceneObject> world);
    static bool IsPlaying();
    static bool CanSkip();
    static void SetCanSkip(bool canSkip);
    static bool IsBattleState();
    static void SetIsBattleState(bool inBattle);
    static void SetAwakeHeroID(int awakeHeroID);
    // DestroyCutscene when a player exists (the static form).
    static void DestroyCutsceneByName(std::string_view cutsceneName);
    static void SetPlaybackSpeed(std::string_view cutsceneName, float playSpeed);
    static void SetUIActive(bool active);
    static void SetDialogUIActive(bool active);
    static void ActiveAudioListener(bool active);
    static bool IsTouchOnUI();
    static void DestroyCutsceneController();
    // Keeps play requests raised while no player exists (the shell calls it at start-up).
    static void KeepEarlyRequests();
    static std::size_t KeptRequestCount();

    // ---- loading and set-up ----
    engine::Routine LoadCutscene(std::string cutsceneName, bool dontLoadData, bool canSkip);
    void PreloadCutscene(std::string_view cutsceneName, bool dontLoadData);
    bool SetCutsceneData(const std::string& name, bool canSkip);
    CutsceneInfo* GetCutsceneInfo(std::string_view cutsceneName);
    void DestroyCutscene(std::string_view cutsceneName);

    // ---- playing ----
    void PlayCutsceneByName(std::shared_ptr<CutsceneNameData> cutsceneNameData);
    void PlayCutsceneDelayByName(std::shared_ptr<CutsceneNameData> cutsceneNameData);
    void PlayCutsceneStop();
    void PlayCutsceneFunction() { PlayCutsceneStop(); }
    void ResumeFromPause();
    void StoreEventRequirement(std::shared_ptr<EventRequirement> er);
    void SkipToPauseSection();
    bool SkipToNextPauseClip();
    void SetAllCurrentCutsceneActorsActive(bool isActive);
    void SetBlackCanvas(bool isOn);

    CutsceneInfo* CurrentCutsceneInfo() { return m_hasCurrent ? &m_currentCutsceneInfo : nullptr; }
    engine::Cutscene* CurrentCutscene();
    CutsceneData* CurrentCutsceneData();
    static ILoadAdapter* CutsceneAdapter();

    const std::vector<CutsceneInfo>& CutsceneInfoList() const { return m_cutsceneInfoList; }
    std::size_t QueuedWorldEventCount() const { return m_cutsceneWorldEventList.size(); }
    const engine::Ref<engine::SceneObject>& MainActor() const { return m_mainActor; }

    // ---- actors (CutsceneController_Actors.cpp) ----
    void LoadCutsceneActorsAndObjects();
    static void LoadByNameActorType(const std::string& actorName, ECutsceneActorDataType cutsceneActorType);
    // The actors a cutscene's data has loaded, in order, as (name, kind): its
    // main actors but the director, effect holders and the team's heroes
    // (awake heroes named by awakeHeroIcon, left out when it names none),
    // then its further assets.
    static std::vector<std::pair<std::string, ECutsceneActorDataType>> ActorAssets(
        const CutsceneData& data, const std::function<std::string(std::string_view)>& awakeHeroIcon);
    // Adds one actor's asset to a batch by its kind (a sound entry may list
    // several clips, ";" between); the character kind adds nothing.
    static void AddActorAsset(IAsyncRequestLoad& batch, const std::string& actorName, ECutsceneActorDataType kind);
    static void LoadExtraActor(const std::string& actorName, ECutsceneActorDataType cutsceneActorType) {
        LoadByNameActorType(actorName, cutsceneActorType);
    }
    void SetCutsceneActors(CutsceneInfo& currentInfo);
    static void DestroyCutsceneActors(CutsceneInfo& cutsceneInfo);
    static void ModelSkinRenderCheck(engine::SceneObject* actor);
    static std::string GetCutsceneTeamHeroName(std::string_view actorName);
    std::string GetAwakeHeroIcon(std::string_view actorName) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool PlayCutsceneStartInit();
    void PlayCutsceneEndReverse();
    void PlayEndCallBack();
    bool BeginPlay(const CutsceneNameData& data);
    void PlayCurrent();
    engine::Routine DelayPlay();
    void PlayKeptRequests(std::string_view loadedName);
    bool SelectCurrent(const std::string& name);

    CutsceneInfo m_currentCutsceneInfo;
    bool m_hasCurrent = false;
    std::vector<CutsceneInfo> m_cutsceneInfoList;
    std::vector<std::shared_ptr<EventRequirement>> m_cutsceneWorldEventList;
    bool m_isPlaying = false;
    bool m_canSkip = false;
    SceneRecord m_oriSceneRecord;
    engine::Ref<engine::SceneObject> m_mainActor;
    engine::Ref<engine::SceneObject> m_blackCanvas;
    int m_awakeHeroID = 0;
    // The world manager this play hid (shown again at its end).
    engine::Ref<engine::SceneObject> m_hiddenWorld;
};
