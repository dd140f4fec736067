#pragma once
// A battle record: the lottery outcomes and random values of a battle in the
// order they were drawn, the buffs laid before the first turn and the
// recorded commands with their results. A replayed wave hands it to its
// command queue (BattleCommandProcess::RePlayer), which reads the draws back
// and plays the recorded commands.
#include <string>
#include <vector>

#include "battle/engine/BattleCommandProcessData.h"
#include "battle/rules/PreBattleBuffData.h"

namespace TzTurnBattle {

class BattleCommandProcess;

class BattleCommandResult {
public:
    // Reads a record text into this record, making each recorded command's
    // object through the queue. False, with a logged error and nothing
    // replayed, when the text cannot be read whole.
    bool ResumeResult(const std::string& str, BattleCommandProcess& process);

    std::string m_ResultStr;
    std::vector<bool> m_ProbTable;
    std::vector<int> m_RandTable;
    std::vector<BattleCommandProcessData> m_CommandResultList;
    std::vector<PreBattleBuffData> m_PreBattleBuffData;
};

}  // namespace TzTurnBattle
