/*
 * Takes a cutscene from request to clean-up: BeginPlay selects or sets up the entry,
 * PlayCutsceneStartInit hides the scene around it, PlayCurrent starts it, and the callback given
 * to Play leads to PlayCutsceneEndReverse, which undoes the hiding. Set-up cutscenes sit in
 * m_cutsceneInfoList, while the selected one is a separate copy in m_currentCutsceneInfo, which
 * counts only while m_hasCurrent is true. What must be reachable without a player lives in
 * PlayerState. The origin camera has to be recorded before PlayCurrent moves it.
 */
#include "presentation/staging/cutscenes/CutsceneController.h"

#include <algorithm>

#include "assets/CutscenePack.h"
#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "battle/engine/EStageState.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "presentation/staging/cutscenes/ICutsceneAvatar.h"
#include "presentation/staging/cutscenes/ICutsceneScreens.h"
#include "presentation/staging/cutscenes/KyPauseClip.h"
#include "world/EventRequirement.h"

using EUI = TzUI::UIName::EUI;

namespace {

struct KeptRequest {
    std::shared_ptr<CutsceneNameData> data;
    // Remembers which of the two keys raised the request, so PlayKeptRequests can send it down the
    // same path, immediate or delayed.
    bool delayed = false;
};

// Holds what has to exist apart from the component: the field world and the battle flag can be set
// before a player is made, and requests are kept only while there is none.
struct PlayerState {
    engine::Ref<CutsceneController> controller;
    engine::Ref<engine::SceneObject> fieldWorld;  // handed in by the field's world manager
    bool isBattleState = false;
    bool keepingEarly = false;
    std::vector<KeptRequest> kept;
    void OnReset();
};

PlayerState& State() { return Resettable<PlayerState>::Get(); }

// Does nothing once a player exists, so this handler can stay on the bus next to the player's own
// without a request being both kept and played. Null data is dropped here, which lets
// PlayKeptRequests read the name unchecked.
void KeepPlay(std::shared_ptr<CutsceneNameData> data) {
    if (!State().controller && data) State().kept.push_back({std::move(data), false});
}
void KeepDelayedPlay(std::shared_ptr<CutsceneNameData> data) {
    if (!State().controller && data) State().kept.push_back({std::move(data), true});
}

const EventNote::Message<std::shared_ptr<CutsceneNameData>> kKeepPlay =
    EventNote::Message<std::shared_ptr<CutsceneNameData>>(&KeepPlay);
const EventNote::Message<std::shared_ptr<CutsceneNameData>> kKeepDelayedPlay =
    EventNote::Message<std::shared_ptr<CutsceneNameData>>(&KeepDelayedPlay);

// Only the flag goes back, so that KeepEarlyRequests can add its two handlers again after a reset.
// The controller, the field world, the battle flag and the kept requests stay.
void PlayerState::OnReset() { keepingEarly = false; }

// Looks at the one bound object from two sides: as an avatar (written to the argument) and as a
// component (for its scene object). Either cast can give null without the other, and nothing bound
// gives null for both, so callers test the object and the avatar separately.
engine::SceneObject* AvatarObject(ICutsceneAvatar*& avatar) {
    IRepositoryAble* bound = DataRepository::GetFirstData<IRepositoryAble>(EDataRespositoryKey::eDRK_MainPlayerInBattleScene);
    avatar = dynamic_cast<ICutsceneAvatar*>(bound);
    auto* component = dynamic_cast<engine::Component*>(bound);
    return component != nullptr ? component->gameObject() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- static

void CutsceneController::SetFieldWorld(engine::Ref<engine::SceneObject> world) { State().fieldWorld = std::move(world); }

// Makes the player when the slot is empty. The getters and the static helpers below test
// State().controller instead, so that asking a question never creates a player.
CutsceneController* CutsceneController::Controller() {
    PlayerState& s = State();
    if (!s.controller) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(kObjectName);
        s.controller = object->AddComponent<CutsceneController>();
    }
    return s.controller.get();
}

bool CutsceneController::IsPlaying() { return State().controller && State().controller->m_isPlaying; }
bool CutsceneController::CanSkip() { return State().controller && State().controller->m_canSkip; }
// Goes through Controller(), so unlike CanSkip it creates the player when there is none. The value
// lasts until the next play starts, which takes the flag from its own entry.
void CutsceneController::SetCanSkip(bool canSkip) { Controller()->m_canSkip = canSkip; }
bool CutsceneController::IsBattleState() { return State().isBattleState; }
void CutsceneController::SetIsBattleState(bool inBattle) { State().isBattleState = inBattle; }
void CutsceneController::SetAwakeHeroID(int awakeHeroID) { Controller()->m_awakeHeroID = awakeHeroID; }

void CutsceneController::DestroyCutsceneByName(std::string_view cutsceneName) {
    if (State().controller) State().controller->DestroyCutscene(cutsceneName);
}

void CutsceneController::SetPlaybackSpeed(std::string_view cutsceneName, float playSpeed) {
    if (!State().controller) return;
    if (CutsceneInfo* info = State().controller->GetCutsceneInfo(cutsceneName))
        if (info->m_cutscene) info->m_cutscene->SetPlaybackSpeed(playSpeed);
}

void CutsceneController::SetUIActive(bool active) {
    // In battle state nothing is touched, not even the dialog screen, both when a play hides the
    // screens and when its end shows them.
    if (State().isBattleState) return;
    ICutsceneScreens& screens = Service<ICutsceneScreens>::Get();
    for (EUI ui : {EUI::ui_map_scene, EUI::ui_menu, EUI::ui_map_tower, EUI::ui_map_event, EUI::ui_map_maze})
        screens.SetScreenActive(ui, active);
    SetDialogUIActive(active);
}

void CutsceneController::SetDialogUIActive(bool active) {
    ICutsceneScreens& screens = Service<ICutsceneScreens>::Get();
    // The model is refreshed only when the screen call reports success and the dialog is being
    // shown, not when it is being hidden.
    if (screens.SetScreenActive(EUI::ui_dialog, active) && active) screens.RefreshDialogModel();
}

// Works on the director camera of the selected cutscene, so a cutscene must be selected first.
// SetCutsceneData leaves that listener off; the start of a play turns it on and the end turns it
// off again.
void CutsceneController::ActiveAudioListener(bool active) {
    if (!State().controller) return;
    engine::Cutscene* cutscene = State().controller->CurrentCutscene();
    engine::Camera* camera = cutscene != nullptr ? cutscene->currentDirectorCamera() : nullptr;
    if (camera == nullptr) return;
    if (engine::Ref<engine::AudioListener> listener = camera->gameObject()->GetComponent<engine::AudioListener>())
        listener->SetEnabled(active);
}

bool CutsceneController::IsTouchOnUI() {
    engine::EventSystem* system = engine::EventSystem::current();
    if (system == nullptr) {
        engine::Log::Error("EventSystem is null");
        // With no event system the touch counts as being on the UI, so Update does not take it for
        // a skip.
        return true;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer) {
        // On phones a pointer that is neither held nor pressed in this frame is answered with
        // false before the event system is asked. Other platforms go straight to the event system.
        if (!engine::InputSource::pointerPressed() && !engine::InputSource::pointerDownThisFrame()) return false;
    }
    return system->IsPointerOverGameObject();
}

void CutsceneController::DestroyCutsceneController() {
    if (State().controller) engine::Object::Destroy(State().controller.get());
}

void CutsceneController::KeepEarlyRequests() {
    PlayerState& s = State();
    // Guards against adding the two handlers twice when the call is repeated.
    if (s.keepingEarly) return;
    s.keepingEarly = true;
    EventNote::Add(EventKeys::PLAY_CUTSCENE, kKeepPlay);
    EventNote::Add(EventKeys::PLAY_CUTSCENE_DELAY, kKeepDelayedPlay);
}

std::size_t CutsceneController::KeptRequestCount() { return State().kept.size(); }

ILoadAdapter* CutsceneController::CutsceneAdapter() { return ResourceLoader::Adapter(); }

// ---------------------------------------------------------------- lifecycle

void CutsceneController::Awake() {
    PlayerState& s = State();
    // The first controller to wake keeps the slot; a later one does not replace it. OnDestroy
    // mirrors this by emptying the slot only when it holds the component being destroyed.
    if (!s.controller) s.controller = engine::Ref<CutsceneController>(this);
    using Name = EventNote::Message<std::shared_ptr<CutsceneNameData>>;
    EventNote::Add(EventKeys::PLAY_CUTSCENE, Name(this, &CutsceneController::PlayCutsceneByName));
    EventNote::Add(EventKeys::PLAY_CUTSCENE_DELAY, Name(this, &CutsceneController::PlayCutsceneDelayByName));
    EventNote::Add(EventKeys::STOP_CUTSCENE, EventNote::Message<>(this, &CutsceneController::PlayCutsceneStop));
    // A static function, so this message is built without an object, and its removal in OnDestroy
    // is too.
    EventNote::Add(EventKeys::SHOW_DIALOG, EventNote::Message<bool>(&CutsceneController::SetDialogUIActive));
    EventNote::Add(EventKeys::CUTSCENE_WORLD_EVENT, EventNote::Message<std::shared_ptr<EventRequirement>>(
                                                        this, &CutsceneController::StoreEventRequirement));
    EventNote::Add(EventKeys::RESUME_FROM_PAUSE, EventNote::Message<>(this, &CutsceneController::ResumeFromPause));
}

// The empty name means that no particular load has ended, which allows PlayKeptRequests to try
// setting up each kept cutscene itself.
void CutsceneController::Start() { PlayKeptRequests({}); }

void CutsceneController::OnDestroy() {
    using Name = EventNote::Message<std::shared_ptr<CutsceneNameData>>;
    // The removals are built from the same targets and methods as the additions in Awake. A
    // handler added there needs its counterpart here, or the bus would keep a message bound to a
    // destroyed component.
    EventNote::Remove(EventKeys::PLAY_CUTSCENE, Name(this, &CutsceneController::PlayCutsceneByName));
    EventNote::Remove(EventKeys::PLAY_CUTSCENE_DELAY, Name(this, &CutsceneController::PlayCutsceneDelayByName));
    EventNote::Remove(EventKeys::STOP_CUTSCENE, EventNote::Message<>(this, &CutsceneController::PlayCutsceneStop));
    EventNote::Remove(EventKeys::SHOW_DIALOG,
                      EventNote::Message<bool>(&CutsceneController::SetDialogUIActive));
    EventNote::Remove(EventKeys::CUTSCENE_WORLD_EVENT, EventNote::Message<std::shared_ptr<EventRequirement>>(
                                                           this, &CutsceneController::StoreEventRequirement));
    EventNote::Remove(EventKeys::RESUME_FROM_PAUSE, EventNote::Message<>(this, &CutsceneController::ResumeFromPause));
    PlayerState& s = State();
    s.isBattleState = false;
    if (m_mainActor) engine::Object::Destroy(m_mainActor.get());
    if (s.controller.get() == this) s.controller = engine::Ref<CutsceneController>();
}

// Kept requests whose cutscene can be set up now are played (in the order
// raised); the others wait for a load of their cutscene.
void CutsceneController::PlayKeptRequests(std::string_view loadedName) {
    // The list is moved out first because requests that must go on waiting are pushed back into
    // State().kept inside the loop, which would upset a loop over that same list.
    std::vector<KeptRequest> kept = std::move(State().kept);
    State().kept.clear();
    for (KeptRequest& request : kept) {
        const std::string& name = request.data->m_name;
        // Example: A is already set up and B cannot be yet. Start calls with an empty name, so A
        // plays and B is kept. When LoadCutscene("B") ends, the call with "B" finds its entry and
        // plays it. Had that set-up failed, B would still be passed on because the names match:
        // BeginPlay tries once more and the request is then dropped instead of waiting for ever.
        const bool ready = GetCutsceneInfo(name) != nullptr || (loadedName.empty() && SetCutsceneData(name, request.data->m_canskip));
        if (!ready && name != loadedName) {
            State().kept.push_back(std::move(request));
            continue;
        }
        if (request.delayed) PlayCutsceneDelayByName(request.data);
        else PlayCutsceneByName(request.data);
    }
}

// ---------------------------------------------------------------- loading and set-up

engine::Routine CutsceneController::LoadCutscene(std::string cutsceneName, bool dontLoadData, bool canSkip) {
    // The routine can outlive the component, so this reference is tested after each wait before a
    // member is touched. The name is taken by value for the same reason: the caller's string may
    // be gone by then.
    engine::Ref<CutsceneController> self(this);
    PreloadCutscene(cutsceneName, dontLoadData);
    if (ILoadAdapter* loader = CutsceneAdapter()) co_await loader->WaitLoading();
    if (!self) co_return;
    // Has to stand between the two waits: it fetches what the first one loaded and lists the entry
    // before the actors are requested.
    SetCutsceneData(cutsceneName, canSkip);
    LoadCutsceneActorsAndObjects();
    if (ILoadAdapter* loader = CutsceneAdapter()) co_await loader->WaitLoading();
    if (!self) co_return;
    PlayKeptRequests(cutsceneName);
}

void CutsceneController::PreloadCutscene(std::string_view cutsceneName, bool dontLoadData) {
    ILoadAdapter* loader = CutsceneAdapter();
    if (loader == nullptr) return;
    // Only fills a batch and returns; waiting is left to the caller, as LoadCutscene does through
    // WaitLoading.
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(false);
    if (dontLoadData) batch->AddPrefab(cutsceneName);
    else batch->AddCutscene(cutsceneName);
}

// Adds an entry and returns true only when a new one was made. False also comes back for a name
// already listed, whose skip flag then stays unchanged, so callers look the entry up instead of
// relying on the result alone.
bool CutsceneController::SetCutsceneData(const std::string& name, bool canSkip) {
    if (GetCutsceneInfo(name) != nullptr) return false;
    ILoadAdapter* loader = CutsceneAdapter();
    if (loader == nullptr) return false;
    engine::Ref<engine::SceneObject> object;
    std::shared_ptr<CutsceneData> data;
    bool useData = false;
    if (std::shared_ptr<CutscenePack> pack = loader->FetchCutscenePack(name)) {
        object = pack->m_cutsceneInstance;
        data = pack->m_cutsceneData.As<CutsceneData>();
        // Records that the entry came from a pack, even if the cast above gave no data.
        // PlayCutsceneStartInit refuses an entry with this flag and no data, while a plain prefab
        // has the flag false and plays without data.
        useData = true;
    } else {
        object = loader->FetchPrefab(name);
    }
    if (!object) return false;
    engine::Ref<engine::Cutscene> cutscene = object->GetComponent<engine::Cutscene>();
    if (!cutscene) {
        engine::Log::Error(engine::Format("Cutscene {0} has no cutscene component", name));
        engine::Object::Destroy(object.get());
        return false;
    }
    // The object stays inactive until PlayCutsceneStartInit switches it on.
    object->SetActive(false);
    m_cutsceneInfoList.emplace_back(name, cutscene, std::move(data), useData, canSkip);
    if (engine::Camera* camera = cutscene->currentDirectorCamera())
        if (engine::Ref<engine::AudioListener> listener = camera->gameObject()->GetComponent<engine::AudioListener>())
            listener->SetEnabled(false);
    return true;
}

// The result points into m_cutsceneInfoList, so adding or erasing an entry can invalidate it. Use
// it at once and do not store it.
CutsceneInfo* CutsceneController::GetCutsceneInfo(std::string_view cutsceneName) {
    for (CutsceneInfo& info : m_cutsceneInfoList)
        if (info.m_cutsceneName == cutsceneName) return &info;
    return nullptr;
}

engine::Cutscene* CutsceneController::CurrentCutscene() {
    return m_hasCurrent ? m_currentCutsceneInfo.m_cutscene.get() : nullptr;
}

CutsceneData* CutsceneController::CurrentCutsceneData() {
    return m_hasCurrent ? m_currentCutsceneInfo.m_cutsceneData.get() : nullptr;
}

void CutsceneController::DestroyCutscene(std::string_view cutsceneName) {
    auto it = std::find_if(m_cutsceneInfoList.begin(), m_cutsceneInfoList.end(),
                           [&](const CutsceneInfo& info) { return info.m_cutsceneName == cutsceneName; });
    if (it == m_cutsceneInfoList.end()) return;
    if (it->m_useCutsceneData) {
        // Runs before the data is released, since it is handed the entry that still holds it.
        DestroyCutsceneActors(*it);
        it->m_cutsceneData.reset();
    }
    if (it->m_cutscene) engine::Object::Destroy(it->m_cutscene->gameObject());
    // During a play the current copy stays selected. PlayCutsceneEndReverse lowers m_isPlaying
    // before it calls this, so on that path the selection is cleared here.
    if (m_hasCurrent && m_currentCutsceneInfo.m_cutsceneName == cutsceneName && !m_isPlaying) {
        m_currentCutsceneInfo = CutsceneInfo();
        m_hasCurrent = false;
    }
    m_cutsceneInfoList.erase(it);
}

// ---------------------------------------------------------------- playing

bool CutsceneController::SelectCurrent(const std::string& name) {
    CutsceneInfo* info = GetCutsceneInfo(name);
    if (info == nullptr) return false;
    // A copy, so the selection survives changes to the list. The price is that later changes to
    // one are not seen in the other.
    m_currentCutsceneInfo = *info;
    m_hasCurrent = true;
    return true;
}

bool CutsceneController::BeginPlay(const CutsceneNameData& data) {
    if (m_isPlaying) {
        PlayCutsceneStop();
    }
    if (!SelectCurrent(data.m_name)) {
        SetCutsceneData(data.m_name, data.m_canskip);
        // The result of SetCutsceneData is ignored; this second lookup decides whether there is
        // something to play.
        if (!SelectCurrent(data.m_name)) return false;
    }
    return PlayCutsceneStartInit();
}

void CutsceneController::PlayCurrent() {
    engine::Cutscene* cutscene = CurrentCutscene();
    if (cutscene == nullptr) return;
    // Moves the main camera to the pose stored in the data. PlayCutsceneStartInit has already
    // handed that camera to m_oriSceneRecord, so this must not run before it.
    if (m_currentCutsceneInfo.m_cutsceneData) {
        if (engine::Ref<engine::Camera> camera = engine::Camera::main())
            camera->transform()->SetPositionAndRotation(m_currentCutsceneInfo.m_cutsceneData->m_mainCameraPosition,
                                                        m_currentCutsceneInfo.m_cutsceneData->m_mainCameraRoatation);
    }
    engine::Ref<CutsceneController> self(this);
    // The callback holds a reference and not a bare pointer, because the cutscene may end after
    // the controller is destroyed.
    cutscene->Play([self] {
        if (self) self->PlayEndCallBack();
    });
}

void CutsceneController::PlayCutsceneByName(std::shared_ptr<CutsceneNameData> cutsceneNameData) {
    if (!cutsceneNameData || !BeginPlay(*cutsceneNameData)) return;
    PlayCurrent();
}

void CutsceneController::PlayCutsceneDelayByName(std::shared_ptr<CutsceneNameData> cutsceneNameData) {
    if (!cutsceneNameData || !BeginPlay(*cutsceneNameData)) return;
    // Only the start is late: BeginPlay has already hidden the scene and set m_isPlaying, so the
    // wait counts as part of the play.
    StartRoutine(DelayPlay());
}

// Switches the cutscene off for a frame, on for another, and then plays it.
engine::Routine CutsceneController::DelayPlay() {
    engine::Ref<engine::Cutscene> cutscene(CurrentCutscene());
    if (!cutscene) co_return;
    cutscene->gameObject()->SetActive(false);
    co_await engine::NextFrame();
    if (!cutscene) co_return;
    cutscene->gameObject()->SetActive(true);
    co_await engine::NextFrame();
    // Another cutscene may have been selected during the waits. If A was delayed and B was
    // selected a frame later, PlayCurrent would start B from A's routine, so A's routine ends
    // here.
    if (!cutscene || CurrentCutscene() != cutscene.get()) co_return;
    PlayCurrent();
}

bool CutsceneController::PlayCutsceneStartInit() {
    engine::Cutscene* cutscene = CurrentCutscene();
    if (cutscene == nullptr) return false;
    cutscene->gameObject()->SetActive(true);
    if (m_currentCutsceneInfo.m_useCutsceneData && !m_currentCutsceneInfo.m_cutsceneData) return false;
    m_oriSceneRecord.Reset();
    engine::Ref<engine::Camera> mainCamera = engine::Camera::main();
    m_oriSceneRecord.SetOriginCam(mainCamera);
    if (!mainCamera) return false;
    SetCutsceneActors(m_currentCutsceneInfo);
    // SetCutsceneActors worked on the current copy. The flag is written back because
    // DestroyCutscene later hands the listed entry, not the copy, to DestroyCutsceneActors.
    if (CutsceneInfo* listed = GetCutsceneInfo(m_currentCutsceneInfo.m_cutsceneName))
        listed->m_useMainChar = m_currentCutsceneInfo.m_useMainChar;
    SetUIActive(false);
    ActiveAudioListener(true);
    if (!State().isBattleState) {
        ICutsceneAvatar* avatar = nullptr;
        if (engine::SceneObject* object = AvatarObject(avatar)) {
            // The periphery is switched off while the avatar object is still active; the end goes
            // the other way round, object first.
            if (avatar != nullptr) avatar->SetPeripheryActive(false);
            object->SetActive(false);
        }
    }
    if (engine::SceneObject* world = State().fieldWorld.get()) {
        // The world is remembered only if it was showing, so one that was already hidden before
        // the play is not shown by its end.
        if (world->activeSelf()) m_hiddenWorld = engine::Ref<engine::SceneObject>(world);
        world->SetActive(false);
    }
    m_oriSceneRecord.RecordScene();
    // Set after the last point that can refuse the play, so a refused one is never reported as
    // playing and does not raise CHANGE_STATE.
    m_isPlaying = true;
    m_canSkip = m_currentCutsceneInfo.m_canSkip;
    EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_InShow);
    return true;
}

