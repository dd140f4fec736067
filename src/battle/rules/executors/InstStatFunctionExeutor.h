/*
 * Keeps each stat bonus as a pair of opposite additions to the carrier's totals. Binding stores
 * the values through SetFunctorData, a trigger adds them through ExecuteTemplateMethod, and
 * RollBackInst subtracts them. Both of these pass through the private Change of the base class,
 * which calls the virtual Apply. A concrete class therefore supplies only its loading, its
 * function type and the totals it moves. No executor remembers whether it has run, so the caller
 * has to pair each rollback with one run.
 */
#pragma once
// Functions 3 to 16 (R4 to R17): stat bonuses in the carrier's totals, flat
// and in percent: maximum HP, energy, energy gained by attacks, attack,
// defence, critical value and action speed. They share one body: when the
// carrier passes the job limit (0 every job) each field is raised by its
// value, and a rollback lowers it again after the same test. The 2000
// instructions bind them on eBIT_T1_Pass, so a buff adds once and takes it
// back when it ends.
#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/IInstFunctionExeutor.h"

// Abstract base that owns the job test and the lookup of the totals, so an Apply can rely on valid
// totals and need not test the carrier itself.
class InstStatFunctionExeutor : public IInstFunctionExeutor {
public:
    using IInstFunctionExeutor::IInstFunctionExeutor;

    // The trigger and the record are not used. Each call adds again: two runs with a value of 50
    // add 100, and one rollback takes back 50.
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    // Subtracts the values held now, not those held at the run. A value of 50 that was rebound to
    // 30 in between would leave 20 in the totals, so do not bind again while the bonus is active.
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;

    // Tested at the run and again at the rollback, so it must stay the same between them.
    EBioJobType m_limitJobType = eBJT_None;

protected:
    // Adds sign x each value to its total.
    virtual void Apply(BattleInstTriggerResult& totals, int sign) = 0;

private:
    // sign is 1 to add and -1 to take back. False means that the job limit or missing totals
    // stopped the change.
    bool Change(Instruction* instruction, int sign);
};

// Flat maximum HP, bound by 2001.
class InstR4FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R4MaxHPAdd; }

    int m_maxHPAdd = 0;

protected:
    // A value of 200 adds 200 with sign 1 and subtracts 200 with sign -1, so the pair cancels out.
    // A negative value lowers the total and is given back in the same way.
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.MaxHPAdd += sign * m_maxHPAdd; }
};

// Maximum HP in percent, bound by 2002. The percent goes to a total of its own and is not turned
// into points here.
class InstR5FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R5MaxHPAddPer; }

    int m_maxHPAddPer = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.MaxHPAddPer += sign * m_maxHPAddPer; }
};

// Flat energy from position 4 of the shared row 2081.
class InstR6FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R6EPAdd; }

    int m_EPAdd = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.EPAdd += sign * m_EPAdd; }
};

// Energy in percent from position 4 of 2082.
class InstR7FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R7EPAddPer; }

    int m_EPAddPer = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.EPAddPer += sign * m_EPAddPer; }
};

// Energy gained by attacks, bound by 2023, with separate values for normal and spell attacks.
class InstR8FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R8EPGainAdd; }

    int m_normalAttackEPGainAdd = 0;
    int m_spellAttackEPGainAdd = 0;

protected:
    // Both totals move in one call behind a single job test, so one is never changed without the
    // other. With values 5 and 0 only the total for normal attacks changes.
    void Apply(BattleInstTriggerResult& totals, int sign) override {
        totals.NormalAttackGainEP += sign * m_normalAttackEPGainAdd;
        totals.SpellAttackGainEP += sign * m_spellAttackEPGainAdd;
    }
};

// The percent form of R8, bound by 2024, with totals separate from the flat ones.
class InstR9FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R9EPGainAddPer; }

    int m_normalAttackEPGainAddPer = 0;
    int m_spellAttackEPGainAddPer = 0;

protected:
    // As in R8 the two totals move together. Both lines need the sign, or the rollback would raise
    // a total a second time.
    void Apply(BattleInstTriggerResult& totals, int sign) override {
        totals.NormalAttackGainEPPer += sign * m_normalAttackEPGainAddPer;
        totals.SpellAttackGainEPPer += sign * m_spellAttackEPGainAddPer;
    }
};

// Flat attack from position 1 of 2081.
class InstR10FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R10AtkAdd; }

    int m_atkAdd = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.AtkAdd += sign * m_atkAdd; }
};

// Attack in percent from position 1 of 2082; it adds to the percent total and leaves AtkAdd alone.
class InstR11FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R11AtkAddPer; }

    int m_atkAddPer = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.AtkAddPer += sign * m_atkAddPer; }
};

// Flat defence from position 2 of 2081.
class InstR12FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R12DefAdd; }

    int m_defAdd = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.DefAdd += sign * m_defAdd; }
};

// Defence in percent from position 2 of 2082. Percents from several buffs are summed: 10 and 20
// make 30, not 32.
class InstR13FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R13DefAddPer; }

    int m_defAddPer = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.DefAddPer += sign * m_defAddPer; }
};

// Flat critical value from position 3 of 2081.
class InstR14FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R14CritAdd; }

    int m_critAdd = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.CritAdd += sign * m_critAdd; }
};

// Critical value in percent from position 3 of 2082.
class InstR15FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R15CritAddPer; }

    int m_critAddPer = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.CritAddPer += sign * m_critAddPer; }
};

// Flat action speed from either 2053 or 2081. Both ids write the same field, so one executor holds
// one value at a time and a later binding replaces it.
class InstR16FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R16ActionAdd; }

    int m_actionSpeedAdd = 0;

protected:
    void Apply(BattleInstTriggerResult& totals, int sign) override { totals.ActionSpeedAdd += sign * m_actionSpeedAdd; }
};

// Action speed in percent, from 2052 without a job limit or from 2082 with one.
class InstR17FunctionExeutor : public InstStatFunctionExeutor {
public:
    using InstStatFunctionExeutor::InstStatFunctionExeutor;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R17ActionAddPer; }

    int m_actionSpeedAddPer = 0;

protected:
    // The id that supplied the value makes no difference here: a 15 from 2052 and a 15 from 2082
    // raise the same total by 15 once the job test has passed.
    void Apply(BattleInstTriggerResult& totals, int sign) override {
        totals.ActionSpeedAddPer += sign * m_actionSpeedAddPer;
    }
};
