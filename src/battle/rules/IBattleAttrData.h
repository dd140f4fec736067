#pragma once
// What the battle rules need of the battle engine's combatant (BattleAttrData)
// beyond its attributes and its buff-carrier side: its hit-point share, the
// buff marks the buff layer keeps on it, its spells and its side. The engine's combatant implements it;
// "the owner is a battle combatant" is "it is an IBattleAttrData".
#include <vector>

#include "battle/rules/IBaseAttr.h"
#include "battle/rules/IInstAble.h"
#include "data/tables/ESpellClass.h"

class BuffQueryRow;
class IBattleSpell;

class IBattleAttrData : public IBaseAttr, public IInstAble {
public:
    IBattleAttrData* AsBattleAttr() final { return this; }

    // Current hit points over the reported maximum, 0 to 1.
    virtual float RealNowHpPercent() = 0;

    // The shown buff (hero-card icon): offered a buff row with its remaining
    // time; it becomes the shown one when none is shown or its priority group
    // is higher (the combatant's rule).
    virtual void SetBuffIcon(const BuffQueryRow* row, float buffTime, bool isTransBuff) = 0;
    // Clears the shown buff when it is that buff id.
    virtual void ClearBuffIcon(int buffId) = 0;
    // Sets the shown buff's time when it is that buff id.
    virtual void UpdateBuffIcon(int buffId, float remainingTime) = 0;

    // Ids of buffs whose effect icon is on the combatant (repeats allowed).
    virtual const std::vector<int>& BuffIconIDList() = 0;
    virtual void AddBuffIconID(int buffId) = 0;
    // Removes the first equal entry; whether there was one.
    virtual bool RemoveBuffIconID(int buffId) = 0;
    // Ids of buffs that hold the combatant in a buff action (repeats allowed).
    virtual const std::vector<int>& BuffActionIDList() = 0;
    virtual void SetBuffActionId(int buffId) = 0;
    virtual bool RemoveBuffActionID(int buffId) = 0;

    // Drops the combatant's reserved spell uses (a buff that stops it).
    virtual void CancelSpellReserve() = 0;

    // The combatant's spells, in its list order.
    virtual std::vector<IBattleSpell*> GetBattleSpellList() = 0;
    // Its spell of that class when a non-zero entry of `groups` equals one of
    // the spell's three skill groups; none when it has no spell of the class
    // or nothing matches.
    virtual IBattleSpell* GetSameSkillGroupSpell(const std::vector<int>& groups, ESpellClass spellClass) = 0;
    // Whether it fights on the away side (eBBTT_AwayTeam).
    virtual bool IsAwayTeam() = 0;
};

// The attributes or the buff carrier as a battle combatant; null for none and
// for any other kind.
inline IBattleAttrData* AsBattleAttr(IBaseAttr* attr) { return attr != nullptr ? attr->AsBattleAttr() : nullptr; }
inline IBattleAttrData* AsBattleAttr(IInstAble* carrier) {
    return carrier != nullptr ? carrier->AsBattleAttr() : nullptr;
}
