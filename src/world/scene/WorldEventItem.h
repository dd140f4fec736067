#pragma once
// A world event of a field map: checks and actions from its record. It runs
// when triggered ("EVENT_TRIGGER") or, for a polling event, when its checks
// start to hold; the world event manager keeps the events' variables.
#include <memory>
#include <string>

#include "world/scene/IWorldItemManager.h"
#include "world/scene/WorldEventData.h"

class WorldEventItem : public IWorldItem {
public:
    using EWEAType = ::EWEAType;
    using EWEDType = ::EWEDType;

    void Init() override;
    void ChangeObjName(const std::string& name) override;
    // Queues the effects its actions show and the resources of the buffs they give.
    void LoadResource() override;
    std::shared_ptr<IWorldItemData> GetWorldItemData() const override { return m_eventData; }

    bool IsOn() const { return m_eventData && m_eventData->m_eventSwitch == 1; }
    int TriggerTimes() const { return m_triggerTimes; }
    // Whether every check holds (a check of no kind holds).
    bool CheckAll();
    // Runs the actions when the event is on and its checks hold; false when not run.
    bool Run();

    std::shared_ptr<WorldEventData> m_eventData;

private:
    bool Check(WEDData& check);
    void Execute(const WEAData& action);

    int m_triggerTimes = 0;
};
