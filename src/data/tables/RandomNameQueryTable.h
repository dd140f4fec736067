#pragma once
// The random-name table: name parts from which character creation composes
// a proposed name (a first part followed directly by a last part).
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/IQueryTable.h"
#include "engine/EnumNames.h"

enum ERandomNameType : std::int32_t {
    eRN_None = 0,
    eRN_First = 1,
    eRN_Last = 2,
    eRN_Start = 1,
    eRN_Max = 2,
};
// The parts' names (eRN_Start and eRN_Max are other names of their values).
TZ_ENUM_NAMES(ERandomNameType, eRN_None, eRN_First, eRN_Last)

class RandomNameQueryRow : public QueryRow {
public:
    int m_ID = 0;
    TableText m_Text;                  // one name part
    ERandomNameType m_Type = eRN_None;  // which part it is

    int ID() const { return m_ID; }
    TZ_QUERY_COLUMNS(RandomNameQueryRow, m_ID, m_Text, m_Type)
};

class RandomNameQueryTable : public IQueryTable<RandomNameQueryRow> {
public:
    TZ_QUERY_TABLE(RandomNameQueryTable, "C_RandomName", "隨機名稱表")

    // The rows of each name-part type, in row order; built at load.
    std::unordered_map<int, std::vector<const RandomNameQueryRow*>> m_RandomNameMap;

    bool RuntimeInitQueryTable() override;

    // One random name part of the type; empty when the type has no rows. The
    // draw covers positions 0 to count-2, so the last row of a type is never
    // drawn unless it is the only one.
    std::string GetRandom(int type) const;
};
