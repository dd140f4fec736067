/*
 * Files shared hero records in a map by record id, with a second map from owner and hero to that
 * id, so that a newer copy lands where the older one was. The offline enemy team keeps ids only
 * and relies on the first map for its records. The PvP teams hold the records themselves beside
 * their ids and do not file them in the map, so emptying the map leaves those teams intact.
 */
#include "data/player/BioHeroDB.h"

#include <climits>
#include <cstdint>
#include <string>

#include "data/player/BioHeroData.h"
#include "data/tables/VarDefine.h"
#include "engine/Log.h"

namespace {
uint64_t OwnerKey(const BioHeroData& hero) {
    // The owner fills the high 32 bits and the hero the low 32: owner 1 with hero 5 gives
    // 0x100000005. The hero id passes through uint32_t so that a negative one cannot spread its
    // sign into the owner's half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(hero.CharID)) << 32) | static_cast<uint32_t>(hero.GetHeroID());
}
}  // namespace

bool BioHeroDB::SetHeroData(std::shared_ptr<BioHeroData> heroData) {
    if (heroData == nullptr) return true;
    const uint64_t owner = OwnerKey(*heroData);
    int id = heroData->ID();
    if (const auto known = m_RecordIDByOwner.find(owner); known != m_RecordIDByOwner.end()) {
        id = known->second;
    } else {
        // Hero 5 of owner 123 holds 70128, so hero 6 of owner 122, whose id is also 70128, moves
        // on to 70129. At INT32_MAX the search continues from the offset, because adding one would
        // overflow.
        while (m_HomeHeroListMapping.contains(id))
            id = id == INT32_MAX ? VarDefine::BIO_HERO_ID_OFFSET : id + 1;
    }
    // The record takes the id before it is filed, so that its own ID() and its map key agree.
    heroData->AssignRecordID(id);
    m_RecordIDByOwner[owner] = id;
    m_HomeHeroListMapping.insert_or_assign(id, std::move(heroData));
    return true;
}

std::shared_ptr<BioHeroData> BioHeroDB::GetHeroDataByID(int id) const {
    if (const auto it = m_HomeHeroListMapping.find(id); it != m_HomeHeroListMapping.end()) return it->second;
    engine::Log::Error("Get BioHeroData id " + std::to_string(id) + "  failed!");
    return nullptr;
}

bool BioHeroDB::AddToOffLineEnemyTeam(std::shared_ptr<BioHeroData> heroData) {
    if (heroData == nullptr) return true;
    // The reference outlives the move because the map then owns the record. The id must be read
    // after SetHeroData, which may change it.
    BioHeroData& hero = *heroData;
    SetHeroData(std::move(heroData));
    m_OffLineEnemyTeamID.push_back(hero.ID());  // the id it was filed under
    return true;
}

void BioHeroDB::AddToPvpSelfTeam(std::shared_ptr<BioHeroData> heroData) {
    if (heroData == nullptr) return;
    engine::Log::Warning("AddToPvpSelfTeam " + std::to_string(heroData->GetHeroID()));
    m_PvpSelfTeamID.push_back(heroData->ID());
    m_PvpSelfHeroListMapping.push_back(std::move(heroData));
}

void BioHeroDB::AddToPvpEnemyTeam(std::shared_ptr<BioHeroData> heroData) {
    if (heroData == nullptr) return;
    engine::Log::Warning("AddToPvpEnemyTeam " + std::to_string(heroData->GetHeroID()));
    m_PvpEnemyTeamID.push_back(heroData->ID());
    m_PvpEnemyHeroListMapping.push_back(std::move(heroData));
}

void BioHeroDB::ClearPvpSelfTeam() {
    m_PvpSelfHeroListMapping.clear();
    m_PvpSelfTeamID.clear();
}

void BioHeroDB::ClearPvpEnemyTeam() {
    m_PvpEnemyHeroListMapping.clear();
    m_PvpEnemyTeamID.clear();
}

std::vector<std::shared_ptr<IBioData>> BioHeroDB::GetPvpSelfTeam() const {
    // The caller gets a new list that shares the records: changing the list leaves the team alone,
    // changing a record does not.
    return {m_PvpSelfHeroListMapping.begin(), m_PvpSelfHeroListMapping.end()};
}

std::vector<std::shared_ptr<IBioData>> BioHeroDB::GetPvpEnemyTeam() const {
    return {m_PvpEnemyHeroListMapping.begin(), m_PvpEnemyHeroListMapping.end()};
}
