#pragma once
// The guild store: the player's own guild with its members, jobs,
// technologies and log; the guilds listed for joining and the last search;
// the guild applied to and the join cooldown; the guild raid figures; and
// the guild-war state (the enemy guild, the log, both sides' targets, the
// scores and the current war fight). The own guild record, the guild list
// and the search record are never replaced, only emptied or overwritten.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Pair.h"
#include "data/player/GWarFamilyScore.h"
#include "data/player/GWarLogData.h"
#include "data/player/GWarPersonalScore.h"
#include "data/player/GWarTargetData.h"
#include "data/player/GuildData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/OrderedMap.h"

class BioHeroPlayerData;
class IBattleSceneStrategy;
class IBioData;

// The guild functions a member rank may be allowed.
enum EGuildPowerSet : std::int32_t {
    EGP_None = 0,
    EGP_AsignWork = 1,
    EGP_LevelSetting = 2,
    EGP_KickMember = 3,
    EGP_AcceptApply = 4,
    EGP_ModifyRecruit = 5,
    EGP_AdjustTechnology = 6,
    EGP_EditRecruit = 7,
    EGP_EditAnnounce = 8,
    EGP_DeleteGuild = 9,
    EGP_TransferOwner = 10,
    EGP_SigninGuildwar = 11,
    EGP_Start = 1,
    EGP_End = 11,
    EGP_Count = 12,
};

// A member's guild-war teams.
enum class EGWarTeamType : std::int32_t {
    eGTT_Attack = 0,
    eGTT_Defence = 1,
};

class GuildDB {
public:
    using TargetMap = engine::OrderedMap<EGWarStageType, engine::OrderedMap<int, std::shared_ptr<GWarTargetData>>>;
    using LogList = std::vector<std::shared_ptr<GWarLogData>>;
    using LogPages = engine::OrderedMap<EGWarLogPageType, std::shared_ptr<LogList>>;

    GuildDB();
    ~GuildDB();

    // ---- guilds ----
    // The listed guild with that id; null when none.
    std::shared_ptr<GuildBaseData> GetGuildByID(int ID) const;
    // Whether a member of that rank may use that guild function; false for
    // a rank outside 0 to 5 or a function outside 1 to 11.
    static bool CheckPrivilige(EGuildMemberRank Rank, EGuildPowerSet functionType);

    // ---- guild war ----
    // eGLP_Self: a new list of the army page's entries of the player's own
    // attacks; eGLP_Army, eGLP_Enemy: the stored page itself; eGLP_All: a new
    // list of every page joined in arrival order; a new empty list for a
    // page not held or any other value.
    std::shared_ptr<LogList> GetGWarLogDataByType(EGWarLogPageType Type) const;
    // A new list of one side's targets of a stage type (page 0 the own side,
    // any other the enemy's); logs "Get Guild War Target List Faild:" when
    // that side holds none of the type.
    std::vector<std::shared_ptr<GWarTargetData>> GetWarTargetDataList(EGWarPageType pageType,
                                                                      EGWarStageType stageType) const;
    std::shared_ptr<GWarTargetData> GetGWarTargetDataByTypeID(EGWarPageType PageType, EGWarStageType StageType,
                                                              int ID) const;
    // The war teams record of a member of the own guild (eGPT_Army) or the
    // enemy guild (eGPT_Enemy); null for another side or team type or a
    // member not held.
    std::shared_ptr<BioHeroPlayerData> GetGWarTeam(EGWarPageType PageType, EGWarTeamType TeamType, int MemberID) const;
    // The attack team (main heroes) or defence team (extra heroes) of that record.
    const std::vector<std::shared_ptr<IBioData>>* GetGWarTeamHeros(EGWarPageType PageType, EGWarTeamType TeamType,
                                                                   int MemberID) const;
    // Reorders the personal scores best first (a stable sort: equal scores
    // keep their arrival order).
    void SortPersonalScore();
    // Forgets the war: times and points 0, a new empty enemy guild, no log,
    // targets or personal scores, new empty guild scores, and the cleared
    // flag set. The war member count, the current fight and the battle mode stay.
    void ClearGWarDatas();

