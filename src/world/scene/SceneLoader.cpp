/*
 * Loads what a stage needs before it starts, and remembers which actors dialogs and cutscenes use
 * so that their models are not freed. The map preload queues scenes, world data and UI, waits,
 * builds the world from that data, and then loads what the world asks for. The battle preload only
 * queues and leaves the waiting to its caller. A failed step in either one goes through a shared
 * exit that resets the stage's data and sends the player home. The cutscene list draws on the
 * world's events, so it is complete only once the world manager exists.
 */
#include "world/scene/SceneLoader.h"

#include <algorithm>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "world/scene/ISceneMode.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "battle/engine/record/SBattlePreParePassData.h"
#include "battle/engine/record/SBattlePrePareTeamData.h"
#include "battle/engine/record/SBattleStagePrePareData.h"
#include "battle/rules/BuffHelper.h"
#include "core/DataRepository.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "data/player/TeamDB.h"
#include "data/tables/BioQueryTable.h"
#include "data/tables/DialogQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneQueryTable.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/cutscenes/CutsceneController.h"
#include "world/DataResourcePreLoader.h"
#include "world/IDialogPreload.h"
#include "world/MissionManager.h"
#include "world/field/BioActor.h"
#include "presentation/actors/ResourceUtil.h"
#include "world/scene/ISceneScreens.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/SceneDynamicLoader.h"
#include "world/scene/WorldData.h"
#include "world/scene/WorldEventManager.h"
#include "world/scene/WorldManager.h"

namespace {

// Null when there is no character manager; callers test the result and go on without mission data.
std::shared_ptr<MissionManager> Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager() : nullptr;
}

// A substring match, not equality: an entry "m479" also matches the name "m47". A model may
// therefore be kept because of a longer entry that contains its name. The direction matters, as
// the name "m479" is not found in an entry "m47".
bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(),
                       [name](const std::string& entry) { return entry.find(name) != std::string::npos; });
}

// Drops duplicates and keeps the order of first arrival, since the same actor can be announced
// many times during a stage.
void AddOnce(std::vector<std::string>& list, std::string name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

// Accepts a null round and loads whichever of the two teams is present, so callers can pass on a
// lookup result unchecked.
void PreloadRound(TzTurnBattle::SBattlePreParePassData* round) {
    if (round == nullptr) return;
    if (TzTurnBattle::SBattlePrePareTeamData* away = round->GetTeamList(eBBTT_AwayTeam))
        DataResourcePreLoader::PreLoadBioList(away->GetBioList());
    if (TzTurnBattle::SBattlePrePareTeamData* home = round->GetTeamList(eBBTT_HomeTeam))
        DataResourcePreLoader::PreLoadBioList(home->GetBioList());
}

}  // namespace

void SceneLoader::Awake() {
    // Registered before anything else, because InitWorldManager later fetches the world data as
    // this asset type. The dynamic loader is added to the same object and so shares its lifetime;
    // it gets its data later through InitDynamicLoader.
    WorldData::RegisterAssetType();
    m_SceneObjLoader = gameObject()->AddComponent<SceneDynamicLoader>();
    Subscribe(true);
}

void SceneLoader::OnDestroy() { Subscribe(false); }

// Adding and removing go through the same list, so the handlers registered in Awake are the ones
// OnDestroy takes off.
void SceneLoader::Subscribe(bool add) {
    auto one = [&](const EventKey& key, auto handler) {
        if (add) EventNote::Add(key, handler);
        else EventNote::Remove(key, handler);
    };
    one(USE_ACTOR, EventNote::Message<int>(this, &SceneLoader::UsedActor));
    one(ADD_DIALOG_ACTOR, EventNote::Message<std::string>(this, &SceneLoader::AddDialogActor));
    one(ADD_CUTSCENE_ACTOR, EventNote::Message<std::string>(this, &SceneLoader::AddCutsceneActor));
}

