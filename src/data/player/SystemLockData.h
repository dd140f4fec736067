#pragma once
// The character's feature lock states.
#include <memory>
#include <vector>

#include "data/tables/ESystemType.h"

// The lock state of one feature.
class SystemLockState {
public:
    SystemLockState(ESystemType sysType, bool isLock) : m_systemType(sysType), m_isLock(isLock) {}

    ESystemType m_systemType;
    bool m_isLock;
};

class SystemLockData {
public:
    // One state per feature in ascending bit order: equipment strengthening
    // open, every other feature locked.
    SystemLockData();

    // The states; the server's unlock clears a state's lock in place.
    std::vector<std::shared_ptr<SystemLockState>>& LockList() { return m_lockStateList; }
    // Whether the first state of that feature is locked; false when no state
    // has that feature.
    bool IsLock(ESystemType type) const;

private:
    std::vector<std::shared_ptr<SystemLockState>> m_lockStateList;
};
