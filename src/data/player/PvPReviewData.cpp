/*
 * Gives each new record two default-constructed sides of its own, so neither pointer starts null.
 */
#include "data/player/PvPReviewData.h"

#include "data/player/BioHeroPlayerData.h"

PvPReviewData::PvPReviewData()
    : m_selfPlayerData(std::make_shared<BioHeroPlayerData>()),
      m_matchPlayerData(std::make_shared<BioHeroPlayerData>()) {}

PvPReviewData::~PvPReviewData() = default;
