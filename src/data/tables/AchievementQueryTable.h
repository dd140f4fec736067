#pragma once
// The achievement table: every achievement, the hero intimacy steps that
// unlock a hero's love story among them.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/ComplexData.h"
#include "data/tables/EAchievementFlag.h"
#include "data/tables/EAchievementResetType.h"
#include "data/tables/EAchievementType.h"
#include "data/tables/IQueryTable.h"
#include "data/tables/FlatIndex.h"

class AchievementQueryRow : public QueryRow {
public:
    static constexpr int RewardIndex = 9;

    int m_ID = 0;
    TableText m_Icon;
    TableText m_achievementName;
    TableText m_content;
    int m_preConditionID = 0;
    EAchievementFlag m_achievementFlag = eAF_None;
    EAchievementType m_achievementType = EAchievementType::eAT_None;
    int m_achievementTypeValue1 = 0;
    int m_achievementTypeValue2 = 0;
    // Rewards: (1, item, amount), (2, currency, amount), (3, amount); empty when none.
    TableList<ComplexData> m_achivementReward;
    int m_achievementDialog = 0;
    EAchievementResetType m_resetType = eAR_None;
    int m_StartDate = 0;  // yyyymmdd; 0 or less: no start
    int m_EndDate = 0;    // yyyymmdd; 0 or less: no end
    int m_achievementGroup = 0;
    int m_areaLimit = 0;
    int m_achievementShow = 0;  // 1: never listed
    int m_ShowinPercent = 0;
    int m_EndShow = 0;

    AchievementQueryRow() { m_SpecialProcessRowIndex = {RewardIndex}; }

    int ID() const { return m_ID; }
    void ProcessSpecialRowData(SheetCells::Cells cells, int& position);

    // For an intimacy step: the hero and the intimacy level.
    int HeroID() const { return m_achievementTypeValue1; }
    int HeroLoveLV() const { return m_achievementTypeValue2; }
    // Whether the calendar day (UTC) of a server time lies within the
    // achievement's dates, both ends included.
    bool CheckTime(int time) const;

    TZ_QUERY_COLUMNS(AchievementQueryRow, m_ID, m_Icon, m_achievementName, m_content, m_preConditionID,
                     m_achievementFlag, m_achievementType, m_achievementTypeValue1, m_achievementTypeValue2,
                     m_achivementReward, m_achievementDialog, m_resetType, m_StartDate, m_EndDate, m_achievementGroup,
                     m_areaLimit, m_achievementShow, m_ShowinPercent, m_EndShow)
};

class AchievementQueryTable : public IQueryTable<AchievementQueryRow> {
public:
    TZ_QUERY_TABLE(AchievementQueryTable, "C_Achievement", "功績表")

    using AchievementMap = FlatGroup<int, const AchievementQueryRow*>;
    using LoveStory = FlatGroup<int, int>;

    // Reset type to its achievements; goal kind to its achievements; hero to
    // (intimacy level to achievement id). A row whose id repeats an earlier
    // one is left out.
    FlatGroups<int, int, const AchievementQueryRow*> m_AchievementMapping;
    FlatGroups<int, int, const AchievementQueryRow*> m_AllAchievementGoal;
    FlatGroups<int, int, int> m_AllHeroLoveStory;

    bool RuntimeInitQueryTable() override;

    const AchievementMap* GetAchievementByResetType(EAchievementResetType type) const;
    const AchievementMap* GetAchievementByType(EAchievementType type) const;
    // True with the hero's love story map; false with null when it has none.
    bool GetHeroLoveDialogs(int heroId, const LoveStory*& map) const;
    // The achievement of a hero's intimacy step; 0 when none.
    int GetHeroLoveDialog(int heroId, int level) const;
};
