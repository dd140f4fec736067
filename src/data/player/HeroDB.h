#pragma once
// The heroes the player owns, by hero id, in the order they were added.
#include <memory>
#include <vector>

#include "data/tables/EBioJobType.h"
#include "engine/OrderedMap.h"

class HeroData;

class HeroDB {
public:
    void Clear() { m_HeroListMapping.clear(); }
    // The hero; null when not owned.
    std::shared_ptr<HeroData> GetHeroDataByID(int id) const;
    // Adds a hero not yet owned and marks it new in the player settings
    // (collection and hero status, each only when it has none); false when
    // the id is already owned (the stored record is kept).
    bool AddHeroData(std::shared_ptr<HeroData> heroData);
    // Stores the record only when its id is not owned yet; sets no marks.
    void SetHeroData(std::shared_ptr<HeroData> heroData);
    void RemoveHeroData(int heroID) { m_HeroListMapping.erase(heroID); }
    // The heroes of a job in the order added; all heroes for eBJT_None.
    std::vector<std::shared_ptr<HeroData>> GetHeroByJobType(EBioJobType jobType) const;
    int GetHeroNumber() const { return static_cast<int>(m_HeroListMapping.size()); }

private:
    engine::OrderedMap<int, std::shared_ptr<HeroData>> m_HeroListMapping;
};