// Works in two rounds. The first loads the scenes and the world data; the second loads what the
// generated world items need, which is unknown until that data is in. Each failure calls
// ErrorReturnHome and ends the routine at once.
engine::Routine SceneLoader::MapScenePreload(ISceneMode& strategy) {
    ILoadAdapter* loader = ResourceLoader::Adapter();
    const SceneQueryRow* row = strategy.Scene();
    std::shared_ptr<SceneTransferData> record = strategy.TransData();
    if (row == nullptr) {
        engine::Log::Error("SceneData is null while loading scenes!!");
        ErrorReturnHome();
        co_return;
    }
    if (loader == nullptr) {
        engine::Log::Error("SceneLoader: no resource loader");
        ErrorReturnHome();
        co_return;
    }
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    // The requests are kept with the mode under their kind, and an entry left by an earlier
    // preload is replaced. InitWorldManager later reads the eSDT_MapSceneObject entry to learn the
    // name of the world data.
    strategy.ScenePreloadList.insert_or_assign(eSDT_MapScene, batch->AddScene(row->m_sceneMap, true));
    strategy.ScenePreloadList.insert_or_assign(eSDT_BattleScene, batch->AddScene(row->m_battleScene, true));
    strategy.ScenePreloadList.insert_or_assign(eSDT_MapSceneObject,
                                                batch->AddWordData(std::to_string(row->m_scenePrefab)));
    batch->AddPrefab(RESOURCE_BATTLE_SCENE_ROOT_NAME);
    batch->AddUI(RESOURCE_BATTLE_UI_GAME);
    ResourceUtil::LoadMainChar();
    batch->AddUI(TzUI::UIName::EUI::ui_dialog);
    if (!record) {
        engine::Log::Error("TransferData is null before loading explore resource!!");
        ErrorReturnHome();
        co_return;
    }
    // The avatar of an explore stage rides the carrier, so an explore stage
    // needs it even when its node lists no explore events.
    bool carrier = strategy.SceneType() == ESceneType::eST_Explore;
    if (record->m_ExploreEvent && !record->m_ExploreEvent->empty()) {
        if (!DataResourcePreLoader::LoadExploreResource(&*record->m_ExploreEvent)) {
            engine::Log::Error("Load explore resource failed!!");
            ErrorReturnHome();
            co_return;
        }
        carrier = true;
    }
    // An explore stage without events gets the carrier, and so does a stage of another type that
    // has events; a stage of another type without events loads none.
    if (carrier) batch->AddBiology(VarDefine::CARRIER_ICON);
    batch->AddBiology("m479");
    // The marks the field's creatures put on themselves are fetched as they
    // show, so they come with the field.
    batch->AddEffect(BioActor::kNoticeEffect);
    batch->AddEffect(BioActor::kHeroTeamEffect);
    DataResourcePreLoader::LoadBattleResource();
    // InitWorldManager fetches the world data directly by name, so the first batch has to be
    // complete before it is called.
    co_await loader->WaitLoading();

    if (!InitWorldManager(strategy)) {
        engine::Log::Error("InitWolrdManager failed!!");
        ErrorReturnHome();
        co_return;
    }
    // The manager exists here because InitWorldManager has just succeeded and generated its items.
    // What this call queues is covered by the second wait.
    WorldManager::Instance()->ResourceLoading();
    co_await loader->WaitLoading();

    // The stage shows its enter dialog as it starts, before the mission's:
    // its pictures and speakers are queued with theirs.
    Service<IDialogPreload>::Get().PreLoad(row->m_enterDialog);
    if (std::shared_ptr<MissionManager> missions = Missions()) {
        Service<IDialogPreload>::Get().PreLoad(missions->GetAcceptDialogID());
        Service<IDialogPreload>::Get().PreLoad(missions->GetFinishDialogID());
    }
    // The screens may ask after this loader has been destroyed. The callback therefore holds a
    // reference that can turn empty, not `this`, and then answers false.
    engine::Ref<SceneLoader> self(this);
    Service<ISceneScreens>::Get().ShowMapSceneUI(row->m_sceneName, record->m_SceneType == ESceneType::eST_Explore,
                                                 [self] { return static_cast<bool>(self); });
}

// For a stage without a field map: no map scene, world data or world manager. Nothing is awaited
// here; SceneController::PreLoadScene drains the loader right after the mode's step.
engine::Routine SceneLoader::BattleScenePreload(ISceneMode& strategy) {
    const SceneQueryRow* row = strategy.Scene();
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (row == nullptr || loader == nullptr) {
        engine::Log::Error("SceneData does not exist");
        ErrorReturnHome();
        co_return;
    }
    Service<ISceneScreens>::Get().HideTopUI();
    std::shared_ptr<IAsyncRequestLoad> batch = loader->AsyncRequestLoad(true);
    strategy.ScenePreloadList.insert_or_assign(eSDT_BattleScene, batch->AddScene(row->m_battleScene, true));
    batch->AddPrefab(RESOURCE_BATTLE_SCENE_ROOT_NAME);
    batch->AddUI(RESOURCE_BATTLE_UI_GAME);
    DataResourcePreLoader::LoadBattleResource();
    Service<IDialogPreload>::Get().PreLoad(row->m_enterDialog);
    co_return;
}

