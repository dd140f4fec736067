/*
 * Converts sheet cell text into numbers, lists and vectors for the row parsers. Number parsing
 * goes through QueryDataTool, except for UInt64, which reads its digits itself. The list functions
 * walk the pieces twice, first to count them for the reservation and then to store them.
 */
#include "data/tables/SheetCells.h"

#include <cstring>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/QueryDataTool.h"

float SheetCells::Float(Cells cells, int p) {
    float v = 0.0f;
    QueryDataTool::ToFloat(Cell(cells, p), v, true);
    return v;
}

uint64_t SheetCells::UInt64(Cells cells, int p) {
    const std::string_view t = QueryDataTool::Trim(Cell(cells, p));
    if (t.empty()) return 0;
    uint64_t v = 0;
    // Nineteen digits is the longest length that cannot overflow: 9999999999999999999 still fits
    // in 64 bits. Longer text is rejected, even when its value would fit.
    bool ok = t.size() <= 19;
    for (char c : t) {
        if (!ok) break;
        // Signs and decimal points count as errors too, so "-5" is logged and gives 0.
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        // For "42", v goes from 0 to 4 and then to 42.
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (!ok) {
        ExcelParserDebugTool::LogError("Parse String:" + std::string(t) + " To ULong Faild");
        return 0;
    }
    return v;
}

// The pieces are views, not copies, so the text must outlive the result; TextPieces gives owned
// strings instead.
std::vector<std::string_view> SheetCells::Split(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    pieces.reserve(Pieces(text, sep).Count());
    for (std::string_view piece : Pieces(text, sep)) pieces.push_back(piece);
    return pieces;
}

TableList<int> SheetCells::IntPieces(std::string_view text, char sep) {
    TableList<int> out;
    out.reserve(Pieces(text, sep).Count());
    for (std::string_view piece : Pieces(text, sep)) {
        int v = 0;
        QueryDataTool::ToInt(piece, v, true);
        out.push_back(v);
    }
    return out;
}

TableList<std::string> SheetCells::TextPieces(std::string_view text, char sep) {
    TableList<std::string> out;
    out.reserve(Pieces(text, sep).Count());
    for (std::string_view piece : Pieces(text, sep)) out.emplace_back(piece);
    return out;
}

engine::Vector2 SheetCells::Position2(std::string_view text) {
    // The first two pieces, when there are two.
    std::string_view xy[2];
    size_t count = 0;
    for (std::string_view piece : Pieces(text, ',')) {
        xy[count++] = piece;
        // Stopping at two keeps xy within bounds and ignores further pieces: "3,4,9" gives (3, 4).
        if (count == 2) break;
    }
    if (count == 2) {
        int x = 0;
        int y = 0;
        QueryDataTool::ToInt(xy[0], x, true);
        QueryDataTool::ToInt(xy[1], y, true);
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    // Empty text gives the zero vector silently, while a single piece such as "3" is logged first.
    if (!text.empty()) ExcelParserDebugTool::LogError("座標格式錯誤:" + std::string(text));
    return {0.0f, 0.0f};
}

engine::Vector3 SheetCells::Position3(std::string_view text) {
    // Exactly three pieces.
    std::string_view xyz[3];
    size_t count = 0;
    for (std::string_view piece : Pieces(text, ',')) {
        // A fourth piece rejects the whole text before xyz can overrun; unlike Position2, a wrong
        // count is not logged here.
        if (count == 3) return {0.0f, 0.0f, 0.0f};
        xyz[count++] = piece;
    }
    if (count != 3) return {0.0f, 0.0f, 0.0f};
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < 3; ++i) QueryDataTool::ToFloat(xyz[i], v[i], true);
    return {v[0], v[1], v[2]};
}
