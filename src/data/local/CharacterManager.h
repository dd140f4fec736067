#pragma once
// CharacterManager: the one object through which screens, server-event
// receivers, the field world and the battle reach the signed-in player's
// state. Most operations fetch a store or record from the player data root
// (DB) and forward. It also keeps the little state that belongs to no server
// store (the scene transfer record, the drops of the current map node, the
// monster that started the current field battle, unlock lists waiting to be
// announced, two pending flags), owns the countdowns, notice points and tower
// rankings, schedules the device's local reminders, and answers the
// questions that gate the guided tutorial and the tower and abyss.
//
// A component singleton created on first use; its object survives scene
// loads. Operations that need the singleton answer a neutral value (false,
// null, 0, -1, empty) once it is gone; missing rows give neutral results.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/local/LockUIButton.h"
#include "engine/Ref.h"

class AchievementDB;
class ActiviesData;
class CharData;
class ChatData;
class CountdownManager;
class DailyActivityDB;
class FriendDB;
class GuildDB;
class HeroAssignedData;
class HeroData;
class HeroDB;
class ItemData;
class MissionManager;
class NoviceTeachingState;
class NoviceTeachingStateData;
class NoviceTeachingTable;
class NoviceTeachingUITable;
class PointManager;
class RankManager;
class SceneTransferData;
class SystemLockData;
class SystemLockRow;
class SystemLockTable;
class TeamData;
enum class EChatChannelType : std::int32_t;
enum class ENoviceType : std::int32_t;
enum EAchievementResetType : std::int32_t;

// The kinds of local reminder. The kind number is the push id of the fixed
// reminders (0 to 4 and 6).
enum EPushContent : std::int32_t {
    ePC_GetFreeApA = 0,
    ePC_GetFreeApB = 1,
    ePC_MainKey = 2,
    ePC_ActivityKey = 3,
    ePC_PVPKey = 4,
    ePC_MazeMap = 5,
    ePC_GuildBattle = 6,
    ePC_EventOpen = 7,
    ePC_FriendBattle = 8,
    ePC_GuildWarOpen = 9,
    ePC_Max = 10,
};

class CharacterManager : public MonoSingleton<CharacterManager> {
public:
    // Event reminders take push ids from this base up (the base plus the
    // activity id), clear of the fixed ids and of the hero assignment ids
    // (day * 10000 + hour * 100 + minute + 5, below 320000).
    static constexpr int EVENT_PUSH_ID_BASE = 400000;

    CharacterManager();
    ~CharacterManager() override;

    // Written and read directly by the field world and the stage reward.
    int m_battleSpawnNo = 0;        // spawn group of the monster that started the field battle
    int m_battleSpanwBioIndex = 0;  // its generation index in that group
    std::shared_ptr<ItemData> m_pkTreasureDrop;  // treasure item of the last treasure battle

    // ---- store access (the player data root, read afresh) ----
    static std::shared_ptr<::CharData> GetCharData();
    static ::HeroDB* GetHeroDB();
    static ::GuildDB* GetGuildDB();
    static ::FriendDB* GetFriendDB();
    static ::DailyActivityDB* GetDailyActivityDB();
    static ::AchievementDB* GetAchievementDB();
    static std::shared_ptr<::ActiviesData> GetActiviesData();
    static std::shared_ptr<::HeroAssignedData> GetHeroAssignedData();
    static std::shared_ptr<::SystemLockData> GetSystemLockData();
    static std::shared_ptr<::SystemLockTable> GetSystemLockTable();
    static std::shared_ptr<::NoviceTeachingStateData> GetNoviceStateData();
    static std::shared_ptr<::NoviceTeachingTable> GetNoviceTable();
    static std::shared_ptr<::NoviceTeachingUITable> GetUINoviceTable();
    static std::shared_ptr<::TeamData> GetTeamData(int index);
    static int GetNowTeamIndex();
    static void SetNowTeamIndex(int index);
    // False when the singleton is gone, else the hero store's answer; a hero
    // added is marked new in the player settings (collection and hero
    // status, each only when it has none).
    static bool AddHero(std::shared_ptr<HeroData> heroData);
    // Null when the singleton is gone.
    static ::CountdownManager* GetCountdownMgr();

    // ---- own state ----
    static std::shared_ptr<::SceneTransferData> SceneTransferData();
    static void SetSceneTransferData(std::shared_ptr<::SceneTransferData> value);
    const std::shared_ptr<::MissionManager>& MissionManager() const { return m_missionManager; }
    std::vector<ESystemType>& CurrentUnlockSystemList() { return m_currentUnlockSystemList; }
    std::vector<ENoviceType>& CurrentUnlockNoviceList() { return m_currentUnlockNoviceList; }
    ::CountdownManager* CountdownMgr() const;
    ::RankManager* RankMgr() const { return m_RankManager.get(); }
    ::PointManager* PointMgr() const { return m_PointManager.get(); }
    bool ExitNode() const { return m_ExitNode; }
    void SetExitNode(bool value) { m_ExitNode = value; }
    bool GetReKey() const { return m_ReKey; }
    void SetReKey(bool rekey) { m_ReKey = rekey; }

    // ---- chat ----
    // Files the line in the character's chat state. A guild line also keeps
    // the guild-chat hint time of the player settings: the first guild line
    // of the run loads the stored time; a later line stores its time, clears
    // the looked-at mark and shows the chat hint; a line as new as the stored
    // time shows the hint while the guild chat was not looked at. Nothing
    // without a character record.
    static void UpdateChatState(EChatChannelType type, std::shared_ptr<ChatData> chatData);

