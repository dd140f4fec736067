#include "world/scene/WorldEventManager.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "world/EventRequirement.h"
#include "world/scene/WorldEventItem.h"

void WorldEventManager::Awake() {
    m_autoRenameUpdate = false;
    EventNote::Add(EventKeys::EVENT_TRIGGER,
                   EventNote::Message<std::shared_ptr<EventRequirement>>(this, &WorldEventManager::TriggerEvent));
}

void WorldEventManager::OnDestroy() {
    EventNote::Remove(EventKeys::EVENT_TRIGGER,
                      EventNote::Message<std::shared_ptr<EventRequirement>>(this, &WorldEventManager::TriggerEvent));
}

void WorldEventManager::Update() {
    for (const engine::Ref<engine::SceneObject>& object : std::vector(m_controllerList)) {
        if (!object) continue;
        engine::Ref<WorldEventItem> event = object->GetComponent<WorldEventItem>();
        if (!event || !event->m_eventData || !event->m_eventData->m_polling || !event->IsOn()) continue;
        event->Run();
    }
}

void WorldEventManager::LoadResource() {
    for (const engine::Ref<engine::SceneObject>& object : m_controllerList)
        if (object)
            if (engine::Ref<WorldEventItem> event = object->GetComponent<WorldEventItem>()) event->LoadResource();
}

std::vector<int> WorldEventManager::GetAllDialogNo() const {
    std::vector<int> dialogs;
    for (const engine::Ref<engine::SceneObject>& object : m_controllerList) {
        engine::Ref<WorldEventItem> event = object ? object->GetComponent<WorldEventItem>() : nullptr;
        if (!event || !event->m_eventData) continue;
        for (const WEAData& action : event->m_eventData->m_WEAList)
            if (action.m_WEAState == eWEA_Conversation) dialogs.push_back(action.m_conversationID);
    }
    return dialogs;
}

std::vector<std::string> WorldEventManager::GetAllCutsceneName() const {
    std::vector<std::string> names;
    for (const engine::Ref<engine::SceneObject>& object : m_controllerList) {
        engine::Ref<WorldEventItem> event = object ? object->GetComponent<WorldEventItem>() : nullptr;
        if (!event || !event->m_eventData) continue;
        for (const WEAData& action : event->m_eventData->m_WEAList)
            if (action.m_WEAState == eWEA_CutscenePlayScene) names.push_back(action.m_cutsceneName);
    }
    return names;
}

void WorldEventManager::TriggerEvent(std::shared_ptr<EventRequirement> request) {
    if (!request) return;
    if (request->m_delaySecond > 0.0f) StartRoutine(RunLater(std::move(request)));
    else RunNow(*request);
}

engine::Routine WorldEventManager::RunLater(std::shared_ptr<EventRequirement> request) {
    co_await engine::WaitForSeconds(request->m_delaySecond);
    RunNow(*request);
}

void WorldEventManager::RunNow(const EventRequirement& request) {
    engine::Ref<WorldEventItem> event = GetEvent(request.m_eventNo);
    if (!event) {
        engine::Log::Warning(engine::Format("WorldEventManager: the map has no world event {0}", request.m_eventNo));
        if (request.m_noEventCallback) request.m_noEventCallback();
        return;
    }
    event->Run();
}

engine::Ref<WorldEventItem> WorldEventManager::GetEvent(int eventNo) const {
    return GetControllerCompByNo<WorldEventItem>(eventNo);
}

int WorldEventManager::GetVar(int no) const {
    const int* value = m_Vars.get(no);
    return value != nullptr ? *value : 0;
}
