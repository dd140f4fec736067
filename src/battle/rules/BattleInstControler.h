#pragma once
// The instruction controller of one battle command process: per combatant id
// the accumulated instruction effects, made on first request and kept until
// the next battle pass clears them.
#include <memory>
#include <unordered_map>

#include "battle/rules/BattleInstTriggerResult.h"

class BattleCommandProcess;

class BattleInstControler {
public:
    explicit BattleInstControler(BattleCommandProcess* process = nullptr) : m_Process(process) {}

    // The totals kept for the combatant; an empty record (all 0, bound to
    // this controller's process) is made and kept on the first request.
    // Never null; the same record until Clear.
    const std::shared_ptr<BattleInstTriggerResult>& GenBattleInstTriggerResult(int uid);

    // Forgets every combatant's totals.
    void Clear() { m_BattleTriggerResult.clear(); }

    BattleCommandProcess* Process() const { return m_Process; }

private:
    BattleCommandProcess* m_Process = nullptr;  // the owner; outlives the controller
    std::unordered_map<int, std::shared_ptr<BattleInstTriggerResult>> m_BattleTriggerResult;
};
