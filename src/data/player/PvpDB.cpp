/*
 * Serves pages of the ranking list and syncs the battle history with the review cache, both
 * working on lists this store holds.
 */
#include "data/player/PvpDB.h"

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/PvPReviewCache.h"
#include "engine/Paths.h"

PvpDB::PvpDB()
    : m_PvPRankingData(std::make_shared<::PvPRankingData>()),
      m_PvPRankingMatchData(std::make_shared<::PvPRankingData>()) {}

PvpDB::~PvpDB() = default;

void PvpDB::GetPvpDataFromType(EPvpRankPage _type, int _NowPage,
                               std::vector<std::shared_ptr<::PvPRankingData>>& allInfo) const {
    (void)_type;
    allInfo.clear();
    if (_NowPage < 0) return;
    // Page 2 starts at index 40, so 45 entries give 40 to 44 and page 3 stays empty. The entries
    // are shared with the full list, not cloned.
    const std::size_t first = static_cast<std::size_t>(_NowPage) * PageSize;
    for (std::size_t i = first; i < first + PageSize && i < m_PvPRankingDataList.size(); ++i)
        allInfo.push_back(m_PvPRankingDataList[i]);
}

bool PvpDB::SaveAndLoadPvPReviewDB() {
    const std::shared_ptr<CharData>& charData = DB::instance()->CharDB()->CharData();
    // Without character data the cache still runs, under id 0.
    const int charID = charData != nullptr ? charData->ID() : 0;
    // The script bridge's data folder: the persistent data folder and "/game/".
    PvPReviewCache cache(engine::Paths::PersistentDataPath() + "/game/");
    return cache.SaveAndLoadPvPReviewDB(m_PvPReviewDataList, charID);
}
