/*
 * Judges coded mission entries against the character, the guild and what the mission manager has
 * recorded. Each check first tests the entry's length, so that its arguments can be read by index,
 * and then fetches the data it needs. Data that is not there makes the condition fail instead of
 * raising an error. The checks keep no state of their own, so the same entry can give another
 * answer as soon as the underlying data changes. Completion kinds with an amount compare their
 * count with the same number that is given out as the target amount.
 */
#include "world/scene/MissionConditions.h"

#include <algorithm>
#include <memory>

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/MissionDB.h"
#include "data/tables/MonsterTeamQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "world/MissionManager.h"

namespace {

// False, with the error, when the entry is shorter than needed.
bool LongEnough(const TableList<int>& entry, std::size_t needed, const char* kind, const char* name) {
    if (entry.size() >= needed) return true;
    engine::Log::Error(engine::Format("{0} [{1}] has less conditions{2} < {3}", kind, name, entry.size(), needed));
    return false;
}
bool AcceptLongEnough(const TableList<int>& entry, std::size_t needed, const char* name) {
    return LongEnough(entry, needed, "Accept Condition", name);
}
bool CompleteLongEnough(const TableList<int>& entry, std::size_t needed, const char* name) {
    return LongEnough(entry, needed, "Complete Condition", name);
}

// Gives null when there is no valid character manager, so callers must test the result before
// using it.
std::shared_ptr<MissionManager> Missions() {
    CharacterManager* ch = CharacterManager::IsValid() ? CharacterManager::instance() : nullptr;
    return ch != nullptr ? ch->MissionManager() : nullptr;
}

bool HasSceneBuff(int buff) {
    const std::vector<int>* buffs = CharacterManager::GetSceneBuffs();
    // No buff list at all counts as the buff not being held.
    return buffs != nullptr && std::find(buffs->begin(), buffs->end(), buff) != buffs->end();
}

// The entry's amount at `index`, 1 without one.
int Amount(const TableList<int>& entry, std::size_t index) {
    // Index 0 is the kind and can never be an amount, so it serves as the mark for kinds without
    // one. With index 2, [5, 70, 3] gives 3 and [5, 70] gives 1. An amount of 0 in the entry is
    // returned as it stands, and a count of 0 already meets it.
    return index != 0 && entry.size() > index ? entry[index] : 1;
}

}  // namespace

bool AcceptLevel::CheckAcceptCondition(const TableList<int>& entry) {
    if (!AcceptLongEnough(entry, 2, "AcceptLevel")) return false;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch != nullptr && ch->LV() >= entry[1];
}

bool AcceptFamilyLevel::CheckAcceptCondition(const TableList<int>& entry) {
    if (!AcceptLongEnough(entry, 2, "AcceptFamilyLevel")) return false;
    const GuildDB* guilds = CharacterManager::GetGuildDB();
    const GuildData* guild = guilds != nullptr ? guilds->GuildData().get() : nullptr;
    // A guild record whose id is 0 counts as having no guild, whatever its level says.
    return guild != nullptr && guild->ID() != 0 && guild->Lv() >= entry[1];
}

bool AcceptMissionNeed::CheckAcceptCondition(const TableList<int>& entry) {
    if (!AcceptLongEnough(entry, 2, "AcceptMissionNeed")) return false;
    std::shared_ptr<MissionManager> missions = Missions();
    // Only the complete state satisfies this; a mission in another state does not.
    return missions != nullptr && missions->GetMissionState(entry[1]) == eMS_Complete;
}

bool AcceptSex::CheckAcceptCondition(const TableList<int>& entry) {
    if (!AcceptLongEnough(entry, 2, "AcceptSex")) return false;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    return ch != nullptr && ch->Gender() == entry[1];
}

bool AcceptBuffCheck::CheckAcceptCondition(const TableList<int>& entry) {
    if (!AcceptLongEnough(entry, 2, "AcceptBuffCheck")) return false;
    return HasSceneBuff(entry[1]);
}

