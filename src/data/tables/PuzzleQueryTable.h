#pragma once
// The altar table: the piece slots of each altar board and, per board, its
// shared reward data.
#include <string>
#include <unordered_map>

#include "data/tables/IQueryTable.h"
#include "data/tables/PuzzleType.h"

class PuzzleQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Name;
    PuzzleType m_Type = PuzzleType::ePT_Hero;
    int m_Group = 0;         // the altar board
    int m_ComboGroupID = 0;  // group of the piece's combination rows
    int m_PuzzleIndex = 0;   // slot on the board
    int m_Number = 0;        // pieces needed to fill the slot
    int m_Cost = 0;
    TableText m_Tip;
    int m_ItemID = 0;  // reward item
    int m_HeroStar = 0;
    int m_ItemStar = 0;
    int m_Amount = 0;
    int m_Times = 0;  // how often the board can be completed; -1: no limit
    TableText m_BeginTime;  // yyyymmddhhmm; empty: none
    TableText m_EndTime;

    int ID() const { return m_ID; }

    TZ_QUERY_COLUMNS(PuzzleQueryRow, m_ID, m_Name, m_Type, m_Group, m_ComboGroupID, m_PuzzleIndex, m_Number, m_Cost,
                     m_Tip, m_ItemID, m_HeroStar, m_ItemStar, m_Amount, m_Times, m_BeginTime, m_EndTime)
};

// The shared data of one board, copied from its first row.
class PuzzleCommonData {
public:
    std::string m_Name;
    PuzzleType m_Type = PuzzleType::ePT_Hero;
    std::string m_Tip;
    int m_ItemID = 0;
    int m_HeroStar = 0;
    int m_ItemStar = 0;
    int m_Amount = 0;
    int m_Times = 0;
    std::string m_BeginTime;
    std::string m_EndTime;
};

class PuzzleQueryTable : public IQueryTable<PuzzleQueryRow> {
public:
    TZ_QUERY_TABLE(PuzzleQueryTable, "C_Puzzle", "祭壇表")

    // Board to (slot to row; the last row of a slot wins); board to its shared
    // data. A row whose id repeats an earlier one is left out.
    std::unordered_map<int, std::unordered_map<int, const PuzzleQueryRow*>> m_PuzzleMapping;
    std::unordered_map<int, PuzzleCommonData> m_PuzzleGroup;

    bool RuntimeInitQueryTable() override;

    const PuzzleQueryRow* GetPuzzle(int board, int slot) const;
    const PuzzleCommonData* GetPuzzleCommonData(int board) const;
};
