#pragma once
// A guild with its members, jobs and technologies: the player's own guild,
// and in the guild war the enemy guild.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/GuildBaseData.h"
#include "data/player/GuildMemberData.h"
#include "engine/OrderedMap.h"

class GuildSkillData;

// Guild jobs.
enum EGuildJob : std::int32_t {
    EGJ_Teacher = 0,
    EGJ_Guardian = 1,
    EGJ_Diplomats = 2,
    EGJ_PersonnelOfficer = 3,
};

class GuildData : public GuildBaseData {
public:
    using MemberMap = engine::OrderedMap<int, std::shared_ptr<GuildMemberData>>;
    using MemberDictionary = engine::OrderedMap<EGuildMemberRank, MemberMap>;
    using MemberList = std::vector<std::shared_ptr<GuildMemberData>>;

    GuildData();
    ~GuildData() override;

    bool IsHaveGuild() const { return m_ID != 0; }
    // Refills and returns the guild's one result list with the members of
    // ranks 1 to 5 (rank 1 first, each rank in the order held); applicants
    // are left out. Every call returns the same list.
    MemberList& GetMemberData();
    // The holder of a character id, ranks 0 to 5 searched in order; null when none.
    std::shared_ptr<GuildMemberData> GetMemberData(int ID) const;
    // Logs "AddMember Rank" with the rank's name, then files the member under
    // its rank and id; a rank that already holds the id keeps its record.
    void AddMember(std::shared_ptr<GuildMemberData> memberData);
    // Removes the id from the first rank (0 to 5) that holds it.
    void DeleteMember(int ID);
    // Members of ranks 1 to 5 that take part in the guild war.
    int GetJoinWarMembers() const;
    // Sets the holder of a job.
    void SetJob(int Type, int ID) { m_Job.insert_or_assign(Type, ID); }
    // Files a technology under its group (a group already filed keeps its record).
    void AddTechnologyData(std::shared_ptr<GuildSkillData> SkillData);
    std::shared_ptr<GuildSkillData> GetTechnologyByID(int ID) const;
    // Guard abilities the guild's technology of group 23 unlocks: the first
    // value of the first instruction 4004 of the buff its row grants; 0 when
    // a row, the buff or the instruction is missing.
    int GetGuildWarBuffs() const;
    // Forgets the guild after the player left it: no id, no technologies, log,
    // members or jobs, and an empty guild chat channel. The other summary
    // fields keep their values.
    void ClearData();
    // The store keeps no member count: always 0, so callers ask for the full
    // member list.
    int GetMembers() const { return 0; }

    MemberDictionary& MemberDic() { return m_MemberDic; }
    const MemberDictionary& MemberDic() const { return m_MemberDic; }
    engine::OrderedMap<int, int>& Job() { return m_Job; }
    const engine::OrderedMap<int, int>& Job() const { return m_Job; }
    int SkillVersion() const { return m_SkillVersion; }
    void SetSkillVersion(int value) { m_SkillVersion = value; }
    engine::OrderedMap<int, std::shared_ptr<GuildSkillData>>& Technology() { return m_Technology; }
    const engine::OrderedMap<int, std::shared_ptr<GuildSkillData>>& Technology() const { return m_Technology; }

    // The technology group whose level sets the guard abilities.
    static constexpr int kGuardSkillGroup = 23;
    // The buff instruction that carries the number of guard abilities.
    static constexpr int kGuardAbilityInst = 4004;

private:
    MemberDictionary m_MemberDic;
    MemberList m_JoinedMember;
    engine::OrderedMap<int, int> m_Job;  // EGuildJob value to character id
    int m_SkillVersion = 0;
    engine::OrderedMap<int, std::shared_ptr<GuildSkillData>> m_Technology;
};