bool AcceptDay::CheckAcceptCondition(const TableList<int>& entry) {
    if (!AcceptLongEnough(entry, 2, "AcceptDay")) return false;
    std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
    if (ch == nullptr) return false;
    // The search starts after the kind, because the kind of this entry is 6 and would otherwise
    // match day 6, Saturday. For example [6, 1, 3] holds on Monday and Wednesday only. The length
    // check above guarantees that there is an element to start from.
    return std::find(entry.begin() + 1, entry.end(), ch->ServerDayOfWeek()) != entry.end();
}

ETextIndex CompleteCondition::GetTargetTextIndex(const TableList<int>& entry) {
    (void)entry;
    return static_cast<ETextIndex>(0);
}

// Uses the same index and default as the checks, so the target amount and the threshold cannot
// drift apart when a kind overrides AmountIndex.
int CompleteCondition::GetTargetMaxAmount(const TableList<int>& entry) { return Amount(entry, AmountIndex()); }

bool CompleteMonsterKill::CheckComplete(const TableList<int>& entry) {
    if (!CompleteLongEnough(entry, 2, "CompleteMonsterKill")) return false;
    std::shared_ptr<MissionManager> missions = Missions();
    const MonsterTeamQueryTable* teams = QueryDB::MonsterTeam();
    if (missions == nullptr || teams == nullptr) return false;
    // Kills are worked out from beaten groups: the times a group was beaten, multiplied by how
    // often the creature stands in its list. A group with creatures 500, 500 and 501 beaten twice
    // gives 4 kills of 500, which meets [1, 500, 4]. The sum runs over all group types.
    int kills = 0;
    for (const auto& [type, groups] : missions->MissionKillMonsterTeam()) {
        (void)type;
        for (const auto& [group, times] : groups) {
            const MonsterTeamQueryRow* team = teams->GetDataByID(group);
            // A recorded group that the table does not know adds nothing, and the remaining groups
            // still count.
            if (team == nullptr) continue;
            const auto& monsters = team->MonsterIDList();
            kills += times * static_cast<int>(std::count(monsters.begin(), monsters.end(), entry[1]));
        }
    }
    return kills >= Amount(entry, AmountIndex());
}

bool CompleteSendMessage::CheckComplete(const TableList<int>& entry) {
    if (!CompleteLongEnough(entry, 2, "CompleteSendMessage")) return false;
    // A complete entry logs a warning on each check, apart from the error that a short entry logs.
    engine::Log::Warning(engine::Format("Complete Condition [CompleteSendMessage] {0} is not recorded here", entry[1]));
    return false;
}

bool CompleteEnterArea::CheckComplete(const TableList<int>& entry) {
    if (!CompleteLongEnough(entry, 2, "CompleteEnterArea")) return false;
    std::shared_ptr<MissionManager> missions = Missions();
    return missions != nullptr && missions->HasEnteredArea(entry[1]);
}

bool CompleteGetBuff::CheckComplete(const TableList<int>& entry) {
    if (!CompleteLongEnough(entry, 2, "CompleteGetBuff")) return false;
    return HasSceneBuff(entry[1]);
}

bool CompleteEvent::CheckComplete(const TableList<int>& entry) {
    if (!CompleteLongEnough(entry, 2, "CompleteEvent")) return false;
    std::shared_ptr<MissionManager> missions = Missions();
    return missions != nullptr && missions->TriggerEventTimes(entry[1]) >= Amount(entry, AmountIndex());
}

bool CompleteBattleWin::CheckComplete(const TableList<int>& entry) {
    if (!CompleteLongEnough(entry, 2, "CompleteBattleWin")) return false;
    std::shared_ptr<MissionManager> missions = Missions();
    if (missions == nullptr) return false;
    int wins = 0;
    for (const auto& [type, groups] : missions->MissionKillMonsterTeam()) {
        (void)type;
        // The lookup gives null for a type under which this group was not beaten. Wins under
        // different types add up: 1 and 2 make 3.
        if (const int* times = groups.get(entry[1])) wins += *times;
    }
    return wins >= Amount(entry, AmountIndex());
}
