#include "data/player/HeroDB.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <memory>
#include <utility>

#include "data/player/BioDataComputer.h"
#include "data/player/HeroData.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/QueryDB.h"

namespace {

// The sort key of a hero, an int or an unsigned int value; earn times
// compare as unsigned, so they are widened before they meet the signed keys.
int64_t SortKey(const HeroData& hero, int sortType) {
    switch (static_cast<ESortHeroType>(sortType)) {
        case ESortHeroType::eSGT_Star: return hero.Star();
        case ESortHeroType::eSGT_Level: return hero.Lv();
        case ESortHeroType::eSGT_Force: return hero.Power();
        case ESortHeroType::eSGT_Hp: return BioDataComputer::GetBioMaxHP(&hero, nullptr, 0);
        case ESortHeroType::eSGT_Attack: return BioDataComputer::GetBioATK(&hero, nullptr, 0);
        case ESortHeroType::eSGT_Defence: return BioDataComputer::GetBioDEF(&hero, nullptr, 0);
        case ESortHeroType::eSGT_Critical: return BioDataComputer::GetBioCrit(&hero, nullptr, 0);
        case ESortHeroType::eSGT_Charge: return BioDataComputer::GetBioAttackSpeed(&hero, nullptr, 0);
        case ESortHeroType::eSGT_Relationship: return hero.GetLoveSortValue();
        case ESortHeroType::eSGT_GotTime: return static_cast<int64_t>(hero.EarnTime);
        default: return 0;
    }
}

// Stores up to this long are put in order by one comparison sort of one
// number per hero (SortShortStore): there the buckets' fixed passes
// (clearing and summing about twice as many buckets as keys) and the
// bounds pass before them cost more than they save.
constexpr size_t kShortStore = 64;

// Orders the keys (each at least `least` and at most `least + span`),
// lowest first or, `descending`, highest first; equal keys by position.
// Each key is packed with its position into one number (the key above the
// least, turned for a descending order, above the position), so that one
// plain comparison orders by key and then by position. The packed numbers
// are spread over about twice as many buckets as there are keys by their
// high key bits (counted while packing; equal keys stay in position order),
// and an insertion pass orders each bucket; a pass that has to move more
// than a few numbers per key hands the rest to std::sort. The packed numbers
// come back in order in `sorted` (as many), the position in the low half;
// `place` is room for as many numbers more.
template <class Position>
void SortByKey(uint64_t* keys, size_t count, uint64_t least, uint64_t span, bool descending, Position position,
               uint64_t* sorted, uint64_t* place) {
    constexpr int kMostBucketBits = 11;
    const int bucketBits = std::min(static_cast<int>(std::bit_width(count)) + 1, kMostBucketBits);
    const int spanBits = static_cast<int>(std::bit_width(span));
    const int shift = spanBits > bucketBits ? spanBits - bucketBits : 0;
    const size_t buckets = static_cast<size_t>(span >> shift) + 1;
    uint32_t start[(size_t{1} << kMostBucketBits) + 1];
    std::fill(start, start + buckets, 0u);
    // Each number's place within its bucket is taken while counting, so the
    // spreading pass below only reads the buckets' starts: a pass that also
    // advanced them would make each read wait for the stores before it.
    for (size_t i = 0; i < count; ++i) {
        uint64_t k = keys[i] - least;
        if (descending) k = span - k;
        keys[i] = k << 32 | position(i);
        place[i] = start[k >> shift]++;
    }
    uint32_t sum = 0;
    for (size_t b = 0; b < buckets; ++b) sum += std::exchange(start[b], sum);
    for (size_t i = 0; i < count; ++i) sorted[start[(keys[i] >> 32) >> shift] + place[i]] = keys[i];
    size_t moves = 0;
    const size_t mostMoves = 8 * count;
    for (size_t i = 1; i < count; ++i) {
        const uint64_t v = sorted[i];
        size_t j = i;
        for (; j > 0 && sorted[j - 1] > v; --j) sorted[j] = sorted[j - 1];
        sorted[j] = v;
        moves += i - j;
        if (moves > mostMoves) {
            std::sort(sorted, sorted + count);
            break;
        }
    }
}

// The ordered numbers of SortByKey read as the heroes they name (the
// position in the low half), for filling the result in one pass.
struct OrderedHeroes {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::shared_ptr<HeroData>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    const uint64_t* at;
    const std::shared_ptr<HeroData>* heroes;
    uint64_t positionMask = UINT32_MAX;  // the bits of a number that hold its position

