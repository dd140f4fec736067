#pragma once
// One owned hero as a draw saw it: id and star level before the draw, and
// what the draw made of it.
class HeroDataGacha {
public:
    HeroDataGacha(int heroID, int heroStarLv, int result)
        : m_HeroID(heroID), m_HeroStarLv(heroStarLv), m_resultRecord(result) {}

    int m_HeroID = 0;
    int m_HeroStarLv = 0;
    int m_resultRecord = 0;
};
