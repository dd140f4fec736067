/*
 * Arranges the arena rows by rank in reverse table order and places a player on them. The star
 * number is an index into a rank's list, so the reversal at load decides which row each star
 * means. The lists hold pointers into m_TableData and are rebuilt with every load.
 */
#include "data/tables/PvpQueryTable.h"

bool PvpQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_PvpRankDic.clear();
    m_PvpRankList.clear();
    for (auto it = m_TableData.rbegin(); it != m_TableData.rend(); ++it) {
        if (it->m_Type == EPvpType::ePT_HallOfFame) continue;
        m_PvpRankDic[static_cast<int>(it->m_Rank)].push_back(&*it);
        m_PvpRankList.push_back(&*it);
    }
    return result;
}

const PvpQueryRow* PvpQueryTable::GetPvpQueryRow(EPvpRankType rank, int star) const {
    auto it = m_PvpRankDic.find(static_cast<int>(rank));
    if (it == m_PvpRankDic.end() || star < 0 || static_cast<size_t>(star) >= it->second.size()) return nullptr;
    return it->second[static_cast<size_t>(star)];
}

int PvpQueryTable::GetRankScaleSCore(EPvpRankType rank) const {
    auto it = m_PvpRankDic.find(static_cast<int>(rank));
    if (it == m_PvpRankDic.end() || it->second.empty()) return 0;
    // The list is reversed, so its last entry is the rank's first row in the table.
    return it->second.back()->m_StateScore;
}

bool PvpQueryTable::GetRankIcon(EPvpRankType rank, int star, std::string& icon, int& textIndex) const {
    const PvpQueryRow* row = GetPvpQueryRow(rank, star);
    icon = row ? std::string(row->m_Image) : std::string();
    textIndex = row ? row->m_Name : 0;
    return row != nullptr;
}

bool PvpQueryTable::GetRankType(int point, int ranking, EPvpRankType& rank, int& star) const {
    rank = ePR_None;
    star = 0;
    for (const PvpQueryRow* row : m_PvpRankList) {
        const bool bounded = row->m_RankingUpBound != 0 || row->m_RankingDownBound != 0;
        bool match = point >= row->m_RankingThreshold;
        // The up bound is the smaller number, since a better ranking is a lower one.
        if (bounded) match = match && InRange(ranking, row->m_RankingUpBound, row->m_RankingDownBound);
        if (!match) continue;
        // The scan goes on after a match, so the last one counts. Thresholds 0, 100 and 200 in one
        // rank with 150 points match twice, giving star 1.
        star = row->m_Rank == rank ? star + 1 : 0;
        rank = row->m_Rank;
    }
    return true;
}
