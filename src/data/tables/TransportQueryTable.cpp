/*
 * Turns the map position and sub-scene cells of a transport row into fields, then indexes the
 * loaded rows by sub-scene number. RuntimeInitQueryTable fills one map per area type; the getters
 * just look up those maps, where 0 means no match.
 */
#include "data/tables/TransportQueryTable.h"

#include "data/tables/SheetCells.h"

namespace {
int Lookup(const std::unordered_map<int, int>& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}
}  // namespace

void TransportQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == WorldMapPosIndex) {
        m_worldMapPos = SheetCells::Position2(SheetCells::Text(cells, position));
        ++position;
    } else if (position == SubSceneDataIndex) {
        // Each place takes four cells, read in column order, so place i starts at position + 4 *
        // i: the third (i = 2) reads cells 8 to 11 past the start.
        int p = position;
        m_subSceneData.reserve(m_subSceneData.size() + SubSceneCount);
        for (int i = 0; i < SubSceneCount; ++i) {
            SubSceneData place;
            place.subsceneNo = SheetCells::Int(cells, p++);
            place.subsceneButton = SheetCells::Text(cells, p++);
            place.position = SheetCells::Position2(SheetCells::Text(cells, p++));
            place.subsceneTypeIcon = SheetCells::Text(cells, p++);
            m_subSceneData.push_back(std::move(place));
        }
        position = p;
    }
}

bool TransportQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    // try_emplace keeps a key already there, so without clearing, a second load would leave old
    // IDs in place.
    m_TransportToNormal.clear();
    m_TransportToExplore.clear();
    m_TransportToActivity.clear();
    for (const TransportQueryRow& row : m_TableData) {
        switch (row.m_areaType) {
            case ETransportSceneType::eTST_Normal:
                // The first row in table order wins: if rows 5 and 9 both name scene 30, the
                // lookup gives 5.
                for (const SubSceneData& place : row.m_subSceneData)
                    if (place.subsceneNo > 0) m_TransportToNormal.try_emplace(place.subsceneNo, row.m_ID);
                break;
            case ETransportSceneType::eTST_Activity:
                // An activity row is keyed by its first place alone, and front() needs a list that
                // is not empty.
                if (!row.m_subSceneData.empty())
                    m_TransportToActivity.try_emplace(row.m_subSceneData.front().subsceneNo, row.m_ID);
                break;
            case ETransportSceneType::eTST_Explore:
                for (const SubSceneData& place : row.m_subSceneData)
                    if (place.subsceneNo > 0) m_TransportToExplore.try_emplace(place.subsceneNo, row.m_ID);
                break;
            default: break;
        }
    }
    return result;
}

int TransportQueryTable::GetTransportIDByNormal(int sceneId) const { return Lookup(m_TransportToNormal, sceneId); }
int TransportQueryTable::GetTransportIDByExplore(int exploreId) const {
    return Lookup(m_TransportToExplore, exploreId);
}
int TransportQueryTable::GetTransportIDByActivity(int activityId) const {
    return Lookup(m_TransportToActivity, activityId);
}
