/*
 * Sets up one stage from a scene strategy, switches it between map and battle, turns battle
 * results into scores and state changes, and takes it down again. InitStage must succeed first: it
 * builds the clock, the adventure and the battle objects, then either a walkable map with an
 * avatar or a plain battle stage. Later calls mostly show or hide those objects instead of
 * rebuilding them. Results leave through bus events and the mission manager, while auto-path
 * events come in through handlers bound to this object. Battle mode, the battle flag and the scene
 * type lock are static and shared beyond the single controller.
 */
#include "stage/BattleStageSubject.h"

#include <cmath>

#include "stage/modes/IBattleSceneStrategy.h"
#include "battle/engine/IBattleTutorial.h"
#include "battle/engine/IBattleUI.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/BattleGroupData.h"
#include "battle/engine/record/SBattlePrePareBioData.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "stage/BattleStageAdapt.h"
#include "world/field/IStageAvatar.h"
#include "core/DataRepository.h"
#include "core/LOG.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "core/UtilText.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/IScreenManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendDB.h"
#include "data/player/HeroData.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamData.h"
#include "data/tables/ENoviceType.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "presentation/staging/audio/UtilSound.h"
#include "presentation/staging/cameras/CameraEventData.h"
#include "presentation/staging/cameras/CameraManager.h"
#include "engine/rendering/Camera.h"
#include "engine/audio/AudioListener.h"
#include "ui/framework/UIName.h"
#include "world/MissionManager.h"
#include "world/SceneStatusData.h"
#include "world/Adventure.h"
#include "world/TimeStage.h"
#include "world/scene/SceneLoader.h"
#include "world/scene/SceneTip.h"
#include "world/scene/WorldManager.h"
#include "assets/ILoadAdapter.h"
#include "assets/IWaitIndicator.h"
#include "net/bridge/SendData.h"
#include "world/scene/ISceneScreens.h"
#include "data/tables/EBioType.h"
#include "assets/RequestItem.h"
#include "assets/ResourceLoader.h"
#include "presentation/actors/ActorModelData.h"
#include "presentation/actors/IActor.h"
#include "presentation/actors/ModelPool.h"
#include "presentation/actors/ResourceUtil.h"
#include "world/field/PlayerActor.h"

