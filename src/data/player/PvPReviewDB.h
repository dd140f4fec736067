#pragma once
// The records of one review file: a past arena battle with both sides and
// their four heroes each, as the review cache writes and reads them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/PlayerCard.h"
#include "data/player/SBioHeroEquip.h"

// One hero.
class PvPReviewHeroDB {
public:
    int m_CharID = 0;  // owner
    int m_HeroId = 0;  // 0: an empty team place
    int m_HeroLv = 0;
    int m_HeroStar = 0;
    int m_Trophy_0 = 0;  // item id of the left accessory
    int m_Trophy_1 = 0;  // item id of the right accessory
    int m_Trophy_0_Lv = 0;
    int m_Trophy_1_Lv = 0;
    int m_Spirit = 0;                  // item id of the spirit
    std::array<int, 6> SpellClass{};   // learned rank of each spell class
    std::vector<SBioHeroEquip> EquipArray;  // slots 0 to 3; empty for an empty record
    int64_t AstrolabesBits = 0;        // bit (id - 1) for each astrolabe id held
};

// One side.
class PvPReviewPlayerDB : public PlayerCard {
public:
    static constexpr int kHeroCount = 4;

    std::array<PvPReviewHeroDB, kHeroCount> m_Heros{};  // in team order
};

// One battle.
class PvPReviewDB {
public:
    int m_version = 0;  // PVP_REVIEW_FILE_VERSION when written
    int m_CharID = 0;
    int m_Time = 0;
    int m_Point = 0;
    int m_PointChange = 0;
    int m_Rainking = 0;
    int m_RainkingChange = 0;
    PvPReviewPlayerDB m_selfPlayer;
    PvPReviewPlayerDB m_matchPlayer;
};
