#pragma once
// Cell reading for the special cells of the game rows: each reader takes one
// cell of a sheet row (empty past the row's end), points the import's error
// reporter at it and converts it with the shared conversions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ExcelParserDebugTool.h"
#include "data/tables/QueryDataTool.h"
#include "data/tables/TableList.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

// The pieces of a text split at a separator, as SheetCells::Split gives
// them, taken one at a time without making a list of them.
class SheetPieces {
public:
    SheetPieces(std::string_view text, char sep) : m_Text(text), m_Sep(sep) {}

    class iterator {
    public:
        iterator() = default;  // past the last piece
        iterator(std::string_view text, char sep) : m_Text(text), m_Sep(sep), m_Live(true) {
            m_At = m_Text.find(m_Sep);
        }
        std::string_view operator*() const { return m_Text.substr(m_Start, m_At - m_Start); }
        iterator& operator++() {
            if (m_At == std::string_view::npos) {
                m_Live = false;
            } else {
                m_Start = m_At + 1;
                m_At = m_Text.find(m_Sep, m_Start);
            }
            return *this;
        }
        bool operator==(const iterator& other) const {
            return m_Live == other.m_Live && (!m_Live || m_Start == other.m_Start);
        }

    private:
        std::string_view m_Text;
        char m_Sep = 0;
        bool m_Live = false;
        size_t m_Start = 0;
        size_t m_At = std::string_view::npos;  // the separator after the piece
    };
    iterator begin() const { return iterator(m_Text, m_Sep); }
    iterator end() const { return iterator(); }
    // How many pieces there are: one more than the separators.
    size_t Count() const { return static_cast<size_t>(std::count(m_Text.begin(), m_Text.end(), m_Sep)) + 1; }

private:
    std::string_view m_Text;
    char m_Sep;
};

class SheetCells {
public:
    // The cells of one sheet row, viewing the sheet's text.
    using Cells = std::span<const std::string_view>;

    // Cell p as it stands; empty when the row has no such cell.
    static std::string_view Text(Cells cells, int p) { return Cell(cells, p); }
    // Cell p through the shared integer, unsigned and float conversions; an
    // empty cell is 0 without an error line.
    static int Int(Cells cells, int p) {
        int v = 0;
        QueryDataTool::ToInt(Cell(cells, p), v, true);
        return v;
    }
    static uint32_t UInt(Cells cells, int p) {
        uint32_t v = 0;
        QueryDataTool::ToInt(Cell(cells, p), v, true);
        return v;
    }
    static float Float(Cells cells, int p);
    // Cell p as an unsigned 64-bit decimal number (date stamps such as
    // yyyymmddhhmm); empty is 0, anything else logs and gives 0.
    static uint64_t UInt64(Cells cells, int p);

    // The pieces of a text split at `sep`, empty pieces kept ("" is one piece).
    static std::vector<std::string_view> Split(std::string_view text, char sep);
    // The same pieces, read in order without a list.
    static SheetPieces Pieces(std::string_view text, char sep) { return SheetPieces(text, sep); }
    // Every piece converted as an integer, in a list of one block; an empty
    // piece is 0, so an empty text gives one 0.
    static TableList<int> IntPieces(std::string_view text, char sep);
    // Every piece as it stands, in a list of one block; an empty text gives
    // one empty text.
    static TableList<std::string> TextPieces(std::string_view text, char sep);
    // Two whole-number coordinates separated by ","; with fewer than two
    // pieces (0, 0), and a non-empty text logs "座標格式錯誤:{0}".
    static engine::Vector2 Position2(std::string_view text);
    // Exactly three float coordinates separated by ","; anything else (0, 0, 0).
    static engine::Vector3 Position3(std::string_view text);

private:
    // Cell p, with the error reporter pointed at it.
    static std::string_view Cell(Cells cells, int p) {
        ExcelParserDebugTool::m_Col = p + 1;
        if (p < 0 || static_cast<size_t>(p) >= cells.size()) return {};
        return cells[static_cast<size_t>(p)];
    }
};