namespace TzTurnBattle {

namespace {

// Kept outside the controller so the static getters answer without one. battleMode follows the
// switch between map and battle view, battle is raised by StartBattle, and lockSceneType is
// written by SetScene; the first two are independent of each other.
struct StageFlags {
    bool battleMode = false;
    bool battle = false;
    ESceneType lockSceneType = ESceneType::eST_None;
};
StageFlags& Flags() { return Resettable<StageFlags>::Get(); }

// Folds two cases, no character manager and no mission manager, into one null, so callers need a
// single test.
std::shared_ptr<MissionManager> Missions() {
    CharacterManager* ch = CharacterManager::IsValid() ? CharacterManager::instance() : nullptr;
    return ch != nullptr ? ch->MissionManager() : nullptr;
}

// Accepts an empty reference, because which objects exist depends on the kind of stage; a
// battle-only stage, for example, has no m_SceneRoot.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

BattleStageSubject::BattleStageSubject(BattleStageAdapt* adapter) : StageAdapter(adapter) {
    // The handlers are stored as members because Subscribe needs the same ones again to remove
    // them.
    m_OnSwitchAutoPath = EventNote::Message<>(this, &BattleStageSubject::SwitchAutoPathMoveMode);
    m_OnAutoPath = EventNote::Message<>(this, &BattleStageSubject::AutoPathMove);
    m_OnStopAutoPath = EventNote::Message<>(this, &BattleStageSubject::StopAutoPathMove);
    m_OnSaveBattleData = EventNote::Message<std::shared_ptr<BattleGroupData>>(this, &BattleStageSubject::SaveBattleData);
    Subscribe(true);
    // Looked up once by name; without such an object TransCanvas returns null for the controller's
    // whole life.
    m_transCanvas = engine::SceneObject::FindByName("Canvas");
}

// Covers a controller that is dropped without Dispose. After Dispose the same removal runs a
// second time.
BattleStageSubject::~BattleStageSubject() { Subscribe(false); }

// The two lists must stay matched: each handler is bound to this object, so one left on the bus
// would call into a destroyed controller.
void BattleStageSubject::Subscribe(bool add) {
    if (add) {
        EventNote::Add(SWITCH_AUTO_PATH_MOVE, m_OnSwitchAutoPath);
        EventNote::Add(DO_AUTO_PATH_MOVE, m_OnAutoPath);
        EventNote::Add(STOP_AUTO_PATH_MOVE, m_OnStopAutoPath);
        EventNote::Add(SAVE_BATTLE_DATA, m_OnSaveBattleData);
    } else {
        EventNote::Remove(SWITCH_AUTO_PATH_MOVE, m_OnSwitchAutoPath);
        EventNote::Remove(DO_AUTO_PATH_MOVE, m_OnAutoPath);
        EventNote::Remove(STOP_AUTO_PATH_MOVE, m_OnStopAutoPath);
        EventNote::Remove(SAVE_BATTLE_DATA, m_OnSaveBattleData);
    }
}

// ---------------------------------------------------------------- flags and views

bool BattleStageSubject::BattleMode() { return Flags().battleMode; }
void BattleStageSubject::SetBattleMode(bool value) { Flags().battleMode = value; }
bool BattleStageSubject::IsBattle() { return Flags().battle; }
void BattleStageSubject::SetIsBattle(bool value) { Flags().battle = value; }
bool BattleStageSubject::IsLockAutoMove() { return Flags().lockSceneType == ESceneType::eST_Explore; }

// Zero doubles as the answer for a missing strategy or scene row, and an error is logged, so
// callers that expect no stage should test the strategy first.
int BattleStageSubject::SceneID() const {
    if (!BattleSceneStrategy || BattleSceneStrategy->Scene() == nullptr) {
        engine::Log::Error("Get Scene ID Faild");
        return 0;
    }
    return BattleSceneStrategy->Scene()->m_ID;
}

ESceneType BattleStageSubject::SceneType() const {
    if (!BattleSceneStrategy) {
        engine::Log::Error("BattleSceneStrategy Faild");
        return ESceneType::eST_None;
    }
    return BattleSceneStrategy->SceneType();
}

EMapType BattleStageSubject::MapType() const { return SceneCommonTool::GetMapType(SceneType()); }

// The raw pointer comes out of the strategy's shared pointer and gives the caller no ownership;
// fetch it again rather than storing it.
SBattleStagePrePareData* BattleStageSubject::BattleStagePrePareData() const {
    return BattleSceneStrategy ? BattleSceneStrategy->BattleStagePrePareData().get() : nullptr;
}

SBattlePrePareData* BattleStageSubject::CurrentBattle() const {
    SBattleStagePrePareData* stage = BattleStagePrePareData();
    return stage != nullptr ? stage->CurrentBattle() : nullptr;
}

engine::Transform* BattleStageSubject::TransCanvas() const {
    return m_transCanvas ? m_transCanvas->transform() : nullptr;
}

TurnBattleManager* BattleStageSubject::BattleManager() const { return m_battleManager.get(); }

// Follows the battle mode flag. The answer is empty when the scene in question had no root object
// named "Directional Light".
engine::Ref<engine::SceneObject> BattleStageSubject::GetCurrentLight() const {
    return BattleMode() ? m_battleLight : m_mapLight;
}

void BattleStageSubject::SetSceneUIActive(bool active) { SetActive(m_sceneUI, active); }

// Multiplies exp times, so Power(10, 2) goes 1, 10, 100. A zero or negative exponent gives 1. With
// base 10, exponent 9 is the largest whose result fits a 32-bit int.
int BattleStageSubject::Power(int value, int exp) {
    int result = 1;
    for (int i = 0; i < exp; ++i) result *= value;
    return result;
}

// Both parts are null before SetScene and after Dispose, which makes a tick at those times do
// nothing.
void BattleStageSubject::Tick(float seconds) {
    if (m_timeStage) m_timeStage->Update(seconds);
    if (m_adv) m_adv->Update(seconds);
}

void BattleStageSubject::SetObserver(EStageFunc func, IDataObserver* observer) {
    // Any other function value selects no part and the call ends below. The parts come from
    // SetScene, so observers must be registered after it; a later SetScene makes new parts, and
    // observers of the old ones are not carried over.
    ISubject* part = func == eEF_TimeStage ? static_cast<ISubject*>(m_timeStage.get())
                     : func == eEF_Adventure ? static_cast<ISubject*>(m_adv.get())
                                             : nullptr;
    if (observer == nullptr || part == nullptr) return;
    part->AddObserver(observer);
    // Notified at once, so the observer gets the present state without waiting for the next
    // change.
    observer->Notify(part);
}

// ---------------------------------------------------------------- set-up

bool BattleStageSubject::InitStage(std::shared_ptr<IBattleSceneStrategy> strategy, bool onlineMode) {
    // Stored before anything else, since SceneID, SceneType and MapType all read the member and
    // not the parameter.
    BattleSceneStrategy = std::move(strategy);
    if (!BattleSceneStrategy) {
        engine::Log::Error("BattleSceneStrategy Faild");
        return false;
    }
    // Must come before the scene set-up: SetBattleScene registers the battle UI on the clock made
    // here, and InitMapStage registers the map overlay on the clock and the adventure.
    SetScene();
    const SceneQueryRow* row = BattleSceneStrategy->Scene();
    if (row == nullptr) {
        engine::Log::Error(engine::Format("SceneData with SceneNo:{0} does not exist", SceneID()));
        return false;
    }
    // The camera manager of the stage; the loading camera when the transfer
    // scene has one.
    engine::Ref<engine::SceneObject> cameras = engine::SceneObject::Create("CameraManager");
    // In place before the first ADD_CAMERA_INFO event, raised just below and again in
    // InitMapStage.
    cameras->AddComponent<CameraManager>();
    if (engine::Ref<engine::SceneObject> loading = engine::SceneObject::FindByName("Camera"))
        if (engine::Ref<engine::Camera> camera = loading->GetComponent<engine::Camera>())
            EventNote::Invoke(EventKeys::ADD_CAMERA_INFO, std::make_shared<CameraInfo>("LoadingCamera", camera));
    // Needed by both kinds of stage: it creates the battle manager, the battle UI and the object
    // root that InitMapStage hides and InitBattleStage goes on to use.
    if (!SetBattleScene(*BattleSceneStrategy)) {
        engine::Log::Error("Set battle scene failed while init stage!!");
        return false;
    }
    // The tip is left out while the eDRT_NoviceTechBattle entry is present; Dispose tests the same
    // entry before it destroys the top UI.
    if (!DataRepository::ContainsKey(eDRT_NoviceTechBattle)) m_SceneTip = std::make_unique<SceneTip>(TransCanvas());
    // eEMT_Scene means a map to walk on; any other map type goes straight to the battle set-up.
    // InitBattleStage has no failing path, so its result is not looked at.
    if (MapType() != eEMT_Scene) {
        InitBattleStage(*BattleSceneStrategy);
    } else if (!InitMapStage(*BattleSceneStrategy, onlineMode)) {
        engine::Log::Error("Init map stage failed while init stage!!");
        return false;
    }
    engine::Log::Info("播放場景BGM: " + Util::ColorRed(row->m_sceneBGM));
    AudioMgr::PlayMapSceneAudio(row->m_sceneBGM);
    // The scene's own dialog is requested before the mission's accept dialog.
    SceneCommonTool::ShowDialogUI(row->m_enterDialog, nullptr);
    if (std::shared_ptr<MissionManager> missions = Missions())
        SceneCommonTool::ShowDialogUI(missions->GetAcceptDialogID(), nullptr);
    return true;
}

void BattleStageSubject::SetScene() {
    const QueryDB* db = QueryDB::IsValid() ? QueryDB::instance() : nullptr;
    // Reads the strategy, so BattleSceneStrategy must be set by now; without a row this is 0.
    const int sceneID = SceneID();
    m_currentScene = db != nullptr && QueryDB::Scene() != nullptr ? QueryDB::Scene()->GetDataByID(sceneID) : nullptr;
    // Remembered statically, which lets IsLockAutoMove answer without a controller. Dispose sets
    // it back to eST_None.
    Flags().lockSceneType = BattleSceneStrategy ? BattleSceneStrategy->SceneType() : ESceneType::eST_None;
    // The former parts are disposed before being replaced, so the method can run again on the same
    // controller.
    if (m_adv) m_adv->Dispose();
    m_adv = std::make_shared<Adventure>();
    m_adv->Init();
    if (m_timeStage) m_timeStage->Dispose();
    m_timeStage = std::make_shared<TimeStage>();
    m_timeStage->Init(m_currentScene);
    // Cleared first, so that buffs of an earlier scene do not add to this one's.
    CharacterManager::ClearSceneBuffs();
    if (m_currentScene != nullptr) CharacterManager::AddSceneBuff(m_currentScene->m_sceneBuff);
    if (MapType() == eEMT_Scene) InitSceneStar();
    // This scene number turns automatic walking off in the player's settings, not in a flag of the
    // stage, and nothing in this method turns it back on.
    if (sceneID == kNoAutoPathScene && GlobalPlayerSetting::IsValid())
        GlobalPlayerSetting::instance()->SetAutoPathFind(false);
}

// Reports the make-up of the current team to the mission manager as two decimal codes, one for
// jobs and one for stars, in which each digit is a count. Without a team both codes are 0 and are
// still reported.
void BattleStageSubject::InitSceneStar() {
    std::shared_ptr<MissionManager> missions = Missions();
    if (!missions) return;
    int jobs = 0;
    int stars = 0;
    if (std::shared_ptr<TeamData> team = CharacterManager::GetTeamData(CharacterManager::GetNowTeamIndex()))
        for (const std::shared_ptr<HeroData>& hero : team->GetTeamHeroList()) {
            if (!hero) continue;
            // Job j adds one to decimal digit j, counted from the right: two heroes of job 1 and
            // one of job 3 give 1 + 1 + 100 = 102. Jobs below 1 must be skipped, because Power
            // returns 1 for exponent -1 and would count them as job 1. Ten heroes of one job would
            // carry into the next digit.
            if (static_cast<int>(hero->JobType) >= 1) jobs += Power(10, static_cast<int>(hero->JobType) - 1);
            // Same scheme for stars: heroes with 4, 4 and 5 stars give 1000 + 1000 + 10000 =
            // 12000.
            if (hero->Star() >= 1) stars += Power(10, hero->Star() - 1);
        }
    // Target types 1 to 8 each get a call: type 5 carries the job code, type 8 the star code and
    // the others 0.
    for (int t = 1; t <= 8; ++t) {
        const int n = t == 5 ? jobs : t == 8 ? stars : 0;
        missions->AddSceneStar(static_cast<ESceneInfoTargetType>(t), n);
    }
}

bool BattleStageSubject::SetBattleScene(IBattleSceneStrategy& strategy) {
    // May be null. The stage then goes on with an empty battle root, whereas a request whose scene
    // is not loaded fails below.
    std::shared_ptr<RequestScene> request = strategy.GetScenePreLoadRequest<RequestScene>(eSDT_BattleScene);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    engine::Ref<engine::SceneObject> ui =
        loader != nullptr ? loader->FetchUI(SceneLoader::RESOURCE_BATTLE_UI_GAME) : engine::Ref<engine::SceneObject>();
    if (!ui) {
        engine::Log::Error("BattleStageAdapt fetch ui_new_game failed!!");
        return false;
    }
    // The adapter's own object carries the battle manager and the battle UI, so set-up cannot go
    // on without it.
    engine::SceneObject* root = StageAdapter != nullptr ? StageAdapter->gameObject() : nullptr;
    if (root == nullptr) return false;
    // A manager already on the root is reused, so a repeated set-up does not add a second one.
    m_battleManager = root->GetComponent<TurnBattleManager>();
    if (!m_battleManager) m_battleManager = root->AddComponent<TurnBattleManager>();
    root->transform()->SetLocalPosition(engine::Vector3());
    root->transform()->SetLocalRotation(engine::Quaternion());
    m_BattleSceneObjRoot = engine::SceneObject::Create("BattleSceneObjRoot");
    if (request) {
        engine::Scene scene = request->Scene();
        if (!scene.isLoaded()) {
            engine::Log::Error("Load BattleScene Error!! BattleSceneName");
            return false;
        }
        // The scene's root objects are gathered under one parent, so a single SetActive on
        // m_BattleSceneObjRoot shows or hides the whole battle scene.
        for (const engine::Ref<engine::SceneObject>& object : scene.GetRootObjects()) {
            if (!object) continue;
            if (object->name() == "Camera1" || object->name() == "Camera2") object->SetActive(false);
            // Kept for GetCurrentLight. The name must match exactly, and with several such objects
            // the last one counts.
            if (object->name() == "Directional Light") m_battleLight = object;
            object->transform()->SetParent(m_BattleSceneObjRoot->transform());
        }
    }
    ui->transform()->SetParent(root->transform());
    m_battleUI = ui;
    if (m_battleManager) {
        // Receives plain pointers; the references in m_BattleSceneObjRoot and m_battleUI stay with
        // the controller.
        m_battleManager->SetStageGameObject(m_BattleSceneObjRoot.get(), ui.get());
        // Manager and UI start hidden; the switch into battle shows them.
        m_battleManager->SetVisible(false);
        SetActive(m_battleUI, false);
        if (IBattleViewer* viewer = m_battleManager->Viewer())
            SetObserver(eEF_TimeStage, dynamic_cast<IDataObserver*>(viewer->BattleUI()));
    }
    return true;
}

bool BattleStageSubject::InitMapStage(IBattleSceneStrategy& strategy, bool onlineMode) {
    // The battle objects already exist at this point but stay out of sight until
    // MapSceneSwitchBattle turns them on.
    SetActive(m_BattleSceneObjRoot, false);
    // Only the presence of the request matters here; the scene itself is found by name through the
    // strategy's row.
    std::shared_ptr<RequestScene> request = strategy.GetScenePreLoadRequest<RequestScene>(eSDT_MapScene);
    if (!request) {
        engine::Log::Error("Get mapscene request failed while init map stage!!");
        return false;
    }
    const SceneQueryRow* row = strategy.Scene();
    engine::Scene map = engine::SceneManager::GetSceneByName(row != nullptr ? std::string(row->m_sceneMap) : std::string());
    // Made active before "SceneMain" is created further down.
    if (map.IsValid()) engine::SceneManager::SetActiveScene(map);
    WorldManager* world = WorldManager::IsValid() ? WorldManager::Instance() : nullptr;
    // The world has to finish its own set-up before its object is moved under the scene root and
    // the player's actor is created.
    if (world == nullptr || !world->AfterInit(onlineMode)) {
        engine::Log::Error("WorldManager AfterInit failed while init map stage!!");
        return false;
    }
    m_SceneRoot = engine::SceneObject::Create("SceneMain");
    if (!map.IsValid()) {
        engine::Log::Error("Map scene is not valid while init map stage!!");
        return false;
    }
    for (const engine::Ref<engine::SceneObject>& object : map.GetRootObjects()) {
        // The new root can itself be among the scene's root objects and must not become its own
        // parent.
        if (!object || object == m_SceneRoot) continue;
        if (object->name() == "Main Camera")
            if (engine::Ref<engine::Camera> camera = object->GetComponent<engine::Camera>()) {
                // The name "SceneCamera" is the key that REGISTER_SCENE_CAMERA and ACTIVE_CAMERA
                // use later, so the strings have to stay equal.
                EventNote::Invoke(EventKeys::ADD_CAMERA_INFO, std::make_shared<CameraInfo>("SceneCamera", camera));
                if (engine::Ref<engine::AudioListener> listener = object->GetComponent<engine::AudioListener>())
                    listener->SetEnabled(false);
            }
        if (object->name() == "Directional Light") m_mapLight = object;
        object->transform()->SetParent(m_SceneRoot->transform());
    }
    // Puts the world under the same parent as the map objects, so hiding m_SceneRoot covers it as
    // well.
    world->transform()->SetParent(m_SceneRoot->transform());
    // Supplies the born point at which the player's actor starts; a map stage cannot be set up
    // without it.
    const std::shared_ptr<SceneTransferData>& transfer = strategy.TransData();
    if (!transfer) {
        engine::Log::Error("TransferData is null while init main actor!!");
        return false;
    }
    if (!InitMainActor(transfer->m_BornPointNo)) {
        engine::Log::Error("Init main actor failed while init map stage!!");
        return false;
    }
    // The open map overlay observes the stage.
    ISceneScreens& screens = Service<ISceneScreens>::Get();
    // The overlay is optional: without it the map stage still succeeds, but m_sceneUI stays empty
    // and nobody is registered as observer here.
    if (engine::SceneObject* overlay = screens.MapSceneObject()) {
        m_sceneUI = engine::Ref<engine::SceneObject>(overlay);
        if (IDataObserver* observer = screens.MapSceneObserver()) {
            // The observer is attached to three subjects, the controller, the adventure and the
            // clock, and each one notifies it right away.
            AddObserver(observer);
            observer->Notify(this);
            SetObserver(eEF_Adventure, observer);
            SetObserver(eEF_TimeStage, observer);
        }
    }
    // Comes last, once the camera is registered and InitMainActor has handed it the avatar's
    // object.
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, std::string("SceneCamera"));
    return true;
}

bool BattleStageSubject::InitBattleStage(IBattleSceneStrategy& strategy) {
    // Dispose shows the top UI again for stages that are not maps.
    Service<ISceneScreens>::Get().HideTopUI();
    const SceneQueryRow* row = strategy.Scene();
    engine::Scene battle = engine::SceneManager::GetSceneByName(row != nullptr ? std::string(row->m_battleScene) : std::string());
    if (battle.IsValid()) engine::SceneManager::SetActiveScene(battle);
    // There is no walking in a battle-only stage, so the joystick image is hidden here; map stages
    // do this through the avatar on each switch.
    if (IBattleViewer* viewer = m_battleManager ? m_battleManager->Viewer() : nullptr) viewer->HideJoyStickImage(true);
    if (engine::Ref<engine::SceneObject> arrow = engine::SceneObject::FindByName("Arrow")) arrow->SetActive(false);
    return true;
}

bool BattleStageSubject::InitMainActor(int bornPointNo) {
    // The player's character on an actor of its own.
    engine::Ref<engine::SceneObject> charObject = engine::SceneObject::Create("S_MainChar");
    charObject->SetTag("Player");
    engine::Ref<IActor> character = charObject->AddComponent<IActor>();
    if (!ResourceUtil::CreateChar(character.get())) {
        engine::Log::Error("Create character failed while init main actor!!");
        // The object is removed at once on failure, so no unfinished object tagged "Player"
        // remains in the scene.
        engine::Object::DestroyImmediate(charObject.get());
        return false;
    }
    engine::Ref<PlayerActor> avatar;
    // PlayerActor sits on whatever walks: the carrier in an adventure, the character itself
    // otherwise. Code that asks for the avatar therefore gets the carrier in the first case.
    if (IsAdventure()) {
        // Explore stages: the character rides the carrier, which walks.
        engine::Ref<engine::SceneObject> carrier =
            ModelPool::SpawnModel(kExploreCarrier, PoolSpwanType::ePT_Bio, true, nullptr);
        if (!carrier) {
            engine::Log::Error("Fetch carrier failed while init main actor!!");
            return false;
        }
        avatar = carrier->AddComponent<PlayerActor>();
        avatar->Init(bornPointNo);
        // Bound before SwitchAutoPathMoveMode below, which finds the avatar through the
        // repository.
        BindAvatar(avatar.get());
        avatar->SetActorData(carrier.get(), EBioType::eBT_Monster);
        avatar->SetPassengerActor(character);
        character->SwitchAnState(IActorAnimState::Society10);
        const engine::Ref<ActorModelData>& model = avatar->GetActorModelData();
        // Without a carrier model or its "L17" point the character is not attached and keeps its
        // own position.
        if (engine::Transform* seat = model ? model->GetDummyByName("L17") : nullptr) {
            // Parent first: the position and rotation that follow are relative to the seat.
            charObject->transform()->SetParent(seat);
            charObject->transform()->SetLocalPosition(engine::Vector3::zero());
            charObject->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, -90.0f, -90.0f));
        }
        // In an adventure the toggle inside this call is overwritten by its tutorial check, so the
        // starting mode does not depend on the earlier setting. It also starts the first move if
        // that mode is on.
        SwitchAutoPathMoveMode();
    } else {
        avatar = charObject->AddComponent<PlayerActor>();
        avatar->Init(bornPointNo);
        BindAvatar(avatar.get());
        avatar->SetActorData(character->ModelRoot().get(), EBioType::eBT_Char);
    }
    // Hands over the avatar's object, which is the carrier in an adventure and not the character
    // riding on it.
    EventNote::Invoke(EventKeys::REGISTER_SCENE_CAMERA,
                      SceneCamRegisterQuery("SceneCamera", engine::Ref<engine::SceneObject>(avatar->gameObject())));
    return true;
}

