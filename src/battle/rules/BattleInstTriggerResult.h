#pragma once
// One combatant's accumulated instruction effects for a whole battle pass.
// The instruction executors change the totals directly and take their change
// back when they are rolled back; the attribute formulas read them.
class BattleCommandProcess;

class BattleInstTriggerResult {
public:
    // Every total 0, bound to the battle process that owns the controller.
    explicit BattleInstTriggerResult(BattleCommandProcess* process = nullptr) : m_Process(process) {}

    BattleCommandProcess* Process() const { return m_Process; }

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

private:
    // The process owns the controller that owns this record, so it outlives it.
    BattleCommandProcess* m_Process = nullptr;
};
