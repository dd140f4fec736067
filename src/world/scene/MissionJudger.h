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
    // The five reward commands; the condition maps start empty.
    MissionJudger();

    // The command of the entry's kind run on it; false (logged) for an entry
    // without numbers or of an unknown kind.
    bool ExecuteRewardCommand(const std::vector<int>& entry);
    // Every reward command of the list, in order; true when all returned true.
    bool ExecuteRewardCommands(const std::vector<ComplexData>& commands);

    std::unordered_map<int, std::unique_ptr<IAcceptCondition>> m_AcceptConditions;
    std::unordered_map<int, std::unique_ptr<ICompleteCondition>> m_CompleteConditions;
    std::unordered_map<int, std::unique_ptr<IRewardCommand>> m_RewardCommands;
};
