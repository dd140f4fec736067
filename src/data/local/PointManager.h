#pragma once
// PointManager: the client's mirror of the server's notice list ("points"):
// the pending notice ids by point type, in arrival order and each at most
// once per type. It checks whether a notice still applies, tells the server
// when a notice was seen, asks the server to raise a notice when a local
// condition holds, and opens the notice window on the main menu at most once
// per grant (CanOpen / StrongOpen, cleared when it opens).
//
// Owned by the character manager (PointMgr).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Ref.h"

enum class EItemType : int;

namespace engine {
class Component;
}

// Point types.
enum EHintType : std::int32_t {
    eHT_None = 0,
    eHT_DailyActivity = 1,
    eHT_WeekAchievement = 2,
    eHT_MonthAchievement = 3,
    eHT_Achievement = 4,
    eHT_Mail = 5,
    eHT_GuildMail = 6,
    eHT_ActivityMail = 7,
    eHT_SystemMail = 8,
    eHT_Hero = 9,
    eHT_Gem = 10,
    eHT_Accessory = 11,
    eHT_Friend = 12,
    eHT_Guild = 13,
    eHT_GuildScienceResearch = 14,
    eHT_GuildScienceLevelUp = 15,
    eHT_GuildScienceCD = 16,
    eHT_GuildDonate = 17,
    eHT_GuildBattle = 18,
    eHT_GuildWar = 19,
    eHT_Ability = 20,
    eHT_Refine = 21,
    eHT_FriendBattle = 22,
    eHT_FindTreasure = 23,
    eHT_MainKey = 24,
    eHT_ActivityKey = 25,
    eHT_PVPKey = 26,
    eHT_NodeStar = 27,
    eHT_TurnEgg = 28,
    eHT_ActivityChallenge = 29,
    eHT_HeroExp = 30,
    eHT_EquipExp = 31,
    eHT_HeroGachaTicket = 32,
    eHT_TrophyGachaTicket = 33,
    eHT_GemGachaTicket = 34,
    eHT_GoNode = 35,
};

// Which notice button the main menu shows.
enum EPointUIType : std::int32_t {
    ePUIT_ClickMe = 0,
    ePUIT_DailyFreeAP = 1,
};

class PointManager : public std::enable_shared_from_this<PointManager> {
public:
    // Files a notice id under its row's type; an id not in the point table
    // is ignored, one already pending is not added again.
    void AddPointID(int id);
    // Removes one pending id of a type; true when it was pending.
    bool RemovePointID(int type, int id);
    // Removes the pending ids of a type, telling the server of each that it
    // was seen, and drops the type.
    void RemovePoints(int type);
    // Forgets every pending id without telling the server.
    void RemovePoints();
    std::vector<int> GetPointIDsByType(int type) const;
    // Every pending id, by type and then arrival. The same list object is
    // cleared and refilled by every call.
    const std::vector<int>& GetPointIDs();

    // Whether notices of a type still apply now.
    bool CheckPointType(int hintType);
    // False for an unknown id; true when its type still applies; otherwise
    // the id is removed (and reported seen when it was pending) and false.
    bool CheckPoint(int pointID);
    // Asks the server to raise a notice of that type (SendData::luaPoint),
    // unless a notice of that type is pending: then nothing is sent or logged.
    void AskPoint(int type);
    // Asks for the item and first-node notices, then drops every pending id
    // whose type no longer applies, reporting each as seen.
    void CheckPoint();
    // Asks the server for the hero and equipment experience notices when the
    // player holds enough of those items and none is pending.
    void CheckItemPoint();
    // Asks the server for the first-node notice while that node has no star.
    void CheckGoNode();
    // Whether the player's bag holds at least the parameter's amount of that
    // item kind (threshold 0 for kinds without one).
    bool CheckPointItemNumber(EItemType type) const;

    // Opens or closes the notice window (every frame, and from the notice button).
    void UpdatePointWinodw();

    EPointUIType PointUIType() const { return m_PointUIType; }
    // The notice button the hub shows (set by the server's free-stamina switch).
    void SetPointUIType(EPointUIType type) { m_PointUIType = type; }
    bool CanOpen() const { return m_CanOpen; }
    void SetCanOpen(bool value) { m_CanOpen = value; }
    bool StrongOpen() const { return m_StrongOpen; }
    void SetStrongOpen(bool value) { m_StrongOpen = value; }
    bool Hide() const { return m_Hide; }
    void SetHide(bool value) { m_Hide = value; }

private:
    // Removes a pending id of the row's type and reports it seen when it was pending.
    void Drop(int type, int id);
    void CloseWindow();

    EPointUIType m_PointUIType = ePUIT_ClickMe;
    engine::OrderedMap<int, std::vector<int>> m_PointIDs;
    std::vector<int> m_PointTmps;
    bool m_CanOpen = false;
    bool m_StrongOpen = false;
    bool m_Hide = false;
    engine::Ref<engine::Component> m_windowPoint;  // the notice window while open
};
