#pragma once
// The transport table: the areas of the world map, each with its places.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EDifficultyType.h"
#include "data/tables/ETransportSceneType.h"
#include "data/tables/ExtraColumnCodecs.h"
#include "data/tables/IQueryTable.h"
#include "engine/Vector2.h"

// One place of an area.
class SubSceneData {
public:
    // A scene id in normal areas, an exploration id in exploration areas, an
    // activity id in activity areas; 0: empty entry.
    int subsceneNo = 0;
    TableText subsceneButton;
    engine::Vector2 position;
    TableText subsceneTypeIcon;

    TZ_QUERY_COLUMNS(SubSceneData, subsceneNo, subsceneButton, position, subsceneTypeIcon)
};

class TransportQueryRow : public QueryRow {
public:
    static constexpr int WorldMapPosIndex = 5;
    static constexpr int SubSceneDataIndex = 6;
    static constexpr int SubSceneCount = 6;

    int m_ID = 0;
    ETransportSceneType m_areaType = ETransportSceneType::eTST_None;
    TableText m_areaName;
    TableText m_buttonIcon;
    TableText m_areaMapIcon;
    engine::Vector2 m_worldMapPos;
    TableList<SubSceneData> m_subSceneData;  // 6 entries
    int m_showMissionDetermine = 0;
    int m_levelLowerBound = 0;
    int m_levelUpperBound = 0;
    int m_linkGroup = 0;
    EDifficultyType m_difficulty = EDifficultyType::eDT_None;

    TransportQueryRow() { m_SpecialProcessRowIndex = {WorldMapPosIndex, SubSceneDataIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(TransportQueryRow, m_ID, m_areaType, m_areaName, m_buttonIcon, m_areaMapIcon, m_worldMapPos,
                     m_subSceneData, m_showMissionDetermine, m_levelLowerBound, m_levelUpperBound, m_linkGroup,
                     m_difficulty)
};

class TransportQueryTable : public IQueryTable<TransportQueryRow> {
public:
    TZ_QUERY_TABLE(TransportQueryTable, "C_Transport", "傳送表")

    std::unordered_map<int, int> m_TransportToNormal;    // scene id to area id
    std::unordered_map<int, int> m_TransportToExplore;   // exploration id to area id
    std::unordered_map<int, int> m_TransportToActivity;  // activity id to area id

    bool RuntimeInitQueryTable() override;

    // The area that holds the place; 0 when none does.
    int GetTransportIDByNormal(int sceneId) const;
    int GetTransportIDByExplore(int exploreId) const;
    int GetTransportIDByActivity(int activityId) const;
};
