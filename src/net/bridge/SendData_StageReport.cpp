// The report at the end of a stage: kills, fallen monster teams, star
// targets and field events in four global tables, and the small requests
// around leaving a node.
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>

#include "core/LOG.h"
#include "core/UtilText.h"
#include "data/tables/ESceneInfoTargetType.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

namespace {

// A report key or value built from two parts, or nothing when the script
// could not take it apart again (the low part outside its range) or it
// leaves 32 bits.
std::optional<int> ReportKey(int high, std::int64_t scale, int low, int lowRange) {
    if (low < 0 || low >= lowRange) return std::nullopt;
    const std::int64_t key = static_cast<std::int64_t>(high) * scale + low;
    if (key < std::numeric_limits<std::int32_t>::min() || key > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(key);
}

}  // namespace

void SendData::luaExitNodeStatus(int missionID, const Dictionary<Dictionary<int>>& missionKillMonsterTeam,
                                 const Dictionary<Dictionary<std::vector<int>>>& killMonsterTeams,
                                 const engine::OrderedMap<ESceneInfoTargetType, int>* starData,
                                 const Dictionary<int>* triggerEvents, int clearTime, int allDamage) {
    // Every key is made before anything is written, so a report that cannot
    // be told apart by the script changes nothing.
    std::vector<std::pair<int, int>> missionKill;
    for (const auto& [teamType, groups] : missionKillMonsterTeam)
        for (const auto& [group, kills] : groups) {
            std::optional<int> key = ReportKey(teamType, kReportGroupRange, group, kReportGroupRange);
            if (!key) {
                LOG::logE(engine::Format("ExitNodeStatus: mission {0}, kill of team type {1} battle group {2} "
                                         "cannot be keyed; the report is not sent",
                                         missionID, teamType, group));
                return;
            }
            missionKill.emplace_back(*key, kills);
        }
    // The positions start again at 0 for every team type, so a monster team
    // filed under two team types would write one key twice.
    std::vector<std::pair<int, int>> killTeams;
    std::unordered_set<int> teamKeys;
    for (const auto& [teamID, byType] : killMonsterTeams)
        for (const auto& [teamType, groups] : byType) {
            for (std::size_t i = 0; i < groups.size(); ++i) {
                std::optional<int> key =
                    ReportKey(teamID, kReportListRange, static_cast<int>(i), kReportListRange);
                std::optional<int> value = ReportKey(teamType, kReportGroupRange, groups[i], kReportGroupRange);
                if (!key || !value || !teamKeys.insert(*key).second) {
                    LOG::logE(engine::Format("ExitNodeStatus: mission {0}, monster team {1} (type {2}) kill {3} "
                                             "of battle group {4} cannot be keyed; the report is not sent",
                                             missionID, teamID, teamType, i, groups[i]));
                    return;
                }
                killTeams.emplace_back(*key, *value);
            }
        }

    if (!missionKill.empty()) StoreMap("MissionKill", missionKill);
    if (!killTeams.empty()) StoreMap("KillMonsterTeams", killTeams);

    std::vector<std::pair<int, int>> stars;
    if (starData != nullptr)
        for (const auto& [target, value] : *starData) stars.emplace_back(static_cast<int>(target), value);
    StoreMap("SceneStar", stars);

    int eventCount = 0;
    if (triggerEvents != nullptr) {
        std::vector<std::pair<int, int>> events(triggerEvents->begin(), triggerEvents->end());
        eventCount = static_cast<int>(events.size());
        StoreMap("TriggerEvents", events);
    }

    Request("lua ExitNodeStatus", "UIExitNodeStatus",
            {missionID, static_cast<int>(missionKill.size()), static_cast<int>(killTeams.size()),
             static_cast<int>(stars.size()), eventCount, clearTime, allDamage});
}

void SendData::luaExitNode() {
    Debug("lua ExitNode");
    engine::Log::Warning(Util::ColorRed("lua ExitNode"));
    NativeBridge::CallLuaScript("UIExitNode", {});
}

void SendData::luaExitNodeTriggerFriendBattle() {
    Request("lua TriggerFriendBattle", "UITriggerFriendBattle", {});
}

void SendData::luaExitNodeBattleData(int damage) {
    Request("lua ExitNodeBattleData", "UIExitNodeBattleData", {damage});
}
