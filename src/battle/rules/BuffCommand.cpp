/*
 * Carries one applied buff from its creation to its removal. The record has to exist before the
 * instructions are built, and the giver and executor should be set by then too, since each
 * instruction receives them during the build. StartInstruction runs the instructions once per
 * call, while Rollback removes them once per stack, so the stack count has to match the sets in
 * force. m_Generation connects the two: undoing or dropping the instructions raises it, and a run
 * still under way stops.
 */
#include "battle/rules/BuffCommand.h"

#include <algorithm>

#include "battle/rules/BattleInstControler.h"
#include "battle/rules/BufferEventData.h"
#include "battle/rules/BuffHelper.h"
#include "battle/rules/BuffProcessStrategy.h"
#include "battle/rules/BuffQuery.h"
#include "battle/rules/IBaseAttr.h"
#include "battle/rules/IBattleCommandProcess.h"
#include "battle/rules/IInstAble.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/InstructionCreator.h"
#include "battle/rules/RulePool.h"
#include "battle/rules/SpareList.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UDebug.h"
#include "data/tables/BuffQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

void BuffCommand::SetInstExecutor(IInstAble* executor) {
    m_instExecutor = executor;
    for (const auto& instruction : m_instList) instruction->SetExecutor(executor);
}

void BuffCommand::GenerateBuffCommandData(const BuffQuery* query, const BuffQueryRow* row) {
    m_buffCommandData = MakePooled<BuffCommandData>();
    SetBuffCommandData(query, row);
    // A new record starts with 0 stacks and SetBuffCommandData does not touch the count, so the
    // first application is counted here. With 0, Rollback would remove no instruction set.
    m_buffCommandData->buffStack = 1;
}

void BuffCommand::SetBuffCommandData(const BuffQuery* query, const BuffQueryRow* row) {
    if (query == nullptr || row == nullptr) return;
    if (m_buffCommandData == nullptr) m_buffCommandData = MakePooled<BuffCommandData>();
    // An existing record is rewritten in place, so it remains the same object that was passed
    // along when the instructions were created.
    BuffCommandData& data = *m_buffCommandData;
    const bool trans = query->m_isTransBuff;
    data.buffID = query->BuffID();
    data.isTransferBuff = trans;
    data.buffFlag = trans ? row->m_BuffTransFlag : row->m_BuffFlag;
    data.buffTransMethod = row->m_TransMethod;
    data.buffTransCD = static_cast<float>(row->m_TransCD);
    data.highPriority = trans ? row->m_TransHigh : row->m_HighQuaity;
    data.lowPriority = trans ? row->m_TransLow : row->m_LowQuaity;
    // The transferred form lasts as long as the row says; the normal form lasts the turns carried
    // by the request.
    data.buffRemainTime = trans ? static_cast<float>(row->m_TransTIme) : query->m_buffTimer;
    data.buffExeInterval = trans ? row->m_TransGap : row->m_EffectRange;
    data.buffLastExeRemainTime = 0.0f;
    data.buffType = trans ? row->m_BuffTransType : row->m_BuffType;
}

void BuffCommand::UpdateBuffCommand(const BuffQuery* query, const BuffQueryRow* row, IInstAble* giver) {
    if (query == nullptr || row == nullptr) {
        engine::Log::Error("UpdateBuffCommand error!");
        return;
    }
    SetBuffCommandData(query, row);
    m_buffCommandData->buffStack = UpdateBuffStackNum();
    m_instGiver = giver;
    // Returns at once while instructions exist, so those built earlier keep the giver they were
    // built with although m_instGiver has just changed.
    GetInstructionByBuffData(row);
}

int BuffCommand::UpdateBuffStackNum() {
    if (m_buffCommandData == nullptr) return 0;
    const int limit = GetBuffMaxStack(m_buffCommandData->buffID, m_buffCommandData->isTransferBuff);
    int& stack = m_buffCommandData->buffStack;
    // With a limit of 3 the count goes 1, 2, 3 and then stays at 3; with a limit of 0 it does not
    // move.
    if (limit > 0) stack = std::min(stack + 1, limit);
    return stack;
}

void BuffCommand::GetInstructionByBuffData(const BuffQueryRow* row) {
    if (row == nullptr || m_buffCommandData == nullptr || !m_instList.empty()) return;
    const bool trans = m_buffCommandData->isTransferBuff;
    for (std::size_t i = 0; i < row->m_InstList.size(); ++i) {
        const InstVariables& entry = row->m_InstList[i];
        std::shared_ptr<Instruction> instruction = InstructionCreator::CreateInstruction(entry.m_InstID, m_buffCommandData);
        // Skipped entries do not shift i, so the m_TransInst tests below go by the position in the
        // row, not by the index in m_instList.
        if (instruction == nullptr) continue;
        if (!instruction->CanUseInst(m_instGiver)) continue;
        // The normal form tests the value i + 1 (the third position meets the
        // bits of the first two); the transferred form the position's own bit.
        if (!trans && IsTransLockInst(row, static_cast<int>(i) + 1)) continue;
        // For example, a m_TransInst of 5 has bits 0 and 2 set, so the transferred form gets the
        // first and third entries.
        if (trans && (row->m_TransInst & (1 << i)) == 0) continue;
        instruction->SetInstVariables(entry);
        instruction->SetGiver(m_instGiver);
        instruction->SetExecutor(m_instExecutor);
        instruction->SetExeCycle(m_buffCommandData->buffExeInterval);
        m_instList.push_back(std::move(instruction));
    }
}

