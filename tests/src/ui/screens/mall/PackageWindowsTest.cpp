// The lucky bag and monthly card windows played by taps against the sample
// server: the offer ring and its three pages, the buy road in gold, gems and
// real money (nothing spent before the server confirms, one purchase on its
// way at a time), the continuous chain, the growing rewards by level, the
// monthly card's days, day cap and daily claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MallFixture.h"
#include "data/player/CharData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SShelvesInfoData.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "native/sdk/SdkDevice.h"
#include "support/TestTables.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mall/ElementPackage.h"
#include "ui/screens/mall/Package03ItemTableViewController.h"
#include "ui/screens/mall/ShopUI.h"
#include "ui/screens/mall/SlotPackage.h"
#include "ui/screens/mall/WindowPackage.h"
#include "ui/screens/mall/WindowPackage04.h"

namespace malltest {
namespace {

using native::SdkDevice;
using TzUI::MainUI;
using TzUI::WindowPackage;
using EUI = TzUI::UIName::EUI;

// A path inside the window that Box() returns, so it is tapped on the box and not on the package
// window beneath it.
const std::string kPositive = "window/buttons/area_proscons/btn_positive";

class PackageWindows : public MallFixture {
protected:
    void SetUp() override {
        // Filled before the base SetUp runs. The {0} in the texts is replaced by the window: the
        // tests below read them back as "7 days" and "at most 30 days".
        m_Parameters = {{408, "30"}};
        m_Texts[219] = "{0} days";
        m_Texts[3106] = "at most {0} days";
        MallFixture::SetUp();
    }
    void AddTables(tztest::TestTables& tables) override {
        MallFixture::AddTables(tables);
        AddMallGoods(tables);
    }
    // Calls the main menu's handler through a member pointer, then waits for the window to be
    // registered under its name. W must be the class filed under that name. ASSERT macros cannot
    // be used in a function that returns a value, so a failed wait is only recorded and null may
    // come back: callers assert the result before using it.
    template <class W>
    W* OpenWindow(void (TzUI::MainMenu::*entry)(), EUI name) {
        (m_Hub.get()->*entry)();
        EXPECT_TRUE(Until([name] { return MainUI::GetWindowUI<W>(name) != nullptr; }));
        Run(0.1f);
        return MainUI::GetWindowUI<W>(name);
    }
    // The goods ids the carousel's pages show, left to right.
    static std::vector<uint32_t> Pages(WindowPackage* w) {
        std::vector<uint32_t> ids;
        // A page without data adds 0 instead of being skipped, so a position in the result is
        // still a position in the carousel.
        for (TzUI::ElementPackage* p : w->Carousel()->GetElementList<TzUI::ElementPackage>())
            ids.push_back(p->CurrentPackageData ? p->CurrentPackageData->m_nGoods_id : 0);
        return ids;
    }
    // Reads the window's offer list rather than the carousel: two offers give two ids here but
    // three in Pages. The order is the ring order that m_NowDataIndex counts in.
    static std::vector<uint32_t> Offers(WindowPackage* w) {
        std::vector<uint32_t> ids;
        for (const WindowPackage::PackageInfoNode& n : w->Offers()) ids.push_back(n.Info->m_nGoods_id);
        return ids;
    }
    // A missing node, or a node without a Button, reads as false just like a closed button, so a
    // false result alone does not prove that the path exists.
    static bool Interactable(engine::Component* root, const std::string& path) {
        engine::Ref<engine::SceneObject> node = root->gameObject()->FindChild(path);
        engine::Ref<engine::Button> b = node ? node->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
        return b && b->interactable();
    }
    // Keeps the purchase requests out of a list of sent calls; rfind with position 0 is a plain
    // "starts with". Sent() hands over only what was sent since it was last called, which is why
    // tests call it once with the result dropped before the step they measure.
    static std::vector<std::string> Buys(const std::vector<std::string>& sent) {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind("UIBuyItemmall(", 0) == 0) out.push_back(s);
        return out;
    }
    // Null while no box is open. It is looked up on each call, so waiting on it also works for a
    // box that opens later.
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
    // A monthly card group's validity as the server files it.
    static void SetCardDays(int seconds) {
        auto record = std::make_shared<SShelvesSoldOutData>();
        record->m_nId = 1;
        record->m_nPurchasesTimes = 1;
        // Counted from the server's clock, not the local one; a negative offset gives a period
        // that has already ended.
        record->m_nMonthlyValidPeriodTime = static_cast<uint32_t>(Me().CurrentServerTime() + seconds);
        // The old records go first, so the card's record is the only one left. Purchases of other
        // goods are forgotten as well.
        Store().ShelvesSoldoutDataClear();
        Store().SetShelvesSoldData(record);
    }
};

TEST_F(PackageWindows, TwoOffersFillThePagesBABAndPagingWrapsBothWays) {
    auto* w = OpenWindow<TzUI::WindowPackage02>(&TzUI::MainMenu::Package02BtnClick, EUI::window_package02);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Offers(w), (std::vector<uint32_t>{701, 702}));
    // The middle page holds the current offer and its neighbours wrap round the ring. With two
    // offers, both the one before and the one after 701 are 702, so it fills both sides.
    EXPECT_EQ(Pages(w), (std::vector<uint32_t>{702, 701, 702}));
    EXPECT_EQ(w->CurrentPageData->m_nGoods_id, 701u);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "T279");
    // One indicator per offer, the current one marked.
    EXPECT_TRUE(Shown(w, "window/page/page01/select"));
    // Every ".png" is taken off the picture names.
    EXPECT_EQ(w->Carousel()->GetElementList<TzUI::ElementPackage>()[1]->ImageNameMain, "pack_general01");
    // The page's price and the package's contents.
    EXPECT_TRUE(Shown(w, "window/scroll_info/container/page_102/top/area_price/spend_diamond"));
    EXPECT_FALSE(Shown(w, "window/scroll_info/container/page_102/top/area_price/spend_coin"));
    EXPECT_EQ(TextOf(w, "window/scroll_info/container/page_102/top/area_price/spend_diamond/num_coin"), "300");
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    EXPECT_EQ(w->m_NowDataIndex, 1);
    EXPECT_EQ(Pages(w), (std::vector<uint32_t>{701, 702, 701}));
    EXPECT_FALSE(Shown(w, "window/page/page01/select"));
    // Next from the last index, 1, wraps to 0; prev from 0 then wraps back to 1.
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    EXPECT_EQ(w->m_NowDataIndex, 0);
    ASSERT_TRUE(TapAndRun(w, "window/btn_prev"));
    EXPECT_EQ(w->m_NowDataIndex, 1);
    EXPECT_EQ(w->CurrentPageData->m_nGoods_id, 702u);
}

