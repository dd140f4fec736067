/*
 * Looks a strengthening level up in the table's index with no special case for 0, and logs a miss
 * before returning null, which callers must check.
 */
#include "data/tables/EquipStrengthQueryTable.h"

const EquipStrengthQueryRow* EquipStrengthQueryTable::GetDataByID(int level) const {
    auto it = m_DictTable.find(level);
    if (it != m_DictTable.end()) return it->second;
    engine::Log::Error("IQueryTable:<color=red>" + std::string(EquipStrengthQueryRow::ClassName()) +
                       "</color> -> 表格:<color=red>" + std::string(GetTableName()) + "</color> - 找不到ID:<color=red>(" +
                       std::to_string(level) + ")</color> ");
    return nullptr;
}
