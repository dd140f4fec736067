/*
 * Two paths end in WorldEventItem::Run. A request on EVENT_TRIGGER goes through TriggerEvent to
 * RunNow, at once or by way of the RunLater routine, while Update tries the polling events
 * directly. Run tests the switch and the checks itself, so a request alone does not force an event
 * to act.
 */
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
    // Names the same key, object and method as the registration in Awake; change the two together.
    EventNote::Remove(EventKeys::EVENT_TRIGGER,
                      EventNote::Message<std::shared_ptr<EventRequirement>>(this, &WorldEventManager::TriggerEvent));
}

void WorldEventManager::Update() {
    ForEachItem<WorldEventItem>([](WorldEventItem& event) {
        if (event.m_eventData && event.m_eventData->m_polling && event.IsOn()) event.Run();
    });
}

void WorldEventManager::LoadResource() { LoadItemResources(); }

// The reference given to fn points into the event's own list, so the callers below copy out the
// field they need.
void WorldEventManager::ForEachAction(EWEAType kind, const std::function<void(const WEAData&)>& fn) const {
    ForEachItem<WorldEventItem>([&](WorldEventItem& event) {
        if (!event.m_eventData) return;
        for (const WEAData& action : event.m_eventData->m_WEAList)
            if (action.m_WEAState == kind) fn(action);
    });
}

std::vector<int> WorldEventManager::GetAllDialogNo() const {
    std::vector<int> dialogs;
    ForEachAction(eWEA_Conversation, [&](const WEAData& action) { dialogs.push_back(action.m_conversationID); });
    return dialogs;
}

std::vector<std::string> WorldEventManager::GetAllCutsceneName() const {
    std::vector<std::string> names;
    ForEachAction(eWEA_CutscenePlayScene, [&](const WEAData& action) { names.push_back(action.m_cutsceneName); });
    return names;
}

void WorldEventManager::TriggerEvent(std::shared_ptr<EventRequirement> request) {
    if (!request) return;
    // A delay of 0 or less runs the event inside the sender's call; 0.5 returns at once and runs
    // it later.
    if (request->m_delaySecond > 0.0f) StartRoutine(RunLater(std::move(request)));
    else RunNow(*request);
}

// Takes the pointer by value, so the request stays alive in the routine during the wait.
engine::Routine WorldEventManager::RunLater(std::shared_ptr<EventRequirement> request) {
    co_await engine::WaitForSeconds(request->m_delaySecond);
    RunNow(*request);
}

void WorldEventManager::RunNow(const EventRequirement& request) {
    // Looked up after any delay, so the events present at that moment count, not those at the time
    // of the request.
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
    // A variable that was never set reads as 0, the same as one set to 0.
    const int* value = m_Vars.get(no);
    return value != nullptr ? *value : 0;
}