TEST_F(PackageWindows, NinetyNineGoldForAHundredOpensTheShortageBoxWhoseYesOpensTheCurrencyStore) {
    auto* w = OpenWindow<TzUI::WindowPackage02>(&TzUI::MainMenu::Package02BtnClick, EUI::window_package02);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    ASSERT_EQ(w->CurrentPageData->m_nGoods_id, 702u);
    // One short of the 100 that offer 702 costs, the closest amount that must still be refused.
    Me().Currency[eCI_Gold] = 99;
    Sent();
    ASSERT_TRUE(Tap(w, "window/btn_buy"));
    // The loading roll covers the wait between the tap and the answer, and has to be gone again
    // once the box is up.
    EXPECT_TRUE(TzUI::LoadingRoll::IsShow());
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    Run(0.1f);
    // Read only after the box has opened, so a request sent on the way to it would show here.
    EXPECT_TRUE(Buys(Sent()).empty());
    EXPECT_FALSE(TzUI::LoadingRoll::IsShow());
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "T3002");
    EXPECT_EQ(Box()->costType(), TzUI::WindowCheck::ECostType::eCT_Money);
    EXPECT_EQ(Box()->cost(), "100");
    ASSERT_TRUE(Tap(Box(), kPositive));
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_shop); }));
    EXPECT_EQ(MainUI::GetUI<TzUI::ShopUI>(EUI::ui_shop)->m_ShopSort, eSTT_Currency);
    // Going to the store also closes the package window, so it does not stay open behind the shop.
    EXPECT_EQ(MainUI::GetWindowUI<WindowPackage>(EUI::window_package02), nullptr);
}

