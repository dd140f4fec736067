#pragma once
// The heroes the player owns, by hero id, in the order they were added.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IdPlaces.h"
#include "data/player/HeroDataGacha.h"
#include "data/tables/EBioJobType.h"

class HeroData;

// The keys the hero lists sort by (the numbers "SETTING_HERO_SORT" stores).
enum class ESortHeroType : std::int32_t {
    eSGT_Star = 0,
    eSGT_Level = 1,
    eSGT_Force = 2,      // combat power
    eSGT_Hp = 3,
    eSGT_Attack = 4,
    eSGT_Defence = 5,
    eSGT_Critical = 6,
    eSGT_Charge = 7,     // attack speed
    eSGT_Relationship = 8,
    eSGT_GotTime = 9,
};

// Lowest first or highest first.
enum ESortSequenceType : std::int32_t {
    eSST_Up = 0,
    eSST_Down = 1,
};

class HeroDB {
public:
    void Clear();
    // The hero; null when not owned.
    std::shared_ptr<HeroData> GetHeroDataByID(int id) const;
    // Adds a hero not yet owned; false when the id is already owned (the
    // stored record is kept). Marking it new in the player settings is the
    // caller's (CharacterManager::AddHero).
    bool AddHeroData(std::shared_ptr<HeroData> heroData);
    // Stores the record only when its id is not owned yet; sets no marks.
    void SetHeroData(std::shared_ptr<HeroData> heroData);
    void RemoveHeroData(int heroID);
    // The heroes of a job in the order added; all heroes for eBJT_None.
    std::vector<std::shared_ptr<HeroData>> GetHeroByJobType(EBioJobType jobType) const;
    // The heroes of a job (all for eBJT_None) sorted by the key, lowest or
    // highest first; heroes with equal keys keep the order they were added.
    // Any other seq or sortType leaves them in that order. Attributes are
    // read without a battle.
    std::vector<std::shared_ptr<HeroData>> GetHeroBySort(EBioJobType jobType, int seq, int sortType) const;
    std::vector<std::shared_ptr<HeroData>> GetHeroBySort(EBioJobType jobType, int seq, ESortHeroType sortType) const {
        return GetHeroBySort(jobType, seq, static_cast<int>(sortType));
    }
    // The same list with the heroes left without expedition HP (below 1)
    // moved to the end; both groups keep their order.
    static std::vector<std::shared_ptr<HeroData>>& SortByAbyssBlood(std::vector<std::shared_ptr<HeroData>>& heroList);
    // Hands a new talent list to every owned hero.
    void ReBindCharTalentsBuff(const std::vector<int>& buffList);
    int GetHeroNumber() const { return static_cast<int>(m_Order.size()); }
    // How many owned heroes the hero collection lists in the group.
    int GetGroupHeroNumber(int group) const;
    // The sum of every owned hero's combat power.
    int GetAllHeroPower() const;
    // One (hero id, star, 0) entry per owned hero, in the order added.
    std::vector<HeroDataGacha> CreateDataForGacha() const;

private:
    // The heroes in the order they were added, one after the other (the
    // sorts and walks read them from here), and the place of each hero id in
    // that list (an open table: no node a hero).
    std::vector<std::shared_ptr<HeroData>> m_Order;
    IdPlaces m_Places;
};
