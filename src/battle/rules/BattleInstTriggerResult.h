#pragma once
// One combatant's accumulated instruction effects for a whole battle pass.
// The instruction executors change the totals directly and take their change
// back when they are rolled back; the attribute formulas and the battle
// engine read them.
#include <memory>
#include <vector>

#include "battle/rules/BattleInstInstigateData.h"
#include "battle/rules/ShiledData.h"
#include "data/tables/EBioJobType.h"

class IBattleAttrData;
class IBattleCommandProcess;
class IInstOwner;

class BattleInstTriggerResult {
public:
    // Every total 0, an empty shield, bound to the battle process that owns
    // the controller.
    explicit BattleInstTriggerResult(IBattleCommandProcess* process = nullptr);

    IBattleCommandProcess* Process() const { return m_Process; }

    // Arms the low-HP buff: the first time the combatant's HP fraction is at
    // or below hpPer after an HP change, it gets the buff for that many turns.
    void SetHpChangeAddBuff(float hpPer, int buffId, int turns);
    // Called whenever the combatant's HP is set: fires the armed low-HP buff
    // once (the combatant gives it to itself, its action shown).
    void HpChangeTrigger(IBattleAttrData* combatant);

    // The negative-buff chance addition for a job (1 to 4; 0 for any other),
    // plus the addition for every job.
    int GetNegBuffReduce(EBioJobType job) const;

    void AddInstigateTarget(int buffSourceActorUID, const IInstOwner* owner);
    // Removes every entry of that owner.
    void RemoveInstigateTarget(const IInstOwner* owner);
    // The provokers' uids in order, in the same list object on every call.
    std::vector<int>& OnlyAttackList();

    // A flat value and a percent (whole percent) per attribute.
    int MaxHPAdd = 0;
    int MaxHPAddPer = 0;
    int AtkAdd = 0;
    int AtkAddPer = 0;
    int DefAdd = 0;
    int DefAddPer = 0;
    int CritAdd = 0;
    int CritAddPer = 0;
    int EPAdd = 0;
    int EPAddPer = 0;
    int ActionSpeedAdd = 0;
    int ActionSpeedAddPer = 0;
    int NormalAttackGainEP = 0;
    int NormalAttackGainEPPer = 0;
    int SpellAttackGainEP = 0;
    int SpellAttackGainEPPer = 0;

    std::shared_ptr<ShiledData> Shiled;  // always present

    int LockAttackCount = 0;   // above 0: cannot attack
    int LockSpellCount = 0;    // above 0: cannot use spells
    int LockPosBuffCount = 0;  // above 0: positive spell buffs are refused
    int LockNegBuffCount = 0;  // above 0: negative spell buffs are refused
    int LockHealCount = 0;     // above 0: heals come to 0
    int IgnoreDefencePer = 0;
    EBioJobType PiorityAttackJob = eBJT_None;

    int m_ReduceNegBuffAddProbJobDefer = 0;
    int m_ReduceNegBuffAddProbJobMalee = 0;
    int m_ReduceNegBuffAddProbJobRemote = 0;
    int m_ReduceNegBuffAddProbJobheal = 0;
    int m_ReduceNegBuffAddProb = 0;

    std::vector<BattleInstInstigateData> BattleInstInstigateDataList;

    bool TriggerHpLowerAddBuff = false;
    float HPLowerAddBufPer = 0.0f;
    int HPLowerAddBuffID = 0;
    int HPLowerAddBuffTurn = 0;

private:
    // The process owns the controller that owns this record, so it outlives it.
    IBattleCommandProcess* m_Process = nullptr;
    std::vector<int> m_TempAttackList;
};
