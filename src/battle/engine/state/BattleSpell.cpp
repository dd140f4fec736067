/*
 * Runs one skill's cooldown: SetData binds the row and the starting countdown, EndTurn counts it
 * down, and UseSpell restarts it once the skill has been queued through SetWaitUse. The countdown
 * is clamped to the cooldown, so the cooldown has to be stored first. Energy is read from the
 * side's team at each check and is not spent here.
 */
#include "battle/engine/state/BattleSpell.h"

#include <algorithm>
#include <memory>

#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/UtilText.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

void BattleSpell::SetData(TurnBattleDataBase* database, BattleAttrData* attr, ESpellClass spellClass,
                          const SpellQueryRow* spellRow, int spellCountDown) {
    m_WaitUse = false;
    m_SpellClass = spellClass;
    m_SpellQueryData = spellRow;
    // Leaves any earlier cooldown, countdown and owner in place and notifies nobody.
    if (spellRow == nullptr) return;
    m_LimitSkillCDTurn = spellRow->m_SkillCD;
    if (spellCountDown < 0) spellCountDown = spellRow->m_SkillCD;
    m_DataBase = database;
    SetNowCountDownTurn(spellCountDown);
    m_AttrData = attr;
    m_SpellActorUID = attr != nullptr ? attr->UId : 0;
    NotifyAll();
}

void BattleSpell::SetLimitSkillCDTurn(int value) {
    m_LimitSkillCDTurn = value;
    if (m_CountDownTurn >= value) m_CountDownTurn = value;
}

void BattleSpell::SetNowCountDownTurn(int value) {
    // The inner max keeps the upper bound at 0 or more, as std::clamp is undefined when its bounds
    // are reversed.
    m_CountDownTurn = std::clamp(value, 0, std::max(0, m_LimitSkillCDTurn));
}

bool BattleSpell::LockUseByEP() const {
    if (m_SpellClass != eSC_UniqueSkill || m_SpellQueryData == nullptr) return false;
    TurnBattleDataBase* database = m_DataBase.get();
    if (database == nullptr || m_AttrData == nullptr) return false;
    // Strictly below: with a cost of 3, energy 2.5 locks the skill and 3.0 does not.
    return database->AttrTeam(m_AttrData).NowEp() < static_cast<float>(m_SpellQueryData->m_UseAp);
}

bool BattleSpell::CanUseSpell() const { return !LockUseByEP() && m_CountDownTurn < 1; }

bool BattleSpell::UseSpell() {
    if (LockUseByEP() || m_CountDownTurn > 0 || !m_WaitUse) return false;
    m_WaitUse = false;
    SetNowCountDownTurn(m_LimitSkillCDTurn);
    NotifyAll();
    return true;
}

void BattleSpell::EndTurn() {
    SetNowCountDownTurn(m_CountDownTurn - 1);
    // Raised again at each turn end while the countdown stays at 0, not just when it gets there.
    // shared_from_this needs the spell to be owned by a shared_ptr.
    if (m_CountDownTurn < 1)
        EventNote::Invoke(EventKeys::EVENT_NOVICE_SPELL_READY,
                          std::static_pointer_cast<BattleSpell>(shared_from_this()));
    NotifyAll();
}

int BattleSpell::ChargeActionID() const {
    return m_SpellQueryData != nullptr ? Util::ToInt(m_SpellQueryData->m_ChargeAction) : 0;
}

int BattleSpell::ShootActionID() const {
    return m_SpellQueryData != nullptr ? Util::ToInt(m_SpellQueryData->m_ShootAction) : 0;
}

}  // namespace TzTurnBattle
