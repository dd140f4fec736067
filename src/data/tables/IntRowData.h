#pragma once
// A row element holding a list of ints.
#include <vector>

#include "data/tables/QueryColumns.h"

class IntRowData {
public:
    TableList<int> m_RowData;

    TZ_QUERY_COLUMNS(IntRowData, m_RowData)
};
