/*
 * Works out from the current HP, on each call, whether a target has fallen; no result is stored.
 */
#include "data/player/GWarTargetData.h"

bool GWarTargetData::Destroyed() const {
    switch (m_Type) {
        case eGST_Crystal: return m_TargetHp == 0;
        case eGST_Castle: {
            if (m_Members.empty()) return false;
            // Summed in 64 bits, so many int HP values cannot overflow.
            int64_t sum = 0;
            for (const auto& [id, hps] : m_Members) {
                if (hps.empty()) return false;
                for (int hp : hps) sum += hp;
            }
            return sum == 0;
        }
    }
    return false;
}
