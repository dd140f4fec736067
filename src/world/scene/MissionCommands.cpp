/*
 * Checks that coded reward entries are long enough, logging those that are not, and for the event
 * command raises an event note when the running stage is in the entry's scene.
 */
#include "world/scene/MissionCommands.h"

#include <memory>

#include "battle/engine/ITurnBattleStage.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Service.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "world/EventRequirement.h"

namespace {
// False, with the error, when the entry is shorter than needed.
bool LongEnough(const TableList<int>& entry, size_t needed, const char* name) {
    // The size counts the kind at index 0, so a need of 4 means three arguments.
    if (entry.size() >= needed) return true;
    engine::Log::Error(engine::Format("Reward Command [{0}] has less conditions{1} < {2}", name, entry.size(), needed));
    return false;
}
}  // namespace

bool RewardFamilyExp::ExecuteRewardCommand(const TableList<int>& entry) {
    // The check is made for its log line alone: the result is false even for a complete entry.
    LongEnough(entry, 2, "RewardFamilyExp");
    return false;
}

bool RewardGiveItem::ExecuteRewardCommand(const TableList<int>& entry) {
    LongEnough(entry, 3, "RewardGiveItem");
    return false;
}

bool RewardGiveBuff::ExecuteRewardCommand(const TableList<int>& entry) {
    LongEnough(entry, 3, "RewardGiveBuff");
    return false;
}

bool RewardOpenMission::ExecuteRewardCommand(const TableList<int>& entry) {
    return LongEnough(entry, 4, "RewardOpenMission");
}

bool RewardTriggerEvent::ExecuteRewardCommand(const TableList<int>& entry) {
    if (!LongEnough(entry, 4, "RewardTriggerEvent")) return false;
    // With [kind, 12, 3, 40] event 12 is raised with a delay of 3 seconds, but only while the
    // stage's scene is 40.
    if (entry[3] != Service<TzTurnBattle::ITurnBattleStage>::Get().SceneID()) return false;
    EventNote::Invoke(EventKeys::EVENT_TRIGGER,
                      std::make_shared<EventRequirement>(entry[1], static_cast<float>(entry[2])));
    return true;
}
