#pragma once
// One member of a guild, or an applicant (rank EGM_WaitToJoin): the member's
// card (FriendData) with its guild standing, donations, raid figures and
// guild-war teams.
#include <cstdint>
#include <memory>

#include "data/player/FriendData.h"
#include "engine/EnumNames.h"
#include "engine/OrderedMap.h"

class BioHeroPlayerData;

TZ_ENUM(EGuildMemberRank, std::int32_t,
        (EGM_WaitToJoin, 0),
        (EGM_R1, 1),
        (EGM_R2, 2),
        (EGM_R3, 3),
        (EGM_R4, 4),
        (EGM_Owner, 5))

enum EGuildDonateGroup : std::int32_t {
    EGDG_Group1 = 0,
    EGDG_Group2 = 1,
    EGDG_Group3 = 2,
};

enum EGuildRaidFlagType : std::int32_t {
    eFGRT_CanFight = 0,
    eFGRT_Fighting = 1,
    eFGRT_Giveup = 2,
    eFGRT_WaitReward = 3,
};

class GuildMemberData : public FriendData {
public:
    GuildMemberData();
    ~GuildMemberData() override;

    // Both guild-war teams are set.
    bool IsFamilyWarVaild() const { return m_AttackForce >= 1 && m_DefenceForce > 0; }

    int AddGuildTime() const { return m_AddGuildTime; }
    void SetAddGuildTime(int value) { m_AddGuildTime = value; }
    EGuildMemberRank Rank() const { return m_Rank; }
    void SetRank(EGuildMemberRank value) { m_Rank = value; }
    engine::OrderedMap<EGuildDonateGroup, int>& DonateGroup() { return m_DonateGroup; }
    int DonateTime() const { return m_DonateTime; }
    void SetDonateTime(int value) { m_DonateTime = value; }
    bool IsDonateLimit() const { return m_IsDonateLimit; }
    void SetIsDonateLimit(bool value) { m_IsDonateLimit = value; }
    int GuildRaidTime() const { return m_GuildRaidTime; }
    void SetGuildRaidTime(int value) { m_GuildRaidTime = value; }
    int GuildRaidDamage() const { return m_GuildRaidDamage; }
    void SetGuildRaidDamage(int value) { m_GuildRaidDamage = value; }
    int RewardFlag() const { return m_RewardFlag; }
    void SetRewardFlag(int value) { m_RewardFlag = value; }
    // Main hero list: the attack team; extra hero list: the defence team.
    const std::shared_ptr<BioHeroPlayerData>& GWarTeamData() const { return m_GWarTeamData; }
    void SetGWarTeamData(std::shared_ptr<BioHeroPlayerData> value) { m_GWarTeamData = std::move(value); }
    bool JoinWar() const { return m_JoinWar; }
    void SetJoinWar(bool value) { m_JoinWar = value; }
    bool ShowScore() const { return m_ShowScore; }
    void SetShowScore(bool value) { m_ShowScore = value; }
    int AttackForce() const { return m_AttackForce; }
    void SetAttackForce(int value) { m_AttackForce = value; }
    int DefenceForce() const { return m_DefenceForce; }
    void SetDefenceForce(int value) { m_DefenceForce = value; }

    int WarFightTimes = 0;
    int WarFightDefendTarget = 0;      // castle defended; 0 none
    int TempWarFightDefendTarget = 0;  // working copy while the war screen edits the defence
    int WarFightDefendRank = 0;        // place from 1 by defence power among the guild's war members

private:
    int m_AddGuildTime = 6000;
    EGuildMemberRank m_Rank = EGM_R1;
    engine::OrderedMap<EGuildDonateGroup, int> m_DonateGroup;
    int m_DonateTime = 0;
    bool m_IsDonateLimit = false;
    int m_GuildRaidTime = 0;
    int m_GuildRaidDamage = 0;
    int m_RewardFlag = 0;  // an EGuildRaidFlagType value
    std::shared_ptr<BioHeroPlayerData> m_GWarTeamData;
    bool m_JoinWar = false;
    bool m_ShowScore = false;
    int m_AttackForce = 0;
    int m_DefenceForce = 0;
};
