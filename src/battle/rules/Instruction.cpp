/*
 * Runs one instruction through a command bound to its id and finds its battle through its
 * executor. The method is looked up once, at binding, and Execute calls it later if the family
 * allows it. Each step from executor to attributes to process to controller passes a null on, so
 * callers test just the final result. Variables are read from the instruction's own copy, which
 * must be filled before a method reads them.
 */
#include "battle/rules/Instruction.h"

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IInstAble.h"
#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionCreator.h"
#include "core/UDebug.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {
constexpr int kEquipInstFirst = 5000;
constexpr int kEquipInstLast = 5999;
}  // namespace

Instruction::Instruction(int instID, std::shared_ptr<IInstOwner> owner)
    : m_instID(instID), m_InstOwner(std::move(owner)) {}

void Instruction::BindFamilyMethod() {
    const InstructionCreator::InstMethod method = InstructionCreator::GetInstructionMethod(m_instID);
    if (method == nullptr) {
        engine::Log::Error(engine::Format("Invalid Instruction ID: {0}", m_instID));
        return;
    }
    // Captures plain this because a shared_ptr held in the instruction's own command would keep it
    // alive forever, and none exists yet during construction. The method is fixed here: a later
    // SetInstID changes the id but not what runs.
    exeCmd = [this, method] { method(*this); };
}

void Instruction::Execute() {
    if (!ExecuteAble()) {
        UDebug::LogFormat("不執行指令:{0}", m_instID);
        return;
    }
    if (exeCmd) exeCmd();
}

EInstUseType Instruction::InstUseType() const {
    return m_instID >= kEquipInstFirst && m_instID <= kEquipInstLast ? eIT_EquipAttr : eIT_Battle;
}

// An instruction with id 5003 is refused for a battle giver and accepted for any other; one with
// id 2144 is the reverse.
bool Instruction::CanUseInst(IInstAble* instOwner) const {
    if (instOwner == nullptr) return true;
    const EInstUseType useType = InstUseType();
    if (useType == eIT_Battle && instOwner->IsBattleInster()) return true;
    return useType == eIT_EquipAttr && !instOwner->IsBattleInster();
}

IBaseAttr* Instruction::GiverAttr() const { return m_giver != nullptr ? m_giver->GetAttrData() : nullptr; }

IBaseAttr* Instruction::ExecutorAttr() const { return m_executor != nullptr ? m_executor->GetAttrData() : nullptr; }

int Instruction::GetExecutorUID() const {
    IBaseAttr* attr = ExecutorAttr();
    return attr != nullptr ? attr->GetId() : 0;
}

IBattleCommandProcess* Instruction::GetProcess() const {
    IBaseAttr* attr = ExecutorAttr();
    return attr != nullptr ? attr->GetBattleProcess() : nullptr;
}

BattleInstControler* Instruction::GetInstControler() const {
    IBattleCommandProcess* process = GetProcess();
    return process != nullptr ? process->GetInstControler() : nullptr;
}

float Instruction::GetVar(int index) const {
    // Errors name m_instVarID, the id of the entry the values were copied from, which is separate
    // from m_instID and stays 0 until SetInstVariables is called.
    return InstTool::GetInstVar(m_instVarID, m_instVar.data(), VarCount(), index);
}

int Instruction::GetVarInt(int index) const { return InstTool::ToInt(GetVar(index)); }
