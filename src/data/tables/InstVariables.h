#pragma once
// One numbered buff instruction of a buff row with its values, read by
// position by the instruction that the id names.
#include <vector>

#include "data/tables/QueryColumns.h"

class InstVariables {
public:
    static constexpr int InstVarCount = 6;

    int m_InstID = 0;
    TableList<float> m_InstVar;

    TZ_QUERY_COLUMNS(InstVariables, m_InstID, m_InstVar)
};
