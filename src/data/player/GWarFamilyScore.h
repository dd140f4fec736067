/*
 * Holds the war totals of one side as plain numbers, each set independently: no setter adds up,
 * checks a range or adjusts another figure. GuildDB keeps one object for the player's side and one
 * for the enemy's.
 */
#pragma once
// One guild's guild-war score.
class GWarFamilyScore {
public:
    int EnemyFamilyID() const { return m_EnemyFamilyID; }
    void SetEnemyFamilyID(int value) { m_EnemyFamilyID = value; }
    int JoinMembers() const { return m_JoinMembers; }
    void SetJoinMembers(int value) { m_JoinMembers = value; }
    int AllKillNum() const { return m_AllKillNum; }
    void SetAllKillNum(int value) { m_AllKillNum = value; }
    int Score() const { return m_Score; }
    void SetScore(int value) { m_Score = value; }
    int BuildingNum() const { return m_BuildingNum; }
    void SetBuildingNum(int value) { m_BuildingNum = value; }
    int TowerNum() const { return m_TowerNum; }
    void SetTowerNum(int value) { m_TowerNum = value; }
    int FightTimes() const { return m_FightTimes; }
    void SetFightTimes(int value) { m_FightTimes = value; }
    int AlreadyFight() const { return m_AlreadyFight; }
    void SetAlreadyFight(int value) { m_AlreadyFight = value; }

private:
    // Totals start at 0. GuildDB::ClearGWarDatas gets back to this state by making new objects, so
    // a pointer taken before the clear still shows the old figures.
    int m_EnemyFamilyID = 0;
    int m_JoinMembers = 0;
    int m_AllKillNum = 0;
    int m_Score = 0;
    int m_BuildingNum = 0;  // castles counted for the guild
    int m_TowerNum = 0;     // crystals counted for the guild
    int m_FightTimes = 0;
    int m_AlreadyFight = 0;
};
