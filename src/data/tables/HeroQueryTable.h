#pragma once
// The hero table: looks, job, level cap, texts, voices and attack
// presentation of every hero a player can own.
#include <string>
#include <vector>

#include "data/tables/EBioJobType.h"
#include "data/tables/IQueryTable.h"

class HeroQueryRow : public QueryRow {
public:
    // Cell positions of the two second-look columns (sheets of version 2 on).
    static constexpr int HeroTwoIconIndex = 3;
    static constexpr int HeroTwoStandPicIndex = 19;

    int m_Id = 0;
    TableText m_HeroIcon;
    TableText m_RankOneHeroIcon;
    TableText m_HeroTwoIcon;
    TableText m_RankTwoHeroIcon;
    TableText m_HeroName;
    EBioJobType m_JobType = eBJT_None;
    int m_MaxLv = 0;
    TableText m_HeroRivew;
    TableText m_HeroTip;
    int m_ShootRange = 0;
    int m_AttackSpeed = 0;
    TableText m_ShootEffect;
    TableText m_EnterBattleVoice;
    TableText m_WinnerVoice;
    int m_HeroAI = 0;
    int m_RandomVoice = 0;
    int m_ShootSpeed = 0;  // hundredths of a second per unit of distance
    TableText m_HeroStandPic;
    TableText m_HeroStandPicTwo;
    TableText m_HitEffect;
    TableText m_HeroFeatures;

    HeroQueryRow() { m_SpecialProcessRowIndex = {HeroTwoIconIndex, HeroTwoStandPicIndex}; }

    int ID() const { return m_Id; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);
    bool CheckVersion(int position);

    TZ_QUERY_COLUMNS(HeroQueryRow, m_Id, m_HeroIcon, m_RankOneHeroIcon, m_HeroTwoIcon, m_RankTwoHeroIcon, m_HeroName,
                     m_JobType, m_MaxLv, m_HeroRivew, m_HeroTip, m_ShootRange, m_AttackSpeed, m_ShootEffect,
                     m_EnterBattleVoice, m_WinnerVoice, m_HeroAI, m_RandomVoice, m_ShootSpeed, m_HeroStandPic,
                     m_HeroStandPicTwo, m_HitEffect, m_HeroFeatures)

private:
    // Columns an older sheet lacks, by the cell position at which the walk
    // meets them; each is hidden once.
    int m_HiddenColumns = 0;
};

class HeroQueryTable : public IQueryTable<HeroQueryRow> {
public:
    TZ_QUERY_TABLE(HeroQueryTable, "C_Hero", "英雄表")
};