    reference operator*() const { return heroes[*at & positionMask]; }
    OrderedHeroes& operator++() {
        ++at;
        return *this;
    }
    difference_type operator-(const OrderedHeroes& other) const { return at - other.at; }
    bool operator==(const OrderedHeroes& other) const { return at == other.at; }
};

// The heroes of the job (all: kAll) of a short store (at most
// kShortStore) ordered by their keys, lowest first or, `descending`,
// highest first; equal keys by position. Every key is an int or an
// unsigned int value, so one number per hero holds its key above the lowest
// int (33 bits; turned for a descending order) above its position (31
// bits), read in the same pass as the key, and one plain sort of the
// numbers orders by key and then by position: no bounds are needed.
template <bool kAll, class KeyOf>
std::vector<std::shared_ptr<HeroData>> SortShortStore(const std::shared_ptr<HeroData>* heroes, size_t stored,
                                                      EBioJobType jobType, bool descending, KeyOf keyOf) {
    constexpr int kPositionBits = 31;
    constexpr uint64_t kMostKey = (uint64_t{1} << 33) - 1;
    uint64_t numbers[kShortStore];
    size_t count = 0;
    for (size_t i = 0; i < stored; ++i) {
        const HeroData& hero = *heroes[i];
        if constexpr (!kAll)
            if (hero.JobType != jobType) continue;
        uint64_t k = static_cast<uint64_t>(keyOf(hero) - INT32_MIN);
        if (descending) k = kMostKey - k;
        numbers[count++] = k << kPositionBits | i;
    }
    std::sort(numbers, numbers + count);
    const uint64_t mask = (uint64_t{1} << kPositionBits) - 1;
    return std::vector<std::shared_ptr<HeroData>>(OrderedHeroes{numbers, heroes, mask},
                                                  OrderedHeroes{numbers + count, heroes, mask});
}

}  // namespace

std::shared_ptr<HeroData> HeroDB::GetHeroDataByID(int id) const {
    const std::size_t place = m_Places.Find(id);
    return place != IdPlaces::npos ? m_Order[place] : nullptr;
}

void HeroDB::Clear() {
    m_Places.clear();
    // The heroes are released first to last (as the list's clear did). They
    // and their pieces lie apart on the heap: while one is freed, the hero
    // some steps ahead is asked for, and the pieces of the one half as far.
    constexpr std::size_t kAhead = 8;
    const std::size_t count = m_Order.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(m_Order[i + kAhead].get());
        if (i + kAhead / 2 < count && m_Order[i + kAhead / 2] != nullptr) m_Order[i + kAhead / 2]->PrefetchParts();
        m_Order[i].reset();
    }
    m_Order.clear();
}

bool HeroDB::AddHeroData(std::shared_ptr<HeroData> heroData) {
    if (heroData == nullptr) return false;
    if (!m_Places.Insert(heroData->ID(), m_Order.size())) return false;
    m_Order.push_back(std::move(heroData));
    return true;
}

void HeroDB::SetHeroData(std::shared_ptr<HeroData> heroData) { AddHeroData(std::move(heroData)); }

void HeroDB::RemoveHeroData(int heroID) {
    // The id is looked up once: the table gives the place it forgets, and
    // the heroes after it move one place up.
    const std::size_t at = m_Places.EraseShifting(heroID);
    if (at == IdPlaces::npos) return;
    m_Order.erase(m_Order.begin() + static_cast<std::ptrdiff_t>(at));
}

std::vector<std::shared_ptr<HeroData>> HeroDB::GetHeroByJobType(EBioJobType jobType) const {
    if (jobType == eBJT_None) return m_Order;
    std::vector<std::shared_ptr<HeroData>> heroes;
    for (const std::shared_ptr<HeroData>& hero : m_Order)
        if (hero->JobType == jobType) heroes.push_back(hero);
    return heroes;
}

