/*
 * Fills an attack's entry from live objects, turns it into a flat JSON array and reads it back.
 * Uids pass through the BattleResultDataBase in both directions, so the text holds mapping ids and
 * the members hold uids. ToStr and ResumeJsonResult must agree on the five leading positions;
 * whatever follows them is a target.
 */
#include "battle/engine/record/BattleAttackResultData.h"

#include <nlohmann/json.hpp>

#include "battle/engine/record/BattleRecordJson.h"
#include "battle/engine/record/BattleResultDataBase.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/BattleSpell.h"
#include "core/UtilJson.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

// Targets are appended and null ones skipped, so the entry should be fresh when this runs. A null
// attacker or spell leaves the defaults in place.
void BattleAttackResultData::EnterWrite(TurnBattleDataBase*, BattleAttrData* attacker,
                                        const std::vector<BattleAttrData*>& targets, const BattleSpell* spell) {
    if (attacker != nullptr) m_AttackerUID = attacker->UId;
    for (BattleAttrData* target : targets)
        if (target != nullptr) m_TargetUIDList.push_back(target->UId);
    if (spell != nullptr) {
        m_SpellOwnerUID = spell->SpellActorUID();
        m_SpellClass = spell->SpellClass();
        // Without a query row the spell id stays 0, although owner and class are already set.
        if (const SpellQueryRow* row = spell->SPellQueryData()) m_SpellUID = row->m_ID;
    }
}

std::string BattleAttackResultData::ToStr(const BattleResultDataBase& db) const {
    std::vector<std::string> elements;
    elements.reserve(5 + m_TargetUIDList.size());
    elements.push_back(std::to_string(m_SpellUID));
    elements.push_back(std::to_string(static_cast<int>(m_SpellClass)));
    elements.push_back(std::to_string(db.GetMappingID(m_SpellOwnerUID)));
    elements.push_back(std::to_string(static_cast<int>(m_ExitAttackCommandType)));
    elements.push_back(std::to_string(db.GetMappingID(m_AttackerUID)));
    for (int uid : m_TargetUIDList) elements.push_back(std::to_string(db.GetMappingID(uid)));
    return Util::CreateJsonArray(elements);
}

// Appends targets too, so it needs a fresh entry.
bool BattleAttackResultData::ResumeJsonResult(const BattleResultDataBase& db, const nlohmann::json& node) {
    if (!node.is_array()) return false;
    m_SpellUID = BattleRecordJson::IntAt(node, 0);
    m_SpellClass = static_cast<ESpellClass>(BattleRecordJson::IntAt(node, 1));
    m_SpellOwnerUID = db.GetAttrUID(BattleRecordJson::IntAt(node, 2));
    m_ExitAttackCommandType = static_cast<EExitAttackCommandType>(BattleRecordJson::IntAt(node, 3));
    m_AttackerUID = db.GetAttrUID(BattleRecordJson::IntAt(node, 4));
    // An array of seven elements yields two targets, from positions 5 and 6; one of five yields
    // none.
    for (std::size_t k = 5; k < node.size(); ++k) m_TargetUIDList.push_back(db.GetAttrUID(BattleRecordJson::Int(node[k])));
    return true;
}

}  // namespace TzTurnBattle
