#pragma once
// The shield executors, all on the carrier's own shield (its totals'
// ShiledData):
//   R39 (27), R40 (28)  1825: the value part grows by [0], and by the
//                       carrier's attack x [1] / 100 (float, truncated)
//   R41 (29)            1826: the count part grows by [0]
//   R93 (42)            1827: with chance [2], the value part ([0] above 0)
//                       and the count part ([1] above 0) are emptied
//   R94 (43)            1828: the carrier's next hit taken may pierce its
//                       shield: once-ignore flags and chance set
//   R95 (44)            2112: the carrier's hits may pierce shields while
//                       the buff lasts: ignore counters and chance added
// Nothing given to a shield is taken back when the buff ends, except R95's.
#include "battle/rules/IInstFunctionExeutor.h"

class InstShieldFunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void RollBackInst(ERemoveInstType, Instruction*) override {}

protected:
    virtual void Apply(Instruction* instruction, ShiledData& shield) = 0;
};

class InstR39FunctionExeutor : public InstShieldFunctionExeutor {
public:
    using InstShieldFunctionExeutor::InstShieldFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R39ShiledPer; }

    int m_shieldValueResult = 0;

protected:
    void Apply(Instruction* instruction, ShiledData& shield) override;
};

class InstR40FunctionExeutor : public InstShieldFunctionExeutor {
public:
    using InstShieldFunctionExeutor::InstShieldFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R40ShiledAttPer; }

    float m_shieldAttackChangeSourceValue = 0.0f;

protected:
    void Apply(Instruction* instruction, ShiledData& shield) override;
};

class InstR41FunctionExeutor : public InstShieldFunctionExeutor {
public:
    using InstShieldFunctionExeutor::InstShieldFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R41ShiledCount; }

    int m_shieldCount = 0;

protected:
    void Apply(Instruction* instruction, ShiledData& shield) override;
};

class InstR93FunctionExeutor : public InstShieldFunctionExeutor {
public:
    using InstShieldFunctionExeutor::InstShieldFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R93ClearShiled; }

    int m_clearShiledValue = 0;
    int m_clearShiledCount = 0;
    int m_clearShiledProb = 0;

protected:
    void Apply(Instruction* instruction, ShiledData& shield) override;
};

class InstR94FunctionExeutor : public InstShieldFunctionExeutor {
public:
    using InstShieldFunctionExeutor::InstShieldFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R94IngoreShieldTime; }

    int m_ingoreShieldValue = 0;
    int m_ingoreShieldCount = 0;
    int m_ingoreShieldProb = 0;

protected:
    void Apply(Instruction* instruction, ShiledData& shield) override;
};

class InstR95FunctionExeutor : public InstShieldFunctionExeutor {
public:
    using InstShieldFunctionExeutor::InstShieldFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    // The reverse of one run; each counter is then raised to 0 if below.
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R95IngoreShield; }

    int m_ingoreShieldValue = 0;
    int m_ingoreShieldCount = 0;
    int m_ingoreShieldProb = 0;

protected:
    void Apply(Instruction* instruction, ShiledData& shield) override;
};
