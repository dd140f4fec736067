#pragma once
// One hero of an expedition rival, with the hit points it has left.
class ExpeditionRivalSimpleHero {
public:
    int GetNowHP() const { return m_NowHp; }
    // m_NowHp / m_MaxHp; 0 when the maximum is below 1.
    float HpPer() const {
        if (m_MaxHp < 1) return 0.0f;
        return static_cast<float>(m_NowHp) / static_cast<float>(m_MaxHp);
    }

    int m_NowHp = 0;
    int m_MaxHp = 0;
    int m_HeroID = 0;
    int m_HeroLv = 0;
    int m_HeroStar = 0;
};
