#pragma once
// One control of a screen that a feature lock governs, with the feature and
// its current lock: the per-screen view the lock manager applies.
#include <string>

#include "data/tables/ESystemType.h"

class LockUIButton {
public:
    LockUIButton(std::string uiBtnName, ESystemType type, bool isLock)
        : m_uiBtnName(std::move(uiBtnName)), m_isLock(isLock), m_sysType(type) {}

    std::string m_uiBtnName;  // the control's name or path inside the screen
    bool m_isLock;
    ESystemType m_sysType;
};
