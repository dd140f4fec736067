#include "data/tables/ComplexData.h"

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

std::vector<ComplexData> ComplexData::ParseCell(std::string_view cell) {
    // Room for every record and, once a record has a number, for all its
    // numbers: one block each.
    std::vector<ComplexData> out;
    out.reserve(SheetCells::Pieces(cell, ':').Count());
    for (std::string_view record : SheetCells::Pieces(cell, ':')) {
        if (record == "#") continue;
        ComplexData data;
        for (std::string_view part : SheetCells::Pieces(record, ' ')) {
            if (part.empty()) continue;
            int v = 0;
            QueryDataTool::ToInt(part, v, true);
            if (data.parameters.empty()) data.parameters.reserve(SheetCells::Pieces(record, ' ').Count());
            data.parameters.push_back(v);
        }
        if (!data.parameters.empty()) out.push_back(std::move(data));
    }
    return out;
}
