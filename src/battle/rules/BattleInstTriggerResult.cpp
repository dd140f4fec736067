/*
 * Keeps one combatant's armed low-HP buff, negative-buff reductions and provoker list.
 * SetHpChangeAddBuff stores a single trigger that a later HpChangeTrigger fires, so arming again
 * replaces one still pending. Provokers are added and removed by instruction owner, and
 * OnlyAttackList reduces them to their uids.
 */
#include "battle/rules/BattleInstTriggerResult.h"

#include <algorithm>

#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/IBattleAttrData.h"
#include "battle/rules/RulePool.h"

BattleInstTriggerResult::BattleInstTriggerResult(IBattleCommandProcess* process)
    : Shiled(MakePooled<ShiledData>(process)), m_Process(process) {}

void BattleInstTriggerResult::SetHpChangeAddBuff(float hpPer, int buffId, int turns) {
    HPLowerAddBufPer = hpPer;
    HPLowerAddBuffID = buffId;
    HPLowerAddBuffTurn = turns;
    TriggerHpLowerAddBuff = true;
}

void BattleInstTriggerResult::HpChangeTrigger(IBattleAttrData* combatant) {
    if (!TriggerHpLowerAddBuff || combatant == nullptr) return;
    if (combatant->RealNowHpPercent() > HPLowerAddBufPer) return;
    // Disarmed before the buff is given: if that buff changes HP and leads back here, the flag is
    // already down and the buff is not given a second time.
    TriggerHpLowerAddBuff = false;
    BuffProcessStrategy::AddBuff(combatant, combatant, HPLowerAddBuffID, HPLowerAddBuffTurn, false, true);
}

int BattleInstTriggerResult::GetNegBuffReduce(EBioJobType job) const {
    int byJob = 0;
    switch (job) {
        case eBJT_Defense: byJob = m_ReduceNegBuffAddProbJobDefer; break;
        case eBJT_Melee: byJob = m_ReduceNegBuffAddProbJobMalee; break;
        case eBJT_Remote: byJob = m_ReduceNegBuffAddProbJobRemote; break;
        case eBJT_Heal: byJob = m_ReduceNegBuffAddProbJobheal; break;
        default: break;
    }
    return byJob + m_ReduceNegBuffAddProb;
}

void BattleInstTriggerResult::AddInstigateTarget(int buffSourceActorUID, const IInstOwner* owner) {
    BattleInstInstigateDataList.push_back({buffSourceActorUID, owner});
}

void BattleInstTriggerResult::RemoveInstigateTarget(const IInstOwner* owner) {
    std::erase_if(BattleInstInstigateDataList, [&](const BattleInstInstigateData& d) { return d.m_SourceInstOwner == owner; });
}

std::vector<int>& BattleInstTriggerResult::OnlyAttackList() {
    // The next call empties and refills the list behind a reference returned earlier, so a caller
    // that needs the old contents must copy them.
    m_TempAttackList.clear();
    for (const BattleInstInstigateData& entry : BattleInstInstigateDataList) m_TempAttackList.push_back(entry.m_AttackTargetUID);
    return m_TempAttackList;
}