void BattleStageSubject::BindAvatar(PlayerActor* avatar) {
    // The cast picks the IRepositoryAble base, the view under which the repository holds the
    // avatar.
    DataRepository::BindData(eDRK_MainPlayerInBattleScene, static_cast<IRepositoryAble*>(avatar));
}

// ---------------------------------------------------------------- battles

bool BattleStageSubject::StartBattle(IBattleSceneStrategy& strategy) {
    // The checks come before any change, so a false result leaves music, battle flag and manager
    // as they were.
    SBattleStagePrePareData* stage = strategy.BattleStagePrePareData().get();
    SBattlePrePareData* battle = stage != nullptr ? stage->CurrentBattle() : nullptr;
    if (battle == nullptr) return false;
    SBattlePreParePassData* round = battle->GetCurrentRound();
    if (round == nullptr || battle->InVaild()) return false;
    if (!m_battleManager) {
        engine::Log::Error("BattleStageAdapt.TurnManager is null!!");
        return false;
    }
    // A round without music of its own gets the default battle track.
    AudioMgr::PlayBattleSceneAudio(round->m_BGM.empty() ? std::string(kDefaultBattleMusic) : round->m_BGM);
    // Initialised before the battle flag goes up, so readers of IsBattle do not see true ahead of
    // the set-up.
    m_battleManager->InitBattleGame(*round);
    SetIsBattle(true);
    // A round without a home team still starts, only without the voice.
    if (round->m_HomeTeam) RandomPlayVoice12(round->m_HomeTeam->GetBioList());
    return true;
}

