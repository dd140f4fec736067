/*
 * Decides whether a world event may run and carries out its actions. Run is the way in: it tests
 * the switch, the checks and the trigger limit, counts the run, executes the actions in stored
 * order and then announces the result under the event's number. Checks and actions reach spawners,
 * volumes, born points and variables by number through the world and event managers, looked up
 * afresh each time. A number the map does not have makes a check fail and an action end without
 * effect, while the remaining actions still run. What belongs to other systems, such as battles,
 * cutscenes and transport, is sent out as an event note.
 */
#include "world/scene/WorldEventItem.h"

#include <algorithm>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "battle/rules/BuffHelper.h"
#include "core/Service.h"
#include "core/DataRepository.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/SceneTransferData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "presentation/actors/EffectManager.h"
#include "presentation/staging/CutsceneNameData.h"
#include "world/DataResourcePreLoader.h"
#include "world/EventRequirement.h"
#include "world/Adventure.h"
#include "world/MissionManager.h"
#include "world/field/IFieldStage.h"
#include "world/field/PlayerActor.h"
#include "world/scene/BornPoints.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/TriggerPoints.h"
#include "world/scene/WorldEventManager.h"
#include "world/scene/WorldManager.h"

namespace {
// Null when there is no character manager, so callers have one test for both cases.
std::shared_ptr<MissionManager> Missions() {
    CharacterManager* manager = CharacterManager::instance();
    return manager != nullptr ? manager->MissionManager() : nullptr;
}

WorldEventManager* Events() {
    WorldManager* world = WorldManager::Instance();
    return world != nullptr ? world->GetWorldEventManager() : nullptr;
}
}  // namespace

void WorldEventItem::Init() {
    // A record of another kind gives null; LoadResource and CheckAll test for that, and Run
    // depends on CheckAll doing so.
    m_eventData = std::dynamic_pointer_cast<WorldEventData>(m_itemData);
    if (m_eventData) transform()->SetPosition(m_eventData->m_objPos());
}

void WorldEventItem::ChangeObjName(const std::string& name) {
    gameObject()->SetName(name.empty() ? std::to_string(GetObjNo()) + "(WorldEvent)" : name);
}

void WorldEventItem::LoadResource() {
    if (!m_eventData) return;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    // Only two kinds of action have something to load ahead: effects and the data of buffs. A
    // missing loader skips the effects, not the buffs.
    for (const WEAData& action : m_eventData->m_WEAList) {
        if (action.m_WEAState == eWEA_AddEffect && !action.m_effectName.empty() && loader != nullptr)
            loader->AsyncRequestLoad(false)->AddEffect(action.m_effectName);
        if (action.m_WEAState == eWEA_GiveBuff && action.m_BuffID != 0)
            DataResourcePreLoader::LoadResource(BuffHelper::GetBuffDataFromQueryRowAndTempData(action.m_BuffID));
    }
}

// Goes through all checks even after one has failed, because each m_satisfied must be brought up
// to date; stopping early would leave old results in the later ones. An event without checks
// passes.
bool WorldEventItem::CheckAll() {
    if (!m_eventData) return false;
    bool all = true;
    for (WEDData& check : m_eventData->m_WEDList) {
        check.m_satisfied = Check(check);
        all = all && check.m_satisfied;
    }
    return all;
}

