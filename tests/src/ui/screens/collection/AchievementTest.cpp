// The achievement screen against the sample server: the three groups and
// their order, what claim-all claims, the filter window, a row's claim and
// its story dialog, the progress text and the rewards of a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchieveFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/AchievementDB.h"
#include "data/player/AchievementInfo.h"
#include "data/tables/AchievementQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "shell/GeneralExe.h"
#include "src/net/BridgeTestSupport.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/collection/AchievementRows.h"
#include "ui/screens/collection/AchievementUI.h"
#include "ui/screens/collection/WindowFilter.h"
#include "ui/screens/dialog/DialogUI.h"

using collectiontest::AchieveFixture;
using TzUI::AchievementUI;
using TzUI::ElementAchievement;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

namespace {

// The helpers here reach around the screen's public surface: one finds the row widget that
// currently shows an achievement, another writes progress straight into the client's data. A test
// that changes data this way has to ask for the redraw itself.
class Achievement : public AchieveFixture {
protected:
    // The global event handler that plays a claimed achievement's story.
    static void StoryPlayer() {
        // The handler has to exist before a claim is made, so a test calls this ahead of opening
        // the screen; the frame after it lets the new component settle in the scene.
        engine::SceneObject::Create("GeneralExe")->AddComponent<GeneralExe>();
        Frame();
    }
    // Walks the list's cells and returns the row bound to the id, or nullptr when no cell shows
    // it. Inactive cells are skipped, so an id left behind in a hidden cell does not match. The
    // pointer is a plain view of a widget the scene owns; look it up again after the list has been
    // rebuilt.
    static ElementAchievement* Row(AchievementUI* screen, int id) {
        for (TzUI::TableViewCellBase* cell : screen->m_ItemList()->Cells())
            if (auto row = cell->gameObject()->GetComponent<ElementAchievement>())
                if (cell->gameObject()->activeSelf() && row->AchievementTampleID == id) return row.get();
        return nullptr;
    }
    // Stores a fresh record in the client's database without any server message, so the screen
    // knows nothing of it until eER_Achievement_Change is raised. Complete and reward are 0 or 1
    // flags, kept apart from num: progress above the target does not by itself make the record
    // completed.
    static void Progress(int id, int num, int complete, int reward) {
        const AchievementQueryRow* row = QueryDB::Achievement()->GetDataByID(id);
        CharacterManager::GetAchievementDB()->UpdateAchievement(id, row, std::make_shared<AchievementInfo>(id, num, complete, reward));
    }
};

TEST_F(Achievement, ClaimableThenInProgressThenKeptEachInTableOrder) {
    AchievementUI* screen = OpenAchievements();
    ASSERT_NE(screen, nullptr);
    // The hub's achievement button opens the once tab.
    EXPECT_EQ(screen->TabType(), eAR_Once);
    // 13 (never listed) and the star achievement 17 are left out.
    EXPECT_EQ(Listed(screen), (std::vector<int>{2, 7, 8, 10, 3, 4, 5, 1}));
    // The claimable ids are the completed rows less 7, so {2, 7, 8, 10} on the list becomes {2, 8,
    // 10} here.
    EXPECT_EQ(screen->m_ItemList()->GetRewardIDs(), (std::vector<int>{2, 8, 10}));
    EXPECT_TRUE(Usable(screen, "bottom/btn_get"));
    // The weekly tab holds 6 alone, under way, shown as a percentage.
    ASSERT_TRUE(Tap(screen, "bottom/area_tabs/tab_week"));
    // The list is read after a frame, once the tab change has had time to rebuild it.
    Frame();
    EXPECT_EQ(Listed(screen), (std::vector<int>{6}));
    EXPECT_TRUE(screen->m_ItemList()->GetRewardIDs().empty());
    EXPECT_FALSE(Usable(screen, "bottom/btn_get"));
    ElementAchievement* six = Row(screen, 6);
    ASSERT_NE(six, nullptr);
    // Progress 20 of the target 50 is 20 / 50 = 0.4, written with two decimals.
    EXPECT_EQ(TextOf(six, "schedule/txt_schedule"), "40.00%");
    // The three buttons stand for three states of a row, and an achievement under way shows just
    // the disabled one.
    EXPECT_TRUE(Shown(six, "btn_disable"));
    EXPECT_FALSE(Shown(six, "btn_get"));
    EXPECT_FALSE(Shown(six, "btn_got"));
}

TEST_F(Achievement, ClaimAllTakesWhatTheFilterHidesAndTheServerUpdateShowsItTaken) {
    AchievementUI* screen = OpenAchievements();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(screen, "bottom/btn_filter"));
    Arrive();
    auto* filter = MainUI::GetWindowUI<TzUI::WindowFilter>(EUI::window_filter);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->TogglePage(4), nullptr);
    // Pages count from 0 while the toggles' node names count from 1, so page 4 is toggle_05.
    EXPECT_TRUE(filter->TogglePage(4)->isOn());
    // The equipment category off: 8 leaves the list but not claim-all.
    ASSERT_TRUE(Tap(filter, "window/area_toggles/toggle_05"));
    ASSERT_TRUE(Tap(filter, "window/btn_ok"));
    Frame();
    EXPECT_EQ(Listed(screen), (std::vector<int>{2, 7, 10, 3, 4, 5, 1}));
    // The filter works on the rows shown, not on the ids to claim: 8 has gone from the list above
    // but is still here.
    EXPECT_EQ(screen->m_ItemList()->GetRewardIDs(), (std::vector<int>{2, 8, 10}));
    // Reading the sent messages also empties the record, so this call drops the traffic of opening
    // the screen and the next read holds the tap's messages alone.
    Sent();
    ASSERT_TRUE(Tap(screen, "bottom/btn_get"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIAchievementRewards({2,8,10})"}));
    EXPECT_EQ(tztest::LuaGlobal("table.concat(AchievementRewards, ',')"), "2,8,10");
    // The screen shows them taken only once the server says so.
    EXPECT_EQ(Listed(screen), (std::vector<int>{2, 7, 10, 3, 4, 5, 1}));
    // 10 is the last id of the batch. Once its update is in, 2 and 10 drop off the list, 8 is
    // already filtered out, and 1 stays because it is kept when taken.
    ASSERT_TRUE(Net([&] { return CharacterManager::GetAchievementDB()->GetIsReward(10); }));
    Frame();
    EXPECT_EQ(Listed(screen), (std::vector<int>{7, 3, 4, 5, 1}));
    EXPECT_FALSE(Usable(screen, "bottom/btn_get"));
    // 7 and 13 are completed too, but their ids were not in the message, so they must remain
    // untaken.
    EXPECT_FALSE(CharacterManager::GetAchievementDB()->GetIsReward(7));
    EXPECT_FALSE(CharacterManager::GetAchievementDB()->GetIsReward(13));
    // The filter holds while the screen stays open; cancelling changes nothing.
    ASSERT_TRUE(Tap(screen, "bottom/btn_filter"));
    Arrive();
    filter = MainUI::GetWindowUI<TzUI::WindowFilter>(EUI::window_filter);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->TogglePage(4)->isOn());
    ASSERT_TRUE(Tap(filter, "window/area_toggles/toggle_01"));
    ASSERT_TRUE(Tap(filter, "window/btn_cancel"));
    Frame();
    // The lookup may come back empty, so it is tested before it is dereferenced. The filter is
    // shared state of the UI base, not of the window, which is why it can be checked after the
    // window has closed.
    EXPECT_TRUE(TzUI::UI::m_AchievementFilter().get(eAF_Level) && *TzUI::UI::m_AchievementFilter().get(eAF_Level));
    EXPECT_EQ(Listed(screen), (std::vector<int>{7, 3, 4, 5, 1}));
}

