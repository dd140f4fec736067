/*
 * Keeps a list of instruction sets for each trigger and runs those of one combatant when the
 * trigger fires. Registration puts a set into its lists and runs it once with the pass trigger; a
 * run that leaves a set without executors also removes it. Removal takes the set out of the lists
 * first and rolls it back afterwards. A generation count per list tells a running walk that its
 * list was emptied. The accumulated effects are kept apart from the sets, one record per uid.
 */
#include "battle/rules/BattleInstControler.h"

#include <algorithm>
#include <cstdint>

#include "battle/rules/BattleInstResultData.h"
#include "battle/rules/Instruction.h"
#include "battle/rules/RulePool.h"
#include "core/UDebug.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

// TriggerBits shifts by the trigger's value, and a shift by 32 or more is undefined for this type.
static_assert(kBattleInstTriggerCount <= 32, "a trigger is a bit of a 32-bit mask");

// The valid triggers of the list as bits.
std::uint32_t TriggerBits(const BattleInst::TriggerList& triggers) {
    std::uint32_t bits = 0;
    for (EBattleInstTrigger trigger : triggers)
        if (trigger >= 0 && trigger < kBattleInstTriggerCount) bits |= std::uint32_t{1} << trigger;
    return bits;
}

}  // namespace

// Finds or makes the uid's record, then points the uid's slot at it for the inline lookup. Two
// uids with the same slot replace each other there, which costs a search but gives no wrong
// record, since the slot's uid is compared.
const std::shared_ptr<BattleInstTriggerResult>& BattleInstControler::FindBattleInstTriggerResult(int uid) {
    std::shared_ptr<BattleInstTriggerResult>* result = nullptr;
    const auto found = std::find(m_ResultUids.begin(), m_ResultUids.end(), uid);
    if (found != m_ResultUids.end()) {
        result = &m_BattleTriggerResult[static_cast<std::size_t>(found - m_ResultUids.begin())].second;
    } else {
        m_ResultUids.push_back(uid);
        result = &m_BattleTriggerResult.emplace_back(uid, nullptr).second;
    }
    if (*result == nullptr) *result = MakePooled<BattleInstTriggerResult>(m_Process);
    m_ResultSlots[SlotOf(uid)] = ResultSlot{uid, result};
    return *result;
}

const BattleInstControler::BattleInstList& BattleInstControler::GetBattleInstList(EBattleInstTrigger trigger) const {
    static const BattleInstList kNone;
    return ValidTrigger(trigger) ? m_BattleInstTrigger[static_cast<std::size_t>(trigger)] : kNone;
}

bool BattleInstControler::IsBattleInstInList(const BattleInstList& list, const BattleInst* set) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == set; });
}

void BattleInstControler::AddBattleInst(const std::shared_ptr<BattleInst>& set) {
    if (set == nullptr || set->Executor() == nullptr) return;
    const std::shared_ptr<BattleInst> keep = set;
    for (EBattleInstTrigger trigger : keep->InstTrigger()) {
        if (!ValidTrigger(trigger)) {
            engine::Log::Error(engine::Format("Battle Inst Trigger {0} out of range", static_cast<int>(trigger)));
            continue;
        }
        m_BattleInstTrigger[static_cast<std::size_t>(trigger)].push_back(keep);
        // Removal by instruction walks the triggers marked here; a set under an unmarked trigger
        // would stay registered.
        if (Instruction* instruction = keep->GetInstruction()) instruction->MarkRegisteredTrigger(trigger);
    }
    // A fresh record has no target list, so a once-scope set has a limit of 1 here: an executor
    // that counts this run is rolled back and dropped at once.
    BattleInstResultData record;
    TriggerSingleBatleInst(keep, eBIT_T1_Pass, record);
}

void BattleInstControler::TriggerBattleInst(int uid, EBattleInstTrigger trigger, BattleInstResultData& record) {
    if (!ValidTrigger(trigger)) return;
    const std::size_t slot = static_cast<std::size_t>(trigger);
    const BattleInstList& list = m_BattleInstTrigger[slot];
    if (list.empty()) return;
    // The walk goes on by index whatever a run removes: the entry after a
    // removed one moves into its place and is not visited in this call. A
    // list emptied during the walk is a list gone: sets registered under the
    // trigger after that go to a new list, which this walk does not see.
    const unsigned generation = m_ListGeneration[slot];
    // With sets A, B and C of this combatant, when A removes itself B moves to index 0 while the
    // index goes on to 1, so C runs next and B waits for the next call.
    for (std::size_t index = 0; m_ListGeneration[slot] == generation && index < list.size(); ++index) {
        // Only a set of that combatant is held (and run) while it runs.
        if (list[index]->GetUID() != uid) continue;
        const std::shared_ptr<BattleInst> entry = list[index];
        TriggerSingleBatleInst(entry, trigger, record);
    }
}

