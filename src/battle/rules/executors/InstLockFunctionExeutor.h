#pragma once
// The control locks on the carrier (functions 30 to 34, R60 to R64), bound by
// 2055 on eBIT_T1_Pass (each lock when its variable is above 0) and, for the
// buff locks, by 2111 with a chance. A lock raises its counter in the
// carrier's totals once per run and lowers it once per rollback, so a lock
// holds until every buff that set it has ended:
//   R60 LockAttackCount ([1]), R61 LockSpellCount ([2]), R64 LockHealCount ([5]);
//   R62 LockPosBuffCount ([3]; 2111: [0], chance [2]) and R63 LockNegBuffCount
//   ([4]; 2111: [1], chance [2]) also switch the carrier's buff controller off
//   for that buff type when a chance draw succeeds (one draw per run while the
//   counter is above 0), and on again when the counter falls back to 0.
#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/IInstFunctionExeutor.h"

// R60, R61 and R64: a counter only.
class InstLockFunctionExeutor : public IInstFunctionExeutor {
public:
    InstLockFunctionExeutor(IBattleCommandProcess* process, EBattleInstFunction function,
                            int BattleInstTriggerResult::*counter, int variable)
        : IInstFunctionExeutor(process), m_Function(function), m_Counter(counter), m_Variable(variable) {}

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return m_Function; }

protected:
    int m_Lock = 0;  // m_lockAttack, m_lockSpell or m_lockHeal: lock when above 0

private:
    EBattleInstFunction m_Function;
    int BattleInstTriggerResult::*m_Counter;
    int m_Variable;  // the position 2055 reads
};

class InstR60FunctionExeutor : public InstLockFunctionExeutor {
public:
    explicit InstR60FunctionExeutor(IBattleCommandProcess* process)
        : InstLockFunctionExeutor(process, eBIR_R60LockAttack, &BattleInstTriggerResult::LockAttackCount, 1) {}
};

class InstR61FunctionExeutor : public InstLockFunctionExeutor {
public:
    explicit InstR61FunctionExeutor(IBattleCommandProcess* process)
        : InstLockFunctionExeutor(process, eBIR_R61LockUseSpell, &BattleInstTriggerResult::LockSpellCount, 2) {}
};

class InstR64FunctionExeutor : public InstLockFunctionExeutor {
public:
    explicit InstR64FunctionExeutor(IBattleCommandProcess* process)
        : InstLockFunctionExeutor(process, eBIR_R64LockHeal, &BattleInstTriggerResult::LockHealCount, 5) {}
};

// R62 and R63: a buff-type lock with a chance.
class InstBuffLockFunctionExeutor : public IInstFunctionExeutor {
public:
    InstBuffLockFunctionExeutor(IBattleCommandProcess* process, bool positive)
        : IInstFunctionExeutor(process), m_Positive(positive) {}

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override {
        return m_Positive ? eBIR_R62LockAddPosBuff : eBIR_R63LockAddNegBuff;
    }

    int m_lockProb = 0;

protected:
    int m_LockBuff = 0;  // m_lockAddPosBuff or m_lockAddNegBuff: lock when above 0

private:
    int& Counter(BattleInstTriggerResult& totals) const;
    void EnableBuffType(Instruction* instruction, bool enable) const;

    bool m_Positive;
};

class InstR62FunctionExeutor : public InstBuffLockFunctionExeutor {
public:
    explicit InstR62FunctionExeutor(IBattleCommandProcess* process) : InstBuffLockFunctionExeutor(process, true) {}
};

class InstR63FunctionExeutor : public InstBuffLockFunctionExeutor {
public:
    explicit InstR63FunctionExeutor(IBattleCommandProcess* process) : InstBuffLockFunctionExeutor(process, false) {}
};
