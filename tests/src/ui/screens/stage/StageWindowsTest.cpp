// The stage overlay's chest windows over the sample templates: the gem
// chest's window priced by key, gems or nothing and its two answers, and an
// opened chest's reward window on its chest page.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/ui/screens/battle/BattleHUDFixture.h"
#include "core/Service.h"
#include "data/local/IBattleStage.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/stage/StageScreens.h"
#include "ui/screens/stage/WindowTreasure.h"

namespace tztest {
namespace {

using TzUI::MainUI;
using TzUI::WindowTreasure;
using EUI = TzUI::UIName::EUI;

// Feeds parameter 101 and the expected answers. The window test also spells the price out in "Open
// it for 30 gems?" and "30/30", so those texts must change along with it.
constexpr int kGemPrice = 30;

// Opens the chest window through StageScreens and keeps what its two callbacks report in
// m_Answers, so a test can check both which answer came and that it came once.
class StageWindowsTest : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        MakeScreenManager();
        // The window buttons take presses a second of real time apart.
        for (int k = 0; k < 40; ++k) Step();
    }
    void AddRows(TestTables& t) override {
        // The base rows come first and the chest's own are added to them. The price of two keys is
        // what makes a single key too few in the pricing test.
        BattleHUDFixture::AddRows(t);
        t.Parameter(101, std::to_string(kGemPrice));  // gems to open a chest
        t.Parameter(140, "2");                        // keys to open it
        t.Text(3065, "Open it with a key?");
        t.Text(3066, "Open it for {0} gems?");
        t.Text(3067, "You cannot open it.");
        t.Text(2, "{0}/{1}");
        // Gives the key item a table row, under the same id that SetKeys uses for the item it
        // adds.
        ItemQueryRow key;
        key.m_ID = WindowTreasure::kTreasureKey;
        key.m_Name = "Treasure Key";
        key.m_StackLimit = 99;
        t.Row<ItemQueryTable>(std::move(key));
    }
    static void SetGems(int gems) {
        std::shared_ptr<CharData> ch = DB::instance()->CharDB()->CharData();
        // The paid gems are cleared and the whole amount goes into the free ones, so the total is
        // exactly the number given, whatever the character had before.
        ch->Currency[eCI_PayGem] = 0;
        ch->Currency[eCI_FreeGem] = gems;
    }
    // Adds an item and does not set a total, so the pricing test empties the container before each
    // new count.
    static void SetKeys(int keys) {
        DB::instance()->ItemDB()->AddItem(std::make_shared<ItemData>(9001, WindowTreasure::kTreasureKey, keys, 0));
    }
    // Asks for the window and steps frames until it is up, at most 20. Returns null if it has not
    // come by then, so callers assert on the result before using it.
    WindowTreasure* Open(TzUI::StageScreens& screens, int generateID) {
        screens.OpenTreasureWindow(
            generateID, [this](int id, int cost) { m_Answers.push_back(id * 1000 + cost); },
            [this] { m_Answers.push_back(-1); });
        // Open once the key icon's template has come and the opener has set it up.
        auto ready = [generateID] {
            // The id is compared because the window slot is shared: when chest 13 is asked for, a
            // window still there for chest 12 must not be taken for it.
            WindowTreasure* w = MainUI::GetWindowUI<WindowTreasure>(EUI::window_default);
            return w != nullptr && w->GenerateID == generateID ? w : nullptr;
        };
        for (int k = 0; k < 20 && ready() == nullptr; ++k) Step();
        return ready();
    }
    // An OK is stored as id * 1000 + cost, so chest 12 at 30 gems gives 12030. A close is stored
    // as -1, which no OK in these tests can produce.
    std::vector<int> m_Answers;
};

TEST_F(StageWindowsTest, TheChestIsPricedByKeyThenGemsThenNothing) {
    struct Case {
        int keys, gems;
        WindowTreasure::ECostType type;
    };
    // The gem limit is inclusive: 29 gems buy nothing and exactly 30 are enough. One key never
    // pays, with or without gems beside it.
    const std::vector<Case> cases = {
        {0, kGemPrice - 1, WindowTreasure::ECostType::eCT_None},
        {0, kGemPrice, WindowTreasure::ECostType::eCT_Gem},
        {1, kGemPrice, WindowTreasure::ECostType::eCT_Gem},  // too few keys: the gems
        {1, 0, WindowTreasure::ECostType::eCT_None},
    };
    for (const Case& c : cases) {
        // Each case starts without items, so keys from the case before do not count towards this
        // one.
        DB::instance()->ItemDB()->CleanItemContainer();
        if (c.keys > 0) SetKeys(c.keys);
        SetGems(c.gems);
        EXPECT_EQ(WindowTreasure::GetCostType(), c.type) << c.keys << " keys, " << c.gems << " gems";
    }
    // The last case left one key behind. Without this, the two keys added next would not be the
    // whole stock.
    DB::instance()->ItemDB()->CleanItemContainer();
    SetKeys(2);
    // With no gems at all, only the two keys can pay, so the key price cannot be mistaken for the
    // gem price.
    SetGems(0);
    EXPECT_EQ(WindowTreasure::GetCostType(), WindowTreasure::ECostType::eCT_Key);
}

