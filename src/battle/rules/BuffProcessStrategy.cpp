#include "battle/rules/BuffProcessStrategy.h"

#include "data/tables/BuffQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {
constexpr int kEquipInstFirst = 5000;
constexpr int kEquipInstLast = 5999;
}  // namespace

bool BuffProcessStrategy::IsEquipBuff(const BuffQueryRow* buffQuery) {
    if (buffQuery == nullptr) return false;
    if ((static_cast<int>(buffQuery->m_BuffType) & 3) == 0) return false;
    bool hasEquip = false;
    bool hasOther = false;
    for (const InstVariables& inst : buffQuery->m_InstList) {
        if (inst.m_InstID >= kEquipInstFirst && inst.m_InstID <= kEquipInstLast)
            hasEquip = true;
        else
            hasOther = true;
    }
    if (hasEquip && hasOther) {
        engine::Log::Error(engine::Format("Buff({0}) contains non-equip buff and equip buff", buffQuery->m_BuffID));
        return false;
    }
    return hasEquip;
}

bool BuffProcessStrategy::IsEquipBuff(int buffID) {
    if (buffID == 0) return false;
    const BuffQueryTable* buffs = QueryDB::Buff();
    return IsEquipBuff(buffs != nullptr ? buffs->GetDataByID(buffID) : nullptr);
}
