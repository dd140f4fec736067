/*
 * Keeps two per-level stores of records handed in through the Add methods and derives a third, the
 * shown ranking, from the first. SetShowTowerRank joins them: it merges in the player's own
 * record, orders each level through KeepStrongest and writes the rank numbers into the records.
 * The reads of the shown ranking walk that result, so records added or cleared later show there
 * after the next rebuild. The stores share the records by pointer, so a rank written during a
 * rebuild is seen by every holder of the record.
 */
#include "data/local/RankManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/UtilParameter.h"

namespace {

// A shown record's power and its place in its floor's list.
struct Placed {
    int force;
    uint32_t place;
};

// Keeps the first `keep` of a floor's records in the order a stable sort by
// power, highest first, gives (ties in their order): only those are picked
// and ordered, by (power, place), not the whole floor.
void KeepStrongest(RankManager::RankList& shown, size_t keep) {
    // Capping here keeps the end iterator below inside the vector.
    keep = std::min(keep, shown.size());
    if (keep == 0) {
        shown.clear();
        return;
    }
    std::vector<Placed> placed;
    placed.reserve(shown.size());
    // The power is copied beside the place so that comparing follows no pointers. Every entry of
    // the list must be non-null here.
    for (uint32_t i = 0; i < shown.size(); ++i) placed.push_back({shown[i]->Force, i});
    // The place breaks ties because neither sort below is stable by itself: powers 50, 80, 80 with
    // keep 2 give places 1, then 2.
    const auto stronger = [](const Placed& a, const Placed& b) {
        return a.force != b.force ? a.force > b.force : a.place < b.place;
    };
    const auto end = placed.begin() + static_cast<std::ptrdiff_t>(keep);
    if (keep < placed.size()) std::partial_sort(placed.begin(), end, placed.end(), stronger);
    else std::sort(placed.begin(), placed.end(), stronger);
    RankManager::RankList kept;
    kept.reserve(keep);
    // Each place occurs once, so no record is moved from twice; the emptied list is replaced right
    // after.
    for (auto it = placed.begin(); it != end; ++it) kept.push_back(std::move(shown[it->place]));
    shown = std::move(kept);
}

}  // namespace

void RankManager::AddTowerRank(int towerRankLevel, std::shared_ptr<FriendData> fd) {
    m_TowerRanks[towerRankLevel].push_back(std::move(fd));
}

void RankManager::ClearTowerRank() { m_TowerRanks.clear(); }

void RankManager::AddTowerFriendRank(int level, std::shared_ptr<FriendData> fd) {
    m_TowerFriendRanks[level].push_back(std::move(fd));
}

void RankManager::ClearTowerFriendRank() { m_TowerFriendRanks.clear(); }

bool RankManager::GetTowerFriendRank(int level, RankList& list) const {
    const RankList* found = m_TowerFriendRanks.get(level);
    if (found == nullptr) {
        list.clear();
        return false;
    }
    list = *found;
    return true;
}

void RankManager::SetShowTowerRank() {
    m_TowerShowRanks.clear();

    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    const int own = me ? me->ID() : 0;
    std::shared_ptr<ActiviesData> activities = CharacterManager::GetActiviesData();
    const int level = activities ? activities->NowTowerLevel() : -1;
    if (level >= 0 && me != nullptr) {
        // The own record goes in first, so it holds place 0 and stays ahead of others with equal
        // power.
        if (std::shared_ptr<FriendData> self = me->GetSelfFriendData()) m_TowerShowRanks[level] = RankList{self};
    }

    for (const auto& [towerLevel, records] : m_TowerRanks) {
        // Indexing creates the level even when no record passes the test below.
        RankList& shown = m_TowerShowRanks[towerLevel];
        // Null records are dropped here, which lets the later loops dereference without a check.
        for (const std::shared_ptr<FriendData>& fd : records)
            if (fd && fd->ID != own) shown.push_back(fd);
    }

    // Floor by floor in the shown order, each floor by power: the first
    // twenty are numbered and kept, the rest dropped.
    int rank = 1;
    for (auto& [towerLevel, shown] : m_TowerShowRanks) {
        // The room left is 21 minus the next rank. With 12 records on the first level and 15 on
        // the second, the second keeps 21 - 13 = 8, ranked 13 to 20, and the levels after it keep
        // 0.
        KeepStrongest(shown, static_cast<size_t>(std::max(0, SHOW_RANK_MAX + 1 - rank)));
        for (const std::shared_ptr<FriendData>& fd : shown) {
            if (!fd->AllRank) fd->AllRank = std::make_shared<SimpleRankData>(towerLevel, 0);
            fd->AllRank->SetTowerRank(rank);
            ++rank;
        }
    }
}

bool RankManager::GetShowTowerRank(int level, RankList& list) const {
    const auto it = m_TowerShowRanks.find(level);
    if (it == m_TowerShowRanks.end()) {
        list.clear();
        return false;
    }
    list = it->second;
    return true;
}

int RankManager::GetShowTowerRankMaxRank(int level) const {
    const auto it = m_TowerShowRanks.find(level);
    if (it == m_TowerShowRanks.end() || it->second.empty()) return SHOW_RANK_MAX + 1;
    int best = SHOW_RANK_MAX + 1;
    for (const std::shared_ptr<FriendData>& fd : it->second)
        if (fd->AllRank) best = std::min(best, fd->AllRank->TowerRank());
    return best;
}

bool RankManager::GetShowTopRank(RankList& list) const {
    list.clear();
    bool found = false;
    const int max = Util::IntParameter(EParamIndex::e257_TowerRankDisplayMax, &found);
    if (!found) return false;
    for (const auto& [towerLevel, shown] : m_TowerShowRanks) {
        if (static_cast<int>(list.size()) >= max) break;
        // The last level may be taken in part: with a maximum of 10 and 7 already listed, 3 more
        // are copied.
        const size_t take = std::min(static_cast<size_t>(std::max(0, max - static_cast<int>(list.size()))), shown.size());
        list.insert(list.end(), shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return !list.empty();
}

int RankManager::GetCharacterRank(int char_id) const {
    for (const auto& [towerLevel, shown] : m_TowerShowRanks)
        for (const std::shared_ptr<FriendData>& fd : shown)
            if (fd->ID == char_id) return fd->AllRank ? fd->AllRank->TowerRank() : 0;
    return 0;
}
