#pragma once
// The two looks of a place on the guild war map (a building or a guard), as
// both rows hold them (m_My... for the own side, m_Enemy... for the enemy's),
// and which one a page shows: own side for eGPT_Army, enemy side otherwise;
// in a war log the pictures of the two sides are swapped (names and
// positions are not).
#include <string>

#include "data/tables/EGWarPageType.h"
#include "data/tables/TableText.h"

class GuildWarSides {
public:
    TableText m_MyBuildingName;
    TableText m_MyNormalImg;
    TableText m_MyBrokenImg;
    int m_MyPosX = 0;
    int m_MyPosY = 0;
    TableText m_EnemyBuildingName;
    TableText m_EnemyNormalImg;
    TableText m_EnemyBrokenImg;
    int m_EnemyPosX = 0;
    int m_EnemyPosY = 0;

    const TableText& BuildName(EGWarPageType page) const {
        return page == eGPT_Army ? m_MyBuildingName : m_EnemyBuildingName;
    }
    const TableText& NormalImg(EGWarPageType page, bool isLog) const {
        return (page == eGPT_Army) != isLog ? m_MyNormalImg : m_EnemyNormalImg;
    }
    const TableText& BrokenImg(EGWarPageType page, bool isLog) const {
        return (page == eGPT_Army) != isLog ? m_MyBrokenImg : m_EnemyBrokenImg;
    }
    int PosX(EGWarPageType page) const { return page == eGPT_Army ? m_MyPosX : m_EnemyPosX; }
    int PosY(EGWarPageType page) const { return page == eGPT_Army ? m_MyPosY : m_EnemyPosY; }
};

// The stored columns of the two looks, in their order in both tables (after
// the row's id).
#define TZ_GUILD_WAR_SIDES_COLUMNS                                                                             \
    m_MyBuildingName, m_MyNormalImg, m_MyBrokenImg, m_MyPosX, m_MyPosY, m_EnemyBuildingName, m_EnemyNormalImg, \
        m_EnemyBrokenImg, m_EnemyPosX, m_EnemyPosY
