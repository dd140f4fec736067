/*
 * Fills the list columns of a team row from two places in the sheet, a text cell of ids split at
 * semicolons and a run of twelve number cells, and gathers the row's creature ids without repeats.
 */
#include "data/tables/MonsterTeamQueryTable.h"

#include <algorithm>

#include "data/tables/SheetCells.h"

void MonsterTeamQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == NextTeamsIndex) {
        for (int id : SheetCells::IntPieces(SheetCells::Text(cells, position), ';'))
            if (id > 0) m_NextTeams.push_back(id);
        position += 1;
    } else if (position == MonsterListIndex) {
        int p = position;
        m_NormalFightMonster.reserve(m_NormalFightMonster.size() + NormalTeamCount);
        // Zeros are stored too, so an entry's index stays its place in the team.
        for (int i = 0; i < NormalTeamCount; ++i) m_NormalFightMonster.push_back(SheetCells::Int(cells, p++));
        for (int i = 0; i < BossTeamCount; ++i) m_BossFightMonster.push_back(SheetCells::Int(cells, p++));
        for (int i = 0; i < OtherMonsterCount; ++i) m_OtherMonster.push_back(SheetCells::Int(cells, p++));
        position = p;
    }
}

std::vector<int> MonsterTeamQueryRow::GetTotalMonster() const {
    std::vector<int> all;
    auto add = [&all](int id) {
        // Boss 7 with lists 3, 0, 3 and 7, 9 gives 7, 3, 9.
        if (id != 0 && std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
    };
    if (m_BossID > 0) add(m_BossID);
    for (int id : m_NormalFightMonster) add(id);
    for (int id : m_BossFightMonster) add(id);
    for (int id : m_OtherMonster) add(id);
    return all;
}
