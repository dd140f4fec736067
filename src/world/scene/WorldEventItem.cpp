#include "world/scene/WorldEventItem.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/ResourceLoader.h"
#include "battle/rules/BuffHelper.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "world/DataResourcePreLoader.h"
#include "world/EventRequirement.h"
#include "world/scene/BornPoints.h"
#include "world/scene/WorldEventManager.h"
#include "world/scene/WorldManager.h"

namespace {
WorldEventManager* Events() {
    WorldManager* world = WorldManager::Instance();
    return world != nullptr ? world->GetWorldEventManager() : nullptr;
}
}  // namespace

void WorldEventItem::Init() {
    m_eventData = std::dynamic_pointer_cast<WorldEventData>(m_itemData);
    if (m_eventData) transform()->SetPosition(m_eventData->m_objPos());
}

void WorldEventItem::ChangeObjName(const std::string& name) {
    gameObject()->SetName(name.empty() ? std::to_string(GetObjNo()) + "(WorldEvent)" : name);
}

void WorldEventItem::LoadResource() {
    if (!m_eventData) return;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    for (const WEAData& action : m_eventData->m_WEAList) {
        if (action.m_WEAState == eWEA_AddEffect && !action.m_effectName.empty() && loader != nullptr)
            loader->AsyncRequestLoad(false)->AddEffect(action.m_effectName);
        if (action.m_WEAState == eWEA_GiveBuff && action.m_BuffID != 0)
            DataResourcePreLoader::LoadResource(BuffHelper::GetBuffDataFromQueryRowAndTempData(action.m_BuffID));
    }
}

bool WorldEventItem::CheckAll() {
    if (!m_eventData) return false;
    bool all = true;
    for (WEDData& check : m_eventData->m_WEDList) {
        check.m_satisfied = Check(check);
        all = all && check.m_satisfied;
    }
    return all;
}

bool WorldEventItem::Check(WEDData& check) {
    WorldEventManager* events = Events();
    switch (check.m_WEDState) {
        case eWED_None:
        case eWED_Pass: return true;
        case eWED_EventSwitch: {
            engine::Ref<WorldEventItem> other = events != nullptr ? events->GetEvent(check.m_eventNo) : nullptr;
            return other && (other->IsOn() ? 1 : 0) == check.m_eventState;
        }
        case eWED_VarSize:
            return events != nullptr && CompareCondition(check.m_condition, events->GetVar(check.m_VarNo),
                                                         check.m_VarConditionNum);
        case eWED_TriggerTimes: return m_triggerTimes < check.m_VarConditionNum;
        default:
            // The other checks read the field creatures, buffs, missions and
            // achievements, which come with the field actors.
            engine::Log::Warning(engine::Format("WorldEvent {0}: check {1} is not handled here; it does not hold",
                                                GetObjNo(), engine::EnumName(check.m_WEDState)));
            return false;
    }
}

bool WorldEventItem::Run() {
    if (!IsOn() || !CheckAll()) return false;
    if (m_eventData->m_maxTriggerTimes > 0 && m_triggerTimes >= m_eventData->m_maxTriggerTimes) return false;
    ++m_triggerTimes;
    const std::vector<WEAData> actions = m_eventData->m_WEAList;  // an action may change the record
    for (const WEAData& action : actions) Execute(action);
    return true;
}

void WorldEventItem::Execute(const WEAData& action) {
    WorldEventManager* events = Events();
    WorldManager* world = WorldManager::Instance();
    switch (action.m_WEAState) {
        case eWEA_None: return;
        case eWEA_Transport: {
            if (action.m_mapNo == 0) return;
            int target = action.m_bornPointNo;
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
        case eWEA_EventSwitch: {
            engine::Ref<WorldEventItem> other = events != nullptr ? events->GetEvent(action.m_eventNo) : nullptr;
            if (other && other->m_eventData) other->m_eventData->m_eventSwitch = action.m_eventSwitch;
            return;
        }
        case eWEA_EventTrigger:
            EventNote::Invoke(EventKeys::EVENT_TRIGGER,
                              std::make_shared<EventRequirement>(action.m_eventNo, action.m_delaySeconds));
            return;
        case eWEA_RandomVar: {
            std::shared_ptr<SceneTransferData> record = CharacterManager::SceneTransferData();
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
            if (events == nullptr || action.m_ModifyVarNo < 1 || action.m_ModifyVarValue == 0) return;
            const int now = events->GetVar(action.m_ModifyVarNo);
            events->SetVar(action.m_ModifyVarNo,
                           action.m_ModifyVarWay == 0 ? now + action.m_ModifyVarValue : now - action.m_ModifyVarValue);
            return;
        }
        default:
            // The other actions act on the avatar, the creatures, cutscenes,
            // dialogs and the stage, which come with those parts.
            engine::Log::Warning(engine::Format("WorldEvent {0}: action {1} is not handled here", GetObjNo(),
                                                engine::EnumName(action.m_WEAState)));
            return;
    }
}
