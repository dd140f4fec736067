#include "data/tables/HeroQueryTable.h"

#include <algorithm>

#include "data/tables/SheetCells.h"

void HeroQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position == HeroTwoIconIndex) {
        m_HeroTwoIcon = SheetCells::Text(cells, position);
        ++position;
    } else if (position == HeroTwoStandPicIndex) {
        m_HeroStandPicTwo = SheetCells::Text(cells, position);
        ++position;
    }
}

bool HeroQueryRow::CheckVersion(int position) {
    if (Version >= 2.0f) return true;
    // A version-1 sheet has neither second-look column: the walk meets the
    // first at cell 3 and, one cell earlier than in version 2, the second at
    // cell 18; both are hidden once and the following columns read their cells.
    if (m_HiddenColumns == 0 && position == HeroTwoIconIndex) {
        m_HiddenColumns = 1;
        m_SpecialProcessRowIndex.clear();
        return false;
    }
    if (m_HiddenColumns == 1 && position == HeroTwoStandPicIndex - 1) {
        m_HiddenColumns = 2;
        return false;
    }
    return true;
}
