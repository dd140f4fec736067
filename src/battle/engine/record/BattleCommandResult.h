#pragma once
// A battle record: the uid map, the buffs laid before the first turn, the
// lottery outcomes and random values of a battle in the order they were
// drawn, and the recorded commands with their results. A replayed wave hands
// it to its command queue (BattleCommandProcess::RePlayer), which reads the
// draws back and plays the recorded commands; a pre-computation writes one.
//
// The text is one JSON array of five arrays:
//   [[[uid,id],...], [[giver,mode,spellOrBuff,target,...],...], [0|1,...],
//    [value,...], [[commandName,result],...]]
// with uids written as mapping ids. Results: idle [count] (a bare count is
// read too), attacks [spell,class,owner,exit,attacker,target,...], the next
// battle null. Any other command kind makes the record unreadable.
#include <string>
#include <vector>

#include "battle/engine/BattleCommandProcessData.h"
#include "battle/engine/record/BattleResultDataBase.h"
#include "battle/rules/PreBattleBuffData.h"

namespace TzTurnBattle {

class BattleCommandProcess;

class BattleCommandResult {
public:
    // Reads a record text into this record, making each recorded command's
    // object through the queue. False, with a logged error and the record
    // left without commands, when the text cannot be read whole (no JSON,
    // fewer than five arrays, a command kind that cannot be recorded, a
    // malformed entry, more idle entries or idle steps than a pre-computation
    // makes: BattleIdleResultData's bounds).
    bool ResumeResult(const std::string& str, BattleCommandProcess& process);

    // Writes the record text into m_ResultStr; the uid map is made from
    // attrIDList (home side first, then away). A pre-battle entry without
    // targets is left out.
    void SerResult(const std::vector<int>& attrIDList, const std::vector<PreBattleBuffData>& preBattleBuffData,
                   const std::vector<BattleCommandProcessData>& commandResultList, const std::vector<bool>& probTable,
                   const std::vector<int>& randTable);

    std::string m_ResultStr;
    std::vector<bool> m_ProbTable;
    std::vector<int> m_RandTable;
    std::vector<BattleCommandProcessData> m_CommandResultList;
    std::vector<PreBattleBuffData> m_PreBattleBuffData;
    BattleResultDataBase m_Mapping;
};

}  // namespace TzTurnBattle
