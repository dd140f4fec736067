#pragma once
// Functions 21 to 23 (R22 to R24): the carrier's anger changes, kept within
// 0 .. its maximum: by a drawn value (1831), by a drawn percent of the
// maximum (1832), or by a value and a percent of the maximum on the occasion
// the row names (2311: 1 its normal attacks, 2 spells, 3 unique skills, 4
// being hurt, any other value every bound trigger).
#include "battle/rules/IInstFunctionExeutor.h"

class InstAngryFunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;
    void RollBackInst(ERemoveInstType, Instruction*) override {}

    // percent x maxAngry / 100, the division whole-number toward 0.
    static int GetRandomAngry(int percent, int maxAngry) { return percent * maxAngry / 100; }

protected:
    // Adds to the executor's anger: amount(max anger). Without executor the
    // error `missingExecutor`, without max anger "UnProcess Error"; false.
    template <class Amount>
    bool AddAngry(Instruction* instruction, const char* missingExecutor, Amount amount);
};

class InstR22FunctionExeutor : public InstAngryFunctionExeutor {
public:
    using InstAngryFunctionExeutor::InstAngryFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R22_AngryAdd; }

    int m_minAngryValue = 0;
    int m_maxAngryValue = 0;
};

class InstR23FunctionExeutor : public InstAngryFunctionExeutor {
public:
    using InstAngryFunctionExeutor::InstAngryFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R23_AngryAddPer; }

    int m_minAngryPercent = 0;
    int m_maxAngryPercent = 0;
};

class InstR24FunctionExeutor : public InstAngryFunctionExeutor {
public:
    using InstAngryFunctionExeutor::InstAngryFunctionExeutor;
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R24_AngryAddValuePer; }

    int m_AngryType = 0;
    int m_AngryValue = 0;
    int m_AngryPercent = 0;
};