// Looks up what the check names and compares it. Spawners, events, managers or a character that
// cannot be found make it false; a missing buff list or achievement store instead counts as none
// and is still compared.
bool WorldEventItem::Check(WEDData& check) {
    WorldEventManager* events = Events();
    WorldManager* world = WorldManager::Instance();
    switch (check.m_WEDState) {
        case eWED_None:
        case eWED_Pass: return true;
        case eWED_GenState: {
            engine::Ref<SpawnBiologies> spawn = world != nullptr ? world->GetSpawnByNo(check.m_genNo) : nullptr;
            // Compares the stored number itself, not just on or off.
            return spawn && spawn->m_spawnBioData && spawn->m_spawnBioData->m_genSwitch == check.m_genState;
        }
        case eWED_GenMonsterAmount: {
            engine::Ref<SpawnBiologies> spawn = world != nullptr ? world->GetSpawnByNo(check.m_genNo) : nullptr;
            // Creatures destroyed in this frame are still in the count, so a check for an emptied
            // spawner holds a frame later at the earliest.
            return spawn && CompareCondition(check.m_condition, spawn->BioCount(), check.m_monsterAmount);
        }
        case eWED_EventSwitch: {
            engine::Ref<WorldEventItem> other = events != nullptr ? events->GetEvent(check.m_eventNo) : nullptr;
            // The switch is reduced to 1 or 0 first, so a wanted state other than these two does
            // not hold.
            return other && (other->IsOn() ? 1 : 0) == check.m_eventState;
        }
        case eWED_VarSize:
            return events != nullptr && CompareCondition(check.m_condition, events->GetVar(check.m_VarNo),
                                                         check.m_VarConditionNum);
        case eWED_PlayerLevelCheck: {
            // A required level of 0 or less counts as not filled in and fails, whatever the
            // comparison.
            if (check.m_PlayerLevelCheck <= 0) return false;
            std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
            return ch && CompareCondition(check.m_PlayerLevelCondition, ch->LV(), check.m_PlayerLevelCheck);
        }
        case eWED_BuffCheck: {
            if (check.m_BuffCheckStack < 0) return false;
            const std::vector<int>* buffs = CharacterManager::GetSceneBuffs();
            // The stack is how often the number occurs in the list: buff 7 in {7, 9, 7} gives 2.
            // Without a list it is 0, which may still satisfy the comparison.
            const int count =
                buffs != nullptr ? static_cast<int>(std::count(buffs->begin(), buffs->end(), check.m_CheckBuffID)) : 0;
            return CompareCondition(check.m_BuffCheckCondition, count, check.m_BuffCheckStack);
        }
        case eWED_MissionCheck: {
            std::shared_ptr<MissionManager> missions = Missions();
            return missions && missions->GetMissionState(check.m_MissionIDCheck) == check.m_MissionCheckCondition;
        }
        case eWED_AchievementCheck: {
            if (check.m_AchievementIDCheck == 0) return false;
            DB* db = DB::instance();
            const ::AchievementDB* achievements = db != nullptr ? db->AchievementDB() : nullptr;
            // Without a store the achievement counts as not complete, so a check that wants 0
            // holds.
            const int complete = achievements != nullptr && achievements->GetIsComplete(check.m_AchievementIDCheck) ? 1 : 0;
            return complete == check.m_AchievementCheckCondition;
        }
        // Run raises the counter after the checks, so with 2 here the check holds at counts 0 and
        // 1 and fails from the third run on.
        case eWED_TriggerTimes: return m_triggerTimes < check.m_VarConditionNum;
        case eWED_PrestigeCheck: {
            // The running stage's explore prestige; none outside a stage.
            const Adventure* adventure = Service<IFieldStage>::Get().StageAdventure();
            return adventure != nullptr &&
                   CompareCondition(check.m_condition, adventure->AdvPrestige(), check.m_VarConditionNum);
        }
        default:
            engine::Log::Warning(engine::Format("WorldEvent {0}: check {1} is not handled here; it does not hold",
                                                GetObjNo(), engine::EnumName(check.m_WEDState)));
            return false;
    }
}

// True only when the actions were carried out; a false return has raised no counter and sent no
// result. The checks are refreshed even when the limit then stops the run.
bool WorldEventItem::Run() {
    if (!IsOn() || !CheckAll()) return false;
    // m_eventData is known to be set here, as CheckAll fails without it. With a limit of 1 the
    // first run passes at count 0 and the second stops at count 1.
    if (m_eventData->m_maxTriggerTimes > 0 && m_triggerTimes >= m_eventData->m_maxTriggerTimes) return false;
    // Counted before the actions, so whatever reads the counter while they run already sees this
    // run.
    ++m_triggerTimes;
    const std::vector<WEAData> actions = m_eventData->m_WEAList;  // an action may change the record
    for (const WEAData& action : actions) Execute(action);
    // The stage records the event and ends when its mission is complete.
    EventNote::Invoke(EventKeys::EVENT_RESULT, GetObjNo());
    return true;
}

