// The hero detail screen and its level-up window played against the sample
// server: the sample character's hero 1001 (level 10) is fed the tomes of
// bag slot 2 (four of them); the server takes the tomes, grows the hero and
// answers, and the screen and the grid redraw from that answer; hero 1002
// (two stars) is evolved to five for 260 of the character's 300 evolve
// points. A use the bag or the points cannot cover is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mall/MallFixture.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "net/bridge/SendData.h"
#include "src/net/BridgeTestSupport.h"
#include "support/TestTables.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ItemListContent.h"
#include "ui/screens/hero/HeroEvolve.h"
#include "ui/screens/hero/HeroUI.h"
#include "ui/screens/hero/HeroUpGrade.h"

namespace {

using TzUI::HeroUI;
using TzUI::MainUI;
using EUI = TzUI::UIName::EUI;

constexpr int kTome = 24002;
constexpr int kTomeSlot = 2;  // four tomes in the sample bag

class HeroRoad : public malltest::MallFixture {
protected:
    void SetUp() override {
        m_Parameters.emplace_back(67, "11");   // the level cap
        m_Parameters.emplace_back(332, "6");  // awakened from six stars
        // The evolve points of the steps 2 to 3, 3 to 4 and 4 to 5, as the sample server counts them.
        m_Parameters.emplace_back(34, "30");
        m_Parameters.emplace_back(35, "80");
        m_Parameters.emplace_back(36, "150");
        malltest::MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        malltest::MallFixture::AddTables(tables);
        // Level 10 starts at 0 experience, the cap (11) at 250.
        for (int level = 1; level <= 12; ++level) {
            LevelQueryRow row;
            row.m_Level = level;
            row.m_HeroExp = level <= 10 ? 0u : 250u * static_cast<uint32_t>(level - 10);
            tables.Row<LevelQueryTable>(std::move(row));
        }
        ItemQueryRow tome;
        tome.m_ID = kTome;
        tome.m_Name = "Hero Tome";
        tome.m_ItemType = EItemType::eIT_HeroExpBook;
        tome.m_ExtVar1 = 100;
        tables.Row<ItemQueryTable>(std::move(tome));
    }
    static int Tomes() {
        std::shared_ptr<ItemData> item = DB::instance()->ItemDB()->GetItem(EItemContainerType::eICT_Item, kTomeSlot);
        return item ? item->Amount() : 0;
    }
    HeroUI* OpenHero(int hero) {
        MainUI::LoadUI<HeroUI>(EUI::ui_hero, false, [hero](HeroUI* screen) {
            screen->m_HeroID = hero;
            MainUI::SetUI(screen);
        });
        EXPECT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_hero); }));
        return MainUI::GetUI<HeroUI>(EUI::ui_hero);
    }
};

TEST_F(HeroRoad, TomesUsedFromTheLevelUpRowGrowTheHeroAndTheGridShowsWhatIsLeft) {
    HeroUI* screen = OpenHero(1001);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->m_HeroData);
    EXPECT_EQ(TextOf(screen, "top/progress_exp/num_exp"), "0.0%");
    ASSERT_EQ(Tomes(), 4);
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_info/btn_upgrade"));
    TzUI::HeroUpGrade* window = nullptr;
    ASSERT_TRUE(Until([&] {
        window = MainUI::GetWindowUI<TzUI::HeroUpGrade>(EUI::window_hero_upgrade);
        return window != nullptr && window->Grid() != nullptr && window->Grid()->IsBuilt();
    }));
    // The tome's icon opens the row: 250 needed, 100 each, 4 owned.
    TzUI::ItemListContent* grid = window->Grid();
    int at = -1;
    for (std::size_t i = 0; i < grid->ItemDatas().size(); ++i)
        if (grid->ItemDatas()[i]->LocID == kTomeSlot) at = static_cast<int>(i);
    ASSERT_GE(at, 0);
    grid->OnElementPress(at);
    Run(0.2f);
    TzUI::HeroInfoWindowItem* row = window->Row();
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->Number(), 3);
    EXPECT_EQ(TextOf(screen, "top/progress_upgrade/num_exp"), "100.0%");
    Sent();
    ASSERT_TRUE(TapAndRun(row, "btn_use", 0.5f));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHandleItem(1,1,2,3,1001,0,0)"}));
    // The server's answer: one tome left, the hero grown (1,500 experience).
    ASSERT_TRUE(Until([] { return Tomes() == 1; }));
    Run(0.3f);
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1001)->Exp(), 1500u);
    EXPECT_EQ(TextOf(screen, "top/progress_exp/num_exp"), "100.0%");
    bool listed = false;
    for (const std::shared_ptr<ItemData>& item : grid->ItemDatas())
        if (item->LocID == kTomeSlot) listed = item->Amount() == 1;
    EXPECT_TRUE(listed);
    // Three more than the bag holds: refused, nothing changes.
    SendData::luaHandleItemUse(EItemContainerType::eICT_Item, kTomeSlot, 3, kTome, 1001);
    Run(0.5f);
    EXPECT_EQ(Tomes(), 1);
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1001)->Exp(), 1500u);
}

TEST_F(HeroRoad, EvolvingToFiveStarsIsChargedAndTheWindowClosesItself) {
    HeroUI* screen = OpenHero(1002);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Me().HeroClips(), 300);
    ASSERT_TRUE(TapAndRun(screen, "bottom/page_info/btn_evolve"));
    TzUI::HeroEvolve* window = nullptr;
    ASSERT_TRUE(Until([&] {
        window = MainUI::GetWindowUI<TzUI::HeroEvolve>(EUI::window_hero_evolve);
        return window != nullptr && window->OpenStar(4) != nullptr;
    }));
    window->SetEvolvePoint(window->OpenStar(4));
    EXPECT_EQ(window->NeedValue(), 260);
    Sent();
    window->ServerSetEvolve();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"UIHeroEvolve(1002,5)"}));
    ASSERT_TRUE(Until([] { return CharacterManager::GetHeroDB()->GetHeroDataByID(1002)->Star() == 5; }));
    EXPECT_TRUE(Until([] { return !MainUI::IsExistWindowUI(EUI::window_hero_evolve); }));
    EXPECT_EQ(Me().HeroClips(), 40);
    EXPECT_EQ(screen->StarObjects(), 5);
    // Hero 1003 from three stars to five needs 230: refused.
    SendData::luaHeroEvolve(1003, 5);
    Run(0.5f);
    EXPECT_EQ(CharacterManager::GetHeroDB()->GetHeroDataByID(1003)->Star(), 3);
    EXPECT_EQ(Me().HeroClips(), 40);
}

TEST_F(HeroRoad, ASkillRaisedIsPaidInGoldAndOneThatCannotBePaidIsRefused) {
    ASSERT_EQ(Me().Gold(), 12000);
    // The unique skill of hero 1001 from rank 1 to 2: 3,000 gold, answered
    // with the hero (not acknowledged).
    SendData::luaHeroSkillLevelUp(1001, 2, 2);
    ASSERT_TRUE(Until([] { return Me().Gold() == 9000; }));
    Run(0.3f);
    EXPECT_EQ(tztest::LuaGlobal("type(NetSession.acks.UIHeroSkill)"), "nil");
    // From 2 to 3 costs 15,000: refused, only acknowledged.
    SendData::luaHeroSkillLevelUp(1001, 3, 2);
    ASSERT_TRUE(Until([] { return tztest::LuaGlobal("type(NetSession.acks.UIHeroSkill)") == "table"; }));
    EXPECT_EQ(Me().Gold(), 9000);
}

}  // namespace
