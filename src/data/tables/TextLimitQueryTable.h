#pragma once
// The banned-word table: words that may not appear in character names and
// that are masked in chat.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/IQueryTable.h"

class TextLimitQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Text;         // the banned word
    bool m_IsNamyOnly = false;  // banned in names only, not masked in chat

    // The plain row walk passes over bool columns, so the third cell (the
    // name-only mark) is read here: "1" or "true" (any case) mark the word,
    // an empty cell, "0" or "false" do not.
    TextLimitQueryRow() { m_SpecialProcessRowIndex = {2}; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    int ID() const { return m_ID; }
    TZ_QUERY_COLUMNS(TextLimitQueryRow, m_ID, m_Text, m_IsNamyOnly)
};

class TextLimitQueryTable : public IQueryTable<TextLimitQueryRow> {
public:
    TZ_QUERY_TABLE(TextLimitQueryTable, "C_BindText", "禁用訊息表")

    // The characters masks are drawn from (the draw reaches the first 22).
    static constexpr std::string_view ReplaceText = "!@#$%^&*()_+|-=[]{}<>?/";

    // True when the text holds a banned word (name-only words included).
    bool CheckTextLimit(std::string_view text) const;
    // The text with every banned word (name-only words excepted) masked by
    // random characters, one mask per word, keeping the text's length.
    std::string FixTextLimit(std::string_view text) const;

    // Mask rounds drawn at random before a word that keeps forming again is
    // masked with a character it does not contain.
    static constexpr int kMaxRandomMaskRounds = 8;
};
