// The accumulated purchase window against the sample server: one card and
// one page dot per deposit campaign, tiers in sort order with the claimed
// ones last, a tier ready once its amount is reached, a continuous tier only
// after the one before it was claimed and its waiting time is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MallFixture.h"
#include "data/player/ItemmallData.h"
#include "data/player/SAccumulateRec.h"
#include "data/player/SWelfareData.h"
#include "engine/SceneObject.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mall/WindowCount.h"

namespace malltest {
namespace {

using TzUI::MainUI;
using TzUI::WindowCount;
using EUI = TzUI::UIName::EUI;

class Count : public MallFixture {
protected:
    void SetUp() override {
        m_Texts[1387] = "day {0}: {1}";
        m_Texts[1392] = "gems {0}";
        MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        MallFixture::AddTables(tables);
        AddMallGoods(tables);
    }
    static void Deposit(EActivityType activity, EDepositType deposit, uint32_t amount) {
        auto record = std::make_shared<SAccumulateRec>();
        record->m_ActivityType = activity;
        record->m_IndexID = 1;
        record->m_nDepositType = deposit;
        record->m_nAccumulateCount = amount;
        Store().SetWelfareAccumulateRecTable(record);
    }
    // Each row's tier id and the mark it shows ("get", "got", "disable").
    static std::vector<std::pair<uint32_t, std::string>> Rows(WindowCount* w) {
        std::vector<std::pair<uint32_t, std::string>> rows;
        for (int k = 0; k < static_cast<int>(w->RewardList()->TableData().size()); ++k) {
            TzUI::TableViewCellBase* cell = w->RewardList()->CellAt(k);
            auto* row = cell != nullptr ? cell->GetComponent<TzUI::ElementCount>().get() : nullptr;
            if (row == nullptr) continue;
            std::string mark;
            for (const char* m : {"btn_get", "btn_got", "btn_disable"})
                if (Shown(row, m)) mark += std::string(m).substr(4);
            rows.emplace_back(row->WelfareData->m_kID, mark);
        }
        return rows;
    }
};

TEST_F(Count, TiersSortBySortIdWithANullEntryLast) {
    engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("tiers");
    engine::Ref<TzUI::AccumulateCountTableViewController> list = node->AddComponent<TzUI::AccumulateCountTableViewController>();
    const auto tier = [](uint32_t id, uint32_t sort) {
        auto t = std::make_shared<SWelfareData>();
        t->m_kID = id, t->m_nSortID = sort;
        return t;
    };
    list->AccumulateCountInfos = {tier(93, 3), nullptr, tier(91, 1), tier(92, 2)};
    list->SetData();
    std::vector<uint32_t> order;
    for (const auto& t : list->AccumulateCountInfos) order.push_back(t ? t->m_kID : 0);
    EXPECT_EQ(order, (std::vector<uint32_t>{91, 92, 93, 0}));
}

TEST_F(Count, TiersSortClaimedLastAndAContinuousTierWaitsForThePreviousOne) {
    Deposit(eACT_DayDeposit, eEDT_Gem, 300);
    Deposit(eACT_ContinuityDeposit, eEDT_Cash, 30);
    m_Hub->ConsumeCountBtnClick();
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<WindowCount>(EUI::window_count) != nullptr; }));
    Run(0.2f);
    auto* w = MainUI::GetWindowUI<WindowCount>(EUI::window_count);
    ASSERT_EQ(w->Campaigns().size(), 2u);
    EXPECT_TRUE(Shown(w, "window/page/page01/select"));
    EXPECT_EQ(w->gameObject()->FindChild("window/page")->transform()->childCount(), 2);
    // The daily gem campaign: its card shows the gems deposited.
    EXPECT_EQ(TextOf(w, "window/scroll_info/container/page_102/top/diamond/num_diamond"), "300");
    EXPECT_FALSE(Shown(w, "window/scroll_info/container/page_102/top/cash"));
    EXPECT_EQ(Rows(w), (std::vector<std::pair<uint32_t, std::string>>{{4002, "get"}, {4001, "disable"}}));
    TzUI::ElementCount* first = w->RewardList()->CellAt(0)->GetComponent<TzUI::ElementCount>().get();
    EXPECT_EQ(TextOf(first, "txt_id"), "gems 100");
    Sent();
    ASSERT_TRUE(Tap(first, "btn_get"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"UIBuyItemmall(8,3,4002,0)"});
    ASSERT_TRUE(Until([&] { return Rows(w) == std::vector<std::pair<uint32_t, std::string>>{{4001, "disable"}, {4002, "got"}}; }));
    ASSERT_TRUE(CloseRewards());

    // The continuous campaign, paged to from either side.
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    EXPECT_EQ(w->m_NowDataIndex, 1);
    EXPECT_EQ(Rows(w), (std::vector<std::pair<uint32_t, std::string>>{{4101, "get"}, {4102, "disable"}}));
    EXPECT_EQ(TextOf(w->RewardList()->CellAt(1)->GetComponent<TzUI::ElementCount>().get(), "txt_id"), "day 2: 30");
    ASSERT_TRUE(Tap(w->RewardList()->CellAt(0)->GetComponent<TzUI::ElementCount>().get(), "btn_get"));
    // Claimed, the first tier goes last; the second still waits for its time.
    ASSERT_TRUE(Until([&] { return Rows(w) == std::vector<std::pair<uint32_t, std::string>>{{4102, "disable"}, {4101, "got"}}; }));
    ASSERT_TRUE(CloseRewards());
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    EXPECT_EQ(w->m_NowDataIndex, 0);
    ASSERT_TRUE(TapAndRun(w, "window/btn_prev"));
    EXPECT_EQ(w->m_NowDataIndex, 1);
}

}  // namespace
}  // namespace malltest
