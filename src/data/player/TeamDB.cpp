/*
 * Keeps a fixed row of teams created up front, so an index stays valid for the object's life, and
 * lets one team be swapped out for a while and put back.
 */
#include "data/player/TeamDB.h"

#include "data/player/TeamData.h"

TeamDB::TeamDB() {
    m_TeamData.reserve(static_cast<size_t>(ETeamType::eTT_TeamMax));
    for (int i = 0; i < static_cast<int>(ETeamType::eTT_TeamMax); ++i) m_TeamData.push_back(std::make_shared<TeamData>());
}

TeamDB::~TeamDB() = default;

std::shared_ptr<TeamData> TeamDB::GetTeamData(int index) const {
    return InRange(index) ? m_TeamData[static_cast<size_t>(index)] : nullptr;
}

void TeamDB::SetNowSelectTeam(int value) {
    if (value >= 0 && value < static_cast<int>(ETeamType::eTT_TeamMax)) m_NowSelectTeam = value;
}

void TeamDB::SetTeamData(int index, std::shared_ptr<TeamData> teamData) {
    if (InRange(index)) m_TeamData[static_cast<size_t>(index)] = std::move(teamData);
}

bool TeamDB::SwitchTeamData(int index, std::shared_ptr<TeamData> teamData) {
    if (!InRange(index)) return false;
    // Shares the team object instead of copying it, so edits made to it meanwhile come back with
    // the revert.
    m_SwitchTeam = m_TeamData[static_cast<size_t>(index)];
    m_TeamData[static_cast<size_t>(index)] = std::move(teamData);
    return true;
}

bool TeamDB::RevertTeamData(int index) {
    // The kept team doesn't remember its index; the caller passes the one it switched.
    if (!InRange(index) || m_SwitchTeam == nullptr) return false;
    m_TeamData[static_cast<size_t>(index)] = std::move(m_SwitchTeam);
    m_SwitchTeam = nullptr;
    return true;
}
