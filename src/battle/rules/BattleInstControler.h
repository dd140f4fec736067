#pragma once
// The instruction controller of one battle command process: every registered
// instruction set under each trigger it listens to, and per combatant id the
// accumulated instruction effects. The battle engine fires the triggers; the
// buff commands remove the sets of their instructions when their buff ends.
//
// Firing walks the sets registered under the trigger in registration order,
// by index. Sets registered during the walk (a buff added by an executor) are
// reached later in the same walk; a set removed during the walk moves the
// ones after it down, so the one that followed it is not visited in that
// call. A list emptied during the walk ends the walk.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/BattleInst.h"
#include "battle/rules/BattleInstTriggerResult.h"
#include "battle/rules/EBattleInstTrigger.h"
#include "battle/rules/ERemoveInstType.h"
#include "battle/rules/RulePool.h"

class IBattleCommandProcess;
class Instruction;
struct BattleInstResultData;

class BattleInstControler {
public:
    using BattleInstList = PooledVector<std::shared_ptr<BattleInst>>;

    explicit BattleInstControler(IBattleCommandProcess* process = nullptr) : m_Process(process) {}
    BattleInstControler(const BattleInstControler&) = delete;
    BattleInstControler& operator=(const BattleInstControler&) = delete;

    // Registers the set under each entry of its trigger list (a trigger
    // listed k times runs the set k times per call), then fires
    // eBIT_T1_Pass on that set alone. A set without executor combatant is
    // not registered.
    void AddBattleInst(const std::shared_ptr<BattleInst>& set);
    // Runs the sets of combatant `uid` registered under the trigger, passing
    // the same record through each in registration order.
    void TriggerBattleInst(int uid, EBattleInstTrigger trigger, BattleInstResultData& record);
    // Runs one set and removes it when it has become empty.
    void TriggerSingleBatleInst(const std::shared_ptr<BattleInst>& set, EBattleInstTrigger trigger,
                                BattleInstResultData& record);
    // Unregisters every occurrence of the set, then rolls it back.
    void RemoveBattleInst(ERemoveInstType removeInstType, const std::shared_ptr<BattleInst>& set);
    // Unregisters and rolls back the sets of that instruction, except its
    // once-scope sets (they go by themselves). An instruction without
    // executor logs "Instruction No Executor" and changes nothing.
    void RemoveBattleInst(ERemoveInstType removeInstType, const Instruction* instruction);

    static bool IsBattleInstInList(const BattleInstList& list, const BattleInst* set);

    // The totals kept for the combatant; an empty record (all 0, bound to
    // this controller's process) is made and kept on the first request.
    // Never null; the same record until Clear.
    const std::shared_ptr<BattleInstTriggerResult>& GenBattleInstTriggerResult(int uid) {
        // A uid asked before is most of the time found in its slot.
        const ResultSlot& slot = m_ResultSlots[SlotOf(uid)];
        if (slot.result != nullptr && slot.uid == uid) return *slot.result;
        return FindBattleInstTriggerResult(uid);
    }

    // Forgets every set (without rollback) and every combatant's totals.
    void Clear();
    // The first call marks the controller disposed and clears it.
    void Dispose();
    bool IsDispose() const { return m_IsDispose; }

    // The sets registered under a trigger, in order (empty for none).
    const BattleInstList& GetBattleInstList(EBattleInstTrigger trigger) const;
    IBattleCommandProcess* Process() const { return m_Process; }

private:
    static bool ValidTrigger(int trigger) { return trigger >= 0 && trigger < kBattleInstTriggerCount; }
    // The totals of a uid found by one of a few slots, chosen from the uid.
    struct ResultSlot {
        int uid = 0;
        std::shared_ptr<BattleInstTriggerResult>* result = nullptr;
    };
    static constexpr std::size_t kResultSlots = 16;
    static std::size_t SlotOf(int uid) { return (static_cast<std::uint32_t>(uid) * 2654435761u) >> 28; }
    // GenBattleInstTriggerResult for a uid not in its slot.
    const std::shared_ptr<BattleInstTriggerResult>& FindBattleInstTriggerResult(int uid);
    // Takes the entry at `position` out of the trigger's list; a list left
    // empty counts as gone (its generation moves on).
    void EraseEntry(int trigger, std::size_t position);

    IBattleCommandProcess* m_Process = nullptr;  // the owner; outlives the controller
    std::array<BattleInstList, kBattleInstTriggerCount> m_BattleInstTrigger;
    // Per combatant uid in the order first asked: a battle has a few
    // combatants, so a walk over their uids finds one sooner than a hash; a
    // deque's entries never move (gone only with the whole list).
    std::deque<std::pair<int, std::shared_ptr<BattleInstTriggerResult>>> m_BattleTriggerResult;
    // The same uids side by side, so the walk reads one short array of ints.
    PooledVector<int> m_ResultUids;
    // The entries of the uids asked last, one per slot.
    std::array<ResultSlot, kResultSlots> m_ResultSlots{};
    // Per trigger, moved on each time its list is emptied or cleared; a walk
    // stops when it changes.
    std::array<unsigned, kBattleInstTriggerCount> m_ListGeneration{};
    bool m_IsDispose = false;
};
