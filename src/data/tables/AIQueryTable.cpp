/*
 * Parses the part of a behaviour row that generic column reading can't handle: an attack list in
 * one cell, then two runs of repeated columns. Cells are read strictly in sheet order through one
 * running index.
 */
#include "data/tables/AIQueryTable.h"

#include "data/tables/QueryDataTool.h"
#include "data/tables/SheetCells.h"

void AIQueryRow::ProcessSpecialRowData(SheetCells::Cells cells, int& position) {
    if (position != NormalAttackSeqIndex) return;
    int p = position;
    // Attack types separated by ";"; pieces that are no number are skipped.
    for (std::string_view piece : SheetCells::Pieces(SheetCells::Text(cells, p), ';')) {
        int v = 0;
        if (QueryDataTool::ParseInt(QueryDataTool::Trim(piece), v))
            m_NormalAttackSeq.push_back(static_cast<EAINormalAttackType>(v));
    }
    ++p;
    m_SwitchAttackSeqCountList.reserve(m_SwitchAttackSeqCountList.size() + SwitchCountNumber);
    for (int i = 0; i < SwitchCountNumber; ++i) {
        const int count = SheetCells::Int(cells, p++);
        // Counts below 2, such as 0 or a negative number, become 1; 5 stays 5.
        m_SwitchAttackSeqCountList.push_back(count < 2 ? 1 : count);
    }
    for (int i = 0; i < SkillProbNumber; ++i) {
        AIUseSkillProb rule;
        rule.m_LifeRatio = SheetCells::Int(cells, p++);
        rule.m_StageVoice = SheetCells::Int(cells, p++);
        rule.m_ExtendBuff = SheetCells::Int(cells, p++);
        rule.m_BattleSpell = SheetCells::Int(cells, p++);
        rule.m_SpellProb = SheetCells::Int(cells, p++);
        rule.m_TimerSpell = SheetCells::Int(cells, p++);
        rule.m_CounterTimer = SheetCells::Int(cells, p++);
        m_AIUseSkillProbList.push_back(rule);
    }
    // Hands back the first unread cell: 1 + 7 + 3 * 7 = 29 cells are consumed, so 8 becomes 37.
    position = p;
}