void BattleStageSubject::RandomPlayVoice12(const std::vector<std::shared_ptr<IBioData>>& bioDataList) {
    if (bioDataList.empty()) return;
    // The size is passed as upper bound and relied on as exclusive: three members must give an
    // index from 0 to 2.
    const int index = engine::Random::Range(0, static_cast<int>(bioDataList.size()));
    // The pick is made among all members, so drawing one that is not a HeroData means no voice
    // this time.
    if (const auto* hero = dynamic_cast<const HeroData*>(bioDataList[static_cast<std::size_t>(index)].get()))
        Util::PlayHeroVoice_12(hero->GetHeroID());
}

void BattleStageSubject::MapSceneSwitchBattle(bool isEnterBattle) {
    // Set first, because GetCurrentLight and other readers of the flag should already answer for
    // the new side.
    SetBattleMode(isEnterBattle);
    // The two sides are opposites: everything on the map gets this value and everything in the
    // battle gets isEnterBattle.
    const bool map = !isEnterBattle;
    IStageAvatar* avatar = BattleStageAdapt::Avatar();
    if (avatar != nullptr) {
        if (engine::SceneObject* object = avatar->AvatarObject()) object->SetActive(map);
        avatar->HideJoyStickImage(isEnterBattle);
        avatar->SetIndicatorActive(map);
        avatar->SetTreasureIndicatorActive(map);
    }
    SetActive(m_SceneRoot, map);
    if (WorldManager::IsValid()) WorldManager::Instance()->gameObject()->SetActive(map);
    SetActive(m_BattleSceneObjRoot, isEnterBattle);
    if (m_battleManager) m_battleManager->SetVisible(isEnterBattle);
    SetActive(m_battleUI, isEnterBattle);
    const SceneQueryRow* row = m_currentScene;
    if (isEnterBattle) {
        if (avatar != nullptr) {
            // Done on entry only, along with making the battle scene active; the return below
            // skips the steps that belong to the way back.
            avatar->EnableCollisionShield();
            avatar->SetJoyStickActive(false);
        }
        engine::Scene battle = engine::SceneManager::GetSceneByName(row != nullptr ? std::string(row->m_battleScene) : std::string());
        if (battle.IsValid()) engine::SceneManager::SetActiveScene(battle);
        return;
    }
    // Only the way back touches the map overlay here; entering a battle leaves its state alone.
    SetSceneUIActive(true);
    if (avatar != nullptr) {
        // The avatar was switched active above, so it can take its standing state again before the
        // auto-path event moves it on.
        avatar->SetIsInBattle(false);
        avatar->SwitchToStand();
    }
    engine::Scene mapScene = engine::SceneManager::GetSceneByName(row != nullptr ? std::string(row->m_sceneMap) : std::string());
    if (mapScene.IsValid()) engine::SceneManager::SetActiveScene(mapScene);
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, std::string("SceneCamera"));
    // Reaches AutoPathMove through the bus and resumes walking if the setting is on. It has to
    // follow the reactivation of map and avatar, whose positions the target search reads.
    EventNote::Invoke(DO_AUTO_PATH_MOVE);
    if (IsAdventure()) EventNote::Invoke(EventKeys::EVENT_UPDATE_PRESTIGE);
}