TEST_F(StageWindowsTest, TheWindowShowsThePriceAndAnswersOkOrClose) {
    TzUI::StageScreens screens;
    // No keys are added in this test, so the window is priced in gems, with just enough of them.
    SetGems(kGemPrice);
    EXPECT_FALSE(screens.IsTreasureWindowOpen());
    WindowTreasure* gems = Open(screens, 12);
    ASSERT_NE(gems, nullptr);
    // The shared window template carries no window of its own, so only the
    // chest's window answers its buttons (no message box's confirm or cancel).
    EXPECT_FALSE(gems->gameObject()->GetComponent<TzUI::WindowCheck>());
    EXPECT_TRUE(screens.IsTreasureWindowOpen());
    EXPECT_EQ(gems->Nodes().title->text(), Util::GetTextIndex(eTI_3000_SystemTitle));
    EXPECT_EQ(gems->Nodes().contentTop->text(), "Open it for 30 gems?");
    // The gems held and the price, both 30, put into the "{0}/{1}" of text 2.
    EXPECT_EQ(gems->Nodes().txtMoney->text(), "30/30");
    EXPECT_TRUE(gems->Nodes().iconDiamond->activeSelf());
    // An affordable chest shows the pair of buttons and hides the single acknowledge button; the
    // poor case below expects the reverse.
    EXPECT_TRUE(gems->Nodes().positive->gameObject()->activeSelf());
    EXPECT_TRUE(gems->Nodes().negative->gameObject()->activeSelf());
    EXPECT_FALSE(gems->Nodes().admit->gameObject()->activeSelf());
    gems->OnOk();
    Step();
    // One entry only: the OK callback ran once with the chest's id and the gem price, and closing
    // the window did not also report a close.
    EXPECT_EQ(m_Answers, std::vector<int>{12 * 1000 + kGemPrice});
    EXPECT_FALSE(screens.IsTreasureWindowOpen());

    // Too poor: only the acknowledge button, which answers close.
    for (int k = 0; k < 40; ++k) Step();
    // One gem short of the price, which is enough to turn the offer into a refusal.
    SetGems(kGemPrice - 1);
    WindowTreasure* poor = Open(screens, 13);
    ASSERT_NE(poor, nullptr);
    EXPECT_EQ(poor->Nodes().contentTop->text(), "You cannot open it.");
    EXPECT_TRUE(poor->Nodes().admit->gameObject()->activeSelf());
    EXPECT_FALSE(poor->Nodes().positive->gameObject()->activeSelf());
    poor->CloseBtnClick();
    Step();
    // The earlier answer is still in the list, so the close must add exactly one entry, and that
    // entry carries no id or cost.
    EXPECT_EQ(m_Answers, (std::vector<int>{12 * 1000 + kGemPrice, -1}));
    EXPECT_FALSE(screens.IsTreasureWindowOpen());
}

TEST_F(StageWindowsTest, AnOpenedChestShowsItsDropsOnTheChestPage) {
    TzUI::StageScreens screens;
    SceneTransferDataDetail drops(30011, eMTT_Biology, 0);
    // The gold is a list; from the entries 20 and 0 the window's data must give 20.
    drops.m_DropGold = std::vector<int>{20, 0};
    screens.ShowTreasureReward(drops);
    TzUI::WindowDisplay* window = nullptr;
    // The window may need some frames to appear, so the loop steps until it is there and gives up
    // after ten.
    for (int k = 0; k < 10 && window == nullptr; ++k) {
        Step();
        window = MainUI::GetWindowUI<TzUI::WindowDisplay>(EUI::window_display);
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ContenType, TzUI::WindowDisplay::EDisplayCotentType::eDCT_Treasue);
    EXPECT_EQ(window->TreasureDropData.GetDropGold(), 20);
    engine::Ref<engine::SceneObject> page = window->gameObject()->FindChild("window/page_treasure");
    ASSERT_TRUE(page);
    // Finding the page is not enough, since a hidden page can be found too: it must be the active
    // one.
    EXPECT_TRUE(page->activeSelf());
}

}  // namespace
}  // namespace tztest
