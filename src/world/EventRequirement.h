#pragma once
// A request to run a world event of the field: its event number. Raised
// with "EVENT_TRIGGER".
class EventRequirement {
public:
    EventRequirement() = default;
    explicit EventRequirement(int eventNo) : m_eventNo(eventNo) {}

    int m_eventNo = 0;
};
