#pragma once
// The manager of a field map's world events: it runs an event on
// "EVENT_TRIGGER" (after the request's delay), polls the events that poll,
// keeps the event variables, and lists the dialogs and cutscenes the
// events use (the stage preloads them). Events keep their stored numbers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "world/scene/IWorldItemManager.h"
#include "world/scene/WorldEventTypes.h"

class EventRequirement;
class WEAData;
class WorldEventItem;

class WorldEventManager : public IWorldItemManager {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LoadResource() override;
    void RemoveDataOnWorldManagerList(int index) override;

    // Dialog groups of the conversation actions, cutscene names of the
    // play-scene actions, of all events in order (repeats kept).
    std::vector<int> GetAllDialogNo() const;
    std::vector<std::string> GetAllCutsceneName() const;

    engine::Ref<WorldEventItem> GetEvent(int eventNo) const;
    // Runs the event of the request's number after its delay.
    void TriggerEvent(std::shared_ptr<EventRequirement> request);

    // The event variables by number.
    int GetVar(int no) const;
    void SetVar(int no, int value) { m_Vars.insert_or_assign(no, value); }

private:
    // The actions of that kind of every event, in order.
    void ForEachAction(EWEAType kind, const std::function<void(const WEAData&)>& fn) const;
    engine::Routine RunLater(std::shared_ptr<EventRequirement> request);
    void RunNow(const EventRequirement& request);

    engine::OrderedMap<int, int> m_Vars;
};
