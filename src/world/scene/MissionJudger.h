#pragma once
// The judge of a stage mission's coded entries: one object per kind in three
// maps; each entry is handed to the object of its first number, whole.
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/tables/ComplexData.h"
#include "world/scene/MissionCommands.h"

class MissionJudger {
public:
    // The six accept conditions, the six completion conditions and the five
    // reward commands.
    MissionJudger();

    // The command of the entry's kind run on it; false (logged) for an entry
    // without numbers or of an unknown kind.
    bool ExecuteRewardCommand(const TableList<int>& entry) const;
    // Every reward command of the list, in order; true when all returned true.
    bool ExecuteRewardCommands(const TableList<ComplexData>& commands) const;

    // The condition of the entry's kind judged on it; false (logged) for an
    // entry without numbers or of an unknown kind.
    bool CheckAcceptCondition(const TableList<int>& entry) const;
    // Whether every accept condition of the list holds (an empty list does).
    bool CheckAcceptConditions(const TableList<ComplexData>& conditions) const;
    bool CheckComplete(const TableList<int>& entry) const;
    // The target text and amount of a completion entry; 0 for an entry the
    // judge cannot read.
    ETextIndex GetTargetTextIndex(const TableList<int>& entry) const;
    int GetTargetMaxAmount(const TableList<int>& entry) const;

    std::unordered_map<int, std::unique_ptr<IAcceptCondition>> m_AcceptConditions;
    std::unordered_map<int, std::unique_ptr<ICompleteCondition>> m_CompleteConditions;
    std::unordered_map<int, std::unique_ptr<IRewardCommand>> m_RewardCommands;

private:
    template <class T>
    static T* Find(const std::unordered_map<int, std::unique_ptr<T>>& map, const TableList<int>& entry,
                   const char* what);
};
