/*
 * Indexes the altar rows by board and slot, and copies each board's shared data out of one row.
 * Both maps are filled in one pass after the base load, and the slot map points into m_TableData
 * instead of copying.
 */
#include "data/tables/PuzzleQueryTable.h"

bool PuzzleQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    for (const PuzzleQueryRow& row : m_TableData) {
        auto it = m_DictTable.find(row.m_ID);
        // The dictionary holds one row per id; a row it does not point to shares its id with
        // another and is skipped.
        if (it == m_DictTable.end() || it->second != &row) continue;
        // If rows A and B both name board 3, slot 1, the slot ends with B while the board's shared
        // data stays A's.
        m_PuzzleMapping[row.m_Group][row.m_PuzzleIndex] = &row;
        if (m_PuzzleGroup.find(row.m_Group) == m_PuzzleGroup.end()) {
            PuzzleCommonData& d = m_PuzzleGroup[row.m_Group];
            d.m_Name = row.m_Name;
            d.m_Type = row.m_Type;
            d.m_Tip = row.m_Tip;
            d.m_ItemID = row.m_ItemID;
            d.m_HeroStar = row.m_HeroStar;
            d.m_ItemStar = row.m_ItemStar;
            d.m_Amount = row.m_Amount;
            d.m_Times = row.m_Times;
            d.m_BeginTime = row.m_BeginTime;
            d.m_EndTime = row.m_EndTime;
        }
    }
    return result;
}

const PuzzleQueryRow* PuzzleQueryTable::GetPuzzle(int board, int slot) const {
    auto b = m_PuzzleMapping.find(board);
    if (b == m_PuzzleMapping.end()) return nullptr;
    auto s = b->second.find(slot);
    return s == b->second.end() ? nullptr : s->second;
}

const PuzzleCommonData* PuzzleQueryTable::GetPuzzleCommonData(int board) const {
    auto it = m_PuzzleGroup.find(board);
    return it == m_PuzzleGroup.end() ? nullptr : &it->second;
}
