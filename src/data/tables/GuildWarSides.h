#pragma once
// The two looks of a place on the guild war map (a building or a guard), for
// the rows that hold them (m_My... for the own side, m_Enemy... for the
// enemy's): own side for eGPT_Army, enemy side otherwise; in a war log the
// pictures of the two sides are swapped (names and positions are not).
#include <string>

#include "data/tables/EGWarPageType.h"
#include "data/tables/TableText.h"

template <class Row>
class GuildWarSides {
public:
    const TableText& BuildName(EGWarPageType page) const {
        return page == eGPT_Army ? row().m_MyBuildingName : row().m_EnemyBuildingName;
    }
    const TableText& NormalImg(EGWarPageType page, bool isLog) const {
        return (page == eGPT_Army) != isLog ? row().m_MyNormalImg : row().m_EnemyNormalImg;
    }
    const TableText& BrokenImg(EGWarPageType page, bool isLog) const {
        return (page == eGPT_Army) != isLog ? row().m_MyBrokenImg : row().m_EnemyBrokenImg;
    }
    int PosX(EGWarPageType page) const { return page == eGPT_Army ? row().m_MyPosX : row().m_EnemyPosX; }
    int PosY(EGWarPageType page) const { return page == eGPT_Army ? row().m_MyPosY : row().m_EnemyPosY; }

private:
    const Row& row() const { return static_cast<const Row&>(*this); }
};
