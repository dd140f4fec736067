#pragma once
// Another player's team: the player's looks and buffs, and the hero copies
// of the main team and the extra team.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerCard.h"

class IBioData;

class BioHeroPlayerData : public PlayerCard {
public:
    BioHeroPlayerData() = default;

    // The record ids of the first four main-team heroes (0 where the team
    // has fewer).
    std::array<int, 4> GetHeroIds() const;
    // Files the copy in the copy store's team of this usage (3 own PvP team,
    // 1 PvP enemy, 0 offline enemy), then appends it to the main team.
    void AddBioHeroData(std::shared_ptr<IBioData> hero);
    // Clears the copy store's team of this usage, then the main team.
    void ClearBioHeroData();
    void AddExBioHeroData(std::shared_ptr<IBioData> hero) { m_ExBioHeroData.push_back(std::move(hero)); }
    void ClearExBioHeroData() { m_ExBioHeroData.clear(); }

    int m_TeamPower = 0;
    int m_ExTeamPower = 0;
    std::vector<std::shared_ptr<IBioData>> m_BioHeroData;
    std::vector<std::shared_ptr<IBioData>> m_ExBioHeroData;
};