TEST_F(Achievement, TheServerRefusesWhatIsNotClaimable) {
    AchievementUI* screen = OpenAchievements();
    ASSERT_NE(screen, nullptr);
    // 3 is under way, 1 taken already; 2 goes through beside them.
    const std::vector<int> ids{3, 1, 2};
    // Calls the sender directly, because the screen would not offer 3 or 1 for claiming.
    SendData::luaAchievementRewards(&ids, false);
    ASSERT_TRUE(Net([] { return CharacterManager::GetAchievementDB()->GetIsReward(2); }));
    // The update for 2 has arrived; the extra half second leaves time for a wrong update of 3 to
    // show up before its absence is checked.
    Run(0.5f);
    EXPECT_FALSE(CharacterManager::GetAchievementDB()->GetIsReward(3));
    EXPECT_FALSE(CharacterManager::GetAchievementDB()->GetIsComplete(3));
    EXPECT_EQ(Listed(screen), (std::vector<int>{7, 8, 10, 3, 4, 5, 1}));
}

TEST_F(Achievement, ARowClaimSendsItsIdAndPlaysItsStory) {
    StoryPlayer();
    AchievementUI* screen = OpenAchievements();
    ASSERT_NE(screen, nullptr);
    ElementAchievement* row = Row(screen, 10);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "btn_get"));
    Sent();
    ASSERT_TRUE(Tap(row, "btn_get"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIAchievementRewards({10})"}));
    // The row locks its button on the tap itself, before any answer from the server, so a second
    // tap cannot send the claim again.
    EXPECT_FALSE(Usable(row, "btn_get"));
    Arrive();
    Run(0.5f);
    auto* dialog = MainUI::GetUI<TzUI::DialogUI>(EUI::ui_dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DialogGroupID, 20);
}

TEST_F(Achievement, ARowClaimWithoutAStoryPlaysNone) {
    // The story handler is installed here as well, so that a missing dialog is due to the
    // achievement having no story and not to nobody listening.
    StoryPlayer();
    AchievementUI* screen = OpenAchievements();
    ASSERT_NE(screen, nullptr);
    ElementAchievement* row = Row(screen, 2);
    ASSERT_NE(row, nullptr);
    Sent();
    ASSERT_TRUE(Tap(row, "btn_get"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIAchievementRewards({2})"}));
    ASSERT_TRUE(Net([] { return CharacterManager::GetAchievementDB()->GetIsReward(2); }));
    Run(0.5f);
    EXPECT_EQ(MainUI::GetUI<TzUI::DialogUI>(EUI::ui_dialog), nullptr);
    // The server's update shows it taken: 2 leaves the list.
    EXPECT_TRUE(CharacterManager::GetAchievementDB()->GetIsReward(2));
    EXPECT_EQ(Listed(screen), (std::vector<int>{7, 8, 10, 3, 4, 5, 1}));
}

TEST_F(Achievement, ProgressAboveTheTargetReadsTheTargetAndTwoOfThreeRewardsShow) {
    AchievementUI* screen = OpenAchievements();
    ASSERT_NE(screen, nullptr);
    // Both are given 150 against a target of 100 and left uncompleted, so the rows stay under way
    // and the text has to cut the number: 5 counts and reads 100/100, 4 is a percentage and reads
    // 100.00% instead of 150.00%.
    Progress(5, 150, 0, 0);
    Progress(4, 150, 0, 0);
    MainUI::OnRefresh(TzUI::ERefresh::eER_Achievement_Change);
    Frame();
    EXPECT_EQ(TextOf(Row(screen, 5), "schedule/txt_schedule"), "100/100");
    EXPECT_EQ(TextOf(Row(screen, 4), "schedule/txt_schedule"), "100.00%");
    ElementAchievement* three = Row(screen, 3);
    ASSERT_NE(three, nullptr);
    // The table gives 3 three rewards, but a row has room for two, so RewardNum stops at 2.
    EXPECT_EQ(three->RewardNum, 2);
    EXPECT_EQ(three->RewardIconName1(), "icon_coin");
    EXPECT_EQ(TextOf(three, "area_reward/item_reward1/txt_number"), "100");
    EXPECT_EQ(three->RewardIconName2(), "icon_coin");
    EXPECT_EQ(TextOf(three, "area_reward/item_reward2/txt_number"), "40");
    EXPECT_TRUE(three->gameObject()->FindChild("area_reward/item_reward2/icon_reward")->GetComponent<engine::Image>()->enabled());
    ElementAchievement* two = Row(screen, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->RewardNum, 1);
    EXPECT_EQ(two->RewardIconName1(), "icon_diamond");
    // An unused reward place keeps its node and has its image switched off, so the component's
    // enabled flag is checked rather than the node's visibility.
    EXPECT_FALSE(two->gameObject()->FindChild("area_reward/item_reward2/icon_reward")->GetComponent<engine::Image>()->enabled());
}

// The first number picks the kind and so where the amount stands: {2, 1, 100} has it third, {3,
// 40} second. Both outputs start as "old" to prove they are overwritten, even by the unknown kind
// 9, which must leave them empty.
TEST(AchievementRewardParams, IconAndAmountByKind) {
    struct Case {
        std::vector<int> p;
        std::string icon, num;
    } cases[] = {{{2, 1, 100}, "icon_coin", "100"},   {{2, 2, 7}, "icon_diamond", "7"}, {{3, 40}, "icon_coin", "40"},
                 {{1, 99999, 3}, "icon_coin", "3"},   {{9, 1, 1}, "", ""}};
    for (const Case& c : cases) {
        std::string icon = "old", num = "old";
        TzUI::SlotAchievement::SetRewardParams(c.p, icon, num);
        EXPECT_EQ(icon, c.icon) << c.p[0];
        EXPECT_EQ(num, c.num) << c.p[0];
    }
}

}  // namespace
