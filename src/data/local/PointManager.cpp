/*
 * Keeps the pending notice ids, decides from local player data whether they still hold, and shows
 * the notice window. Ids enter through AddPointID, filed by the type of their table row;
 * CheckPoint keeps or drops them as CheckPointType judges, with a seen report to the server for a
 * dropped one. AskPoint works the other way: it only sends a request and leaves the list
 * unchanged. UpdatePointWinodw reads the list together with the open, strong and hide flags, and
 * uses up the grant when it opens the window.
 */
#include "data/local/PointManager.h"

#include <algorithm>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IFieldWorld.h"
#include "data/local/IScreenManager.h"
#include "data/local/ITutorialGuide.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/HeroAssignedData.h"
#include "data/player/ItemDB.h"
#include "data/player/MailData.h"
#include "data/player/MessageDB.h"
#include "data/player/NoviceTeachingStateData.h"
#include "data/player/SystemLockData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EAchievementResetType.h"
#include "data/tables/EItemType.h"
#include "data/tables/ESystemType.h"
#include "data/tables/PointQueryTable.h"
#include "data/tables/QueryDB.h"
#include "net/bridge/SendData.h"

namespace {

using EUI = TzUI::UIName::EUI;

const PointQueryRow* PointRow(int id) {
    const PointQueryTable* table = QueryDB::Point();
    return table != nullptr ? table->GetDataByID(id) : nullptr;
}

// Missing lock data counts as unlocked.
bool Locked(ESystemType type) {
    std::shared_ptr<SystemLockData> locks = CharacterManager::GetSystemLockData();
    return locks && locks->IsLock(type);
}

// The mail box of the mail notice types 5 to 8.
EMailType MailTypeOf(int hintType) { return static_cast<EMailType>(hintType - eHT_Mail); }

// Whether the box holds mail; true when the store gives no list.
bool HasMail(int hintType) {
    ::MessageDB* messages = DB::instance() ? DB::instance()->MessageDB() : nullptr;
    // Types 5 to 8 become mail types 0 to 3: eHT_GuildMail (6) minus eHT_Mail (5) reads the box
    // with value 1.
    const ::MessageDB::MailList* box = messages != nullptr ? messages->GetMailListBySort(MailTypeOf(hintType)) : nullptr;
    return box == nullptr || !box->empty();
}

bool HasGuild() {
    ::GuildDB* guild = DB::instance() ? DB::instance()->GuildDB() : nullptr;
    return guild != nullptr && guild->GuildData() && guild->GuildData()->IsHaveGuild();
}

// Without character data the answer is true, so a pending notice is kept; CheckGoNode asks for
// nothing in that case. A node without a state counts as having no star.
bool GoNodeWithoutStar() {
    const int node = Util::IntParameter(e497_GoNode);
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return true;
    std::shared_ptr<NodeState> state = me->GetNodeState(node);
    return !state || state->AchieveStars() < 1;
}

}  // namespace

