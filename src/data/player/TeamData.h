#pragma once
// One team formation: six slots of creature ids (0 = empty) and the kind of
// creature they name. Slots 0..3 are the four fighting positions of a hero
// formation; slots 4 and 5 exist in every team.
#include <array>
#include <memory>
#include <vector>

#include "core/ISubject.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/EBioType.h"
#include "engine/OrderedMap.h"

class HeroData;
class IBioData;
class MonsterTeamQueryRow;

class TeamData : public ISubject {
public:
    static constexpr int TEAM_MAX_COUNT = 6;

    // An empty team of owned heroes.
    TeamData();
    // An empty monster team (the row is not read; the caller fills the slots).
    explicit TeamData(const MonsterTeamQueryRow* monsterTeamInfo);
    // A team of hero copies in slots 0..3.
    TeamData(int id0, int id1, int id2, int id3);

    int TeamMemberCount() const { return TEAM_MAX_COUNT; }
    std::vector<int>& GetTeamIDList() { return m_IDs; }
    const std::vector<int>& GetTeamIDList() const { return m_IDs; }
    std::array<int, TEAM_MAX_COUNT> GetTeamInfo() const;
    std::array<int, TEAM_MAX_COUNT> GetTeamMember() const { return GetTeamInfo(); }
    EBioType BioType() const { return m_BioType; }

    // The id in slot 0..5; -1 for any other row.
    int GetID(int row) const;
    static bool CheckInRange(int row) { return row >= 0 && row < TEAM_MAX_COUNT; }
    // Stores into slot 0..5; other indexes are ignored.
    void SetID(int index, int newID);
    // Stores into slot 0..5; false for any other slot.
    bool SetTeamMember(int slotID, int heroID);
    void ClearTeamInfo();
    void ClearTeamMember() { ClearTeamInfo(); }

    // The first slot holding the id when it is an owned hero; -1 otherwise.
    int IsTeam(int id) const;
    // The first slot holding the id; -1 for ids of 0 or less and when absent.
    int GetTeamMemberPos(int heroID) const;
    // More than three slots hold an id above 0.
    bool IsFull() const;
    // No slot holds an id above 0.
    bool IsEmpty() const;

    // The record of a slot, looked up by the team's kind; null for an empty
    // or out-of-range slot.
    std::shared_ptr<IBioData> GetBioData(int row) const;
    // The record of every slot's id (routed by id range), null for empty or
    // unknown ids.
    std::vector<std::shared_ptr<IBioData>> GetTeamStandLsit() const;
    // The same records without the nulls.
    std::vector<std::shared_ptr<IBioData>> GetTeamBioLsit() const;
    // The owned heroes of slots 0..3.
    std::vector<std::shared_ptr<HeroData>> GetTeamHeroList() const;
    // The owned heroes of all six slots, in slot order.
    std::vector<std::shared_ptr<HeroData>> GetTeamMemberDatas() const;
    // How many slots hold the id of an owned hero.
    int GetTeamMemberNumber() const;
    // The team's records per job.
    engine::OrderedMap<EBioJobType, int> GetTeamJobCount() const;
    // The jobs that may still join: defense, melee, remote, and heal unless
    // the team already holds three healers.
    std::vector<EBioJobType> GetCanPushJob() const;
    // The hero is owned and its job may still join.
    bool CanPushInTeam(int heroID) const;

    // Changed on a team screen and complete enough to be sent; the scripts'
    // read clears it.
    bool m_Dirty = false;

private:
    EBioType m_BioType = EBioType::eBT_Hero;
    std::vector<int> m_IDs;
};
