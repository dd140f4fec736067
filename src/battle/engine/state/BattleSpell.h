#pragma once
// One skill of a combatant: its table row, its cooldown in turns, the turns
// still to wait, whether it is queued for use and, for a unique skill, its
// lock by the side's energy. Observers (the skill buttons) are notified by
// SetData, UseSpell and EndTurn and by the combatant's reservations.
#include "battle/engine/state/ITurnBattleAble.h"
#include "battle/rules/IBattleSpell.h"
#include "data/tables/ESpellClass.h"
#include "engine/Ref.h"

class SpellQueryRow;

namespace TzTurnBattle {

class BattleAttrData;
class TurnBattleDataBase;

class BattleSpell : public IBattleSpell, public ITurnBattleAble {
public:
    BattleSpell() = default;

    // Without a row only the class and row are set. A negative countdown
    // means the row's cooldown; the countdown never exceeds the cooldown.
    void SetData(TurnBattleDataBase* database, BattleAttrData* attr, ESpellClass spellClass,
                 const SpellQueryRow* spellRow, int spellCountDown);

    BattleAttrData* AttrData() const { return m_AttrData; }
    int SpellActorUID() const { return m_SpellActorUID; }
    bool WaitUse() const { return m_WaitUse; }
    void SetWaitUse(bool value) { m_WaitUse = value; }
    ESpellClass SpellClass() const { return m_SpellClass; }
    void SetSpellClass(ESpellClass value) { m_SpellClass = value; }
    const SpellQueryRow* SPellQueryData() const { return m_SpellQueryData; }

    int LimitSkillCDTurn() const override { return m_LimitSkillCDTurn; }
    // Stores the cooldown; a countdown at or above it is lowered to it.
    void SetLimitSkillCDTurn(int value) override;
    int NowCountDownTurn() const override { return m_CountDownTurn; }
    // Stores the value clamped to 0 .. the cooldown.
    void SetNowCountDownTurn(int value) override;

    // A unique skill with a row while its side's energy is below the cost.
    bool LockUseByEP() const;
    // Not locked by energy and the countdown below 1.
    bool CanUseSpell() const;
    // Refused while locked by energy, counting down or not queued; else
    // unqueues it, restarts the cooldown and notifies.
    bool UseSpell();

    void StartTurn() override {}
    // The countdown falls by 1; below 1 it raises "EVENT_NOVICE_SPELL_READY"
    // with this spell; notifies.
    void EndTurn() override;

    // The row's charge and shoot action codes as integers (0 when not one).
    int ChargeActionID() const;
    int ShootActionID() const;

private:
    engine::Ref<TurnBattleDataBase> m_DataBase;
    int m_LimitSkillCDTurn = 0;
    ESpellClass m_SpellClass = eSC_NormalSkill1;
    const SpellQueryRow* m_SpellQueryData = nullptr;
    int m_CountDownTurn = 0;
    BattleAttrData* m_AttrData = nullptr;
    int m_SpellActorUID = 0;
    bool m_WaitUse = false;
};

}  // namespace TzTurnBattle
