#pragma once
// The player's tutorial states: an unlocked and seen flag pair per tutorial
// type, kept in sync with the server. The list order is the order of
// priority when several tutorials could start.
#include <memory>
#include <vector>

#include "data/tables/ENoviceType.h"

// The player's state of one tutorial type.
class NoviceTeachingState {
public:
    NoviceTeachingState(ENoviceType systemType, bool isLooked, bool isLocked)
        : m_systemType(systemType), m_isLooked(isLooked), m_isLocked(isLocked) {}

    ENoviceType m_systemType;
    bool m_isLooked;  // seen or finished
    bool m_isLocked;  // not yet unlocked
};

class NoviceTeachingStateData {
public:
    // One unseen state per built-in tutorial type, ascending; the first four
    // types start unlocked, the others locked.
    NoviceTeachingStateData();

    std::vector<std::shared_ptr<NoviceTeachingState>>& NoviceStateList() { return m_noviceStateList; }

private:
    std::vector<std::shared_ptr<NoviceTeachingState>> m_noviceStateList;
};