void CutsceneController::PlayEndCallBack() { PlayCutsceneEndReverse(); }

void CutsceneController::PlayCutsceneEndReverse() {
    engine::Cutscene* cutscene = CurrentCutscene();
    if (cutscene != nullptr) cutscene->gameObject()->SetActive(false);
    if (m_currentCutsceneInfo.m_useCutsceneData && !m_currentCutsceneInfo.m_cutsceneData) return;
    // Without cutscene data the actors are those bound to the cutscene's own groups, so they are
    // switched off here one by one. Groups may have no actor.
    if (!m_currentCutsceneInfo.m_useCutsceneData && cutscene != nullptr)
        for (const auto& group : cutscene->groups())
            if (group->actor() != nullptr) group->actor()->SetActive(false);
    SetUIActive(true);
    ActiveAudioListener(false);
    if (!State().isBattleState) {
        ICutsceneAvatar* avatar = nullptr;
        if (engine::SceneObject* object = AvatarObject(avatar)) {
            object->SetActive(true);
            if (avatar != nullptr) {
                avatar->SetPeripheryActive(true);
                avatar->SwitchToStand();
            }
        }
        // The queue is emptied before its events are raised, so an event stored by one of the
        // handlers goes into a fresh list and does not disturb the loop. The world is shown again
        // first, so handlers find the field active.
        std::vector<std::shared_ptr<EventRequirement>> queued = std::move(m_cutsceneWorldEventList);
        m_cutsceneWorldEventList.clear();
        if (m_hiddenWorld) m_hiddenWorld->SetActive(true);
        m_hiddenWorld = engine::Ref<engine::SceneObject>();
        for (std::shared_ptr<EventRequirement>& er : queued) EventNote::Invoke(EventKeys::EVENT_TRIGGER, er);
    } else if (m_hiddenWorld) {
        // The world this play hid is shown again in battle state too.
        m_hiddenWorld->SetActive(true);
        m_hiddenWorld = engine::Ref<engine::SceneObject>();
    }
    m_oriSceneRecord.ResumeScene();
    const std::string name = m_currentCutsceneInfo.m_cutsceneName;
    m_isPlaying = false;
    // Has no effect between plays, since Update tests m_isPlaying first; the next play sets its
    // own value.
    m_canSkip = true;
    // These two cutscenes stay listed and selected after their end, with the object merely
    // inactive, so they can be played again without a new set-up. All others are destroyed along
    // with their entry.
    if (name != "battlewin" && name != "battlefail") {
        DestroyCutscene(name);
        m_currentCutsceneInfo = CutsceneInfo();
        m_hasCurrent = false;
    }
}

