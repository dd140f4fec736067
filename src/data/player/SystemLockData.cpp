/*
 * Builds one lock state per feature bit and answers lock queries by a linear search through them.
 */
#include "data/player/SystemLockData.h"

namespace {
constexpr int kFeatureCount = 26;
}

SystemLockData::SystemLockData() {
    for (int bit = 0; bit < kFeatureCount; ++bit) {
        // Features are single-bit values: bit 3 gives 8, and the last bit is 25.
        const auto type = static_cast<ESystemType>(1 << bit);
        m_lockStateList.push_back(std::make_shared<SystemLockState>(type, type != ESystemType::eST_EquipStrenghten));
    }
}

bool SystemLockData::IsLock(ESystemType type) const {
    for (const std::shared_ptr<SystemLockState>& state : m_lockStateList)
        if (state->m_systemType == type) return state->m_isLock;
    return false;
}
