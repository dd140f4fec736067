/*
 * Derives what the screens show of the character and edits its scene buff list. Both experience
 * bars feed their own level and experience into ExpBar, and the icon and closet lookups turn
 * stored numbers into names through tables. The buff methods work directly on the list inside the
 * character record, so a change is seen by every later reader. Without a record, display calls
 * give an empty or zero result, while buff calls log an error.
 */
#include "data/local/CharacterManager.h"

#include <algorithm>
#include <string>

#include "data/local/CharacterManager_Shared.h"
#include "data/player/CharData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/VarDefine.h"
#include "engine/Mathf.h"

// The character's icons, closet looks and experience bars, and the scene
// buffs of the character record.

using namespace character_manager_detail;

namespace {

std::string DefaultIcon(int gender) {
    return std::string(gender == 0 ? VarDefine::GirlIcon : VarDefine::BoyIcon);
}

float ExpBar(int level, int exp) {
    const LevelQueryTable* levels = QueryDB::Level();
    if (levels == nullptr) return 1.0f;
    // At the maximum level the next level is the level itself: with a maximum of 50, min(51, 50)
    // is 50, the difference becomes 0 and the bar is full.
    const int next = std::min(level + 1, Util::IntParameter(e67_MaxLevel));
    const LevelQueryRow* now = levels->GetDataByID(level);
    const LevelQueryRow* up = levels->GetDataByID(next);
    if (now == nullptr || up == nullptr) return 1.0f;
    const int diff = up->m_CharExp - now->m_CharExp;
    // Also keeps the division below from dividing by zero when two levels have the same threshold.
    if (engine::Mathf::Approximately(static_cast<float>(diff), 0.0f)) return 1.0f;
    // Experience counts as a running total, so the level's own threshold is taken off first:
    // thresholds 100 and 300 with 150 experience give 50 / 200 = 0.25. The result is not clamped,
    // so experience outside the two thresholds gives a value outside 0 to 1.
    return static_cast<float>(exp - now->m_CharExp) / static_cast<float>(diff);
}

}  // namespace

// ---- character display ----

std::string CharacterManager::GetCharIcon() {
    if (Store() == nullptr) return std::string();
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return std::string();
    if (me->Icon() == -1) return DefaultIcon(me->Gender());
    return GetCharIcon(me->Icon(), me->Gender());
}

std::string CharacterManager::GetCharIcon(int iconIndex, int gender) {
    // The range is checked while the index is still signed; a negative one would turn into a huge
    // size_t.
    if (iconIndex >= 0 && iconIndex < static_cast<int>(VarDefine::CharIcons.size()))
        return std::string(VarDefine::CharIcons[static_cast<size_t>(iconIndex)]);
    return DefaultIcon(gender);
}

std::string CharacterManager::GetCharCloset(int type) {
    std::shared_ptr<::CharData> me = GetCharData();
    // The slot number is checked against the list's real length, so a short or empty closet list
    // gives an empty name.
    if (!me || type < 0 || type >= static_cast<int>(me->ClosetList().size())) return std::string();
    const int itemID = me->ClosetList()[static_cast<size_t>(type)];
    if (itemID == 0) return std::string();
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* row = items != nullptr ? items->GetDataByID(itemID) : nullptr;
    return row != nullptr ? std::string(row->m_LookIcon) : std::string();
}

bool CharacterManager::IsSlayerMode() {
    std::shared_ptr<::CharData> me = GetCharData();
    return me && me->SlayerMode();
}

float CharacterManager::GetExpBarValue() {
    if (Live() == nullptr) return 0.0f;
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return 0.0f;
    return ExpBar(me->LV(), me->EXP());
}

float CharacterManager::GetOldExpBarValue() {
    if (Live() == nullptr) return 0.0f;
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) return 0.0f;
    return ExpBar(me->OldLV(), me->OldEXP());
}

// ---- scene buffs ----

std::vector<int>* CharacterManager::GetSceneBuffs() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while getting SceneBuffs");
        return nullptr;
    }
    // Points into the character record, while the shared pointer held here ends with the call. Use
    // the list at once and do not store the pointer, as it dangles when the record is released.
    return &me->SceneBuffs();
}

void CharacterManager::AddSceneBuff(int buffID) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while adding a SceneBuff");
        return;
    }
    me->SceneBuffs().push_back(buffID);
}

void CharacterManager::AddSceneBuffs(const std::vector<int>& buffIDList) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while adding SceneBuffs");
        return;
    }
    // The list passed in must not be the record's own, since inserting a vector's own range into
    // itself is undefined.
    me->SceneBuffs().insert(me->SceneBuffs().end(), buffIDList.begin(), buffIDList.end());
}

void CharacterManager::RemoveSceneBuff(int buffID) {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while removing a SceneBuff");
        return;
    }
    std::vector<int>& buffs = me->SceneBuffs();
    // Removes one entry per call, the earliest: taking 7 from {7, 3, 7} leaves {3, 7}. A buff
    // added twice therefore needs two removals, and an unknown id changes nothing.
    if (auto it = std::find(buffs.begin(), buffs.end(), buffID); it != buffs.end()) buffs.erase(it);
}

void CharacterManager::ClearSceneBuffs() {
    std::shared_ptr<::CharData> me = GetCharData();
    if (!me) {
        engine::Log::Error("Can't get CharData while clearing SceneBuffs");
        return;
    }
    me->SceneBuffs().clear();
}