void CutsceneController::PlayCutsceneStop() {
    // Changes no flag itself. Restoring the scene and lowering m_isPlaying belong to
    // PlayCutsceneEndReverse, reached through the callback given to Play.
    if (engine::Cutscene* cutscene = CurrentCutscene()) cutscene->Stop();
}

void CutsceneController::ResumeFromPause() {
    if (!m_isPlaying) return;
    engine::Cutscene* cutscene = CurrentCutscene();
    if (cutscene == nullptr) return;
    // Takes down the dialog screen that SkipToPauseSection put up.
    SetDialogUIActive(false);
    cutscene->Resume();
}

void CutsceneController::StoreEventRequirement(std::shared_ptr<EventRequirement> er) {
    // Null is dropped here, so the end of a play can raise each stored event without a test.
    if (er) m_cutsceneWorldEventList.push_back(std::move(er));
}

void CutsceneController::Update() {
    // Both conditions guard the debug key as well: a cutscene that cannot be skipped ignores it
    // too.
    if (!m_isPlaying || !m_canSkip) return;
    if (engine::InputSource::pointerDownThisFrame() && !IsTouchOnUI()) SkipToPauseSection();
    // The resume key is a development aid: only in a debug build.
    if (engine::Application::isDebugBuild() && engine::InputSource::GetKey(engine::KeyCode::S)) ResumeFromPause();
}