void BattleInstControler::TriggerSingleBatleInst(const std::shared_ptr<BattleInst>& set, EBattleInstTrigger trigger,
                                                 BattleInstResultData& record) {
    if (set == nullptr) return;
    const std::shared_ptr<BattleInst> keep = set;
    keep->TriggerSingleBatleInst(trigger, record);
    // A set removed during its own run is empty here too; this second removal finds no entry and
    // rolls nothing back.
    if (keep->IsEmptyInst()) RemoveBattleInst(eRIT_NormalRemove, keep);
}

void BattleInstControler::EraseEntry(int trigger, std::size_t position) {
    BattleInstList& list = m_BattleInstTrigger[static_cast<std::size_t>(trigger)];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
    // The count lets a walk tell a list that was emptied and filled again from one that only lost
    // some entries.
    if (list.empty()) ++m_ListGeneration[static_cast<std::size_t>(trigger)];
}

void BattleInstControler::RemoveBattleInst(ERemoveInstType removeInstType, const std::shared_ptr<BattleInst>& set) {
    if (set == nullptr) return;
    const std::shared_ptr<BattleInst> keep = set;
    bool found = false;
    // A set is only ever registered under the triggers it lists.
    std::uint32_t triggers = TriggerBits(keep->InstTrigger());
    for (int trigger = 0; triggers != 0; ++trigger, triggers >>= 1) {
        if ((triggers & 1) == 0) continue;
        BattleInstList& list = m_BattleInstTrigger[static_cast<std::size_t>(trigger)];
        for (std::size_t i = 0; i < list.size();) {
            // The index stays after an erase, because the next entry has moved into this place and
            // may be the same set again.
            if (list[i] == keep) {
                EraseEntry(trigger, i);
                found = true;
            } else {
                ++i;
            }
        }
    }
    // The rollback waits until the last entry is gone and needs at least one found, so removing
    // the same set again does nothing.
    if (found) keep->RemoveTotalInst(removeInstType);
}

void BattleInstControler::RemoveBattleInst(ERemoveInstType removeInstType, const Instruction* instruction) {
    if (instruction == nullptr || instruction->Executor() == nullptr) {
        engine::Log::Error("Instruction No Executor");
        return;
    }
    BattleInstList removed;
    // Only the triggers its sets were registered under hold its sets; they
    // are walked in the same ascending order.
    std::uint32_t triggers = instruction->RegisteredTriggers();
    for (int trigger = 0; triggers != 0; ++trigger, triggers >>= 1) {
        if ((triggers & 1) == 0) continue;
        BattleInstList& list = m_BattleInstTrigger[static_cast<std::size_t>(trigger)];
        for (std::size_t i = 0; i < list.size();) {
            const BattleInst* entry = list[i].get();
            if (entry->InstScopeTime() == eBIST_Onece || entry->GetInstruction() != instruction) {
                ++i;
                continue;
            }
            UDebug::LogWarningFormat("Inst ID({0}) Remove", instruction->InstID());
            // Held by `removed` before its entry goes.
            if (!IsBattleInstInList(removed, entry)) removed.push_back(list[i]);
            // A set listed three times under a trigger loses three entries here but stands once in
            // `removed`, so it is rolled back once.
            EraseEntry(trigger, i);
        }
    }
    for (const auto& set : removed) set->RemoveTotalInst(removeInstType);
}

void BattleInstControler::Clear() {
    for (BattleInstList& list : m_BattleInstTrigger) list.clear();
    for (unsigned& generation : m_ListGeneration) ++generation;
    m_BattleTriggerResult.clear();
    m_ResultUids.clear();
    // The slots hold addresses of entries in the deque cleared above and would dangle.
    m_ResultSlots.fill(ResultSlot{});
}

void BattleInstControler::Dispose() {
    if (m_IsDispose) return;
    m_IsDispose = true;
    Clear();
}
