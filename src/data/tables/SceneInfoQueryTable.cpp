/*
 * Reads the reward list and the star goals of a stage row from consecutive cells in one call.
 */
#include "data/tables/SceneInfoQueryTable.h"

#include "data/tables/SheetCells.h"

void SceneInfoQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != RewardsIndex) return;
    int p = position;
    m_Rewards = SheetCells::IntPieces(SheetCells::Text(cells, p++), ';');
    for (SceneInfoStar* star : {&m_StarOne, &m_StarTwo, &m_StarThree}) {
        star->m_Tip = SheetCells::Text(cells, p++);
        star->m_Type = SheetCells::Int(cells, p++);
        star->m_Var1 = SheetCells::Int(cells, p++);
        star->m_Var2 = SheetCells::Int(cells, p++);
    }
    // One reward cell and three goals of four cells take 13 cells, so position moves from 1 to 14.
    position = p;
}
