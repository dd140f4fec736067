#pragma once
// A request to run a world event of the field: its event number, a delay,
// and what to call when the map has no such event. Raised with
// "EVENT_TRIGGER" (and "CUTSCENE_WORLD_EVENT").
#include <functional>

class EventRequirement {
public:
    EventRequirement() = default;
    explicit EventRequirement(int eventNo, float delaySecond = 0.0f) : m_eventNo(eventNo), m_delaySecond(delaySecond) {}

    int m_eventNo = 0;
    float m_delaySecond = 0.0f;
    std::function<void()> m_noEventCallback;
};