// Turns the loaded world data into live items. It returns false, logged, when the request is
// missing or the fetched asset is absent or of another type; going home is left to the caller.
bool SceneLoader::InitWorldManager(ISceneMode& strategy) {
    std::shared_ptr<RequestItem> request = strategy.GetScenePreLoadRequest<RequestItem>(eSDT_MapSceneObject);
    if (!request) {
        engine::Log::Error("No MapSceneObj");
        return false;
    }
    ILoadAdapter* loader = ResourceLoader::Adapter();
    std::shared_ptr<WorldData> data = loader != nullptr ? loader->FetchWorldData(request->name).As<WorldData>() : nullptr;
    if (!data) {
        engine::Log::Error("Load Scene data Error!! Scene Data: " + request->name);
        return false;
    }
    // An existing object and component are reused, so that entering another map gives the manager
    // new data instead of creating a second one.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::FindByName(WorldManager::kObjectName);
    if (!object) object = engine::SceneObject::Create(WorldManager::kObjectName);
    engine::Ref<WorldManager> world = object->GetComponent<WorldManager>();
    if (!world) world = object->AddComponent<WorldManager>();
    // The data has to be set before the items are generated, as they are built from it.
    world->m_worldData = std::move(data);
    world->GenerateWorldItems();
    return true;
}

// Loads the actors of the round about to be fought, where LoadAllBattleActors loads those of all
// rounds in the current battle.
void SceneLoader::LoadCurrentBattleActors(TzTurnBattle::SBattleStagePrePareData* prepare) {
    TzTurnBattle::SBattlePrePareData* battle = prepare != nullptr ? prepare->CurrentBattle() : nullptr;
    if (battle == nullptr) return;
    PreloadRound(battle->GetCurrentRound());
}

void SceneLoader::LoadAllBattleActors(TzTurnBattle::SBattleStagePrePareData* prepare) {
    TzTurnBattle::SBattlePrePareData* battle = prepare != nullptr ? prepare->CurrentBattle() : nullptr;
    if (battle == nullptr) return;
    // Rounds count from 0, so a total of 3 asks for 0, 1 and 2. A missing round is logged and
    // skipped, and the rounds after it are still loaded.
    for (int i = 0; i < battle->TotalRound(); ++i) {
        TzTurnBattle::SBattlePreParePassData* round = battle->GetRound(i);
        if (round == nullptr) {
            engine::Log::Error(engine::Format("PreLoader Actor Pass Error:{0}", i));
            continue;
        }
        PreloadRound(round);
    }
}

// Each cutscene loaded and set up by the cutscene player (with its data,
// skippable), waited for before the next.
engine::Routine SceneLoader::LoadSceneCutscenes(int sceneID) {
    if (ResourceLoader::Adapter() == nullptr) co_return;
    for (const std::string& name : GetCutscenePreloadList(sceneID))
        co_await CutsceneController::Controller()->LoadCutscene(name, false, true);
}

// Gathers the scene's own buff and the mode's extra ones. An id of 0 means none and an unknown id
// is passed over: a scene buff of 0 with extras 12 and 0 looks up 12 alone.
void SceneLoader::LoadSceneBuffs(const ISceneMode& strategy) {
    std::vector<int> buffs;
    if (const SceneQueryRow* row = strategy.Scene()) buffs.push_back(row->m_sceneBuff);
    if (strategy.ExtraBuffs()) buffs.insert(buffs.end(), strategy.ExtraBuffs()->begin(), strategy.ExtraBuffs()->end());
    for (int id : buffs) {
        if (id == 0) continue;
        if (const BuffQueryRow* buff = BuffHelper::GetBuffDataFromQueryRowAndTempData(id))
            DataResourcePreLoader::LoadResource(buff);
    }
}