TEST_F(PackageWindows, TheContinuousChainPutsUnboughtOffersFirstAndKeepsBLockedUntilAIsBought) {
    auto* w = OpenWindow<TzUI::WindowPackage05>(&TzUI::MainMenu::Package05BtnClick, EUI::window_package05);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Offers(w), (std::vector<uint32_t>{731, 732, 733}));
    EXPECT_TRUE(Interactable(w, "window/btn_buy"));
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    EXPECT_FALSE(Interactable(w, "window/btn_buy")) << "B waits for A";
    ASSERT_TRUE(TapAndRun(w, "window/btn_prev"));
    const int gems = Me().Diamond();
    Sent();
    ASSERT_TRUE(Tap(w, "window/btn_buy"));
    // The tap itself must land; that it starts nothing is shown by the single request found below.
    ASSERT_TRUE(Tap(w, "window/btn_buy"));  // a second press while the first is on its way
    // The request does not leave with the tap: nothing is out after 0.6 s, and it is there after
    // 0.85 s in all.
    Frame(0.6f);
    EXPECT_TRUE(Buys(Sent()).empty());
    Frame(0.25f);
    EXPECT_EQ(Buys(Sent()), std::vector<std::string>{"UIBuyItemmall(2,7,731,0)"});
    // Nothing is spent before the server's answer.
    EXPECT_EQ(Me().Diamond(), gems);
    EXPECT_TRUE(SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty());
    // Waits for both the new balance and the end of the pending purchase, since the steps after it
    // rely on the purchase being finished.
    ASSERT_TRUE(Until([&] { return Me().Diamond() == gems - 100 && !Store().HasPendingPurchase(); }));
    ASSERT_TRUE(CloseRewards());
    // None before the answer and exactly one after it: the spending is logged on confirmation, not
    // on the press.
    EXPECT_EQ(SdkDevice::CallsOf("Native_EventLog_SpentCredits").size(), 1u);
    EXPECT_FALSE(Interactable(w, "window/btn_buy")) << "a continuous bag is bought once";
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    EXPECT_TRUE(Interactable(w, "window/btn_buy"));
    // Opened again, the bought offer comes last.
    w->CloseBtnClick();
    Run(0.1f);
    // The pointer is fetched anew, because the old one belongs to the window that was just closed.
    w = OpenWindow<TzUI::WindowPackage05>(&TzUI::MainMenu::Package05BtnClick, EUI::window_package05);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Offers(w), (std::vector<uint32_t>{732, 733, 731}));
}

TEST_F(PackageWindows, TheLimitedBagShowsItsTimeLeftToZeroAndSellsOutAtItsLimit) {
    // The gold bag ends in 2 s; the cash bag is sold once a day.
    std::shared_ptr<SShelvesInfoData> gold = Store().GetShelvesItemFromID(711);
    ASSERT_TRUE(gold);
    // Changed in the store's own record before the window opens, so the page starts from this end
    // time.
    gold->m_nSellTimeEnd = static_cast<uint32_t>(Me().CurrentServerTime() + 2);
    auto* w = OpenWindow<TzUI::WindowPackage01>(&TzUI::MainMenu::Package01BtnClick, EUI::window_package01);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Offers(w), (std::vector<uint32_t>{712, 711}));
    const std::string cashPage = "window/scroll_info/container/page_002/";
    EXPECT_EQ(TextOf(w, cashPage + "area_bottom/area_price/spend_cash/num_cash"), "60");
    EXPECT_FALSE(Shown(w, cashPage + "time")) << "no end time, no time line";
    EXPECT_FALSE(Shown(w, cashPage + "img_tag"));
    ASSERT_TRUE(TapAndRun(w, "window/btn_next"));
    // Element 1 is the middle of the three pages, the one that shows the current offer.
    TzUI::ElementPackage* page = w->Carousel()->GetElementList<TzUI::ElementPackage>()[1];
    ASSERT_EQ(page->CurrentPackageData->m_nGoods_id, 711u);
    EXPECT_TRUE(page->m_Parts.m_ObjTime->activeInHierarchy());
    EXPECT_EQ(page->m_Parts.m_TxtTime->text(), "000:00:02");
    // Runs well past the 2 s, so a countdown that did not stop at zero would be noticed.
    Run(3.5f);
    EXPECT_EQ(page->m_Parts.m_TxtTime->text(), "000:00:00");
    EXPECT_FALSE(page->IsInvoking("SetTimeLeftString")) << "the ticker stops at 0";
    // Bought up to its limit: the tag shows and the button closes.
    auto record = std::make_shared<SShelvesSoldOutData>();
    record->m_nId = 711;
    record->m_nPurchasesTimes = 2;
    Store().SetShelvesSoldData(record);
    // The record was put straight into the store, so the window is told of the change by hand.
    w->Refresh(TzUI::ERefresh::eER_Shelves_Update);
    EXPECT_TRUE(page->gameObject()->FindChild("img_tag")->activeInHierarchy());
    EXPECT_FALSE(Interactable(w, "window/btn_buy"));
}

