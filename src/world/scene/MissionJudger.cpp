#include "world/scene/MissionJudger.h"

#include "data/tables/ERewardCommand.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

MissionJudger::MissionJudger() {
    m_RewardCommands[eRC_FamilyExp] = std::make_unique<RewardFamilyExp>();
    m_RewardCommands[eRC_GiveItem] = std::make_unique<RewardGiveItem>();
    m_RewardCommands[eRC_GiveBuff] = std::make_unique<RewardGiveBuff>();
    m_RewardCommands[eRC_TriggerEvent] = std::make_unique<RewardTriggerEvent>();
    m_RewardCommands[eRC_OpenMission] = std::make_unique<RewardOpenMission>();
}

bool MissionJudger::ExecuteRewardCommand(const std::vector<int>& entry) {
    if (entry.empty()) {
        engine::Log::Error("MissionJudger: a reward command without numbers");
        return false;
    }
    auto it = m_RewardCommands.find(entry[0]);
    if (it == m_RewardCommands.end()) {
        engine::Log::Error(engine::Format("MissionJudger: no reward command of kind {0}", entry[0]));
        return false;
    }
    return it->second->ExecuteRewardCommand(entry);
}

bool MissionJudger::ExecuteRewardCommands(const std::vector<ComplexData>& commands) {
    bool all = true;
    for (const ComplexData& command : commands) all = ExecuteRewardCommand(command.parameters) && all;
    return all;
}
