#pragma once
// One coded condition or command of a table row: the first number is its
// kind (an accept condition, a finish condition or a reward command), the
// rest are its arguments. Missions and achievements hold lists of them.
#include <string_view>
#include <vector>

#include "data/tables/QueryColumns.h"

class ComplexData {
public:
    TableList<int> parameters;

    TZ_QUERY_COLUMNS(ComplexData, parameters)

    // The records of one sheet cell: records separated by ":", numbers by
    // single spaces; a record that is exactly "#" is skipped and a record
    // without numbers adds nothing. Each number goes through the shared
    // integer conversion.
    static std::vector<ComplexData> ParseCell(std::string_view cell);
};
