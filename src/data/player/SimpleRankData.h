#pragma once
// A player's rank summary: tower level reached and tower rank.
class SimpleRankData {
public:
    SimpleRankData() = default;
    SimpleRankData(int towerLevel, int towerRank) : m_TowerLevel(towerLevel), m_TowerRank(towerRank) {}

    int TowerLevel() const { return m_TowerLevel; }
    void SetTowerLevel(int value) { m_TowerLevel = value; }
    int TowerRank() const { return m_TowerRank; }
    void SetTowerRank(int value) { m_TowerRank = value; }

private:
    int m_TowerLevel = 0;
    int m_TowerRank = 0;
};
