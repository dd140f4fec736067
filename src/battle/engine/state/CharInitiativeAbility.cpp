/*
 * Seeds a leader ability's countdown from the stage's kept value and holds it between 0 and the
 * cooldown.
 */
#include "battle/engine/state/CharInitiativeAbility.h"

#include <algorithm>

#include "battle/engine/record/SBattleStagePrePareData.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

CharInitiativeAbility::CharInitiativeAbility(const SpellQueryRow* spell, const SBattleStagePrePareData* stage)
    : m_Spell(spell) {
    // Has to come before the countdown, which is clamped to this limit: in the other order a kept
    // 2 would be stored as 0.
    SetLimitSkillCDTurn(spell != nullptr ? spell->SkillCD() : 0);
    const int* kept = stage != nullptr && spell != nullptr ? stage->AbilityRemainCD(spell->m_ID) : nullptr;
    SetNowCountDownTurn(kept != nullptr ? *kept : 0);
}

void CharInitiativeAbility::SetNowCountDownTurn(int value) {
    m_CountDownTurn = std::clamp(value, 0, std::max(0, m_LimitSkillCDTurn));
}

void CharInitiativeAbility::SetLimitSkillCDTurn(int value) {
    m_LimitSkillCDTurn = value;
    if (m_CountDownTurn >= value) m_CountDownTurn = std::max(0, value);
}

}  // namespace TzTurnBattle
