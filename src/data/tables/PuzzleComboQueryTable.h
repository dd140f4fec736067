#pragma once
// The altar combination table: where each altar piece can be found.
#include <string>

#include "data/tables/IQueryTable.h"
#include "data/tables/PuzzleComboGuildType.h"

class PuzzleComboQueryRow : public QueryRow {
public:
    int m_ID = 0;
    int m_Group = 0;
    int m_ItemID = 0;  // the piece item
    float m_Probability = 0.0f;
    TableText m_Tip;
    TableText m_GuildTip;
    PuzzleComboGuildType m_Type = ePCGT_None;  // where the piece is found
    int m_Var = 0;  // the value of that place, such as a scene id

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(PuzzleComboQueryRow, m_ID, m_Group, m_ItemID, m_Probability, m_Tip, m_GuildTip, m_Type, m_Var)
};

class PuzzleComboQueryTable : public IQueryTable<PuzzleComboQueryRow> {
public:
    TZ_QUERY_TABLE(PuzzleComboQueryTable, "C_PuzzleCombo", "祭壇組合表")
};