void BattleStageSubject::BattleSceneSwitchBattle(bool isEnterBattle) {
    SetBattleMode(isEnterBattle);
    if (!m_battleManager) return;
    // For stages without an avatar there is no map to return to, so leaving hides only the UI and
    // does not call SetVisible(false) on the manager.
    if (isEnterBattle) m_battleManager->SetVisible(true);
    else if (IBattleViewer* viewer = m_battleManager->Viewer()) viewer->SetUIVisible(false);
    SetActive(m_battleUI, isEnterBattle);
}

// Names the stages in which a lost or abandoned battle still yields a score: scenes with a fail
// reward, friend battles and family battles. CommonBattleResult then goes to ScoreStep instead of
// a defeat window or the exit.
bool BattleStageSubject::GoesOnToScore() const {
    const ESceneType type = SceneType();
    return (m_currentScene != nullptr && m_currentScene->IsBattleFailReward()) ||
           type == ESceneType::eST_FriendBattle || type == ESceneType::eST_FamilysBattle;
}

bool BattleStageSubject::LeaveSendsExitNode() const {
    // Scoring stages finish through ScoreStep and Abyss stages send no exit message, so both are
    // excluded.
    return !GoesOnToScore() && SceneType() != ESceneType::eST_Abyss;
}

void BattleStageSubject::AvatarSwitchBattle(bool isEnterBattle) {
    // The bound avatar tells the two kinds of stage apart: with one the whole map is swapped for
    // the battle, without one only the battle view changes.
    if (BattleStageAdapt::Avatar() == nullptr) BattleSceneSwitchBattle(isEnterBattle);
    else MapSceneSwitchBattle(isEnterBattle);
}

