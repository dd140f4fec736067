#pragma once
// A hero id and its remaining hit points, as the expedition-end request sends them.
class ExpeditionSimpleHeroProtocol {
public:
    ExpeditionSimpleHeroProtocol() = default;
    ExpeditionSimpleHeroProtocol(int heroID, int nowHp) : m_HeroID(heroID), m_NowHp(nowHp) {}

    int m_HeroID = 0;
    int m_NowHp = 0;
};
