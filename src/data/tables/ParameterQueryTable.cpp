/*
 * Reads every parameter text into numbers once at load and answers later reads from those results.
 * Loading builds three lists from the rows: the hero chart scales, the parsed values in row order,
 * and the row position of each low id. Reads by index find the row first and then its parsed entry
 * by address, while FindFloatValue can go from id to position to value directly. Whenever the
 * parsed list does not fit the rows, or a row is not one of the table's own, the text is parsed
 * again on the spot.
 */
#include "data/tables/ParameterQueryTable.h"

#include "data/tables/QueryDataTool.h"

#include <algorithm>

namespace {
// A plain number ("12", "-3", "0.25": an optional minus sign, digits and at
// most one point between digits, at most nine digits in all) read both ways
// in one pass: the values the general parses give for it (a whole number is
// an integer and a number; a fraction only a number, its digits as a whole
// number divided by a power of ten, both exact, so rounded once as the
// general parse rounds). False for any other text.
bool ReadPlain(std::string_view s, int& intValue, bool& isInt, float& floatValue) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty() || s.size() > 10) return false;
    int32_t digits = 0;
    size_t count = 0;
    size_t point = std::string_view::npos;
    for (size_t i = 0; i < s.size(); ++i) {
        // The subtraction is unsigned, so characters below '0' wrap to large numbers and the
        // single test against 9 rejects both sides of the digit range.
        const unsigned d = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
        if (d <= 9) {
            digits = digits * 10 + static_cast<int32_t>(d);
            ++count;
        } else if (s[i] == '.' && point == std::string_view::npos && i > 0 && i + 1 < s.size()) {
            // Only a first point with a character on both sides gets here; "5." and ".5" are left
            // to the general parse.
            point = i;
        } else {
            return false;
        }
    }
    if (count > 9) return false;
    // For "-12.25" the sign is already gone: size 5 and point 2 give a fraction of 2 digits, so
    // 1225 / 100 is 12.25, negated afterwards, and intValue becomes 0.
    const size_t fraction = point == std::string_view::npos ? 0 : s.size() - point - 1;
    const double magnitude = static_cast<double>(digits) / kPowers[fraction];
    floatValue = static_cast<float>(negative ? -magnitude : magnitude);
    isInt = fraction == 0;
    intValue = isInt ? (negative ? -digits : digits) : 0;
    return true;
}
}  // namespace

const ParameterQueryRow& ParameterQueryTable::ms_ErrorQuery() {
    // Lives until the program ends, so references to it stay valid. It lies outside m_TableData,
    // so ParsedOf gives null for it and its empty text is parsed instead.
    static const ParameterQueryRow row;
    return row;
}

bool ParameterQueryTable::RuntimeInitQueryTable() {
    // Must come first, as the lists below are derived from the loaded rows. They are rebuilt
    // whatever the result is.
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_HeroPolygonParameter.clear();
    m_HeroPolygonParameter.reserve(5);
    for (const ParameterQueryRow& row : m_TableData) {
        if (row.m_ID < e02_HeroInfo_Hp || row.m_ID > e06_HeroInfo_Skill) continue;
        float v = 0.0f;
        QueryDataTool::ToFloat(row.m_Text, v, true);
        // An entry's index is the number of matching rows before it, not its id, so a missing or
        // moved row shifts the entries after it.
        m_HeroPolygonParameter.push_back(v);
    }
    // One entry per row at the same position; the equal sizes are what later reads test before
    // they use this list.
    m_Parsed.assign(m_TableData.size(), ParsedText{});
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        ParsedText& parsed = m_Parsed[i];
        // On false ReadPlain has written nothing, so the general parse starts from zeros. Text
        // with blanks around it takes that way.
        if (ReadPlain(m_TableData[i].m_Text, parsed.intValue, parsed.isInt, parsed.floatValue)) {
            parsed.isFloat = true;
            continue;
        }
        const std::string_view text = QueryDataTool::Trim(m_TableData[i].m_Text);
        parsed.isInt = QueryDataTool::ParseInt(text, parsed.intValue);
        parsed.isFloat = QueryDataTool::ParseFloat(text, parsed.floatValue);
    }
    // One more than the highest listed id: ids 2, 7 and 5000 give 8 entries, and 5000 is left to
    // the lookup.
    int listed = 0;
    for (const ParameterQueryRow& row : m_TableData)
        if (row.m_ID >= 0 && row.m_ID < kListedIDs) listed = std::max(listed, row.m_ID + 1);
    m_PlaceOfID.assign(static_cast<size_t>(listed), -1);
    for (const ParameterQueryRow& row : m_TableData) {
        if (row.m_ID < 0 || row.m_ID >= kListedIDs) continue;
        int32_t& place = m_PlaceOfID[static_cast<size_t>(row.m_ID)];
        if (place >= 0) continue;
        // Asking the lookup, rather than storing this row's own position, makes a repeated id lead
        // to the same row on both ways.
        if (const ParameterQueryRow* found = FindDataByID(row.m_ID))
            place = static_cast<int32_t>(found - m_TableData.data());
    }
    return result;
}