void BattleStageSubject::CommonBattleResult(EBattleResult result) {
    const ESceneType type = SceneType();
    const bool rewardsOnFail = GoesOnToScore();
    switch (result) {
        case eBR_BattleWin:
            // Raised before ScoreStep, which may ask for eSS_WaitServer; in the other order
            // eSS_InScene would be the last state requested.
            EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_InScene);
            if (WorldManager::IsValid()) WorldManager::DestroyMeetBiology();
            ScoreStep();
            return;
        case eBR_BattleFail:
            if (type == ESceneType::eST_FamilysBattle) Service<IWaitIndicator>::Get().StartWaitScreen(false, 5.0f);
            // A lost battle that still scores skips the defeat window and leaves the player's
            // auto-play setting as it is.
            if (rewardsOnFail) {
                ScoreStep();
                return;
            }
            if (type == ESceneType::eST_Abyss) SceneCommonTool::ShowAbyssFaildWindow();
            else SceneCommonTool::ShowDeadWindow();
            // Auto play is switched off after a defeat, whichever of the two windows was shown.
            if (std::shared_ptr<CharData> ch = CharacterManager::GetCharData()) ch->SetIsAutoPlay(false);
            return;
        case eBR_Leave:
            if (type == ESceneType::eST_FamilysBattle) Service<IWaitIndicator>::Get().StartWaitScreen(false, 5.0f);
            if (rewardsOnFail) {
                ScoreStep();
                return;
            }
            // Leaving without a score waits for the server. The exit mark is set for Abyss too,
            // though only the other stages send the exit message.
            EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_WaitServer);
            if (CharacterManager::IsValid()) CharacterManager::instance()->SetExitNode(true);
            if (LeaveSendsExitNode()) SendData::luaExitNode();
            return;
        case eBR_NoviceBattle: AudioMgr::StatusChange(EAudioMgrStatusName::MapScene, false, 1.0f); return;
    }
}

