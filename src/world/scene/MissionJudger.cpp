/*
 * Dispatches coded entries to the object registered for their first number. The constructor fills
 * three maps, one for each family of entries, and the other methods only look things up in them.
 * An entry that is empty or of an unknown kind is logged by the shared lookup, and the caller then
 * answers false or 0. The list methods work through the single-entry ones, but differ in when they
 * stop: reward commands all run, while accept conditions end at the first that fails.
 */
#include "world/scene/MissionJudger.h"

#include "data/tables/EAcceptCondition.h"
#include "data/tables/ECompleteCondition.h"
#include "data/tables/ERewardCommand.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "world/scene/MissionConditions.h"

// The keys must equal the numbers that entries carry at index 0. A new kind has to be added here
// as well, or the lookup logs its entries as unknown and they fail. The registered objects have no
// fields, so one of each can serve all missions.
MissionJudger::MissionJudger() {
    m_AcceptConditions[eAC_AcceptLevel] = std::make_unique<AcceptLevel>();
    m_AcceptConditions[eAC_FamilyLevel] = std::make_unique<AcceptFamilyLevel>();
    m_AcceptConditions[eAC_MissionNeed] = std::make_unique<AcceptMissionNeed>();
    m_AcceptConditions[eAC_AcceptSex] = std::make_unique<AcceptSex>();
    m_AcceptConditions[eAC_BuffCheck] = std::make_unique<AcceptBuffCheck>();
    m_AcceptConditions[eAC_AcceptDay] = std::make_unique<AcceptDay>();
    m_CompleteConditions[eCC_MonsterKill] = std::make_unique<CompleteMonsterKill>();
    m_CompleteConditions[eCC_SendMessage] = std::make_unique<CompleteSendMessage>();
    m_CompleteConditions[eCC_EnterArea] = std::make_unique<CompleteEnterArea>();
    m_CompleteConditions[eCC_GetBuff] = std::make_unique<CompleteGetBuff>();
    m_CompleteConditions[eCC_CompleteEvent] = std::make_unique<CompleteEvent>();
    m_CompleteConditions[eCC_BattleWin] = std::make_unique<CompleteBattleWin>();
    m_RewardCommands[eRC_FamilyExp] = std::make_unique<RewardFamilyExp>();
    m_RewardCommands[eRC_GiveItem] = std::make_unique<RewardGiveItem>();
    m_RewardCommands[eRC_GiveBuff] = std::make_unique<RewardGiveBuff>();
    m_RewardCommands[eRC_TriggerEvent] = std::make_unique<RewardTriggerEvent>();
    m_RewardCommands[eRC_OpenMission] = std::make_unique<RewardOpenMission>();
}

template <class T>
T* MissionJudger::Find(const std::unordered_map<int, std::unique_ptr<T>>& map, const TableList<int>& entry,
                       const char* what) {
    // This test must come before the map lookup, which reads entry[0].
    if (entry.empty()) {
        engine::Log::Error(engine::Format("MissionJudger: a {0} without numbers", what));
        return nullptr;
    }
    // A lookup with find leaves the map unchanged, whereas operator[] would insert a null object
    // for an unknown kind and does not work on a const map.
    auto it = map.find(entry[0]);
    if (it == map.end()) {
        engine::Log::Error(engine::Format("MissionJudger: no {0} of kind {1}", what, entry[0]));
        return nullptr;
    }
    return it->second.get();
}

bool MissionJudger::ExecuteRewardCommand(const TableList<int>& entry) const {
    IRewardCommand* command = Find(m_RewardCommands, entry, "reward command");
    return command != nullptr && command->ExecuteRewardCommand(entry);
}

bool MissionJudger::ExecuteRewardCommands(const TableList<ComplexData>& commands) const {
    bool all = true;
    // The command stands left of && so that it runs even after an earlier one returned false.
    // Results of true, false, true run all three commands and give false; with the operands
    // swapped, the third would be skipped. Some commands return false even for a complete entry,
    // so a false total does not prove that an entry was bad.
    for (const ComplexData& command : commands) all = ExecuteRewardCommand(command.parameters) && all;
    return all;
}

bool MissionJudger::CheckAcceptCondition(const TableList<int>& entry) const {
    IAcceptCondition* condition = Find(m_AcceptConditions, entry, "accept condition");
    return condition != nullptr && condition->CheckAcceptCondition(entry);
}

bool MissionJudger::CheckAcceptConditions(const TableList<ComplexData>& conditions) const {
    for (const ComplexData& condition : conditions)
        if (!CheckAcceptCondition(condition.parameters)) return false;
    return true;
}

bool MissionJudger::CheckComplete(const TableList<int>& entry) const {
    ICompleteCondition* condition = Find(m_CompleteConditions, entry, "completion condition");
    return condition != nullptr && condition->CheckComplete(entry);
}

ETextIndex MissionJudger::GetTargetTextIndex(const TableList<int>& entry) const {
    ICompleteCondition* condition = Find(m_CompleteConditions, entry, "completion condition");
    return condition != nullptr ? condition->GetTargetTextIndex(entry) : static_cast<ETextIndex>(0);
}

int MissionJudger::GetTargetMaxAmount(const TableList<int>& entry) const {
    ICompleteCondition* condition = Find(m_CompleteConditions, entry, "completion condition");
    // An entry that cannot be dispatched gives 0, while a known kind without an amount gives 1, so
    // the two can be told apart.
    return condition != nullptr ? condition->GetTargetMaxAmount(entry) : 0;
}
