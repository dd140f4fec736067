#pragma once
// The behaviour table: field movement values, the normal-attack target
// sequence and the hit-point dependent spell rules of creatures and heroes.
#include <string>
#include <vector>

#include "data/tables/EAINormalAttackType.h"
#include "data/tables/IQueryTable.h"

// One spell rule of a behaviour row.
class AIUseSkillProb {
public:
    int m_LifeRatio = 0;   // hit-point percent at or below which the rule applies
    int m_StageVoice = 0;
    int m_ExtendBuff = 0;
    int m_BattleSpell = 0;  // spell drawn by chance
    int m_SpellProb = 0;    // chance of m_BattleSpell
    int m_TimerSpell = 0;   // spell cast on a turn counter
    int m_CounterTimer = 0;  // turns between casts of the timer spell

    // A rule counts when any of its values but the two chances is above 0.
    bool IsValid() const {
        return m_LifeRatio > 0 || m_StageVoice > 0 || m_ExtendBuff > 0 || m_BattleSpell > 0 || m_TimerSpell > 0;
    }

    TZ_QUERY_COLUMNS(AIUseSkillProb, m_LifeRatio, m_StageVoice, m_ExtendBuff, m_BattleSpell, m_SpellProb,
                     m_TimerSpell, m_CounterTimer)
};

class AIQueryRow : public QueryRow {
public:
    static constexpr int NormalAttackSeqIndex = 8;
    static constexpr int SwitchCountNumber = 7;
    static constexpr int SkillProbNumber = 3;

    int m_ID = 0;
    int m_moveProb = 0;
    int m_moveScope = 0;
    int m_moveSpeed = 0;
    int m_AttackProb = 0;
    int m_DetectScope = 0;
    int m_FollowSpeed = 0;
    int m_FollowScope = 0;
    TableList<EAINormalAttackType> m_NormalAttackSeq;
    // Turns the attack sequence stays at each of its entries (each at least 1).
    TableList<int> m_SwitchAttackSeqCountList;
    TableList<AIUseSkillProb> m_AIUseSkillProbList;

    AIQueryRow() { m_SpecialProcessRowIndex = {NormalAttackSeqIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    TZ_QUERY_COLUMNS(AIQueryRow, m_ID, m_moveProb, m_moveScope, m_moveSpeed, m_AttackProb, m_DetectScope,
                     m_FollowSpeed, m_FollowScope, m_NormalAttackSeq, m_SwitchAttackSeqCountList,
                     m_AIUseSkillProbList)
};

class AIQueryTable : public IQueryTable<AIQueryRow> {
public:
    TZ_QUERY_TABLE(AIQueryTable, "C_Ai", "AI表")
};
