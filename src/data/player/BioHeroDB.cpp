#include "data/player/BioHeroDB.h"

#include <string>

#include "data/player/BioHeroData.h"
#include "engine/Log.h"

bool BioHeroDB::SetHeroData(std::shared_ptr<BioHeroData> heroData) {
    if (heroData == nullptr) return true;
    const int id = heroData->ID();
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
    m_OffLineEnemyTeamID.push_back(heroData->ID());
    return SetHeroData(std::move(heroData));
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
    return {m_PvpSelfHeroListMapping.begin(), m_PvpSelfHeroListMapping.end()};
}

std::vector<std::shared_ptr<IBioData>> BioHeroDB::GetPvpEnemyTeam() const {
    return {m_PvpEnemyHeroListMapping.begin(), m_PvpEnemyHeroListMapping.end()};
}
