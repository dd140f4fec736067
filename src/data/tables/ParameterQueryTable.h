#pragma once
// The parameter table: every tunable number of the game rules, as text, one
// row per EParamIndex value.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/EParamIndex.h"
#include "data/tables/IQueryTable.h"

class ParameterQueryRow : public QueryRow {
public:
    int m_ID = 0;        // an EParamIndex value
    TableText m_Text;  // the value as text

    int ID() const { return m_ID; }
    TZ_QUERY_COLUMNS(ParameterQueryRow, m_ID, m_Text)
};

class ParameterQueryTable : public IQueryTable<ParameterQueryRow> {
public:
    TZ_QUERY_TABLE(ParameterQueryTable, "C_Parameter", "參數表")

    // The row that reads of a missing parameter fall back to: id 0, no text.
    static const ParameterQueryRow& ms_ErrorQuery();

    // The five scales of the hero attribute chart (hit points, attack,
    // defence, critical, skill), in row order; filled at load.
    std::vector<float> m_HeroPolygonParameter;

    bool RuntimeInitQueryTable() override;

    // The row's text as a 32-bit decimal integer (blanks and a sign allowed);
    // false with 0 when missing or not an integer.
    bool GetIntValue(EParamIndex index, int& value) const;
    // The row's text as a decimal number; false with 0 when missing or not one.
    bool GetFloatValue(EParamIndex index, float& value) const;
    // The same for a row of this table already found (FindDataByID).
    bool GetFloatValue(const ParameterQueryRow& row, float& value) const;
    // Whether the table has the parameter's row (nothing logged), and that
    // row's text as a number into `value` (`isFloat` false with 0 when it is
    // not one). A table as loaded answers from a list by id, without a lookup.
    bool FindFloatValue(EParamIndex index, float& value, bool& isFloat) const;
    // The row's raw text; empty when missing.
    const TableText& GetString(EParamIndex index) const;
    // Entry `type` of the hero chart scales; 0 outside the list.
    float GetDataByHeroPolygonType(int type) const;

private:
    // Each row's text read as an integer and as a number, once at load (the
    // rows never change after it), in row order.
    struct ParsedText {
        int intValue = 0;
        float floatValue = 0.0f;
        bool isInt = false;
        bool isFloat = false;
    };
    std::vector<ParsedText> m_Parsed;
    // The position of the row the dictionary finds for each id below
    // kListedIDs (-1: none), made at load with m_Parsed and read while that is.
    static constexpr int kListedIDs = 4096;
    std::vector<int32_t> m_PlaceOfID;

    const ParameterQueryRow& RowOrError(EParamIndex index) const;
    // What load read from that row; null for a row not among the loaded ones.
    const ParsedText* ParsedOf(const ParameterQueryRow& row) const;
};
