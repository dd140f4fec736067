#pragma once
// How a monster chooses its spells, from its creature's AI row: the row's
// skill-use entries come into force as the monster's hit-point percent falls
// to or below their life ratios; each entry in force draws its own lottery;
// the lowest-ratio entry in force may force a timer spell every so many
// turns.
#include <memory>
#include <vector>

#include "data/tables/AIQueryTable.h"

class SpellQueryRow;

namespace TzTurnBattle {

class BattleAttrData;
class BattleCommandProcess;
class BattleSpell;

class MonsterBattleSpellControler {
public:
    // The valid entries of the row sorted by life ratio, highest first; the
    // entries at full hit points are in force.
    MonsterBattleSpellControler(BattleAttrData* battleAttr, const AIQueryRow* aiRow);

    // Puts in force the entries whose life ratio is at or above the percent;
    // whether that changed them.
    bool UpdateSpellScope(BattleAttrData* attrData, int hpPercent);
    // A lottery (recorded) for every entry in force, lowest chance first;
    // winners that the combatant holds but cannot use now are dropped; a
    // uniform pick (not recorded) among the rest. None without a winner.
    const SpellQueryRow* GetBattleSpell(BattleCommandProcess* process,
                                        const std::vector<std::shared_ptr<BattleSpell>>& battleSpellList);
    // The timer spell of the lowest-ratio entry in force once its count of
    // turns is reached (the count restarts); none otherwise.
    const SpellQueryRow* FetchFixedTimerSpell();
    void NextTurn() { ++m_FixedSpellTimer; }

    int NowSatisfySpellScope() const { return m_nowSatisfySpellScope; }
    int FixedSpellTimer() const { return m_FixedSpellTimer; }
    const std::vector<AIUseSkillProb>& SpellsInForce() const { return m_nowSpellScopeListByProbASC; }

private:
    std::vector<AIUseSkillProb> m_spellScopeListByHPASC;
    std::vector<AIUseSkillProb> m_nowSpellScopeListByProbASC;
    std::vector<const SpellQueryRow*> m_spellDataList;
    int m_nowSatisfySpellScope = -1;
    int m_FixedSpellTimer = 0;
};

}  // namespace TzTurnBattle
