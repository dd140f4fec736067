#pragma once
// One chosen skill use waiting in the battle manager's queue: the caster's
// uid, the spell and its class. Two entries are equal when caster and class
// are.
#include <memory>

#include "data/tables/ESpellClass.h"

namespace TzTurnBattle {

class BattleSpell;

class SpellUseInfo {
public:
    bool IsEque(const SpellUseInfo& other) const { return m_uid == other.m_uid && m_SpellClass == other.m_SpellClass; }

    int m_uid = 0;
    std::shared_ptr<BattleSpell> m_BattleSpell;
    ESpellClass m_SpellClass = eSC_None;
};

}  // namespace TzTurnBattle