    // ---- character display ----
    // The player's icon name: "char02" / "char01" by gender for the default
    // icon -1, else the icon's name; empty without a character store.
    static std::string GetCharIcon();
    // The icon name of an index 0..13, else the default by gender.
    static std::string GetCharIcon(int iconIndex, int gender);
    // The look icon of the item worn in a closet slot (ECostumeTabType);
    // empty when the slot is empty, the item has no row or there is no
    // character store.
    static std::string GetCharCloset(int type);
    static bool IsSlayerMode();
    // Progress through the current / previous level: 0 when the singleton is
    // gone, 1 at the maximum level or when a level row is missing.
    static float GetExpBarValue();
    static float GetOldExpBarValue();

    // ---- scene buffs of the character record ----
    static std::vector<int>* GetSceneBuffs();
    static void AddSceneBuff(int buffID);
    static void AddSceneBuffs(const std::vector<int>& buffIDList);
    static void RemoveSceneBuff(int buffID);
    static void ClearSceneBuffs();

    // ---- cutscene preload list ----
    void AddCutscenePreload(const std::string& cutsceneName);
    void AddCutscenePreload(const std::vector<std::string>& cutsceneList);
    const std::vector<std::string>& GetCutscenePreloadList() const { return m_cutscenePreloadList; }
    void ClearCutscenePreloadList() { m_cutscenePreloadList.clear(); }

    // ---- tower and abyss reach ----
    static bool CheckCanGo(int level);
    static int GetCanGoMaxTower();
    static bool CheckCanGoAbyss(int level);
    static int GetCanGoMaxAbyss();

    static bool CheckHeroIsAssigned(int heroID);

    // ---- progress checks of the notice points ----
    // Whether a daily activity reward can be collected.
    static bool CheckDailyActivityReward();
    // Whether an achievement of that reset type waits to be rewarded.
    static bool CheckAchievement(EAchievementResetType type);

    // ---- drops of the current map node ----
    static std::vector<std::shared_ptr<ItemData>>* GetDropItemList();
    static std::vector<std::shared_ptr<ItemData>>* GetFirstDropItemList();
    static int GetDropGold();
    static void AddDropGold(int gold);
    static void SetItemDropList(int itemId, int itemAmount);
    static void SetItemFirstDropList(int itemId, int itemAmount);
    // Stacks an amount onto the ordinary drops; answers what is left over.
    static int CheckDropItemOnOneAnother(int itemId, int itemAmount);
    static void ClearNodeDrop();
    void ClearPkTreasureDrop() { m_pkTreasureDrop = nullptr; }

    // ---- feature-lock buttons ----
    // The lock buttons of the rows of a screen name; empty when the singleton is gone.
    static std::vector<LockUIButton> GetLockButton(const std::string& uiName);
    static std::vector<LockUIButton> GetLockButtonList(const std::vector<std::shared_ptr<SystemLockRow>>& sysLockRawList);

    // ---- tutorial gating ----
    static bool IsNovicelooked(ENoviceType type);
    static bool IsNoviceUnlock(ENoviceType type);
    static bool IsNoviceCanUse(ENoviceType type);
    // The usable tutorials in state-list order; one whose preconditions fail
    // is marked seen and reported to the server instead.
    static std::vector<std::shared_ptr<NoviceTeachingState>> GetNoviceTeachingStateCanUse();
    // The type of the first usable tutorial; eNT_None (-1) when none.
    static ENoviceType GetCanUseNoviceTeaching();
    static std::string GetNoviceTeachingNameByType(ENoviceType type);

    // ---- local reminders ----
    // Clears every reminder, then schedules those whose switch is on.
    static void InitPush();
    // Each asks the SDK first and does nothing when pushes are disabled.
    static void SetPushByFreeApA();
    static void SetPushByFreeApB();
    static void SetPushByMainKey();
    static void SetPushByActivitiesKey();
    static void SetPushByPVPKey();
    static void SetPushByMazeMap();
    static void SetPushByGuildBattle();
    static void SetPushByEventBeginTime();
    // Cancels the reminders of that kind scheduled since the last full
    // rescheduling: the kind's own id, and the ids of their own that the hero
    // assignment and event reminders take.
    static void ClearPush(EPushContent kind);
    // The reminder ids scheduled since the last full rescheduling, by kind.
    std::vector<std::vector<int>>& ScheduledPushIds() { return m_ScheduledPush; }

protected:
    void OnInitialize() override;
    void OnFinalize() override;

private:
    // The singleton, made on first use; null once it is gone.
    static CharacterManager* Live();

    std::shared_ptr<::SceneTransferData> m_sceneTransferData;
    std::shared_ptr<::MissionManager> m_missionManager;
    std::vector<ESystemType> m_currentUnlockSystemList;
    std::vector<ENoviceType> m_currentUnlockNoviceList;
    engine::Ref<::CountdownManager> m_CountdownMgr;
    std::shared_ptr<::RankManager> m_RankManager;
    std::shared_ptr<::PointManager> m_PointManager;
    bool m_ExitNode = false;
    std::vector<std::string> m_cutscenePreloadList;
    std::vector<std::shared_ptr<ItemData>> m_firstdropItemList;
    std::vector<std::shared_ptr<ItemData>> m_dropItemList;
    int m_dropGold = 0;
    bool m_ReKey = false;
    // The reminder ids scheduled, by kind (EPushContent).
    std::vector<std::vector<int>> m_ScheduledPush;
};
