#include "data/tables/ParameterQueryTable.h"

#include "data/tables/QueryDataTool.h"

const ParameterQueryRow& ParameterQueryTable::ms_ErrorQuery() {
    static const ParameterQueryRow row;
    return row;
}

bool ParameterQueryTable::RuntimeInitQueryTable() {
    const bool result = IQueryTable::RuntimeInitQueryTable();
    m_HeroPolygonParameter.clear();
    m_HeroPolygonParameter.reserve(5);
    for (const ParameterQueryRow& row : m_TableData) {
        if (row.m_ID < e02_HeroInfo_Hp || row.m_ID > e06_HeroInfo_Skill) continue;
        float v = 0.0f;
        QueryDataTool::ToFloat(row.m_Text, v, true);
        m_HeroPolygonParameter.push_back(v);
    }
    m_Parsed.assign(m_TableData.size(), ParsedText{});
    for (size_t i = 0; i < m_TableData.size(); ++i) {
        const std::string_view text = QueryDataTool::Trim(m_TableData[i].m_Text);
        ParsedText& parsed = m_Parsed[i];
        parsed.isInt = QueryDataTool::ParseInt(text, parsed.intValue);
        parsed.isFloat = QueryDataTool::ParseFloat(text, parsed.floatValue);
    }
    return result;
}

const ParameterQueryTable::ParsedText* ParameterQueryTable::ParsedOf(const ParameterQueryRow& row) const {
    if (m_Parsed.size() != m_TableData.size() || m_TableData.empty()) return nullptr;
    const ParameterQueryRow* first = m_TableData.data();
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
    value = 0.0f;
    const ParameterQueryRow& row = RowOrError(index);
    if (const ParsedText* parsed = ParsedOf(row)) {
        value = parsed->floatValue;
        return parsed->isFloat;
    }
    return QueryDataTool::ParseFloat(QueryDataTool::Trim(row.m_Text), value);
}

const TableText& ParameterQueryTable::GetString(EParamIndex index) const { return RowOrError(index).m_Text; }

float ParameterQueryTable::GetDataByHeroPolygonType(int type) const {
    if (type < 0 || static_cast<size_t>(type) >= m_HeroPolygonParameter.size()) return 0.0f;
    return m_HeroPolygonParameter[static_cast<size_t>(type)];
}
