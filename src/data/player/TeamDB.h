#pragma once
// The player's twelve team formations, one per team use, and the selected one.
#include <cstdint>
#include <memory>
#include <vector>

class TeamData;

// Team index in TeamDB, with the team counts per use.
enum class ETeamType : std::int32_t {
    eTT_Invalid = -1,
    eTT_MainOne = 0,
    eTT_MainTwo = 1,
    eTT_MainThree = 2,
    eTT_Activity = 3,
    eTT_Tower = 4,
    eTT_Maze = 5,
    eTT_FriendBattle = 6,
    eTT_FamilyFightAttack = 7,
    eTT_FamilyFightDefend = 8,
    eTT_FamilyBattle = 9,
    eTT_PVP = 10,
    eTT_Abyss = 11,
    eTT_TeamMax = 12,
    eTT_MainTeamNum = 3,
    eTT_ActivityTeamNum = 1,
    eTT_TowerTeamNum = 1,
    eTT_MazeTeamNum = 1,
    eTT_FriendTeamNum = 1,
    eTT_FamilyFightTeamNum = 2,
    eTT_FamilyBattleTeamNum = 1,
    eTT_PVPTeamNum = 1,
    eTT_AbyssTeamNum = 1,
};

class TeamDB {
public:
    // Twelve empty hero teams; team 0 selected.
    TeamDB();
    ~TeamDB();

    std::vector<std::shared_ptr<TeamData>>& TeamList() { return m_TeamData; }
    // The team at the index; null outside 0..11.
    std::shared_ptr<TeamData> GetTeamData(int index) const;
    int NowSelectTeam() const { return m_NowSelectTeam; }
    // Selects 0..11; any other value leaves the selection as it is.
    void SetNowSelectTeam(int value);
    std::shared_ptr<TeamData> NowSelectTeamData() const { return GetTeamData(m_NowSelectTeam); }
    // Replaces the team at an index in range.
    void SetTeamData(int index, std::shared_ptr<TeamData> teamData);
    // Keeps the team now at the index for RevertTeamData (one kept team: a
    // second switch overwrites it) and puts the given one there.
    bool SwitchTeamData(int index, std::shared_ptr<TeamData> teamData);
    // Puts the kept team back at the index and forgets it; false when out of
    // range or none is kept.
    bool RevertTeamData(int index);

private:
    bool InRange(int index) const { return index >= 0 && static_cast<size_t>(index) < m_TeamData.size(); }

    std::shared_ptr<TeamData> m_SwitchTeam;
    std::vector<std::shared_ptr<TeamData>> m_TeamData;
    int m_NowSelectTeam = 0;
};
