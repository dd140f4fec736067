#include "data/local/RankManager.h"

#include <algorithm>

#include "data/local/CharacterManager.h"
#include "data/player/ActiviesData.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "data/player/SimpleRankData.h"
#include "data/player/UtilParameter.h"

namespace {

// Orders records by power, highest first.
bool ByForceDescending(const std::shared_ptr<FriendData>& a, const std::shared_ptr<FriendData>& b) {
    return a->Force > b->Force;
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
        if (std::shared_ptr<FriendData> self = me->GetSelfFriendData()) m_TowerShowRanks[level] = RankList{self};
    }

    for (const auto& [towerLevel, records] : m_TowerRanks) {
        RankList& shown = m_TowerShowRanks[towerLevel];
        for (const std::shared_ptr<FriendData>& fd : records)
            if (fd && fd->ID != own) shown.push_back(fd);
        std::stable_sort(shown.begin(), shown.end(), ByForceDescending);
    }

    int rank = 1;
    for (auto& [towerLevel, shown] : m_TowerShowRanks) {
        auto keep = shown.begin();
        for (const std::shared_ptr<FriendData>& fd : shown) {
            if (rank > SHOW_RANK_MAX) continue;
            if (!fd->AllRank) fd->AllRank = std::make_shared<SimpleRankData>(towerLevel, 0);
            fd->AllRank->SetTowerRank(rank);
            ++rank;
            *keep++ = fd;
        }
        shown.erase(keep, shown.end());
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
