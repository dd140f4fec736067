/*
 * Answers yes/no and "what next" questions from the player records and the query tables, and keeps
 * no state of its own. The reach checks add a stored level to a start parameter, and the reward
 * checks compare progress with table rows and stop at the first reward waiting to be claimed. The
 * lock and tutorial parts join table rows or type ids to the player's state lists. A missing
 * database, table or record gives a quiet negative answer: false, an empty list, an empty name or
 * the none type. Listing the usable tutorials is the exception to pure reading, since it can mark
 * states as seen and send that to the server.
 */
#include "data/local/CharacterManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Service.h"
#include "data/local/CharacterManager_Shared.h"
#include "data/local/ITutorialGuide.h"
#include "data/player/AchievementDB.h"
#include "data/player/ActiviesData.h"
#include "data/player/DailyActivityDB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionData.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SystemLockData.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/NoviceTeachingTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SystemLockTable.h"
#include "net/bridge/SendData.h"

// What the player's progress opens: tower and abyss reach, hero assignment,
// the reward checks of the notice points, the feature-lock buttons and the
// tutorial gating.

using namespace character_manager_detail;

// ---- tower and abyss reach ----

namespace {

// The level after the last one reached, counted on from the start parameter. With a start of 0 and
// a level of 5 reached the result is 6; without activity data the level counts as 0, which gives
// start + 1.
int NextTowerLevel() {
    std::shared_ptr<::ActiviesData> activities = CharacterManager::GetActiviesData();
    const int now = activities ? activities->NowTowerLevel() : 0;
    return now + Util::IntParameter(e225_TowerStart) + 1;
}

int NextAbyssLevel() {
    ::ExpeditionDB* expedition = DB::instance() ? DB::instance()->ExpeditionDB() : nullptr;
    // The && binds tighter than the ?:, so both pointers are tested before the level is read, and
    // either one missing counts as level 0.
    const int now = expedition != nullptr && expedition->ExpedIdionData ? expedition->ExpedIdionData->m_NowLevel : 0;
    return Util::IntParameter(e523_AbyssStart) + now + 1;
}

}  // namespace

bool CharacterManager::CheckCanGo(int level) {
    const int next = NextTowerLevel();
    // With the reward parameter at 1, levels already passed may be entered again, so everything up
    // to the next level is open. With any other value just the next level itself passes: if next
    // is 6, level 4 is refused.
    if (Util::IntParameter(e224_TowerReward) == 1) return level <= next;
    return level == next;
}

// The next level can run past the last one once the tower is finished, so the end parameter caps
// it: end 50 and next 51 give 50. CheckCanGo does not apply this cap.
int CharacterManager::GetCanGoMaxTower() { return std::min(Util::IntParameter(e226_TowerEnd), NextTowerLevel()); }

// Unlike the tower, the abyss has no parameter that reopens passed levels; the match is exact.
bool CharacterManager::CheckCanGoAbyss(int level) { return level == NextAbyssLevel(); }

int CharacterManager::GetCanGoMaxAbyss() { return std::min(Util::IntParameter(e524_AbyssEnd), NextAbyssLevel()); }

bool CharacterManager::CheckHeroIsAssigned(int heroID) {
    std::shared_ptr<::HeroAssignedData> assigned = GetHeroAssignedData();
    if (!assigned) return false;
    // Asks slot by slot, because the record answers for one slot at a time; the first hit ends the
    // search.
    for (int slot = 0; slot < 4; ++slot)
        if (assigned->HeroIsAssigned(slot, heroID)) return true;
    return false;
}

// ---- progress checks ----

