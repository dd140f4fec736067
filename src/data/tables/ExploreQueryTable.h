#pragma once
// The exploration table: the events met while exploring, each with a
// question and three answers.
#include <unordered_map>
#include <vector>

#include "data/tables/ETriggerExploreType.h"
#include "data/tables/IQueryTable.h"
#include "engine/OrderedMap.h"

// One answer of an exploration event.
class ExploreResult {
public:
    int m_btnTextIndex = 0;
    int m_addPrestige = 0;
    int m_addBuffID = 0;  // 0: none
    int m_dialogNo = 0;
    int m_resultTextIndex = 0;
    ETriggerExploreType m_triggerType = eTET_None;
    TableList<int> m_triggerVar;  // one entry is picked by the stage's exploration level

    TZ_QUERY_COLUMNS(ExploreResult, m_btnTextIndex, m_addPrestige, m_addBuffID, m_dialogNo, m_resultTextIndex,
                     m_triggerType, m_triggerVar)
};

class ExploreQueryRow : public QueryRow {
public:
    static constexpr int ExploreResultIndex = 4;
    static constexpr int ExploreResultCount = 3;

    int m_ID = 0;
    int m_exploreDialogNo = 0;
    int m_exploreTextIndex = 0;
    int m_exploreGroup = 0;
    TableList<ExploreResult> m_exploreResult;  // the answers in button order

    ExploreQueryRow() { m_SpecialProcessRowIndex = {ExploreResultIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(ExploreQueryRow, m_ID, m_exploreDialogNo, m_exploreTextIndex, m_exploreGroup, m_exploreResult)
};

class ExploreQueryTable : public IQueryTable<ExploreQueryRow> {
public:
    TZ_QUERY_TABLE(ExploreQueryTable, "C_Explore", "探索表")

    using ExploreGroup = engine::OrderedMap<int, const ExploreQueryRow*>;

    // Event group to its events (event id to row, in table order).
    std::unordered_map<int, ExploreGroup> m_ExploreGroups;

    bool RuntimeInitQueryTable() override;

    const ExploreGroup* GetExploreGroups(int groupId) const;
};
