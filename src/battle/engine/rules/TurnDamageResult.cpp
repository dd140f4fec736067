/*
 * Keeps the damage records of one attack and the running percentage of its hit shares. Records are
 * looked up by the ids of both sides, and Clear must empty records and percentage together, or the
 * next attack would start with shares already counted.
 */
#include "battle/engine/rules/TurnDamageResult.h"

#include "battle/rules/IBaseAttr.h"
#include "core/UDebug.h"
#include "core/UtilText.h"

namespace TzTurnBattle {

TurnDamageResult::TurnDamageResult() { m_DamgeDataList.reserve(8); }

void TurnDamageResult::Clear() {
    m_NowTotalDamge = 0;
    m_DamgeDataList.clear();
}

STurnDamageData TurnDamageResult::FindDamgeData(int attackUID, int defUID) const {
    for (const STurnDamageData& damage : m_DamgeDataList) {
        if (damage.m_InAttacker == nullptr || damage.m_InDefer == nullptr) continue;
        if (damage.m_InAttacker->GetId() == attackUID && damage.m_InDefer->GetId() == defUID) return damage;
    }
    // No match is an error, yet the caller still gets a default record.
    Util::ErrorProcess("UnProcess Error");
    return STurnDamageData{};
}

void TurnDamageResult::UpdateDamgePer(int per) {
    // A share of 0 counts as the whole hit. A share of 100 or more after earlier shares just
    // completes the total, without the error below.
    if (per == 0) {
        per = 100;
    } else if (per >= 100 && m_NowTotalDamge != 0) {
        m_NowTotalDamge = 100;
        per = 0;
    }
    m_NowTotalDamge += per;
    if (m_NowTotalDamge >= 101) {
        if (!m_DamgeDataList.empty() && m_DamgeDataList.front().m_InAttacker != nullptr)
            UDebug::LogErrorFormat("Attack :{0} Hit Per Over 100%", m_DamgeDataList.front().m_InAttacker->GetId());
        m_NowTotalDamge = 100;
    }
}

}  // namespace TzTurnBattle
