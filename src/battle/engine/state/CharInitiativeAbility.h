#pragma once
// One leader ability: its spell, its cooldown in turns and the turns still to
// wait. It starts with the remaining cooldown the stage kept for its spell.
class SpellQueryRow;

namespace TzTurnBattle {

class SBattleStagePrePareData;

class CharInitiativeAbility {
public:
    // The cooldown from the spell row; the countdown from the stage's kept
    // value for the spell (0 without one).
    CharInitiativeAbility(const SpellQueryRow* spell, const SBattleStagePrePareData* stage);

    const SpellQueryRow* Spell() const { return m_Spell; }
    int NowCountDownTurn() const { return m_CountDownTurn; }
    // Stores the value clamped to 0 .. the cooldown.
    void SetNowCountDownTurn(int value);
    int LimitSkillCDTurn() const { return m_LimitSkillCDTurn; }
    // Stores the cooldown; a countdown at or above it is lowered to it.
    void SetLimitSkillCDTurn(int value);
    // One turn of the leader's side: the countdown falls by one.
    void EndTurn() { SetNowCountDownTurn(m_CountDownTurn - 1); }

private:
    const SpellQueryRow* m_Spell = nullptr;
    int m_CountDownTurn = 0;
    int m_LimitSkillCDTurn = 0;
};

}  // namespace TzTurnBattle