void CutsceneController::SkipToPauseSection() {
    if (CurrentCutscene() == nullptr) return;
    // With no pause clip ahead there is nothing to hand to the dialog, so the tap ends the
    // cutscene instead.
    if (SkipToNextPauseClip()) SetDialogUIActive(true);
    else PlayCutsceneStop();
}

bool CutsceneController::SkipToNextPauseClip() {
    engine::Cutscene* cutscene = CurrentCutscene();
    if (cutscene == nullptr) return false;
    engine::CutsceneGroup* director = cutscene->directorGroup();
    if (director == nullptr) return false;
    const float now = cutscene->time();
    for (const auto& track : director->tracks())
        for (const auto& clip : track->clips()) {
            // Example: at time 4.0, with pause clips starting at 2.0 and 6.5 on one track, the
            // first is passed over and the time jumps to 6.5. A clip starting exactly now also
            // matches. Only the director group is searched, track by track, and the first match is
            // taken.
            if (dynamic_cast<KyPauseClip*>(clip.get()) == nullptr || clip->startTime() < now) continue;
            cutscene->SetTime(clip->startTime());
            return true;
        }
    return false;
}

void CutsceneController::SetAllCurrentCutsceneActorsActive(bool isActive) {
    engine::Cutscene* cutscene = CurrentCutscene();
    if (cutscene == nullptr) return;
    for (const auto& group : cutscene->groups())
        if (group->actor() != nullptr) group->actor()->SetActive(isActive);
}

void CutsceneController::SetBlackCanvas(bool isOn) {
    if (!isOn) {
        if (m_blackCanvas) engine::Object::Destroy(m_blackCanvas.get());
        m_blackCanvas = engine::Ref<engine::SceneObject>();
        return;
    }
    // A second call with true keeps the canvas that is there, so one call with false is enough to
    // remove it.
    if (m_blackCanvas) return;
    m_blackCanvas = engine::SceneObject::Create("Canvas");
    m_blackCanvas->AddComponent<engine::Canvas>();
    m_blackCanvas->AddComponent<engine::CanvasScaler>();
    engine::Ref<engine::SceneObject> panel = engine::SceneObject::Create("Panel");
    panel->AddComponent<engine::RectTransform>();
    panel->transform()->SetParent(m_blackCanvas->transform(), false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform())) {
        // Anchors at opposite corners with no extra size stretch the panel over the whole canvas,
        // whatever its resolution.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, 0});
    }
    engine::Ref<engine::Image> image = panel->AddComponent<engine::Image>();
    image->color = engine::Color::black();
    image->type = engine::Image::Type::Sliced;
}
