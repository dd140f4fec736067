#pragma once
// One numbered instruction of an applied buff. Its id's thousand picks the
// family (InstructionOneThousand ... InstructionSevenThousand); the family
// binds the method that the id stands for (InstructionCreator's method table).
// Executing it either registers battle instruction sets with the battle's
// instruction controller or acts at once.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/InlineList.h"
#include "data/tables/InstVariables.h"
#include "engine/EnumNames.h"

class BattleInstControler;
class IBaseAttr;
class IBattleCommandProcess;
class IInstAble;
class IInstOwner;

TZ_ENUM(EInstExeType, std::int32_t,
        (eIET_None, 0),
        (eIET_Once, 1),
        (eIET_Continuation, 2),
        (eIET_OverTime, 3))

TZ_ENUM(EInstFlagMask, std::int32_t,
        (eIFM_None, 0),
        (eIFM_DecisionInst, 1))  // a gate: stores a yes/no for the buff's other instructions

TZ_ENUM(EInstUseType, std::int32_t,
        (eIT_Battle, 0),
        (eIT_EquipAttr, 1))  // ids 5000 to 5999

TZ_ENUM(EInstSection, std::int32_t,
        (eIS_None, 0),
        (eIS_InstructionOneThousand, 1),
        (eIS_InstructionTwoThousand, 2),
        (eIS_InstructionThreeThousand, 3),
        (eIS_InstructionFourThousand, 4),
        (eIS_InstructionFiveThousand, 5),
        (eIS_InstructionSevenThousand, 7),
        (eIS_InstructionEightThousand, 8))

TZ_ENUM(EInstMonsterType, std::int32_t,
        (eInstMAll, 0),
        (eInstMStart, 0),
        (eInstMMonster, 1),
        (eInstMBoss, 2),
        (eInstMHero, 3),
        (eInstMEnd, 4))

class Instruction : public std::enable_shared_from_this<Instruction> {
public:
    using ExecuteCommand = std::function<void()>;

    Instruction(int instID, std::shared_ptr<IInstOwner> owner);
    virtual ~Instruction() = default;
    Instruction(const Instruction&) = delete;
    Instruction& operator=(const Instruction&) = delete;

    // Whether the family runs its instructions (each family: true).
    virtual bool ExecuteAble() = 0;

    // Runs the bound method (nothing when none is bound).
    void Execute();
    // Whether the instruction applies for a buff of this giver: battle
    // instructions for battle givers, equipment instructions (5xxx) for the
    // others, both when the giver is unknown.
    bool CanUseInst(IInstAble* instOwner) const;
    // The executor's battle command process, and its instruction controller;
    // none when the executor has no battle attributes.
    IBattleCommandProcess* GetProcess() const;
    BattleInstControler* GetInstControler() const;
    // Replaces the bound method.
    void CommandFunctionSetting(ExecuteCommand exe) { exeCmd = std::move(exe); }
    bool HasCommand() const { return static_cast<bool>(exeCmd); }

    // Variable `index` of the instruction's record. A position the record
    // does not carry reads 0, with an error naming the instruction.
    float GetVar(int index) const;
    // The same, truncated toward zero (saturating, engine::SaturateToInt).
    int GetVarInt(int index) const;
    // The same divided by 100 in single precision (HP thresholds).
    float GetVarPercent(int index) const { return GetVar(index) / 100.0f; }

    const std::shared_ptr<IInstOwner>& InstOwner() const { return m_InstOwner; }
    void SetInstOwner(std::shared_ptr<IInstOwner> owner) { m_InstOwner = std::move(owner); }
    int InstID() const { return m_instID; }
    void SetInstID(int id) { m_instID = id; }
    IInstAble* Giver() const { return m_giver; }
    void SetGiver(IInstAble* giver) { m_giver = giver; }
    IInstAble* Executor() const { return m_executor; }
    void SetExecutor(IInstAble* executor) { m_executor = executor; }
    EInstExeType InstExeType() const { return m_instExeType; }
    void SetInstExeType(EInstExeType type) { m_instExeType = type; }
    // The values are a copy of the buff row's entry: the instruction never
    // depends on the row staying as it was. Up to kInlineVars of them are
    // kept in the instruction itself (a row's entry has six).
    void SetInstVariables(const InstVariables& variables) {
        m_instVarID = variables.m_InstID;
        m_instVar.assign(variables.m_InstVar.begin(), variables.m_InstVar.end());
    }
    // How many values the instruction carries.
    int VarCount() const { return static_cast<int>(m_instVar.size()); }
    int ExeFlag() const { return m_exeFlag; }
    void SetExeFlag(int flag) { m_exeFlag = flag; }
    int ExeCycle() const { return m_exeCycle; }
    // 0 is stored as 1.
    void SetExeCycle(int cycle) { m_exeCycle = cycle == 0 ? 1 : cycle; }
    bool CondSatisfied() const { return m_condSatisfied; }
    void SetCondSatisfied(bool satisfied) { m_condSatisfied = satisfied; }
    int CanExeTimes() const { return m_canExeTimes; }
    void SetCanExeTimes(int times) { m_canExeTimes = times; }
    int CanGetResultTimes() const { return m_canGetResultTimes; }
    void SetCanGetResultTimes(int times) { m_canGetResultTimes = times; }

    // eIT_EquipAttr for ids 5000 to 5999, else eIT_Battle.
    EInstUseType InstUseType() const;
    // The executor's battle uid, 0 without battle attributes.
    int GetExecutorUID() const;
    IBaseAttr* GiverAttr() const;
    IBaseAttr* ExecutorAttr() const;

    // The triggers (as bits) any of its sets was ever registered under, so
    // that its sets' removal walks only those triggers' lists.
    std::uint32_t RegisteredTriggers() const { return m_registeredTriggers; }
    void MarkRegisteredTrigger(int trigger) { m_registeredTriggers |= std::uint32_t{1} << trigger; }

protected:
    // Binds the method registered for the id, or logs "Invalid Instruction
    // ID: {0}" and leaves nothing bound. Called by each family's constructor.
    void BindFamilyMethod();

    ExecuteCommand exeCmd;
    int m_instID = 0;
    IInstAble* m_giver = nullptr;
    IInstAble* m_executor = nullptr;
    EInstExeType m_instExeType = eIET_None;
    int m_canExeTimes = 0;
    int m_exeCycle = 0;
    bool m_condSatisfied = false;
    static constexpr std::uint32_t kInlineVars = 8;
    int m_instVarID = 0;  // the id of the entry the values came from
    InlineList<float, kInlineVars> m_instVar;
    int m_canGetResultTimes = 0;
    int m_exeFlag = eIFM_None;
    std::shared_ptr<IInstOwner> m_InstOwner;
    std::uint32_t m_registeredTriggers = 0;
};