    // ---- own guild, lists, search ----
    const std::shared_ptr<::GuildData>& GuildData() const { return m_GuildData; }
    bool GetPlayerGuild = false;  // the own guild's full data has arrived once
    engine::OrderedMap<int, std::shared_ptr<GuildBaseData>>& GuildList() { return m_GuildList; }
    const std::shared_ptr<GuildBaseData>& SearchGuildData() const { return m_SearchGuildData; }
    int ApplyGuildID = 0;
    int GuildCDTime = 0;  // end of the player's guild-join cooldown

    // ---- guild war (first block) ----
    int GWarTime = 0;
    int GWarMembers = 0;
    int GWarArmyValue = 0;
    int GWarEnemyValue = 0;
    const std::shared_ptr<::GuildData>& GWarEnemyData() const { return m_GWarEnemyData; }
    void SetGWarEnemyData(std::shared_ptr<::GuildData> value) { m_GWarEnemyData = std::move(value); }
    LogPages& GWarGameLog() { return m_GWarGameLog; }
    TargetMap& GWarArmyStageData() { return m_GWarArmyStageData; }
    TargetMap& GWarEnemyStageData() { return m_GWarEnemyStageData; }
    engine::OrderedMap<int, std::shared_ptr<GWarPersonalScore>>& PersonalScore() { return m_PersonalScore; }
    const std::shared_ptr<GWarFamilyScore>& ArmyScore() const { return m_ArmyScore; }
    void SetArmyScore(std::shared_ptr<GWarFamilyScore> value) { m_ArmyScore = std::move(value); }
    const std::shared_ptr<GWarFamilyScore>& EnemyScore() const { return m_EnemyScore; }
    void SetEnemyScore(std::shared_ptr<GWarFamilyScore> value) { m_EnemyScore = std::move(value); }
    bool ClearGWarDataDirty() const { return m_ClearGWarDataDirty; }
    void SetClearGWarDataDirty(bool value) { m_ClearGWarDataDirty = value; }

    // ---- guild raid ----
    int RaidMonster() const { return m_RaidMonster; }
    void SetRaidMonster(int value) { m_RaidMonster = value; }
    std::vector<Pair<int, int>>& MemberRaidValue() { return m_MemberRaidValue; }  // (character id, damage)
    int GuildRaidDamage = 0;
    int GuildRaidBattleBaseDamage = 0;
    int RewardTime = 0;
    int GuildRaidBossRank = 0;
    int GuildRaidBossRankUnlockID = 0;
    int GuildRaidBossNextRank = 0;
    int GuildRaidBossNextRankUnlockID = 0;
    int GuildRaidBossID = 0;

    // ---- guild war (second block): the current war fight ----
    int NowFightType = 0;      // EGWarStageType of the target attacked
    int NowFightTargetID = 0;
    std::vector<int> Members;  // enemy members defending that target
    std::shared_ptr<IBattleSceneStrategy> NowGuildSceneStrategy;

private:
    std::shared_ptr<::GuildData> m_GuildData;
    engine::OrderedMap<int, std::shared_ptr<GuildBaseData>> m_GuildList;
    std::shared_ptr<GuildBaseData> m_SearchGuildData;
    std::shared_ptr<::GuildData> m_GWarEnemyData;
    LogPages m_GWarGameLog;
    TargetMap m_GWarArmyStageData;
    TargetMap m_GWarEnemyStageData;
    engine::OrderedMap<int, std::shared_ptr<GWarPersonalScore>> m_PersonalScore;
    std::shared_ptr<GWarFamilyScore> m_ArmyScore;
    std::shared_ptr<GWarFamilyScore> m_EnemyScore;
    bool m_ClearGWarDataDirty = false;
    int m_RaidMonster = 0;
    std::vector<Pair<int, int>> m_MemberRaidValue;
};
