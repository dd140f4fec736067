#include "data/player/HeroDB.h"

#include "data/local/GlobalPlayerSetting.h"
#include "data/player/HeroData.h"

std::shared_ptr<HeroData> HeroDB::GetHeroDataByID(int id) const {
    const std::shared_ptr<HeroData>* hero = m_HeroListMapping.get(id);
    return hero != nullptr ? *hero : nullptr;
}

bool HeroDB::AddHeroData(std::shared_ptr<HeroData> heroData) {
    if (heroData == nullptr) return false;
    const int id = heroData->ID();
    if (m_HeroListMapping.contains(id)) return false;
    m_HeroListMapping.insert_or_assign(id, std::move(heroData));
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    if (settings->GetCollectionStatus(id) == GlobalPlayerSetting::eCS_None)
        settings->UpdateCollectionStatus(id, GlobalPlayerSetting::eCS_New);
    if (settings->GetHeroStatus(id) == GlobalPlayerSetting::eHS_None)
        settings->UpdateHeroStatus(id, GlobalPlayerSetting::eHS_New);
    return true;
}

void HeroDB::SetHeroData(std::shared_ptr<HeroData> heroData) {
    if (heroData == nullptr) return;
    const int id = heroData->ID();
    m_HeroListMapping.try_emplace(id, std::move(heroData));
}

std::vector<std::shared_ptr<HeroData>> HeroDB::GetHeroByJobType(EBioJobType jobType) const {
    std::vector<std::shared_ptr<HeroData>> heroes;
    for (const auto& [id, hero] : m_HeroListMapping)
        if (jobType == eBJT_None || hero->JobType == jobType) heroes.push_back(hero);
    return heroes;
}
