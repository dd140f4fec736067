#pragma once
// A spreadsheet saved as tab-separated text (UTF-8): rows of cells.
//
// Cells are separated by tabs and rows by line ends (\n or \r\n). A cell that
// begins with a double quote is quoted: it runs to the next lone quote, a
// doubled quote stands for one, and it may hold tabs and line ends. Every
// other cell is taken as it stands (blanks included). A byte-order mark at
// the start is dropped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TabSheetRow {
    int line = 0;  // 1-based line of the file on which the row begins
    std::vector<std::string> cells;
};

// The cells of a row read as views: a list the reader writes straight into
// (room made for the cells of 64 bytes of text at a time, then the cells
// written kept), its storage kept from row to row.
class TabSheetCells {
public:
    TabSheetCells() = default;
    TabSheetCells(const TabSheetCells&) = delete;
    TabSheetCells& operator=(const TabSheetCells&) = delete;

    size_t size() const { return static_cast<size_t>(m_End - m_Block.get()); }
    bool empty() const { return m_End == m_Block.get(); }
    const std::string_view* data() const { return m_Block.get(); }
    const std::string_view* begin() const { return m_Block.get(); }
    const std::string_view* end() const { return m_End; }
    const std::string_view& operator[](size_t k) const { return m_Block[k]; }
    std::string_view& operator[](size_t k) { return m_Block[k]; }
    void clear() { m_End = m_Block.get(); }
    void push_back(std::string_view cell) {
        *Room(1) = cell;
        ++m_End;
    }
    // Room for `count` more cells after the last: where the next one goes.
    std::string_view* Room(size_t count) {
        if (static_cast<size_t>(m_Last - m_End) < count) [[unlikely]]
            Grow(count);
        return m_End;
    }
    // The cells written into the room, up to `end`, kept.
    void Keep(std::string_view* end) { m_End = end; }

private:
    void Grow(size_t count);

    std::unique_ptr<std::string_view[]> m_Block;
    std::string_view* m_End = nullptr;   // after the last cell
    std::string_view* m_Last = nullptr;  // after the room
};

// A row whose cells view the text read (or, for a quoted cell, text of the
// row's own); valid until the next row is read into it.
struct TabSheetRowView {
    int line = 0;
    size_t bytes = 0;  // bytes of the text the row takes, its line end included
    TabSheetCells cells;
    // The quoted cells' texts (quotes taken off, a doubled quote made one),
    // storage kept from row to row, and the cells they are.
    std::vector<std::string> quoted;
    std::vector<size_t> quotedCells;
};

// Something in the text that the rows cannot show as it was written.
struct TabSheetIssue {
    int line = 0;  // 1-based line of the file
    int cell = 0;  // 1-based cell of its row
    std::string what;
};

// Reads the rows of a text one at a time into a row the caller keeps: as
// views of the text (a cell copied only when it is quoted), or as texts that
// keep their storage from row to row (no heap block per cell once the row has
// grown to the sheet's width). Rows, lines and issues as TabSheet::Parse.
class TabSheetReader {
public:
    explicit TabSheetReader(std::string_view text, std::vector<TabSheetIssue>* issues = nullptr);
    // The next row into `row`; false (row unchanged) after the last.
    bool Next(TabSheetRowView& row);
    bool Next(TabSheetRow& row);

private:
    // Reads the cell that starts at `i` into the row (any cell: quoted,
    // running past the marks, or looked at for issues) and moves `i` past
    // its separator; true when the cell ends the row.
    bool Cell(TabSheetRowView& row, size_t& i);
    // Reads the rest of the row from `i` on (a quoted cell, or any cell
    // while issues are looked for, at `i`) and ends it as Next does.
    bool RestOfRow(TabSheetRowView& row, size_t i);
    // The end of the cell text that starts at `i` (the next tab or line end,
    // or the text's end); `high` set to 0x80 when a byte before it is outside
    // ASCII.
    size_t CellEnd(size_t i, unsigned char& high);
    // Reads the marks of the 64 bytes from `at`.
    void Window(size_t at);
    // Reads the marks of the block of text from `at` (8 KB, or up to the
    // text's end).
    void Block(size_t at);
    // Reads the usual cells from `i` on (neither quoted nor looked at for
    // issues) straight from the block's marks; true when they end the row,
    // false at a quoted cell, with `i` at its quote.
    bool PlainCells(TabSheetRowView& row, size_t& i);

    std::string_view m_Text;
    std::vector<TabSheetIssue>* m_Issues = nullptr;
    size_t m_Pos = 0;
    int m_Line = 1;
    TabSheetRowView m_Scratch;  // the rows read as texts pass through it
    // The separators and the bytes outside ASCII among the 64 bytes of the
    // text from m_WindowAt, one bit a byte (a cell's end is found from them
    // without reading its bytes again).
    size_t m_WindowAt = SIZE_MAX;
    uint64_t m_Ends = 0;
    uint64_t m_High = 0;
    // PlainCells' block, the text from m_BlockAt to m_BlockEnd (rows read
    // one after another mostly start in it): for each 64 bytes of it, one
    // bit a byte, the separators and those that stop the usual cells (a line
    // end, or a tab before a quote), one after the other.
    size_t m_BlockAt = 0;
    size_t m_BlockEnd = 0;
    std::unique_ptr<uint64_t[]> m_BlockMarks;
};

class TabSheet {
public:
    // Every row of the text, empty lines included (as one empty cell). When
    // `issues` is given it receives a quoted cell that never closes (it runs
    // to the end of the text) and every cell whose bytes are not UTF-8.
    static std::vector<TabSheetRow> Parse(std::string_view text, std::vector<TabSheetIssue>* issues = nullptr);

    // Whether every cell of the row is empty.
    static bool IsBlank(const TabSheetRow& row);
    static bool IsBlank(const TabSheetRowView& row);
};
