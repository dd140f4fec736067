#pragma once
// The skill-group executors: each holds the groups [0] to [4] of its
// instruction and acts when one of the firing spell's skill groups (the
// record's SkillGroups, in order) is among them:
//   R67 (35) 2201 flat damage [5]        R68 (36) 2202 damage percent [5]
//   R69 (37) 2205 critical chance [5]    R70 (38) 2206 critical damage [5]
//   R73 (39) 2204 every spell's cooldown limit + [1], taken back at the end
//   R121 (70) 2227 the spell's drain percent [5]
// A 0 among [0] to [4] is kept as a group, so it matches every spell with an
// empty group slot, and R73 reads its change at position 1, which is also a
// group: the server computes the replayed battles with these same readings
// and the stored rows are written for them. Each binding appends the groups
// again.
#include <vector>

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/IInstFunctionExeutor.h"

class InstSkillGroupFunctionExeutor : public IInstFunctionExeutor {
public:
    static constexpr int SETS = 5;

    using IInstFunctionExeutor::IInstFunctionExeutor;

    void RollBackInst(ERemoveInstType, Instruction*) override {}

    std::vector<int> m_skillGroupList;

protected:
    // Appends the groups [0] to [4], zeros included.
    void AppendGroups(Instruction* instruction);
    // Whether one of the record's groups is in the list.
    bool MatchesGroup(const BattleInstResultData& record) const;
};

// R67 to R70: a bonus added to one field of the attacker's record.
class InstSkillGroupBonusFunctionExeutor : public InstSkillGroupFunctionExeutor {
public:
    InstSkillGroupBonusFunctionExeutor(IBattleCommandProcess* process, EBattleInstFunction function, int instID,
                                       int BattleInstResultData::*field)
        : InstSkillGroupFunctionExeutor(process), m_Function(function), m_InstID(instID), m_Field(field) {}

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return m_Function; }

protected:
    int m_Bonus = 0;  // m_damageAdd, m_damageAddPer, m_critProb or m_critDamage

private:
    EBattleInstFunction m_Function;
    int m_InstID;
    int BattleInstResultData::*m_Field;
};

class InstR67FunctionExeutor : public InstSkillGroupBonusFunctionExeutor {
public:
    explicit InstR67FunctionExeutor(IBattleCommandProcess* process)
        : InstSkillGroupBonusFunctionExeutor(process, eBIR_R67SkillGroupDamage, 2201,
                                             &BattleInstResultData::AttackDamageAdd) {}
};

class InstR68FunctionExeutor : public InstSkillGroupBonusFunctionExeutor {
public:
    explicit InstR68FunctionExeutor(IBattleCommandProcess* process)
        : InstSkillGroupBonusFunctionExeutor(process, eBIR_R68SkillGroupDamagePer, 2202,
                                             &BattleInstResultData::AttackDamageAddPer) {}
};

class InstR69FunctionExeutor : public InstSkillGroupBonusFunctionExeutor {
public:
    explicit InstR69FunctionExeutor(IBattleCommandProcess* process)
        : InstSkillGroupBonusFunctionExeutor(process, eBIR_R69SkillGroupCritProb, 2205,
                                             &BattleInstResultData::AttackCritProb) {}
};

class InstR70FunctionExeutor : public InstSkillGroupBonusFunctionExeutor {
public:
    explicit InstR70FunctionExeutor(IBattleCommandProcess* process)
        : InstSkillGroupBonusFunctionExeutor(process, eBIR_R70SkillGroupCritDamage, 2206,
                                             &BattleInstResultData::AttackCritDamage) {}
};

class InstR73FunctionExeutor : public InstSkillGroupFunctionExeutor {
public:
    using InstSkillGroupFunctionExeutor::InstSkillGroupFunctionExeutor;

    // The carrier must be a battle combatant ("UnProcess Error", false).
    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    void RollBackInst(ERemoveInstType removeInstType, Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R73SkillGroupReduceLimitCD; }

    int m_reduceLimitCD = 0;
};

// Built for 2227, but the factory leaves function 70 without an executor
// (BuiltInFunctionExeutors.cpp), as the battles it replays were computed.
class InstR121FunctionExeutor : public InstSkillGroupFunctionExeutor {
public:
    using InstSkillGroupFunctionExeutor::InstSkillGroupFunctionExeutor;

    bool ExecuteTemplateMethod(EBattleInstTrigger trigger, Instruction* instruction,
                               BattleInstResultData& record) override;
    void SetFunctorData(Instruction* instruction) override;
    EBattleInstFunction GetBattleInstFunctionType() override { return eBIR_R121_SkillGroupAbsorbHP; }

    int m_aborbHPPer = 0;
};
