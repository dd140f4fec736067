#pragma once
// The text table: every visible text, one row per ETextIndex value. Texts may
// hold format placeholders ({0}) and rich-text colour tags.
#include <string>

#include "data/tables/IQueryTable.h"

class TextQueryRow : public QueryRow {
public:
    int m_ID = 0;        // an ETextIndex value
    TableText m_Text;  // the text

    int ID() const { return m_ID; }
    TZ_QUERY_COLUMNS(TextQueryRow, m_ID, m_Text)
};

class TextQueryTable : public IQueryTable<TextQueryRow> {
public:
    TZ_QUERY_TABLE(TextQueryTable, "C_Text", "訊息表")
};
