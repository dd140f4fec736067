/*
 * Fills the achievement, dialog and daily activity tables with small hand-made rows and opens the
 * two screens that show them through the hub's own click handlers. The rows refer to each other by
 * plain numbers, so a changed id or group has to be changed on both sides. Listed then reads back
 * which achievements the opened screen holds.
 */
#include "AchieveFixture.h"

#include <tuple>

#include "data/tables/AchievementQueryTable.h"
#include "data/tables/ComplexData.h"
#include "data/tables/DailyActivityQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/DialogQueryTable.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/AchievementUI.h"
#include "ui/screens/collection/ActivityUI.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace collectiontest {

using EUI = TzUI::UIName::EUI;

void AchieveFixture::SetUp() {
    // Entered before the base set-up runs, so that whatever it does with m_Texts already finds
    // them.
    m_Texts[205] = "{0}/{1}";
    m_Texts[3133] = "Got it";
    m_Texts[1] = "{0}";
    CollectionFixture::SetUp();
}

namespace {

// The numbers are kept in the order given and may differ in count: achievement 3 below uses both
// three and two.
ComplexData Reward(std::initializer_list<int> p) {
    ComplexData c;
    c.parameters = p;
    return c;
}

}  // namespace

void AchieveFixture::AddTables(tztest::TestTables& tables) {
    CollectionFixture::AddTables(tables);
    tables.Parameter(331, "500");
    // The rows below fill these fields by position, so a field added in the middle shifts every
    // value after it. A{7, 3, 4, 11, 10, 2, 0, 0, 0} reads as flag 4, target 10, show 2.
    struct A {
        int id, reset, flag, type, target, show, endShow, percent, dialog;
    };
    for (const A& a : {A{1, 3, 1, 11, 3, 0, 1, 0, 0}, A{2, 3, 1, 11, 6, 0, 0, 0, 0}, A{3, 3, 3, 11, 10, 0, 0, 0, 0},
                       A{4, 3, 3, 11, 100, 0, 0, 1, 0}, A{5, 3, 3, 11, 100, 0, 0, 0, 0}, A{6, 1, 2, 11, 50, 0, 0, 1, 0},
                       A{7, 3, 4, 11, 10, 2, 0, 0, 0}, A{8, 3, 5, 11, 10, 0, 0, 0, 0}, A{10, 3, 2, 11, 1, 0, 0, 0, 20},
                       A{13, 3, 6, 11, 1, 1, 0, 0, 0}, A{17, 3, 1, 28, 3, 0, 0, 0, 0}}) {
        AchievementQueryRow row;
        row.m_ID = a.id;
        row.m_Icon = "ach_" + std::to_string(a.id);
        row.m_achievementName = "name" + std::to_string(a.id);
        row.m_content = "content" + std::to_string(a.id);
        row.m_resetType = static_cast<EAchievementResetType>(a.reset);
        row.m_achievementFlag = static_cast<EAchievementFlag>(a.flag);
        row.m_achievementType = static_cast<EAchievementType>(a.type);
        row.m_achievementTypeValue1 = a.id;  // each its own goal
        row.m_achievementTypeValue2 = a.target;
        row.m_achievementShow = a.show;
        row.m_EndShow = a.endShow;
        row.m_ShowinPercent = a.percent;
        row.m_achievementDialog = a.dialog;
        // Achievement 3 alone carries several rewards; the others have one each.
        if (a.id == 3) row.m_achivementReward = {Reward({2, 1, 100}), Reward({3, 40}), Reward({2, 2, 5})};
        else row.m_achivementReward = {Reward({2, 2, 10})};
        tables.Row<AchievementQueryTable>(std::move(row));
    }
    // The group, 20, is what achievement 10 names in its dialog column; the row's own id, 30, is a
    // different number.
    DialogQueryRow dialog;
    dialog.m_ID = 30;
    dialog.m_Name = "Oath";
    dialog.m_DialogGroupID = 20;
    dialog.m_Sequence = 1;
    // A last line without text would end the dialog at once.
    dialog.m_Context = "An oath is sworn.";
    tables.Row<DialogQueryTable>(std::move(dialog));
    // id, progress of one completion, points, cap, guide type, its value
    for (auto [id, per, points, cap, guide, value] :
         {std::tuple{1, 1, 10, 10, 0, 0}, std::tuple{2, 3, 10, 30, 1, 0}, std::tuple{3, 20, 5, 20, 10, 2},
          std::tuple{4, 1, 10, 20, 5, 0}, std::tuple{5, 2, 5, 10, 8, 0}, std::tuple{6, 1, 5, 10, 4, 0},
          std::tuple{7, 3, 5, 5, 7, 0}, std::tuple{8, 100, 10, 20, 11, 0}, std::tuple{9, 2, 5, 20, 0, 0}}) {
        DailyActivityQueryRow row;
        row.m_ID = id;
        row.m_Icon = "daily_" + std::to_string(id);
        row.m_activityName = "activity" + std::to_string(id);
        row.m_content = "tip" + std::to_string(id);
        row.m_activitytarget = "target" + std::to_string(id);
        row.m_activityTypeValue2 = per;
        // Activity 2 gives 10 points for every 3 progress up to 30, so three completions, 9
        // progress, exhaust it.
        row.m_dailyValue = points;
        row.m_dailyValueLimit = cap;
        row.m_guideType = static_cast<EDailyActivityGuideType>(guide);
        row.m_guideTypeValue = value;
        tables.Row<DailyActivityQueryTable>(std::move(row));
    }
    // Thresholds run from 20 to 200 points. The caps of the nine activities above add up to 145,
    // which reaches the seventh (140) but not the eighth (160).
    for (int id = 1; id <= 10; ++id) {
        DailyActivityRewardQueryRow row;
        row.m_ID = id;
        row.m_Point = 20 * id;
        tables.Row<DailyActivityRewardQueryTable>(std::move(row));
    }
}

// The screen is looked up only after Arrive; m_Hub must be set by then, as it is used unchecked.
TzUI::AchievementUI* AchieveFixture::OpenAchievements() {
    CoolDown();
    m_Hub->AchievementBtnClick();
    Arrive();
    return TzUI::MainUI::GetUI<TzUI::AchievementUI>(EUI::ui_achievement);
}

TzUI::ActivityUI* AchieveFixture::OpenActivity() {
    CoolDown();
    m_Hub->ActivityBtnClick();
    Arrive();
    return TzUI::MainUI::GetUI<TzUI::ActivityUI>(EUI::ui_activity);
}

// Ids come in the list's own order. A null screen or list also gives an empty result, so emptiness
// alone does not prove that the screen opened.
std::vector<int> AchieveFixture::Listed(TzUI::AchievementUI* screen) {
    std::vector<int> ids;
    if (screen != nullptr && screen->m_ItemList() != nullptr)
        for (const auto& record : screen->m_ItemList()->TableData()) ids.push_back(record.m_TampleID);
    return ids;
}

}  // namespace collectiontest