// Carries out one action. It has no result to return: a failure is logged or passed over, and Run
// goes on with the next action.
void WorldEventItem::Execute(const WEAData& action) {
    WorldEventManager* events = Events();
    WorldManager* world = WorldManager::Instance();
    switch (action.m_WEAState) {
        case eWEA_None: return;
        case eWEA_Transport: {
            // Map number 0 means no transport.
            if (action.m_mapNo == 0) return;
            int target = action.m_bornPointNo;
            // The offset is added before the lookup below, so the point tested is the one the
            // avatar is sent to.
            if (action.m_randomNumber > 0) target += engine::Random::Range(0, action.m_randomNumber);
            // Only a born point the map has: the number indexes the born point list.
            if (world == nullptr || !world->GetBornPointByNo(target)) {
                engine::Log::Error(engine::Format("WorldEvent {0}: transport to born point {1}, which the map does not have",
                                                  GetObjNo(), target));
                return;
            }
            EventNote::Invoke(EventKeys::GOTO_BORN_POINT, target);
            return;
        }
        case eWEA_GenSwtich: {
            engine::Ref<SpawnBiologies> spawn = world != nullptr ? world->GetSpawnByNo(action.m_genNo) : nullptr;
            if (!spawn) {
                engine::Log::Error(engine::Format("WorldEvent {0}: the map has no spawner {1}", GetObjNo(), action.m_genNo));
                return;
            }
            // Clearing matters only when switching off; SetGenSwitch ignores it when switching on.
            spawn->SetGenSwitch(action.m_genSwitch == 1, action.m_monsterClear == 1);
            return;
        }
        // Both actions need the spawner, so they share the lookup and its error and part ways
        // below.
        case eWEA_AttackPlayer:
        case eWEA_ShowDirSpawnBiology: {
            engine::Ref<SpawnBiologies> spawn = world != nullptr ? world->GetSpawnByNo(action.m_genNo) : nullptr;
            if (!spawn) {
                engine::Log::Error(engine::Format("WorldEvent {0}: the map has no spawner {1}", GetObjNo(), action.m_genNo));
                return;
            }
            if (action.m_WEAState == eWEA_AttackPlayer) {
                spawn->SetAllGenMonstersTarget();
                return;
            }
            // The avatar's arrow points at the spawner's first creature.
            PlayerActor* avatar = DataRepository::GetFirstData<PlayerActor>(eDRK_MainPlayerInBattleScene);
            // A spawner without creatures leaves the arrow as it is; the count is tested because
            // GetChild(0) needs a first child.
            if (avatar != nullptr && spawn->transform()->childCount() > 0)
                avatar->SetIndicate(spawn->transform()->GetChild(0), true);
            return;
        }
        case eWEA_ShowDirTriggerPoint: {
            engine::Ref<TriggerPoints> volume = world != nullptr ? world->GetTriggerPointByNo(action.m_triggerPointNo) : nullptr;
            if (!volume) {
                engine::Log::Error(engine::Format("WorldEvent {0}: the map has no trigger volume {1}", GetObjNo(),
                                                  action.m_triggerPointNo));
                return;
            }
            if (PlayerActor* avatar = DataRepository::GetFirstData<PlayerActor>(eDRK_MainPlayerInBattleScene))
                avatar->SetIndicate(volume->transform(), false);
            return;
        }
        case eWEA_EventSwitch: {
            engine::Ref<WorldEventItem> other = events != nullptr ? events->GetEvent(action.m_eventNo) : nullptr;
            // Only sets the switch and does not run the other event. The number is stored
            // unchanged, and an unknown event is passed over without a log entry.
            if (other && other->m_eventData) other->m_eventData->m_eventSwitch = action.m_eventSwitch;
            return;
        }
        case eWEA_EventTrigger:
            // The event is not run from here; its number and the delay in seconds travel with the
            // note.
            EventNote::Invoke(EventKeys::EVENT_TRIGGER,
                              std::make_shared<EventRequirement>(action.m_eventNo, action.m_delaySeconds));
            return;
        case eWEA_CutscenePlayScene:
            EventNote::Invoke(EventKeys::PLAY_CUTSCENE, std::make_shared<CutsceneNameData>(action.m_cutsceneName, true));
            return;
        case eWEA_TriggerPointSwitch:
        case eWEA_TriggerPointEffect: {
            engine::Ref<TriggerPoints> volume = world != nullptr ? world->GetTriggerPointByNo(action.m_triggerPointNo) : nullptr;
            if (!volume) {
                engine::Log::Error(engine::Format("WorldEvent {0}: the map has no trigger volume {1}", GetObjNo(),
                                                  action.m_triggerPointNo));
                return;
            }
            // For both actions 1 means on and any other number off.
            if (action.m_WEAState == eWEA_TriggerPointSwitch) volume->SetSwitch(action.m_triggerPointSwitch == 1);
            else volume->SetEffectActive(action.m_TriggerEffectPointSwitch == 1);
            return;
        }
        case eWEA_Conversation:
            if (!SceneCommonTool::ShowDialogUI(action.m_conversationID, nullptr))
                engine::Log::Error(engine::Format("WorldEvent {0}: no dialog group {1}", GetObjNo(), action.m_conversationID));
            return;
        case eWEA_Battle:
            // The battle filed under the event's number.
            EventNote::Invoke(EventKeys::TRANSFER_TO_BATTLE, GetObjNo());
            return;
        case eWEA_AddEffect: {
            // m_effectNo is the born point that gives the place, while m_effectID names the
            // effect. The delete action builds its name from m_effectID, so both actions must
            // carry the same one.
            engine::Ref<BornPoints> point = world != nullptr ? world->GetBornPointByNo(action.m_effectNo) : nullptr;
            if (!point) {
                engine::Log::Error(engine::Format("WorldEvent {0}: effect at born point {1}, which the map does not have",
                                                  GetObjNo(), action.m_effectNo));
                return;
            }
            if (EffectManager* effects = EffectManager::instance())
                effects->AddTriggerEffect(action.m_effectName, 0.0f, point->transform()->position(),
                                          std::to_string(action.m_effectID));
            return;
        }
        case eWEA_DeleteEffect:
            if (EffectManager* effects = EffectManager::instance())
                effects->DestroyTargerEffect("Effect:" + std::to_string(action.m_effectID));
            return;
        case eWEA_GiveBuff:
        case eWEA_RemoveBuff:
            // Buffs for creatures end here without effect or log entry.
            if (action.m_BuffTarget != WEAData::eBT_Player) return;
            if (action.m_WEAState == eWEA_GiveBuff) CharacterManager::AddSceneBuff(action.m_BuffID);
            else CharacterManager::RemoveSceneBuff(action.m_BuffID);
            return;
        case eWEA_RandomVar: {
            std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
            // The value is the one the node's record already holds under this number; none is
            // drawn here, so running the action again sets the same value as long as the record is
            // unchanged.
            const int* value = record && record->m_RandomVars ? record->m_RandomVars->get(action.m_RandomVarNo) : nullptr;
            if (action.m_RandomVarNo <= 0 || value == nullptr || events == nullptr) {
                engine::Log::Error(engine::Format("WorldEvent {0}: the node has no random variable {1}", GetObjNo(),
                                                  action.m_RandomVarNo));
                return;
            }
            events->SetVar(action.m_RandomVarNo, *value);
            return;
        }
        case eWEA_ModifyVar: {
            // Variable numbers start at 1, and a change by 0 is skipped.
            if (events == nullptr || action.m_ModifyVarNo < 1 || action.m_ModifyVarValue == 0) return;
            const int now = events->GetVar(action.m_ModifyVarNo);
            events->SetVar(action.m_ModifyVarNo,
                           action.m_ModifyVarWay == 0 ? now + action.m_ModifyVarValue : now - action.m_ModifyVarValue);
            return;
        }
        case eWEA_RandomExploreEvent: EventNote::Invoke(EventKeys::EVENT_TRIGGER_EXPLORE); return;
        case eWEA_AddTime: EventNote::Invoke(EventKeys::EVENT_ADD_ACTIVE_TIME, action.m_AddTime); return;
        case eWEA_AddScore: EventNote::Invoke(EventKeys::EVENT_ADD_EXTRA_SCORE, action.m_AddScore); return;
        case eWEA_CompleteAchievement:
            // Without an achievement number the action ends quietly; with one it goes on to the
            // warning below.
            if (action.m_CompleteAchievementID == 0) return;
            [[fallthrough]];
        default:
            // The camera cutscene and the black text window are not
            // handled here; achievements and missions are completed by the
            // server.
            engine::Log::Warning(engine::Format("WorldEvent {0}: action {1} is not handled here", GetObjNo(),
                                                engine::EnumName(action.m_WEAState)));
            return;
    }
}