void PointManager::AddPointID(int id) {
    const PointQueryRow* row = PointRow(id);
    if (row == nullptr) return;
    // Creates the type's list on first use. The list can become empty again, because RemovePointID
    // takes ids out but leaves the type in place.
    std::vector<int>& ids = m_PointIDs[row->m_Type];
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

bool PointManager::RemovePointID(int type, int id) {
    std::vector<int>* ids = m_PointIDs.get(type);
    if (ids == nullptr) return false;
    auto it = std::find(ids->begin(), ids->end(), id);
    if (it == ids->end()) return false;
    ids->erase(it);
    return true;
}

void PointManager::RemovePoints(int type) {
    const std::vector<int>* ids = m_PointIDs.get(type);
    if (ids == nullptr) return;
    // RemovePointID erases from the very list that ids points to, so the loop has to walk a copy.
    const std::vector<int> copy = *ids;
    for (int id : copy)
        if (RemovePointID(type, id)) SendData::luaPointBeSee(id);
    m_PointIDs.erase(type);
}

void PointManager::RemovePoints() { m_PointIDs.clear(); }

std::vector<int> PointManager::GetPointIDsByType(int type) const {
    const std::vector<int>* ids = m_PointIDs.get(type);
    return ids != nullptr ? *ids : std::vector<int>();
}

const std::vector<int>& PointManager::GetPointIDs() {
    m_PointTmps.clear();
    // The returned list is a snapshot: later additions and removals do not show in it until the
    // next call.
    for (const auto& [type, ids] : m_PointIDs) m_PointTmps.insert(m_PointTmps.end(), ids.begin(), ids.end());
    return m_PointTmps;
}

bool PointManager::CheckPointType(int hintType) {
    switch (hintType) {
        case eHT_DailyActivity: return CharacterManager::CheckDailyActivityReward();
        case eHT_WeekAchievement: return CharacterManager::CheckAchievement(eAR_OnceAWeek);
        case eHT_MonthAchievement: return CharacterManager::CheckAchievement(eAR_OnceAMonth);
        case eHT_Achievement: return CharacterManager::CheckAchievement(eAR_Once);
        case eHT_Mail:
        case eHT_GuildMail:
        case eHT_ActivityMail:
        case eHT_SystemMail: return HasMail(hintType);
        // The guild types share one test, whether the player is in a guild; the state of research,
        // donation or battle is not looked at.
        case eHT_Guild:
        case eHT_GuildScienceResearch:
        case eHT_GuildScienceLevelUp:
        case eHT_GuildScienceCD:
        case eHT_GuildDonate:
        case eHT_GuildBattle:
        case eHT_GuildWar: return HasGuild();
        case eHT_FriendBattle: return !Locked(ESystemType::eST_FriendRaid);
        case eHT_FindTreasure: {
            if (Locked(ESystemType::eST_Maze12)) return false;
            std::shared_ptr<HeroAssignedData> assigned = CharacterManager::GetHeroAssignedData();
            if (!assigned) return false;
            for (int slot = 0; slot < HeroAssignedData::ASSIGN_COUNT; ++slot) {
                std::shared_ptr<AssignData> assign = assigned->GetHeroAssigned(slot);
                // One matching slot is enough: LeftTime 0 with an ItemID above 0 passes, while
                // LeftTime 30 does not.
                if (assign && assign->LeftTime < 1 && assign->ItemID > 0) return true;
            }
            return false;
        }
        case eHT_ActivityChallenge: {
            std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
            return activities && activities->GetCanGoActivityChallenge() > 0;
        }
        case eHT_HeroExp: return CheckPointItemNumber(EItemType::eIT_HeroExpBook);
        case eHT_EquipExp: return CheckPointItemNumber(EItemType::eIT_EquipStrengVolumes);
        case eHT_GoNode: return GoNodeWithoutStar();
        // Types without a local condition, such as eHT_Hero, still apply, so CheckPoint does not
        // drop them.
        default: return true;
    }
}

void PointManager::Drop(int type, int id) {
    // The report depends on the removal, so an id that was not pending is not reported as seen.
    if (RemovePointID(type, id)) SendData::luaPointBeSee(id);
}

bool PointManager::CheckPoint(int pointID) {
    const PointQueryRow* row = PointRow(pointID);
    if (row == nullptr) return false;
    if (CheckPointType(row->m_Type)) return true;
    Drop(row->m_Type, pointID);
    return false;
}

void PointManager::CheckPoint() {
    CheckItemPoint();
    CheckGoNode();
    // A copy, because GetPointIDs refills one shared list and a call made during the loop would
    // change what is being walked.
    const std::vector<int> pending = GetPointIDs();
    for (int id : pending) {
        const PointQueryRow* row = PointRow(id);
        if (row != nullptr && !CheckPointType(row->m_Type)) Drop(row->m_Type, id);
    }
}

void PointManager::AskPoint(int type) {
    if (!GetPointIDsByType(type).empty()) return;
    SendData::luaPoint(type);
}

void PointManager::CheckItemPoint() {
    const PointQueryTable* table = QueryDB::Point();
    const std::pair<int, EItemType> kinds[] = {{eHT_HeroExp, EItemType::eIT_HeroExpBook},
                                               {eHT_EquipExp, EItemType::eIT_EquipStrengVolumes}};
    for (const auto& [type, itemType] : kinds) {
        // A type without ids in the point table is not asked for; AddPointID could file no notice
        // of it.
        if (table == nullptr || table->GetIDs(type) == nullptr) continue;
        // AskPoint tests this too, but testing here saves counting the bag while a notice is
        // pending.
        if (!GetPointIDsByType(type).empty()) continue;
        if (CheckPointItemNumber(itemType)) AskPoint(type);
    }
}

void PointManager::CheckGoNode() {
    const int node = Util::IntParameter(e497_GoNode);
    // A parameter below 1 names no node, so nothing is asked.
    if (node < 1) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (!me) return;
    std::shared_ptr<NodeState> state = me->GetNodeState(node);
    if (!state || state->AchieveStars() < 1) AskPoint(eHT_GoNode);
}

bool PointManager::CheckPointItemNumber(EItemType type) const {
    EParamIndex index{};
    bool hasThreshold = true;
    if (type == EItemType::eIT_EquipStrengVolumes) index = e457_PointEquipExp;
    else if (type == EItemType::eIT_HeroExpBook) index = e456_PointHeroExp;
    else hasThreshold = false;
    const int threshold = hasThreshold ? Util::IntParameter(index) : 0;

    DB* root = DB::instance();
    ItemDB* items = root != nullptr ? root->ItemDB() : nullptr;
    if (items == nullptr) return false;
    int sum = 0;
    for (const std::shared_ptr<ItemData>& item : items->GetItems(EItemContainerType::eICT_Item, type)) {
        if (!item) continue;
        sum += item->Amount();
        // Tested after each stack, so counting stops early: with a threshold of 100, stacks of 60
        // and 50 reach 110 and give true. An empty bag never gets here and gives false even at
        // threshold 0.
        if (sum >= threshold) return true;
    }
    return false;
}

void PointManager::CloseWindow() {
    Service<IScreenManager>::Get().CloseWindow(EUI::window_point);
    m_windowPoint = nullptr;
}

void PointManager::UpdatePointWinodw() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (me && me->ContiuneBattle()) {
        CloseWindow();
        return;
    }
    IScreenManager& screens = Service<IScreenManager>::Get();
    const bool teachingMap = Service<ITutorialGuide>::Get().InTeachingMap();
    // The default window, the sign-in window and the tutorial map take precedence: the notice
    // window is closed, but the grant is kept for a later call.
    if (screens.IsExistWindowUI(EUI::window_default) || screens.IsExistWindowUI(EUI::window_signin) || teachingMap) {
        CloseWindow();
        return;
    }
    const bool loading = Service<IFieldWorld>::Get().SceneLoading();
    // Returns without closing. Opening clears m_CanOpen, so the next frame ends here and the
    // window stays up instead of reaching the CloseWindow at the end. m_StrongOpen overrides
    // m_Hide but not a missing grant: with m_CanOpen and m_Hide set, only m_StrongOpen lets the
    // call go on.
    if (loading || !m_CanOpen || (m_Hide && !m_StrongOpen)) return;

    bool tutorialsSettled = true;
    if (std::shared_ptr<NoviceTeachingStateData> states = CharacterManager::GetNoviceStateData()) {
        // One tutorial that is unlocked but not yet looked at holds the window back; without state
        // data nothing does.
        for (const auto& state : states->NoviceStateList())
            if (state && !state->m_isLocked && !state->m_isLooked) tutorialsSettled = false;
    }
    if (screens.IsTopUI(EUI::ui_menu) && !GetPointIDs().empty() && tutorialsSettled) {
        if (!screens.IsExistWindowUI(EUI::window_point)) {
            // The callback may run after this manager is gone, so it holds a weak reference and
            // stores the window only if the manager still exists.
            std::weak_ptr<PointManager> self = weak_from_this();
            screens.OpenWindow(EUI::window_point, [self](engine::Ref<engine::Component> window) {
                if (std::shared_ptr<PointManager> manager = self.lock()) manager->m_windowPoint = std::move(window);
            });
        }
        // The grant is used up even when the window was already open; m_Hide keeps its value.
        m_CanOpen = false;
        m_StrongOpen = false;
        return;
    }
    // Reached only with the grant still set, so the next call tries again once the menu is on top,
    // a notice is pending and the tutorials are settled.
    CloseWindow();
}