bool CharacterManager::CheckDailyActivityReward() {
    // The table may be null here; the loop below then finds no row for the first activity and
    // returns false.
    const DailyActivityQueryTable* activities = QueryDB::DailyActivity();
    ::DailyActivityDB* store = GetDailyActivityDB();
    if (store == nullptr) return false;
    const std::vector<int> today = store->GetNowDailyActivity();
    // Adds up the points of today's activities, each capped on its own, before any reward row is
    // looked at. The reward thresholds are compared with this total, not with single activities.
    int sum = 0;
    for (int id : today) {
        const DailyActivityQueryRow* row = activities != nullptr ? activities->GetDataByID(id) : nullptr;
        // One of today's ids without a table row ends the whole check with false, whereas a row
        // with a bad step further down merely adds nothing.
        if (row == nullptr) return false;
        const int progress = store->GetDailyActivityPoint(id);
        if (row->m_activityTypeValue2 <= 0) {
            // A row without a progress step can earn nothing (and must not divide by zero).
            engine::Log::Error(engine::Format("DailyActivity {0}: progress step {1} is not above 0", id,
                                              row->m_activityTypeValue2));
            continue;
        }
        // Integer division pays for completed steps and drops the rest. With 10 points a step, a
        // step of 3 and progress 7, 7 / 3 is 2, so 20 points; a limit of 15 then cuts that to 15.
        sum += std::min(row->m_dailyValue * (progress / row->m_activityTypeValue2), row->m_dailyValueLimit);
    }
    const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward();
    if (rewards == nullptr) return false;
    for (int i = 0; i < rewards->GetDataCount(); ++i) {
        const DailyActivityRewardQueryRow* row = rewards->GetDataByIndex(i);
        if (row == nullptr) continue;
        // A reward counts when its threshold is reached and it has not been claimed. The rows need
        // no particular order, as a claimed or unreached one just lets the loop go on.
        if (sum >= row->m_Point && !store->CheckDailyReward(row->m_ID)) return true;
    }
    return false;
}

bool CharacterManager::CheckAchievement(EAchievementResetType type) {
    const AchievementQueryTable* table = QueryDB::Achievement();
    // A null map covers both a missing table and a reset type the table has no achievements for,
    // so one test below handles the two.
    const AchievementQueryTable::AchievementMap* rows = table != nullptr ? table->GetAchievementByResetType(type) : nullptr;
    ::AchievementDB* store = GetAchievementDB();
    if (rows == nullptr || store == nullptr) return false;
    for (const auto& [id, row] : *rows) {
        // Node star achievements are left out of this check even when they are complete and
        // unclaimed.
        if (row == nullptr || row->m_achievementType == EAchievementType::eAT_NodeStar) continue;
        // Three conditions together: complete, reward not yet taken, and a show value of 0. A row
        // with any other show value does not raise the notice.
        if (store->GetIsComplete(id) && !store->GetIsReward(id) && row->m_achievementShow == 0) return true;
    }
    return false;
}

// ---- feature-lock buttons ----

std::vector<LockUIButton> CharacterManager::GetLockButton(const std::string& uiName) {
    if (Live() == nullptr) return {};
    std::shared_ptr<::SystemLockTable> table = GetSystemLockTable();
    if (!table) return {};
    // The table picks the rows of one screen, and GetLockButtonList adds the player's lock state
    // to them.
    return GetLockButtonList(table->GetSystemLockRowByUIName(uiName));
}

// Joins table rows to the player's lock states by system type. The result follows the order of the
// rows passed in, and a row whose system has no state gives no button, so the result can be
// shorter than the input.
std::vector<LockUIButton> CharacterManager::GetLockButtonList(
    const std::vector<std::shared_ptr<SystemLockRow>>& sysLockRawList) {
    std::vector<LockUIButton> buttons;
    std::shared_ptr<::SystemLockData> locks = GetSystemLockData();
    if (!locks) return buttons;
    for (const std::shared_ptr<SystemLockRow>& row : sysLockRawList) {
        if (!row) continue;
        for (const std::shared_ptr<SystemLockState>& state : locks->LockList()) {
            if (state && state->m_systemType == row->m_sysType) {
                buttons.emplace_back(row->m_uiBtnName, row->m_sysType, state->m_isLock);
                // The first state of a system decides; without this break a second state of the
                // same type would add the button twice.
                break;
            }
        }
    }
    return buttons;
}