bool ParameterQueryTable::FindFloatValue(EParamIndex index, float& value, bool& isFloat) const {
    const int id = static_cast<int>(index);
    value = 0.0f;
    isFloat = false;
    if (m_Parsed.size() == m_TableData.size() && !m_TableData.empty() && id >= 0 && id < kListedIDs) {
        // For an id in the listed range, a place past the end or -1 already proves that no row
        // exists, so no lookup follows.
        if (static_cast<size_t>(id) >= m_PlaceOfID.size() || m_PlaceOfID[static_cast<size_t>(id)] < 0) return false;
        const ParsedText& parsed = m_Parsed[static_cast<size_t>(m_PlaceOfID[static_cast<size_t>(id)])];
        value = parsed.floatValue;
        isFloat = parsed.isFloat;
        return true;
    }
    // Reached for negative ids, ids from 4096 up, and a table whose parsed list does not match its
    // rows.
    const ParameterQueryRow* row = FindDataByID(id);
    if (row == nullptr) return false;
    isFloat = GetFloatValue(*row, value);
    return true;
}

const ParameterQueryTable::ParsedText* ParameterQueryTable::ParsedOf(const ParameterQueryRow& row) const {
    if (m_Parsed.size() != m_TableData.size() || m_TableData.empty()) return nullptr;
    const ParameterQueryRow* first = m_TableData.data();
    // Rows are recognised by address, so a copy of a loaded row gets null and callers parse its
    // text.
    if (&row < first || &row >= first + m_TableData.size()) return nullptr;
    return &m_Parsed[static_cast<size_t>(&row - first)];
}

const ParameterQueryRow& ParameterQueryTable::RowOrError(EParamIndex index) const {
    const ParameterQueryRow* row = GetDataByID(static_cast<int>(index));
    return row != nullptr ? *row : ms_ErrorQuery();
}

bool ParameterQueryTable::GetIntValue(EParamIndex index, int& value) const {
    value = 0;
    const ParameterQueryRow& row = RowOrError(index);
    if (const ParsedText* parsed = ParsedOf(row)) {
        value = parsed->intValue;
        return parsed->isInt;
    }
    return QueryDataTool::ParseInt(QueryDataTool::Trim(row.m_Text), value);
}

bool ParameterQueryTable::GetFloatValue(EParamIndex index, float& value) const {
    return GetFloatValue(RowOrError(index), value);
}

bool ParameterQueryTable::GetFloatValue(const ParameterQueryRow& row, float& value) const {
    value = 0.0f;
    if (const ParsedText* parsed = ParsedOf(row)) {
        value = parsed->floatValue;
        return parsed->isFloat;
    }
    return QueryDataTool::ParseFloat(QueryDataTool::Trim(row.m_Text), value);
}

const TableText& ParameterQueryTable::GetString(EParamIndex index) const { return RowOrError(index).m_Text; }

float ParameterQueryTable::GetDataByHeroPolygonType(int type) const {
    // The sign is tested before the cast, which would turn a negative type into a huge index.
    if (type < 0 || static_cast<size_t>(type) >= m_HeroPolygonParameter.size()) return 0.0f;
    return m_HeroPolygonParameter[static_cast<size_t>(type)];
}