// Saves the score first and then checks the mission, because a completed mission is sent to the
// server inside that check. An unfinished one only brings the map audio back.
void BattleStageSubject::ScoreStep() {
    auto status = std::make_shared<SceneStatusData>();
    status->m_CumulativeScore = GetScore();
    status->m_EventID = 0;
    EventNote::Invoke(EventKeys::SAVE_SCENE_STATUS, status);
    if (IsMissionComplete()) EventNote::Invoke(EventKeys::CHANGE_STATE, eSS_WaitServer);
    else AudioMgr::StatusChange(EAudioMgrStatusName::MapScene, false, 1.0f);
}

int BattleStageSubject::GetScore() {
    SBattlePrePareData* battle = CurrentBattle();
    // No current battle counts as zero damage instead of being an error.
    const int total = battle != nullptr ? battle->GetTotalDamge() : 0;
    switch (SceneType()) {
        case ESceneType::eST_FamilysBattle:
            engine::Log::Warning(engine::Format("eST_FamilysBattle GetTotalDamge {0}", total));
            return total;
        case ESceneType::eST_FriendBattle:
            // The getter has a side effect here: the damage is also stored in the friend data.
            if (FriendDB* friends = CharacterManager::GetFriendDB()) friends->SetFriendBattleDamage(total);
            return total;
        default:
            if (m_currentScene == nullptr) return 0;
            // Time points count only if the scene does not use battle points. With both flags set,
            // damage 5000 and a time score of 300, the result is 5000.
            if (!m_currentScene->IsBattlePointSystem() && m_currentScene->IsTimePointSystem())
                return m_timeStage ? m_timeStage->TotalScore() : 0;
            return total;
    }
}

// More than a query: when it returns true it has stopped the clock, requested the finish dialog
// and sent the completion. It returns false once HasMissionComplete is true, so the completion is
// not sent a second time.
bool BattleStageSubject::IsMissionComplete() {
    std::shared_ptr<MissionManager> missions = Missions();
    if (!missions || !missions->IsMissionComplete() || missions->HasMissionComplete()) return false;
    // ScoreStep has already read the time score by now, so stopping the clock does not affect the
    // saved value.
    if (m_timeStage) m_timeStage->SetActive(false);
    if (const int finish = missions->GetFinishDialogID(); finish > 0) SceneCommonTool::ShowDialogUI(finish, nullptr);
    missions->SendServerCompleteStage(m_currentScene, MapType());
    return true;
}

void BattleStageSubject::SaveBattleData(std::shared_ptr<BattleGroupData> group) {
    // An event with an empty group, or one raised without a mission manager, is ignored.
    if (std::shared_ptr<MissionManager> missions = Missions(); missions && group) missions->BattleSave(*group);
}

// ---------------------------------------------------------------- automatic path moves

void BattleStageSubject::SwitchAutoPathMoveMode() {
    GlobalPlayerSetting* settings = GlobalPlayerSetting::IsValid() ? GlobalPlayerSetting::instance() : nullptr;
    if (settings == nullptr) return;
    // Outside an adventure this flipped value stands; inside one the branch below replaces it.
    settings->SetAutoPathFind(!settings->AutoPathFind());
    // An Explore scene walks by hand without a tutorial manager and in the
    // Kasina mission's tutorial (which this marks seen), on its own in any
    // other tutorial step.
    if (IsAdventure()) {
        TzTurnBattle::IBattleTutorial& tutorial = Service<TzTurnBattle::IBattleTutorial>::Get();
        const bool valid = tutorial.IsValid();
        if (!valid || tutorial.NowType() == ENoviceType::eNT_MissionKasina) {
            settings->SetAutoPathFind(false);
            // Guarded because the branch is also taken without a tutorial manager, when there is
            // no step to mark.
            if (valid) tutorial.NoviceLooked(ENoviceType::eNT_MissionKasina);
        } else {
            settings->SetAutoPathFind(true);
        }
    }
    // Applies the new mode immediately, either starting a move or stopping the running one.
    AutoPathMove();
}

