#pragma once
// One buff applied to one owner: its giver, its owner (the instructions'
// executor), its instructions in row order and its state record.
#include <memory>
#include <vector>

#include "battle/rules/BuffCommandData.h"
#include "battle/rules/ERemoveInstType.h"
#include "battle/rules/RulePool.h"

class BuffQuery;
class BuffQueryRow;
class IInstAble;
class Instruction;

class BuffCommand {
public:
    BuffCommand() = default;
    BuffCommand(const BuffCommand&) = delete;
    BuffCommand& operator=(const BuffCommand&) = delete;

    void SetInstGiver(IInstAble* giver) { m_instGiver = giver; }
    // Also makes it the executor of every instruction.
    void SetInstExecutor(IInstAble* executor);

    // A new state record from the request and the row, stack count 1.
    void GenerateBuffCommandData(const BuffQuery* query, const BuffQueryRow* row);
    // Writes the state of the request's form (nothing when either is
    // missing); the stack count and the transition cooldown stay.
    void SetBuffCommandData(const BuffQuery* query, const BuffQueryRow* row);
    // A stacking add: the state is rewritten, the stack count rises, the
    // giver is replaced; the instructions stay as they are.
    void UpdateBuffCommand(const BuffQuery* query, const BuffQueryRow* row, IInstAble* giver);
    // With a stack limit above 0 the count rises by 1, capped at the limit.
    int UpdateBuffStackNum();
    // Builds the instruction list from the row (only while it is empty):
    // every id a family knows and that accepts the giver, of the applied
    // form: the transferred form takes the positions whose bit is set in the
    // row's m_TransInst; the normal form leaves out position i when
    // m_TransInst AND (i + 1) is not 0 and the row names a transition event.
    void GetInstructionByBuffData(const BuffQueryRow* row);
    void ClearInstSetList();
    // Executes the instructions; a gate first instruction runs alone and
    // lets the others run only when it is satisfied.
    void StartInstruction();
    // Undoes the buff: "EVENT_BUFFER_REMOVE", its presentation withdrawn,
    // and its instructions' sets removed once per stack. The instruction
    // list stays.
    void Rollback(ERemoveInstType removeInstType);

    // The stack limit of that form of the buff (0 without a row).
    static int GetBuffMaxStack(int buffID, bool isTransferred);
    static int GetBuffMaxStack(const BuffQueryRow* row, bool isTransferred);
    // False without a row or when the form's flags have eBF_CantRefreshTurn.
    static bool CanBuffRefresh(int buffID, bool isTransferred);
    static bool CanBuffRefresh(const BuffQueryRow* row, bool isTransferred);
    // Whether the normal form leaves out an entry tested with `mask`:
    // m_TransInst AND mask is not 0 and the row has a transition event. A met
    // mask without event logs "Buff:{id} 轉移方式未填" and keeps the entry.
    static bool IsTransLockInst(const BuffQueryRow* row, int mask);

    // The first instruction is a gate.
    bool DecisionCheck() const;
    // What the gate stored.
    bool IsFirstDecisionInstResult() const;
    // Runs the gate alone; whether the others may run.
    bool FirstInstDetermine();

    IInstAble* InstGiver() const { return m_instGiver; }
    IInstAble* InstExecutor() const { return m_instExecutor; }
    int BuffID() const { return m_buffCommandData != nullptr ? m_buffCommandData->buffID : 0; }
    const std::shared_ptr<BuffCommandData>& buffCommandData() const { return m_buffCommandData; }
    void SetBuffCommandDataRecord(std::shared_ptr<BuffCommandData> data) { m_buffCommandData = std::move(data); }
    const PooledVector<std::shared_ptr<Instruction>>& InstList() const { return m_instList; }

private:
    IInstAble* m_instGiver = nullptr;
    IInstAble* m_instExecutor = nullptr;
    PooledVector<std::shared_ptr<Instruction>> m_instList;
    std::shared_ptr<BuffCommandData> m_buffCommandData;
    // Raised whenever the instructions are rolled back or dropped, so a run
    // of StartInstruction stops once its buff was undone meanwhile.
    int m_Generation = 0;
};
