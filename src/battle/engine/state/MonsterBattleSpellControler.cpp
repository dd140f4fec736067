/*
 * Chooses a monster's spell in two stages: UpdateSpellScope turns the hit-point percent into a
 * leading part of the ratio-sorted entries, and GetBattleSpell draws among those. The scope is the
 * index of the last entry in force, -1 for none, and FetchFixedTimerSpell reads that same entry.
 * The turn count moves only through NextTurn; a scope change does not reset it.
 */
#include "battle/engine/state/MonsterBattleSpellControler.h"

#include <algorithm>

#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/state/BattleSpell.h"
#include "battle/rules/StableSort.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"

namespace TzTurnBattle {

namespace {

const SpellQueryRow* SpellRow(int id) {
    const SpellQueryTable* spells = QueryDB::Spell();
    return spells != nullptr ? spells->FindDataByID(id) : nullptr;
}

}  // namespace

MonsterBattleSpellControler::MonsterBattleSpellControler(BattleAttrData* battleAttr, const AIQueryRow* aiRow) {
    if (aiRow != nullptr) {
        m_spellScopeListByHPASC.reserve(aiRow->m_AIUseSkillProbList.size());
        for (const AIUseSkillProb& entry : aiRow->m_AIUseSkillProbList)
            if (entry.IsValid()) m_spellScopeListByHPASC.push_back(entry);
    }
    // Equal ratios keep their row order (any order serves; this one is fixed).
    StableSort(m_spellScopeListByHPASC.begin(), m_spellScopeListByHPASC.end(),
               [](const AIUseSkillProb& a, const AIUseSkillProb& b) { return a.m_LifeRatio > b.m_LifeRatio; });
    // Room for the widest scope now, so a scope change in the battle takes none.
    m_nowSpellScopeListByProbASC.reserve(m_spellScopeListByHPASC.size());
    UpdateSpellScope(battleAttr, 100);
}

bool MonsterBattleSpellControler::UpdateSpellScope(BattleAttrData*, int hpPercent) {
    if (m_spellScopeListByHPASC.empty()) return false;
    int scope = -1;
    // Ratios descend, so the last match ends the part in force: with 100, 60 and 30 at 50 percent
    // the scope is 1, and the first two entries apply.
    for (int i = 0; i < static_cast<int>(m_spellScopeListByHPASC.size()); ++i)
        if (m_spellScopeListByHPASC[static_cast<std::size_t>(i)].m_LifeRatio >= hpPercent) scope = i;
    if (scope == m_nowSatisfySpellScope) return false;
    m_nowSatisfySpellScope = scope;
    // A scope of -1 gives an empty range, which clears the list.
    m_nowSpellScopeListByProbASC.assign(m_spellScopeListByHPASC.begin(),
                                        m_spellScopeListByHPASC.begin() + (scope + 1));
    StableSort(m_nowSpellScopeListByProbASC.begin(), m_nowSpellScopeListByProbASC.end(),
               [](const AIUseSkillProb& a, const AIUseSkillProb& b) { return a.m_SpellProb < b.m_SpellProb; });
    return true;
}

const SpellQueryRow* MonsterBattleSpellControler::GetBattleSpell(
    BattleCommandProcess* process, const std::vector<std::shared_ptr<BattleSpell>>& battleSpellList) {
    m_spellDataList.clear();
    if (process == nullptr) return nullptr;
    for (const AIUseSkillProb& entry : m_nowSpellScopeListByProbASC) {
        // There is no stop at the first winner, and the draw comes before the row lookup, so the
        // number of recorded draws equals the number of entries in force.
        if (!process->Lottery(entry.m_SpellProb, true)) continue;
        if (const SpellQueryRow* row = SpellRow(entry.m_BattleSpell)) m_spellDataList.push_back(row);
    }
    // Matches by row pointer; a winner that is not in the combatant's list stays a candidate.
    std::erase_if(m_spellDataList, [&battleSpellList](const SpellQueryRow* row) {
        for (const std::shared_ptr<BattleSpell>& spell : battleSpellList)
            if (spell && spell->SPellQueryData() == row && !spell->CanUseSpell()) return true;
        return false;
    });
    if (m_spellDataList.empty()) return nullptr;
    const int pick = process->RandomRange(0, static_cast<int>(m_spellDataList.size()), false);
    if (pick < 0 || pick >= static_cast<int>(m_spellDataList.size())) return nullptr;
    return m_spellDataList[static_cast<std::size_t>(pick)];
}

const SpellQueryRow* MonsterBattleSpellControler::FetchFixedTimerSpell() {
    if (m_nowSatisfySpellScope < 0 || m_nowSatisfySpellScope >= static_cast<int>(m_spellScopeListByHPASC.size()))
        return nullptr;
    const AIUseSkillProb& entry = m_spellScopeListByHPASC[static_cast<std::size_t>(m_nowSatisfySpellScope)];
    if (entry.m_CounterTimer <= 0) return nullptr;
    // With a timer of 3 the spell is due from the third NextTurn on, and stays due until it is
    // fetched.
    if (m_FixedSpellTimer < entry.m_CounterTimer) return nullptr;
    const SpellQueryRow* row = SpellRow(entry.m_TimerSpell);
    if (row == nullptr) return nullptr;
    // Restarted only after the row is found, so a missing row leaves the count as it was.
    m_FixedSpellTimer = 0;
    return row;
}

}  // namespace TzTurnBattle
