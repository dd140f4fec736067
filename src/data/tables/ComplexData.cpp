#include "data/tables/ComplexData.h"

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

std::vector<ComplexData> ComplexData::ParseCell(std::string_view cell) {
    std::vector<ComplexData> out;
    for (std::string_view record : SheetCells::Pieces(cell, ':')) {
        if (record == "#") continue;
        ComplexData data;
        for (std::string_view part : SheetCells::Pieces(record, ' ')) {
            if (part.empty()) continue;
            int v = 0;
            QueryDataTool::ToInt(part, v, true);
            data.parameters.push_back(v);
        }
        if (!data.parameters.empty()) out.push_back(std::move(data));
    }
    return out;
}