TEST(PackagePages, TheTimeLeftReadsHoursOfThreeDigitsMinutesAndSeconds) {
    // 3723 = 1 * 3600 + 2 * 60 + 3. Hours are not folded into days: 360000 s is 100 hours.
    EXPECT_EQ(TzUI::TimeLeftText(3723), "001:02:03");
    EXPECT_EQ(TzUI::TimeLeftText(360000), "100:00:00");
    EXPECT_EQ(TzUI::TimeLeftText(0), "000:00:00");
}

TEST_F(PackageWindows, GrowingRewardsAreClaimedByLevelOnlyOnceTheBagIsBought) {
    auto* w = OpenWindow<TzUI::WindowPackage03>(&TzUI::MainMenu::Package03BtnClick, EUI::window_package03);
    ASSERT_NE(w, nullptr);
    // Finds the list's first cell again on each call, so no cell pointer is held while a purchase
    // refreshes the list. Null if the list or its cell is not there.
    const auto cell = [&]() -> TzUI::ElementPackage03Item* {
        auto* list = w->gameObject()->FindChild("window/bottom/scrollview")->GetComponent<TzUI::Package03ItemTableViewController>().get();
        TzUI::TableViewCellBase* c = list != nullptr ? list->CellAt(0) : nullptr;
        return c != nullptr ? c->GetComponent<TzUI::ElementPackage03Item>().get() : nullptr;
    };
    ASSERT_NE(cell(), nullptr);
    // A block without a claim button counts as closed. It needs a cell, hence the assert before
    // it.
    const auto open = [&](int block) {
        const auto& b = cell()->Blocks()[static_cast<std::size_t>(block)];
        return b.get && b.get->interactable();
    };
    EXPECT_TRUE(cell()->Blocks()[2].node->activeSelf());
    EXPECT_FALSE(cell()->Blocks()[3].node->activeSelf()) << "three rewards, three blocks";
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(open(b)) << "not bought yet: " << b;
    ASSERT_TRUE(Tap(w, "window/btn_buy"));
    ASSERT_TRUE(Until([&] { return open(0); }));
    EXPECT_TRUE(open(1));   // level 5
    EXPECT_FALSE(open(2));  // level 99 against level 12
    ASSERT_TRUE(CloseRewards());
    // Drops the bag's own purchase request, so that only the claim is compared.
    Sent();
    ASSERT_TRUE(Tap(cell(), "block01/btn_get"));
    // A claim is already sent right after the tap, without the delay a paid purchase has.
    EXPECT_EQ(Buys(Sent()), std::vector<std::string>{"UIBuyItemmall(8,3,3101,0)"});
    ASSERT_TRUE(Until([&] { return cell()->Blocks()[0].done->activeSelf(); }));
    EXPECT_FALSE(open(0));
    // Claiming one reward leaves the others as they were.
    EXPECT_TRUE(open(1));
}

TEST_F(PackageWindows, TheCardsFillWeekMonthSeasonAndTheDayCapOnlyGatesTheButton) {
    auto* w = OpenWindow<TzUI::WindowPackage04>(&TzUI::MainMenu::Package04BtnClick, EUI::window_package04);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w, "window/txt_title"), "T3910");
    // Goods index 12, 10, 11 fill week, month and season in index order.
    EXPECT_EQ(TextOf(w, "window/bottom/week/txt_days01"), "7 days");
    EXPECT_EQ(TextOf(w, "window/bottom/month/txt_days02"), "30 days");
    EXPECT_EQ(TextOf(w, "window/bottom/season/txt_days03"), "90 days");
    EXPECT_EQ(TextOf(w, "window/bottom/season/num_price"), "90");
    EXPECT_FALSE(Interactable(w, "window/btn_get")) << "no days left";

    // Days left: a rest of more than 3 s counts one more day.
    const std::string days = "window/scroll_info/container/page_02/top/area_day/num_day";
    // 172803 s is two days and a rest of 3 s, which is dropped; 172804 s leaves 4 s and shows 3. A
    // period that has ended shows 0, not a negative number.
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{2 * 86400 + 3, "2"}, {2 * 86400 + 4, "3"}, {0, "0"}, {-5, "0"}};
    for (const auto& c : cases) {
        SetCardDays(c.seconds);
        w->Refresh(TzUI::ERefresh::eER_Shelves_Update);
        EXPECT_EQ(TextOf(w, days), c.shown) << c.seconds;
    }

    // 23 days and a 7-day card make 30, the cap: sold.
    SdkDevice::SetStoreAnswer(native::StoreAnswer::Silent);
    SetCardDays(23 * 86400);
    w->Refresh(TzUI::ERefresh::eER_Shelves_Update);
    Sent();
    ASSERT_TRUE(Tap(w, "window/bottom/week/btn_buy01"));
    // Long enough for the delayed request to leave.
    Frame(0.9f);
    EXPECT_EQ(Buys(Sent()), std::vector<std::string>{"UIBuyItemmall(4,7,9742,0)"});
    // 24 days: the box says the cap; nothing is sent.
    SetCardDays(24 * 86400);
    w->Refresh(TzUI::ERefresh::eER_Shelves_Update);
    // 24 + 7 = 31 is over the cap, while 23 + 7 = 30 just reached it: only a total above the cap
    // is refused.
    ASSERT_TRUE(Tap(w, "window/bottom/week/btn_buy01"));
    ASSERT_TRUE(Until([] { return Box() != nullptr; }));
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "at most 30 days");
    // Longer than the 0.9 s that let the first request out, so a request sent in spite of the box
    // would be seen.
    Run(1.0f);
    EXPECT_TRUE(Buys(Sent()).empty());
}