void BattleStageSubject::AutoPathMove() {
    // Comes before the early returns, so observers learn of a changed setting even when there is
    // no avatar to move.
    NotifyAll();
    IStageAvatar* avatar = BattleStageAdapt::Avatar();
    if (avatar == nullptr) return;
    const bool autoPath = GlobalPlayerSetting::IsValid() && GlobalPlayerSetting::instance()->AutoPathFind();
    if (!autoPath) {
        StopAutoPathMove();
        return;
    }
    // During a show or an adventure event no new target is set and a move already under way is not
    // stopped; the next DO_AUTO_PATH_MOVE event tries again.
    if (!CanAutoMove()) return;
    if (engine::Transform* target = FindShortestTarget(avatar)) {
        avatar->EnableAutoMove(target);
        return;
    }
    // Nothing left to walk to: movement is disabled first, then the avatar takes its standing
    // state.
    StopAutoPathMove();
    avatar->SwitchToStand();
}

void BattleStageSubject::StopAutoPathMove() {
    if (IStageAvatar* avatar = BattleStageAdapt::Avatar()) avatar->DisableAutoMove();
}

bool BattleStageSubject::CanAutoMove() const {
    // A missing adventure does not block walking; only one that is in an event does.
    return !BattleStageAdapt::IsOnShow() && !(m_adv && m_adv->IsInAdvEvent());
}

// Returns the nearer of two candidates, the closest monster that is no treasure and the player's
// current road sign, or null when neither exists.
engine::Transform* BattleStageSubject::FindShortestTarget(IStageAvatar* player) {
    engine::SceneObject* playerObject = player != nullptr ? player->AvatarObject() : nullptr;
    if (playerObject == nullptr) {
        engine::Log::Error("Player not find!!");
        return nullptr;
    }
    const engine::Vector3 from = playerObject->transform()->position();
    // The nearest field monster that is no treasure.
    engine::Transform* monster = nullptr;
    // Meaningful only once monster is set; the first accepted monster is taken without comparing
    // against this zero.
    float d = 0.0f;
    for (IStageFieldMonster* bio : DataRepository::GetDatList<IStageFieldMonster>(eDRK_BioActorInMapScene)) {
        const int type = bio->BiologyType();
        engine::Transform* at = bio->MonsterTransform();
        if (at == nullptr || type == static_cast<int>(EBioType::eBT_Treasure) ||
            type == static_cast<int>(EBioType::eBT_GemTreasure))
            continue;
        const float distance = engine::Vector3::Distance(from, at->position());
        if (monster == nullptr || distance < d) {
            monster = at;
            d = distance;
        }
    }
    engine::Transform* sign = nullptr;
    if (WorldManager::IsValid())
        if (engine::Ref<engine::Component> roadsign = WorldManager::Instance()->GetRoadsign(player->CurrentRoadSign()))
            sign = roadsign->transform();
    if (sign == nullptr) return monster;
    const float r = engine::Vector3::Distance(from, sign->position());
    // A tie goes to the sign: with the sign 8 away, a monster at 8 loses and one at 5 wins.
    return monster == nullptr || d >= r ? sign : monster;
}

// ---------------------------------------------------------------- teardown

void BattleStageSubject::Dispose() {
    // The flag is set at the very end, and makes a second call do nothing, so the screens are not
    // reset or destroyed twice.
    if (m_disposed) return;
    // Off the bus before the parts go, so no auto-path or save event arrives at a half-cleared
    // controller.
    Subscribe(false);
    SetBattleMode(false);
    if (m_adv) m_adv->Dispose();
    m_adv = nullptr;
    if (m_timeStage) m_timeStage->Dispose();
    m_timeStage = nullptr;
    Flags().lockSceneType = ESceneType::eST_None;
    if (Service<IScreenManager>::Get().Exists()) {
        // MapType reads the strategy, which Dispose leaves in place; clearing it earlier would log
        // an error and change which branch runs.
        if (MapType() != eEMT_Scene) {
            // The screen the battle stage was entered from comes back (reset
            // unless the player goes on in its raid, guild or arena screens).
            const ESceneType type = SceneType();
            if (type != ESceneType::eST_FriendBattle && type != ESceneType::eST_FamilysBattle &&
                type != ESceneType::eST_Colosseum && type != ESceneType::eST_FamilysWar)
                Service<ISceneScreens>::Get().ReSetNowUI();
            // Undoes the HideTopUI of InitBattleStage, also for the types that skip the reset
            // above.
            Service<ISceneScreens>::Get().ShowTopUI();
        } else if (!DataRepository::ContainsKey(eDRT_NoviceTechBattle)) {
            Service<IScreenManager>::Get().DestroyTopUI(false, false);
        }
    }
    // These lines drop the controller's references and do not destroy the objects. Afterwards
    // GetCurrentLight is empty and SetSceneUIActive has no effect.
    m_currentScene = nullptr;
    m_SceneRoot = nullptr;
    m_BattleSceneObjRoot = nullptr;
    m_battleUI = nullptr;
    m_mapLight = nullptr;
    m_battleLight = nullptr;
    m_sceneUI = nullptr;
    // The tip does not exist in every stage and is disposed before its memory is released.
    if (m_SceneTip) m_SceneTip->Dispose();
    m_SceneTip.reset();
    m_disposed = true;
}

}  // namespace TzTurnBattle
