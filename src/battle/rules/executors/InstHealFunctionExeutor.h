#pragma once
// Functions 17 to 20 (R18 to R21): heal bonuses written into the heal's
// record, flat and in percent, on the healer's side (trigger 3, the other
// side being the healed) and on the healed side (trigger 8, the other side
// being the healer). Each runs only when the carrier passes its job limit and
// the other side of the heal passes the other job limit (0 every job); R19
// also has the HP gate of 2083 and 2084.
#include "battle/rules/IInstFunctionExeutor.h"

class InstHealFunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}

    EBioJobType m_limitJobType = eBJT_None;
    EBioJobType m_limitTargetJobType = eBJT_None;

protected:
    // Whether the carrier may have the bonus now (beyond the job tests).
    virtual bool Admits(Instruction*) { return true; }
    virtual void Apply(BattleInstResultData& record) = 0;
};

class InstR18FunctionExeutor : public InstHealFunctionExeutor {
public:
    using InstHealFunctionExeutor::InstHealFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R18_HealAdd; }

    int m_healAdd = 0;

protected:
    void Apply(BattleInstResultData& record) override;
};

class InstR19FunctionExeutor : public InstHealFunctionExeutor {
public:
    using InstHealFunctionExeutor::InstHealFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R19_HealAddPer; }

    int m_healAddPer = 0;
    EHPLimit m_HPLimitType = eHPL_None;
    int m_HPLimit = 100;

protected:
    // The carrier's max HP must be known, and the HP gate pass.
    bool Admits(Instruction* instruction) override;
    void Apply(BattleInstResultData& record) override;
};

class InstR20FunctionExeutor : public InstHealFunctionExeutor {
public:
    using InstHealFunctionExeutor::InstHealFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R20_BeHealAdd; }

    int m_beHealAdd = 0;

protected:
    void Apply(BattleInstResultData& record) override;
};

class InstR21FunctionExeutor : public InstHealFunctionExeutor {
public:
    using InstHealFunctionExeutor::InstHealFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R21_BeHealAddPer; }

    int m_beHealAddPer = 0;

protected:
    void Apply(BattleInstResultData& record) override;
};