TEST_F(PackageWindows, TheCardPageShowsItsPictureByTheNameAsStoredWithPng) {
    auto* w = OpenWindow<TzUI::WindowPackage04>(&TzUI::MainMenu::Package04BtnClick, EUI::window_package04);
    ASSERT_NE(w, nullptr);
    engine::Ref<engine::SceneObject> page = w->gameObject()->FindChild("window/scroll_info/container/page_02");
    ASSERT_TRUE(page);
    auto* card = page->GetComponent<TzUI::ElementPackage04>().get();
    ASSERT_TRUE(card != nullptr && card->CurrentPackageData);
    const std::string stored = card->CurrentPackageData->m_nADImage;
    EXPECT_EQ(stored.substr(stored.size() - 4), ".png");
    engine::Ref<engine::Image> image = page->FindChild("top/img_main")->GetComponent<engine::Image>();
    // The picture loads after the page is shown, hence the wait. Unlike the carousel pages, the
    // card page looks it up with the ".png" kept.
    ASSERT_TRUE(Until([&] { return image->sprite() && image->sprite()->name() == stored; }));
}

TEST_F(PackageWindows, ABoughtCardRunsItsDaysAndItsDailyGiftIsClaimedOnce) {
    auto* w = OpenWindow<TzUI::WindowPackage04>(&TzUI::MainMenu::Package04BtnClick, EUI::window_package04);
    ASSERT_NE(w, nullptr);
    SdkDevice::SetStoreAnswer(native::StoreAnswer::Silent);
    ASSERT_TRUE(Tap(w, "window/bottom/week/btn_buy01"));
    ASSERT_TRUE(Until([] { return !SdkDevice::CallsOf("Native_IAP_OrderStart").empty(); }));
    // The payload the order was started with goes back with the store's success, as the second
    // argument.
    const std::string payload = SdkDevice::CallsOf("Native_IAP_OrderStart")[0].args[1].value_or("");
    EXPECT_EQ(SdkDevice::CallsOf("Native_IAP_OrderStart")[0].args[0].value_or(""), "tz.card.week");
    // The silent store never answers by itself, so the purchase completes only through this call.
    ASSERT_TRUE(SdkDevice::PlayPurchaseSuccess("receipt-card", payload.c_str()));
    const std::string days = "window/scroll_info/container/page_02/top/area_day/num_day";
    ASSERT_TRUE(Until([&] { return TextOf(w, days) != "0"; }));
    EXPECT_TRUE(Interactable(w, "window/btn_get"));
    const int gold = Me().Gold();
    Sent();
    ASSERT_TRUE(Tap(w, "window/btn_get"));
    EXPECT_EQ(Buys(Sent()), std::vector<std::string>{"UIBuyItemmall(8,3,3001,0)"});
    // The button closing and the 100 gold arriving are waited for separately, so neither has to
    // come in the same frame as the other.
    ASSERT_TRUE(Until([&] { return !Interactable(w, "window/btn_get"); }));
    ASSERT_TRUE(Until([&] { return Me().Gold() == gold + 100; }));
}

}  // namespace
}  // namespace malltest
