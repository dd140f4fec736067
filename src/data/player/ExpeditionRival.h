#pragma once
// One expedition rival: another player whose team holds one layer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/ExpeditionRivalSimpleHero.h"

class ExpeditionRival {
public:
    // The first of the rival's heroes with that id; null when none.
    std::shared_ptr<ExpeditionRivalSimpleHero> GetRivalHero(int heroID) const {
        for (const auto& hero : m_RivalHeroList)
            if (hero->m_HeroID == heroID) return hero;
        return nullptr;
    }
    void AddSimpleHero(std::shared_ptr<ExpeditionRivalSimpleHero> simpleHero) {
        m_RivalHeroList.push_back(std::move(simpleHero));
    }

    int m_CharID = 0;
    int16_t m_PlayerLevel = 0;
    int16_t m_Gender = 0;
    int m_PlayerIcon = 0;
    int m_TeamPower = 0;
    std::string m_Name;
    std::vector<std::shared_ptr<ExpeditionRivalSimpleHero>> m_RivalHeroList;  // in team order
};