bool BuffCommand::IsTransLockInst(const BuffQueryRow* row, int mask) {
    if (row == nullptr || (row->m_TransInst & mask) == 0) return false;
    if (row->m_TransMethod == eBTM_None) {
        engine::Log::Error(engine::Format("Buff:{0} 轉移方式未填", row->m_BuffID));
        return false;
    }
    return true;
}

void BuffCommand::ClearInstSetList() {
    // Needed before a rebuild, because GetInstructionByBuffData refuses to fill a list that still
    // has entries.
    m_instList.clear();
    ++m_Generation;
}

bool BuffCommand::DecisionCheck() const {
    // Looks at the first position only; an instruction with the gate flag further down runs like
    // any other.
    return !m_instList.empty() && (m_instList.front()->ExeFlag() & eIFM_DecisionInst) != 0;
}

bool BuffCommand::IsFirstDecisionInstResult() const {
    return !m_instList.empty() && m_instList.front()->CondSatisfied();
}

bool BuffCommand::FirstInstDetermine() {
    if (m_instList.empty()) return false;
    m_instList.front()->Execute();
    // The list is tested again after the run, so a gate that emptied it counts as not satisfied.
    return IsFirstDecisionInstResult();
}

void BuffCommand::StartInstruction() {
    if (m_instList.empty()) return;
    // A copy: an instruction may refresh or undo this very buff.
    TzTurnBattle::SpareList<std::shared_ptr<Instruction>> copy;
    copy->assign(m_instList.begin(), m_instList.end());
    const std::vector<std::shared_ptr<Instruction>>& instructions = *copy;
    // Taken before the gate runs, so a gate that undoes its own buff also keeps the remaining
    // instructions from running.
    const int generation = m_Generation;
    std::size_t first = 0;
    if (DecisionCheck()) {
        if (!FirstInstDetermine()) return;
        first = 1;
    }
    // A gate that passed has already run, so the loop starts after it. The generation is compared
    // before each step, which ends the run as soon as one instruction gets this buff rolled back
    // or refreshed.
    for (std::size_t i = first; i < instructions.size() && generation == m_Generation; ++i) instructions[i]->Execute();
}

void BuffCommand::Rollback(ERemoveInstType removeInstType) {
    // Raised first, so a StartInstruction of this buff further up the call stack stops before its
    // next instruction.
    ++m_Generation;
    const int buffID = BuffID();
    const bool trans = m_buffCommandData != nullptr && m_buffCommandData->isTransferBuff;
    EventNote::Invoke(EventKeys::EVENT_BUFFER_REMOVE, BufferEventData{m_instExecutor, buffID, 0});

    IBaseAttr* executor = m_instExecutor != nullptr ? m_instExecutor->GetAttrData() : nullptr;
    const int executorID = m_instExecutor != nullptr ? m_instExecutor->GetInstAbleID() : 0;
    BuffProcessStrategy::RemoveBuffPlay(executor != nullptr ? executor->GetBattleProcess() : nullptr, executorID, buffID,
                                        trans);
    UDebug::LogFormat("Attr:{0} 移除Buff:{1}", executorID, buffID);

    const int stacks = m_buffCommandData != nullptr ? m_buffCommandData->buffStack : 0;
    // The instructions as they stand now (the removals change the list).
    TzTurnBattle::SpareList<std::shared_ptr<Instruction>> instructions;
    instructions->assign(m_instList.begin(), m_instList.end());
    // Each stacking add ran the instructions once more, hence one round per stack: 3 stacks of 2
    // instructions make 6 RemoveBattleInst calls. The count itself is not lowered here, and
    // without a record no round takes place.
    for (int round = 0; round < stacks; ++round) {
        for (const auto& instruction : *instructions) {
            IBaseAttr* attr = instruction->ExecutorAttr();
            IBattleCommandProcess* process = attr != nullptr ? attr->GetBattleProcess() : nullptr;
            BattleInstControler* controler = process != nullptr ? process->GetInstControler() : nullptr;
            if (controler != nullptr) controler->RemoveBattleInst(removeInstType, instruction.get());
        }
    }
}

int BuffCommand::GetBuffMaxStack(int buffID, bool isTransferred) {
    return GetBuffMaxStack(BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID), isTransferred);
}

int BuffCommand::GetBuffMaxStack(const BuffQueryRow* row, bool isTransferred) {
    if (row == nullptr) return 0;
    return isTransferred ? row->m_TransStackLimit : row->m_StackLimit;
}

bool BuffCommand::CanBuffRefresh(int buffID, bool isTransferred) {
    return CanBuffRefresh(BuffHelper::GetBuffDataFromQueryRowAndTempData(buffID), isTransferred);
}

bool BuffCommand::CanBuffRefresh(const BuffQueryRow* row, bool isTransferred) {
    if (row == nullptr) return false;
    const int flags = static_cast<int>(isTransferred ? row->m_BuffTransFlag : row->m_BuffFlag);
    return (flags & eBF_CantRefreshTurn) == 0;
}
