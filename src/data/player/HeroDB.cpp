#include "data/player/HeroDB.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "data/player/BioDataComputer.h"
#include "data/player/HeroData.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/QueryDB.h"

namespace {

// The sort key of a hero; earn times compare as unsigned, so they are
// widened before they meet the signed keys.
int64_t SortKey(const HeroData& hero, int sortType) {
    switch (sortType) {
        case eSGT_Star: return hero.Star();
        case eSGT_Level: return hero.Lv();
        case eSGT_Force: return hero.Power();
        case eSGT_Hp: return BioDataComputer::GetBioMaxHP(&hero, nullptr, 0);
        case eSGT_Attack: return BioDataComputer::GetBioATK(&hero, nullptr, 0);
        case eSGT_Defence: return BioDataComputer::GetBioDEF(&hero, nullptr, 0);
        case eSGT_Critical: return BioDataComputer::GetBioCrit(&hero, nullptr, 0);
        case eSGT_Charge: return BioDataComputer::GetBioAttackSpeed(&hero, nullptr, 0);
        case eSGT_Relationship: return hero.GetLoveSortValue();
        case eSGT_GotTime: return static_cast<int64_t>(hero.EarnTime);
        default: return 0;
    }
}

}  // namespace

std::shared_ptr<HeroData> HeroDB::GetHeroDataByID(int id) const {
    const std::shared_ptr<HeroData>* hero = m_HeroListMapping.get(id);
    return hero != nullptr ? *hero : nullptr;
}

bool HeroDB::AddHeroData(std::shared_ptr<HeroData> heroData) {
    if (heroData == nullptr) return false;
    const int id = heroData->ID();
    if (m_HeroListMapping.contains(id)) return false;
    m_HeroListMapping.insert_or_assign(id, std::move(heroData));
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

std::vector<std::shared_ptr<HeroData>> HeroDB::GetHeroBySort(EBioJobType jobType, int seq, int sortType) const {
    if ((seq != eSST_Up && seq != eSST_Down) || sortType < eSGT_Star || sortType > eSGT_GotTime)
        return GetHeroByJobType(jobType);
    // Each key is read once per hero (the power's parameters once per call),
    // then (key, position) pairs are ordered, equal keys by position (the
    // order the heroes were added), and the heroes taken in that order.
    const HeroDataProcessor::PowerParameters power =
        sortType == eSGT_Force ? HeroDataProcessor::PowerParameters::Read() : HeroDataProcessor::PowerParameters{};
    std::vector<const std::shared_ptr<HeroData>*> heroes;
    heroes.reserve(m_HeroListMapping.size());
    std::vector<uint64_t> keys;  // the keys' bits, packed in place below
    keys.reserve(m_HeroListMapping.size());
    int64_t least = INT64_MAX;
    int64_t most = INT64_MIN;
    for (const auto& [id, hero] : m_HeroListMapping) {
        if (jobType != eBJT_None && hero->JobType != jobType) continue;
        const int64_t key = sortType == eSGT_Force ? hero->Power(power) : SortKey(*hero, sortType);
        least = std::min(least, key);
        most = std::max(most, key);
        keys.push_back(static_cast<uint64_t>(key));
        heroes.push_back(&hero);
    }
    std::vector<std::shared_ptr<HeroData>> sorted;
    sorted.reserve(heroes.size());
    if (heroes.empty()) return sorted;
    if (static_cast<uint64_t>(most) - static_cast<uint64_t>(least) <= UINT32_MAX && heroes.size() <= UINT32_MAX) {
        // Keys that span at most 32 bits: each pair packed into one number
        // (the key, turned for a descending order, above the position), so
        // that one plain comparison orders by key and then by position.
        for (size_t i = 0; i < keys.size(); ++i) {
            uint64_t k = keys[i] - static_cast<uint64_t>(least);
            if (seq == eSST_Down) k = UINT32_MAX - k;
            keys[i] = k << 32 | i;
        }
        std::sort(keys.begin(), keys.end());
        for (uint64_t p : keys) sorted.push_back(*heroes[p & UINT32_MAX]);
        return sorted;
    }
    std::vector<std::pair<int64_t, size_t>> keyed;
    keyed.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) keyed.emplace_back(static_cast<int64_t>(keys[i]), i);
    if (seq == eSST_Up)
        std::sort(keyed.begin(), keyed.end());
    else
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
    for (const auto& [key, position] : keyed) sorted.push_back(*heroes[position]);
    return sorted;
}

std::vector<std::shared_ptr<HeroData>>& HeroDB::SortByAbyssBlood(std::vector<std::shared_ptr<HeroData>>& heroList) {
    std::stable_partition(heroList.begin(), heroList.end(),
                          [](const std::shared_ptr<HeroData>& hero) { return hero->GetExpedNowHp() >= 1; });
    return heroList;
}

void HeroDB::ReBindCharTalentsBuff(const std::vector<int>& buffList) {
    for (const auto& [id, hero] : m_HeroListMapping) hero->RebindCharTalentBuff(buffList);
}

int HeroDB::GetGroupHeroNumber(int group) const {
    const HeroCollectQueryTable* collection = QueryDB::HeroCollect();
    if (collection == nullptr) return 0;
    int count = 0;
    for (const auto& [id, hero] : m_HeroListMapping)
        if (collection->GetCollectHeroByGroupID(group, hero->ID()) != nullptr) ++count;
    return count;
}

int HeroDB::GetAllHeroPower() const {
    int total = 0;
    for (const auto& [id, hero] : m_HeroListMapping) total += hero->Power();
    return total;
}

std::vector<HeroDataGacha> HeroDB::CreateDataForGacha() const {
    std::vector<HeroDataGacha> entries;
    entries.reserve(m_HeroListMapping.size());
    for (const auto& [id, hero] : m_HeroListMapping) entries.emplace_back(hero->ID(), hero->Star(), 0);
    return entries;
}
