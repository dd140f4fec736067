/*
 * Keeps another player's main team in step with the shared hero copy store. Adding and clearing
 * both choose the store's team by m_UsageType, so the usage must be set before the first hero is
 * added and stay unchanged until the clear.
 */
#include "data/player/BioHeroPlayerData.h"

#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"

std::array<int, 4> BioHeroPlayerData::GetHeroIds() const {
    std::array<int, 4> ids{};
    for (size_t i = 0; i < ids.size() && i < m_BioHeroData.size(); ++i)
        if (m_BioHeroData[i] != nullptr) ids[i] = m_BioHeroData[i]->ID();
    return ids;
}

void BioHeroPlayerData::AddBioHeroData(std::shared_ptr<IBioData> hero) {
    BioHeroDB* copies = DB::instance()->BioHeroDB();
    // The cast gives null for a null hero or another kind of record; such an entry skips the store
    // but still takes a place in the list.
    if (auto copy = std::dynamic_pointer_cast<BioHeroData>(hero)) {
        switch (m_UsageType) {
            case 3: copies->AddToPvpSelfTeam(copy); break;
            case 1: copies->AddToPvpEnemyTeam(copy); break;
            case 0: copies->AddToOffLineEnemyTeam(copy); break;
            default: break;
        }
    }
    m_BioHeroData.push_back(std::move(hero));
}

void BioHeroPlayerData::ClearBioHeroData() {
    BioHeroDB* copies = DB::instance()->BioHeroDB();
    switch (m_UsageType) {
        case 3: copies->ClearPvpSelfTeam(); break;
        case 1: copies->ClearPvpEnemyTeam(); break;
        case 0: copies->ClearOffLineEnemyTeam(); break;
        default: break;
    }
    m_BioHeroData.clear();
}
