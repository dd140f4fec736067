#pragma once
// One provoker of a combatant: the combatant it must attack, and the buff
// (its state record) that made the entry, by which it is removed.
class IInstOwner;

struct BattleInstInstigateData {
    int m_AttackTargetUID = 0;
    const IInstOwner* m_SourceInstOwner = nullptr;  // identity only
};