// ---- tutorial gating ----

namespace {

// Collects the non-null states of one tutorial type, so callers can use the pointers unchecked.
// The pointers are shared with the record's list, and an empty result means no data or no such
// state.
std::vector<std::shared_ptr<NoviceTeachingState>> StatesOf(ENoviceType type) {
    std::vector<std::shared_ptr<NoviceTeachingState>> states;
    std::shared_ptr<NoviceTeachingStateData> data = CharacterManager::GetNoviceStateData();
    if (!data) return states;
    for (const std::shared_ptr<NoviceTeachingState>& state : data->NoviceStateList())
        if (state && state->m_systemType == type) states.push_back(state);
    return states;
}

}  // namespace

bool CharacterManager::IsNovicelooked(ENoviceType type) {
    if (Live() == nullptr) return false;
    // One seen state is enough to make the whole type count as seen.
    for (const auto& state : StatesOf(type))
        if (state->m_isLooked) return true;
    return false;
}

bool CharacterManager::IsNoviceUnlock(ENoviceType type) {
    if (Live() == nullptr) return false;
    // One unlocked state is enough to open the type, even if its other states are still locked.
    for (const auto& state : StatesOf(type))
        if (!state->m_isLocked) return true;
    return false;
}

bool CharacterManager::IsNoviceCanUse(ENoviceType type) {
    if (Live() == nullptr) return false;
    // Usable means that the type has states, none of them seen and at least one unlocked. The seen
    // flag and the unlocked flag may sit on different states, so each question runs over the full
    // set.
    return !StatesOf(type).empty() && !IsNovicelooked(type) && IsNoviceUnlock(type);
}

// Lists the usable states in the record's order, and changes the record on the way: calling it
// twice can give different results from calling it once. Use it where marking a tutorial as seen
// is acceptable.
std::vector<std::shared_ptr<NoviceTeachingState>> CharacterManager::GetNoviceTeachingStateCanUse() {
    std::vector<std::shared_ptr<NoviceTeachingState>> usable;
    if (Live() == nullptr) return usable;
    std::shared_ptr<NoviceTeachingStateData> data = GetNoviceStateData();
    if (!data) return usable;
    // Holds its own copy of the list, so the walk does not depend on the record's container while
    // states are changed and messages are sent.
    const std::vector<std::shared_ptr<NoviceTeachingState>> states = data->NoviceStateList();
    for (const std::shared_ptr<NoviceTeachingState>& state : states) {
        if (!state || !IsNoviceCanUse(state->m_systemType)) continue;
        if (Service<ITutorialGuide>::Get().CheckNoviceItem(state->m_systemType)) {
            usable.push_back(state);
            continue;
        }
        // A tutorial whose items the player lacks never shows: it counts as
        // seen, and the server is told so.
        state->m_isLooked = true;
        // The flag set above makes IsNoviceCanUse refuse this type from now on, so further states
        // of the type in this loop are skipped and the message is not sent again for them.
        SendData::luaNoviceLooked(state->m_systemType);
    }
    return usable;
}

ENoviceType CharacterManager::GetCanUseNoviceTeaching() {
    if (Live() == nullptr) return ENoviceType::eNT_None;
    // Builds the full list although just its first entry is returned, so the marking and sending
    // done there happen for every state in the list, not merely up to the first usable one.
    const auto usable = GetNoviceTeachingStateCanUse();
    return usable.empty() ? ENoviceType::eNT_None : usable.front()->m_systemType;
}

std::string CharacterManager::GetNoviceTeachingNameByType(ENoviceType type) {
    if (Live() == nullptr) return std::string();
    std::shared_ptr<NoviceTeachingTable> table = GetNoviceTable();
    if (!table) return std::string();
    // A type may have several rows; the name comes from the first. No rows, or a null first row,
    // give an empty name.
    const auto rows = table->GetNoviceTeachingRowByType(type);
    return rows.empty() || !rows.front() ? std::string() : rows.front()->m_noviceName;
}