std::vector<std::shared_ptr<HeroData>> HeroDB::GetHeroBySort(EBioJobType jobType, int seq, int sortType) const {
    if ((seq != eSST_Up && seq != eSST_Down) || sortType < static_cast<int>(ESortHeroType::eSGT_Star) ||
        sortType > static_cast<int>(ESortHeroType::eSGT_GotTime))
        return GetHeroByJobType(jobType);
    // Each key is read once per hero (the power's parameters once per call),
    // then (key, position) pairs are ordered, equal keys by position (the
    // order the heroes were added), and the heroes taken in that order. The
    // heroes are read from the list kept beside the map, not from its nodes.
    const HeroDataProcessor::PowerParameters power =
        sortType == static_cast<int>(ESortHeroType::eSGT_Force) ? HeroDataProcessor::PowerParameters::Read()
                                                                : HeroDataProcessor::PowerParameters{};
    const bool all = jobType == eBJT_None;
    const size_t stored = m_Order.size();
    const std::shared_ptr<HeroData>* heroes = m_Order.data();
    const bool powers = sortType == static_cast<int>(ESortHeroType::eSGT_Force) && power.usable;
    const auto powerOf = [&power](const HeroData& hero) -> int64_t {
        return power.PowerOf(hero.HeroPowerAttr, hero.JobType);
    };
    const auto keyOf = [&power, sortType](const HeroData& hero) -> int64_t {
        return sortType == static_cast<int>(ESortHeroType::eSGT_Force) ? hero.Power(power) : SortKey(hero, sortType);
    };
    if (stored <= kShortStore) {
        const bool descending = seq == eSST_Down;
        if (powers)
            return all ? SortShortStore<true>(heroes, stored, jobType, descending, powerOf)
                       : SortShortStore<false>(heroes, stored, jobType, descending, powerOf);
        return all ? SortShortStore<true>(heroes, stored, jobType, descending, keyOf)
                   : SortShortStore<false>(heroes, stored, jobType, descending, keyOf);
    }
    // The keys, then their packed and their ordered numbers and room for
    // the sort; the positions of the job's heroes (all heroes: each key's
    // own).
    const std::unique_ptr<uint64_t[]> buffer = std::make_unique_for_overwrite<uint64_t[]>(3 * stored + 1);
    uint64_t* const keys = buffer.get();
    std::vector<uint32_t> picked;
    if (!all) picked.reserve(stored);
    size_t count = 0;
    int64_t least = INT64_MAX;
    int64_t most = INT64_MIN;
    const auto readKeys = [&](auto keyOf) {
        // The heroes lie apart on the heap: the one some steps ahead is
        // asked for while this one is read.
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < stored; ++i) {
            if (i + kAhead < stored) {
                const HeroData* next = heroes[i + kAhead].get();
                __builtin_prefetch(&next->JobType);
                __builtin_prefetch(&next->HeroPowerAttr);
            }
            const HeroData& hero = *heroes[i];
            if (!all) {
                if (hero.JobType != jobType) continue;
                picked.push_back(static_cast<uint32_t>(i));
            }
            const int64_t key = keyOf(hero);
            least = std::min(least, key);
            most = std::max(most, key);
            keys[count++] = static_cast<uint64_t>(key);
        }
    };
    if (powers)
        readKeys(powerOf);
    else
        readKeys(keyOf);
    const auto position = [&](size_t i) -> uint64_t { return all ? i : picked[i]; };
    if (count == 0) return {};
    const uint64_t span = static_cast<uint64_t>(most) - static_cast<uint64_t>(least);
    if (span <= UINT32_MAX && stored <= UINT32_MAX) {
        uint64_t* const order = keys + count;
        SortByKey(keys, count, static_cast<uint64_t>(least), span, seq == eSST_Down, position, order, order + count);
        return std::vector<std::shared_ptr<HeroData>>(OrderedHeroes{order, heroes}, OrderedHeroes{order + count, heroes});
    }
    std::vector<std::shared_ptr<HeroData>> sorted;
    sorted.reserve(count);
    std::vector<std::pair<int64_t, size_t>> keyed;
    keyed.reserve(count);
    for (size_t i = 0; i < count; ++i) keyed.emplace_back(static_cast<int64_t>(keys[i]), position(i));
    if (seq == eSST_Up)
        std::sort(keyed.begin(), keyed.end());
    else
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
    for (const auto& [key, at] : keyed) sorted.push_back(heroes[at]);
    return sorted;
}

std::vector<std::shared_ptr<HeroData>>& HeroDB::SortByAbyssBlood(std::vector<std::shared_ptr<HeroData>>& heroList) {
    std::stable_partition(heroList.begin(), heroList.end(),
                          [](const std::shared_ptr<HeroData>& hero) { return hero->GetExpedNowHp() >= 1; });
    return heroList;
}

void HeroDB::ReBindCharTalentsBuff(const std::vector<int>& buffList) {
    for (const std::shared_ptr<HeroData>& hero : m_Order) hero->RebindCharTalentBuff(buffList);
}

int HeroDB::GetGroupHeroNumber(int group) const {
    const HeroCollectQueryTable* collection = QueryDB::HeroCollect();
    if (collection == nullptr) return 0;
    int count = 0;
    for (const std::shared_ptr<HeroData>& hero : m_Order)
        if (collection->GetCollectHeroByGroupID(group, hero->ID()) != nullptr) ++count;
    return count;
}

int HeroDB::GetAllHeroPower() const {
    int total = 0;
    for (const std::shared_ptr<HeroData>& hero : m_Order) total += hero->Power();
    return total;
}

std::vector<HeroDataGacha> HeroDB::CreateDataForGacha() const {
    std::vector<HeroDataGacha> entries;
    entries.reserve(m_Order.size());
    for (const std::shared_ptr<HeroData>& hero : m_Order) entries.emplace_back(hero->ID(), hero->Star(), 0);
    return entries;
}
