#pragma once
// Something that carries buffs and their instructions: a battle combatant or a
// field actor. Implemented by the battle engine's combatant and by the field
// world's actor.
class IBaseAttr;
class IBattleAttrData;
class ShowBuffData;

class IInstAble {
public:
    virtual ~IInstAble() = default;

    virtual int GetInstAbleID() = 0;
    // True for a battle combatant, false for a field actor.
    virtual bool IsBattleInster() = 0;
    // The combatant's battle attributes; none for a field actor.
    virtual IBaseAttr* GetAttrData() = 0;
    // The displayed-attribute totals of permanent buffs; none for a battle
    // combatant (and for a field actor).
    virtual ShowBuffData* GetShowBuffData() = 0;
    // The carrier as a battle combatant (IBattleAttrData); null for any other
    // kind. What a cast gives, without walking the type hierarchy.
    virtual IBattleAttrData* AsBattleAttr() { return nullptr; }
};
