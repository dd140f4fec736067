#pragma once
// The line-ups of the scripted opening battle, as configured on its loader:
// one record per member, one list per side, the two sides.
#include <cstdint>
#include <memory>
#include <vector>

class IBioData;
class TeamData;

namespace TzTurnBattle {

enum EFakeBattleTeamType : std::int32_t { eHero = 0, eMonster = 1, eBioHero = 2 };

class FakeTeamMemberData {
public:
    int m_Row = 0;  // seat in a line-up record (CreateTeamData only)
    int m_Col = 0;  // not read
    int m_ID = 0;   // creature id: its range gives the kind of creature
    int m_Lv = 1;
    int m_Star = 1;
};

class FakeTeamData {
public:
    // A new creature data per member, in member order.
    std::vector<std::shared_ptr<IBioData>> CretateBioDataList() const;
    // A new line-up with the members put into the player stores and their
    // resources requested.
    std::shared_ptr<TeamData> CreateTeamData() const;

    EFakeBattleTeamType m_FakeTeamType = eHero;
    std::vector<FakeTeamMemberData> m_TeamData;
};

class FakeTurnBattleData {
public:
    FakeTeamData m_HomeTeam;
    FakeTeamData m_AwayTeam;
};

}  // namespace TzTurnBattle