// Collects dialog groups and monster ids first, then turns both into cutscene names through the
// tables. A missing manager, record or table only shortens the list. Names are not made unique, so
// a cutscene shared by two dialogs appears twice.
std::vector<std::string> SceneLoader::GetCutscenePreloadList(int sceneID) const {
    std::vector<int> dialogs;
    std::vector<int> monsters;
    std::vector<std::string> names;
    if (WorldManager* world = WorldManager::Instance())
        if (WorldEventManager* events = world->GetWorldEventManager()) {
            const std::vector<int> eventDialogs = events->GetAllDialogNo();
            dialogs.insert(dialogs.end(), eventDialogs.begin(), eventDialogs.end());
            const std::vector<std::string> eventScenes = events->GetAllCutsceneName();
            names.insert(names.end(), eventScenes.begin(), eventScenes.end());
        }
    const SceneQueryTable* scenes = QueryDB::Scene();
    if (const SceneQueryRow* row = scenes != nullptr ? scenes->GetDataByID(sceneID) : nullptr)
        if (row->m_enterDialog != 0) dialogs.push_back(row->m_enterDialog);
    if (std::shared_ptr<MissionManager> missions = Missions()) {
        if (int accept = missions->GetAcceptDialogID(); accept != 0) dialogs.push_back(accept);
        if (int finish = missions->GetFinishDialogID(); finish != 0) dialogs.push_back(finish);
    }
    std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
    // The detail is optional: a stage without generator data adds no monsters, and so no
    // appearance cutscenes.
    if (record && record->m_Detail) {
        for (const auto& [generator, details] : *record->m_Detail) {
            (void)generator;
            const std::vector<int> ids = SceneCommonTool::GetBiologyMonsterIds(details);
            monsters.insert(monsters.end(), ids.begin(), ids.end());
        }
    }
    if (const DialogQueryTable* dialogTable = QueryDB::Dialog()) {
        for (int group : dialogs) {
            const DialogQueryTable::DialogGroup* lines = dialogTable->GetDataByGroup(group);
            if (lines == nullptr) continue;
            const int count = static_cast<int>(lines->size());
            for (int n = 1; n <= count; ++n) {
                const DialogQueryRow* const* line = lines->get(n);
                if (line != nullptr && *line != nullptr && !(*line)->m_cutsceneName.empty())
                    names.push_back((*line)->m_cutsceneName);
            }
        }
    }
    if (const BioQueryTable* bios = QueryDB::Biology()) {
        for (int id : monsters) {
            const BioQueryRow* bio = bios->GetDataByID(id);
            if (bio != nullptr && !bio->m_AppearCutscene.empty()) names.push_back(bio->m_AppearCutscene);
        }
    }
    names.emplace_back("battlewin");
    // While the repository holds this entry, the lost and drawn endings are left out of the list;
    // the winning one is listed either way.
    if (!DataRepository::ContainsKey(eDRT_NoviceTechBattle)) {
        names.emplace_back("battlefail");
        names.emplace_back("battleeven");
    }
    return names;
}

// The shared exit for a failed preload; callers must return right after it. The home message goes
// last, once the team, the node and the mission are reset, because its handler stops the running
// stage load and starts the home routine.
void SceneLoader::ErrorReturnHome() {
    engine::Log::Warning("Something goes wrong while loading scene! Return home!");
    EventNote::Invoke(EventKeys::ACTIVE_CAMERA, std::string("LoadingCamera"));
    if (DB* db = DB::instance())
        if (::TeamDB* teams = db->TeamDB()) teams->RevertTeamData(teams->NowSelectTeam());
    SendData::luaExitNode();
    // An empty record replaces the old one, not null, so code that reads the transfer data
    // afterwards finds an object without the failed stage's content.
    CharacterManager::SetSceneTransferData(std::make_shared<SceneTransferData>());
    CharacterManager::ClearNodeDrop();
    if (std::shared_ptr<MissionManager> missions = Missions()) missions->ClearCurrentMissionInfo();
    EventNote::Invoke(EventKeys::BACK_TO_HOME);
}

// Has to run before the preload and unload calls below can do anything, since it creates the usage
// data they depend on. It passes `this` along so the dynamic loader can ask which actors are still
// claimed.
void SceneLoader::InitDynamicLoader(const ISceneMode& strategy) {
    if (m_SceneObjLoader) m_SceneObjLoader->Init(this, strategy);
}

void SceneLoader::PreloadSceneObjs(int generatorNo) {
    if (m_SceneObjLoader) m_SceneObjLoader->PreloadOfflineHeros(generatorNo);
}

void SceneLoader::UnloadUnusedSceneObjs() {
    if (m_SceneObjLoader) m_SceneObjLoader->UnloadOfflineHeros();
}

// Handles USE_ACTOR from the bus, which lets a sender mark a generator's heroes as in use without
// holding this loader.
void SceneLoader::UsedActor(int generatorNo) {
    if (m_SceneObjLoader) m_SceneObjLoader->UsedActor(generatorNo);
}

// Names arrive over the bus and are only ever added by these two methods. SceneDynamicLoader asks
// both lists before it frees a model, so an actor must be announced before the next unload to be
// kept.
void SceneLoader::AddDialogActor(std::string name) { AddOnce(m_DialogActors, std::move(name)); }
void SceneLoader::AddCutsceneActor(std::string name) { AddOnce(m_CutsceneActors, std::move(name)); }
bool SceneLoader::IsDialogActor(std::string_view name) const { return Contains(m_DialogActors, name); }
bool SceneLoader::IsCutsceneActor(std::string_view name) const { return Contains(m_CutsceneActors, name); }
