#pragma once
// The stage information table: a stage's rewards and its three star goals.
#include <string>
#include <vector>

#include "data/tables/ESceneInfoTargetType.h"
#include "data/tables/IQueryTable.h"

// One star goal of a stage.
class SceneInfoStar {
public:
    TableText m_Tip;
    int m_Type = 0;  // an ESceneInfoTargetType
    int m_Var1 = 0;
    int m_Var2 = 0;

    TZ_QUERY_COLUMNS(SceneInfoStar, m_Tip, m_Type, m_Var1, m_Var2)
};

class SceneInfoQueryRow : public QueryRow {
public:
    static constexpr int RewardsIndex = 1;

    int m_ID = 0;  // the scene it describes
    TableList<int> m_Rewards;  // reward item ids
    SceneInfoStar m_StarOne;
    SceneInfoStar m_StarTwo;
    SceneInfoStar m_StarThree;

    SceneInfoQueryRow() { m_SpecialProcessRowIndex = {RewardsIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(SceneInfoQueryRow, m_ID, m_Rewards, m_StarOne, m_StarTwo, m_StarThree)
};

class SceneInfoQueryTable : public IQueryTable<SceneInfoQueryRow> {
public:
    TZ_QUERY_TABLE(SceneInfoQueryTable, "C_SceneInfo", "關卡資訊表")
};
