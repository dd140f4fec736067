/*
 * Keeps one member's war figures and defines the ranking order through CompareTo, which
 * GuildDB::SortPersonalScore uses to arrange the score table. Only score and kills affect the
 * order; the other fields are plain stored values.
 */
#pragma once
// One member's guild-war score. Scores order best first: higher score, then
// more kills.
class GWarPersonalScore {
public:
    // other.Score - Score when the scores differ, else other.KillNum - KillNum.
    int CompareTo(const GWarPersonalScore& score) const {
        // Negative means this score ranks first. With 80 here and 50 in the argument the result is
        // 50 - 80 = -30, so this one comes earlier.
        if (score.m_Score != m_Score) return score.m_Score - m_Score;
        // Equal scores with 4 kills here and 7 there give 3, placing this one later; 0 means a
        // full tie.
        return score.m_KillNum - m_KillNum;
    }

    int AttackType() const { return m_AttackType; }
    void SetAttackType(int value) { m_AttackType = value; }
    int AttackID() const { return m_AttackID; }
    void SetAttackID(int value) { m_AttackID = value; }
    int KillNum() const { return m_KillNum; }
    void SetKillNum(int value) { m_KillNum = value; }
    int Score() const { return m_Score; }
    void SetScore(int value) { m_Score = value; }
    int DefendID() const { return m_DefendID; }
    void SetDefendID(int value) { m_DefendID = value; }
    int DefendNum() const { return m_DefendNum; }
    void SetDefendNum(int value) { m_DefendNum = value; }
    bool DefendScuess() const { return m_DefendScuess; }
    void SetDefendScuess(bool value) { m_DefendScuess = value; }
    int FightTimes() const { return m_FightTimes; }
    void SetFightTimes(int value) { m_FightTimes = value; }
    int AlreadyFight() const { return m_AlreadyFight; }
    void SetAlreadyFight(int value) { m_AlreadyFight = value; }

private:
    int m_AttackType = 0;
    int m_AttackID = 0;
    int m_KillNum = 0;
    int m_Score = 0;
    int m_DefendID = 0;  // guild building id of the castle defended
    int m_DefendNum = 0;
    bool m_DefendScuess = false;
    int m_FightTimes = 0;
    int m_AlreadyFight = 0;
};
