// The item mall played by taps against the sample server: the store opened
// from the hub's currency button, a store good bought, a gem pack bought for
// real money through the recording SDK, the daily sign-in, the gacha screen's
// prices and bag check, and a ten-hero roll revealed on the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MallFixture.h"
#include "core/Service.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroDataGacha.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/ItemmallData.h"
#include "data/player/StoreInfoData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSource.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/NativeBridge.h"
#include "presentation/staging/shows/IShowScreens.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mall/ElementProduct.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/ShiftUI.h"
#include "ui/screens/mall/ShopUI.h"
#include "ui/screens/mall/WindowSignin.h"

namespace malltest {
namespace {

using native::SdkDevice;
using TzUI::MainUI;
using TzUI::ShopUI;
using EUI = TzUI::UIName::EUI;

// Path from the message box's root to its confirming button, shared by the purchase tests.
const std::string kPositive = "window/buttons/area_proscons/btn_positive";

// Adds the store, message box and gacha helpers to the logged-in fixture. The openers wait until
// the server's data is on screen, and the lookups return null when there is nothing to find, so
// tests assert on them before use.
class MallRoad : public MallFixture {
protected:
    // Waits for the three rows of the sample store, not just for the screen, because the list is
    // filled later than the screen opens. ASSERT cannot be used in a function that returns a
    // value, so a timeout is recorded and the result may be null; callers check it.
    ShopUI* OpenShop() {
        ShopUI::Open(eSTT_Currency, engine::Ref<engine::Component>());
        EXPECT_TRUE(Until([] {
            ShopUI* shop = MainUI::GetUI<ShopUI>(EUI::ui_shop);
            return shop != nullptr && shop->ItemList() != nullptr && shop->ItemList()->TableData().size() == 3;
        }));
        return MainUI::GetUI<ShopUI>(EUI::ui_shop);
    }
    // Null when the row has no cell at present. Tests ask again after a server answer instead of
    // relying on an element fetched before it.
    static TzUI::ElementProduct* Row(ShopUI* shop, int row) {
        TzUI::TableViewCellBase* cell = shop->ItemList()->CellAt(row);
        return cell != nullptr ? cell->GetComponent<TzUI::ElementProduct>().get() : nullptr;
    }
    // Null while no message box is open, which the waits use both for opening and for closing.
    static TzUI::WindowCheck* Box() { return MainUI::GetWindowUI<TzUI::WindowCheck>(EUI::window_default); }
    // Taps a node and waits for the message box it opens.
    bool TapForBox(engine::Component* root, const std::string& path) {
        // A box that is still open satisfies this wait at once, so an earlier box must be closed
        // before the next call.
        return Tap(root, path) && Until([] { return Box() != nullptr; });
    }
    // The opening bracket is part of the prefix, so a request whose name merely begins with the
    // same letters is left out. The order of sending is kept.
    static std::vector<std::string> Named(const std::vector<std::string>& sent, const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind(name + "(", 0) == 0) out.push_back(s);
        return out;
    }
    // Reduces the table to identifiers: a product with shelf data gives its goods id (501), one
    // without gives the consumption record of its store good (8001). The nesting keeps the row
    // borders visible to the comparison.
    static std::vector<std::vector<uint32_t>> Rows(ShopUI* shop) {
        std::vector<std::vector<uint32_t>> rows;
        for (const TzUI::ElementProductData& row : shop->ItemList()->TableData()) {
            rows.emplace_back();
            for (const TzUI::ProductData& p : row.m_Products)
                rows.back().push_back(p.m_ShelvesFullInfo ? p.m_ShelvesFullInfo->m_nGoods_id : p.m_ProductFullInfo->m_nConsumptionRecord);
        }
        return rows;
    }
    // Waits for the current gacha's data as well as for the screen, because the price checks and
    // the taps that follow depend on it. The result may be null after a timeout.
    TzUI::GachaUI* OpenGacha(TzUI::EGachaTabType tab) {
        TzUI::GachaUI::Open(tab, engine::Ref<engine::Component>());
        EXPECT_TRUE(Until([] {
            auto* gacha = MainUI::GetUI<TzUI::GachaUI>(EUI::ui_gacha);
            return gacha != nullptr && gacha->IsInitialised() && gacha->CurrentGachaInfo != nullptr;
        }));
        return MainUI::GetUI<TzUI::GachaUI>(EUI::ui_gacha);
    }
};

// Goes through the hub's button instead of OpenShop, so the button's choice of tab is covered too.
TEST_F(MallRoad, TheHubCurrencyButtonShowsGemPacksThenCurrencyGoodsInRowsOfThree) {
    // The hub's store entry sets the tab the way it will once it calls the store directly.
    m_Hub->ShopCurrencyBtnClick();
    ASSERT_TRUE(Until([] {
        ShopUI* shop = MainUI::GetUI<ShopUI>(EUI::ui_shop);
        return shop != nullptr && shop->ItemList() != nullptr && shop->ItemList()->TableData().size() == 3;
    }));
    ShopUI* shop = MainUI::GetUI<ShopUI>(EUI::ui_shop);
    EXPECT_EQ(shop->m_ShopSort, eSTT_Currency);
    // Three packs fill the first row; the five currency goods take one full row and two places of
    // the next.
    EXPECT_EQ(Rows(shop), (std::vector<std::vector<uint32_t>>{{501, 502, 503}, {8001, 8002, 8003}, {8004, 8005}}));
    // SetUp emptied the list, so this also proves that opening the store asks for its goods just
    // once.
    EXPECT_EQ(Named(Sent(), "UIQueryItemmall"), std::vector<std::string>{"UIQueryItemmall(0,0,0)"});
    EXPECT_TRUE(Shown(shop, "bottom/page_currency/coin"));
    EXPECT_FALSE(Shown(shop, "bottom/page_currency/donate"));
    EXPECT_EQ(TextOf(shop, "bottom/page_currency/diamond/num_diamond"), "1150");
    // A cash pack shows the platform item's price and the cash mark; the third slot of the last row is hidden.
    TzUI::ElementProduct* packs = Row(shop, 0);
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(TextOf(packs, "element01/num_worth"), "30");
    EXPECT_TRUE(Shown(packs, "element01/num_worth/cash"));
    EXPECT_FALSE(Shown(packs, "element01/num_worth/diamond"));
    // The last row holds 8004 and 8005 only, so its third element has no product to show.
    EXPECT_FALSE(Shown(Row(shop, 2), "element03"));
}

// Follows two purchases through box, delay, request and answer. The gold one uses up the good's
// limit and is not reported as spent; the gem one is reported, but not before the server has
// confirmed it.
TEST_F(MallRoad, AConfirmedStoreGoodIsSentAfterEightTenthsAndTheAnswerSellsItOut) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Drops the store's own opening query from the list.
    Sent();
    TzUI::ElementProduct* goods = Row(shop, 1);
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(TextOf(goods, "element01/area_limit/txt_limit"), "today 2/3");
    EXPECT_EQ(TextOf(goods, "element01/num_worth"), "300");
    ASSERT_TRUE(TapForBox(goods, "element01"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    // The wait indicator is up from the confirming tap, before the request has left.
    EXPECT_TRUE(TzUI::LoadingRoll::IsShow());
    // 0.6 s lies before the 0.8 s delay, and 0.6 + 0.25 = 0.85 s lies after it. Frame is used
    // instead of Run, so the network queue is not pumped in between.
    Frame(0.6f);
    EXPECT_TRUE(Named(Sent(), "UIBuyItemmall").empty());
    Frame(0.25f);
    EXPECT_EQ(Named(Sent(), "UIBuyItemmall"), std::vector<std::string>{"UIBuyItemmall(1,5,8001,0)"});
    // The limit was at 2 of 3, so this one purchase reaches 3 of 3 and the good is sold out.
    ASSERT_TRUE(Until([&] { return TextOf(Row(shop, 1), "element01/area_limit/txt_limit") == "today 3/3"; }));
    // Fetched anew, since the answer may have rebuilt the list and its cells.
    goods = Row(shop, 1);
    EXPECT_EQ(TextOf(goods, "element01/num_worth"), "SOLD OUT");
    EXPECT_TRUE(Shown(goods, "element01/area_sold"));
    EXPECT_FALSE(goods->gameObject()->FindChild("element01")->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(TzUI::LoadingRoll::IsShow());
    EXPECT_EQ(Me().Gold(), 12000 - 300);
    // A gold price reports nothing as spent.
    EXPECT_TRUE(SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty());

    // A gem good: spent once the server confirms, with its own price.
    ASSERT_TRUE(TapForBox(goods, "element02"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    // 0.9 s is past the delay, so the request has gone out, but the network has not been pumped;
    // any report at this point would come from the client alone.
    Frame(0.9f);
    EXPECT_TRUE(SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty());
    ASSERT_TRUE(Until([] { return !SdkDevice::CallsOf("Native_EventLog_SpentCredits").empty(); }));
    // Extra time in which a second report would show up; the count must still be 1.
    Run(0.3f);
    const auto spent = SdkDevice::CallsOf("Native_EventLog_SpentCredits");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].args[0].value_or(""), "50");
    EXPECT_EQ(spent[0].args[1].value_or(""), "eCI_PayGem");
}

// A refusal must end the pending purchase. Otherwise the store would turn down the next one, as it
// does while another purchase waits.
TEST_F(MallRoad, AGoodTheServerRefusesForShortCurrencyLetsTheNextPurchaseGoOut) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Good 8003 costs 5000 gems; the client believes it has them, the server knows better.
    Me().Currency[eCI_PayGem] = 100000;
    // Empties the list before the refused purchase, so the comparison below sees its request
    // alone.
    Sent();
    Run(1.6f);
    ASSERT_TRUE(TapForBox(Row(shop, 1), "element03"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    // The refusal arrives as a new message box. Text 3001 is not among the fixture's texts and
    // reads back as T3001.
    ASSERT_TRUE(Until([] { return Box() != nullptr && TextOf(Box(), "window/txt_content_mid") == "T3001"; }));
    EXPECT_EQ(Named(Sent(), "UIBuyItemmall"), std::vector<std::string>{"UIBuyItemmall(1,5,8003,0)"});
    EXPECT_FALSE(Store().HasPendingPurchase());
    ASSERT_TRUE(Tap(Box(), "window/buttons/btn_admit"));
    // The refusal's box has to be gone first, or TapForBox below would take it for the new
    // purchase's box.
    ASSERT_TRUE(Until([] { return Box() == nullptr; }));
    // Something else goes out and is bought.
    Run(1.6f);
    ASSERT_TRUE(TapForBox(Row(shop, 1), "element02"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    Run(0.9f);
    EXPECT_EQ(Named(Sent(), "UIBuyItemmall"), std::vector<std::string>{"UIBuyItemmall(1,5,8002,0)"});
    // Good 8002 is paid in gems and brings 1000 gold: 12000 + 1000 = 13000. Both conditions are
    // waited for together, as they depend on the server's answer.
    ASSERT_TRUE(Until([] { return !Store().HasPendingPurchase() && Me().Gold() == 12000 + 1000; }));
}

// Covers two ways in which a purchase without an answer is let go: its time runs out, or the world
// is entered again. BeginPurchase is called directly, so the store waits although no request was
// sent.
TEST_F(MallRoad, APurchaseLeftUnansweredIsLetGoAfterItsTimeAndOnAWorldEntry) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A purchase the server never answers (the request is not sent on).
    ASSERT_TRUE(Store().BeginPurchase({eIMH_BuyItemMall, 8004, eCI_Gold, 800}));
    // One second short of the limit the purchase still waits; the 1.5 s further down bring it half
    // a second past the limit.
    Frame(ItemmallData::kPurchaseAnswerSeconds - 1.0f);
    EXPECT_TRUE(Store().HasPendingPurchase());
    // One purchase at a time: while 8004 waits, 8002 is refused.
    EXPECT_FALSE(Store().BeginPurchase({eIMH_BuyItemMall, 8002, eCI_PayGem, 50}));
    Frame(1.5f);
    EXPECT_FALSE(Store().HasPendingPurchase());
    Sent();
    Run(1.6f);
    ASSERT_TRUE(TapForBox(Row(shop, 1), "element02"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    Run(0.9f);
    // The purchase that timed out leaves nothing behind: a real one passes through the same store
    // and reaches the server.
    EXPECT_EQ(Named(Sent(), "UIBuyItemmall"), std::vector<std::string>{"UIBuyItemmall(1,5,8002,0)"});
    ASSERT_TRUE(Until([] { return !Store().HasPendingPurchase(); }));
    // Entering the world again (a reconnect) lets a waiting purchase go.
    ASSERT_TRUE(Store().BeginPurchase({eIMH_BuyItemMall, 8004, eCI_Gold, 800}));
    // The same script call the fixture uses for the first entry, made here while the character is
    // already in the world.
    ASSERT_TRUE(NativeBridge::CallLuaScript("UIConfirmEnterWorld", {1}));
    ASSERT_TRUE(Until([] { return !Store().HasPendingPurchase(); }));
}

// Follows one cash order from the tap through the SDK's order start, the receipt and the server's
// acceptance to the finished order. The payload from the order start is the key: the receipt, the
// server query and the finish call must all carry it.
TEST_F(MallRoad, ACashGemPackOpensAnOrderThatTheStoreAndTheServerComplete) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Sent();
    TzUI::ElementProduct* packs = Row(shop, 0);
    // The store takes the order and pays it when the test says so.
    SdkDevice::SetStoreAnswer(native::StoreAnswer::Silent);
    ASSERT_TRUE(TapForBox(packs, "element01"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    // No frame runs between the tap and this check, so a cash order is requested at once, without
    // the 0.8 s delay of store goods. The request names 9501, not the pack's goods id 501.
    EXPECT_EQ(Named(Sent(), "UIBuyItemmall"), std::vector<std::string>{"UIBuyItemmall(4,7,9501,0)"});
    // The SDK is called in a later frame than the tap, so the order start is waited for.
    ASSERT_TRUE(Until([] { return !SdkDevice::CallsOf("Native_IAP_OrderStart").empty(); }));
    const auto start = SdkDevice::CallsOf("Native_IAP_OrderStart");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].args[0].value_or(""), "tz.gems.60");
    const std::string payload = start[0].args[1].value_or("");
    EXPECT_EQ(payload, "700000001");
    // A second buy while the order is open is refused and leaves the order alone.
    ASSERT_TRUE(TapForBox(packs, "element02"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    // Cash requests go out with the tap, so 0.3 s is ample time for a wrongly accepted second
    // order to appear.
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UIBuyItemmall").empty());
    // The first order's payload must survive the refused buy, because its receipt is still to
    // come.
    EXPECT_EQ(Store().PayloadID, 700000001);
    EXPECT_EQ(SdkDevice::CallsOf("Native_IAP_OrderStart").size(), 1u);
    // The store's receipt goes to the server, whose acceptance finishes the order.
    ASSERT_TRUE(SdkDevice::PlayPurchaseSuccess("receipt-1", payload.c_str()));
    ASSERT_TRUE(Until([] { return !SdkDevice::CallsOf("Native_IAP_OrderFinish").empty(); }));
    EXPECT_EQ(SdkDevice::CallsOf("Native_IAP_OrderFinish")[0].args[1].value_or(""), payload);
    ASSERT_TRUE(Until([&] { return Me().Currency[eCI_PayGem] == 1060; }));
    Run(0.3f);
    const std::vector<std::string> iap = Named(Sent(), "UIQueryIAP");
    // More than one query may have gone out; the first one is examined.
    ASSERT_GE(iap.size(), 1u);
    // rfind with position 0 matches at the very start only, which makes it a prefix test. The
    // arguments after the first two are left open, except that the payload must occur among them.
    EXPECT_EQ(iap[0].rfind("UIQueryIAP(2,0,", 0), 0u) << iap[0];
    EXPECT_NE(iap[0].find(payload), std::string::npos);
    EXPECT_FALSE(Store().HasPendingPurchase());
    // A pack without a platform item sends nothing and raises no wait indicator.
    ASSERT_TRUE(TapForBox(packs, "element03"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    // Checked right after the tap, with no frame in between, so an indicator raised only for a
    // moment would be caught too.
    EXPECT_FALSE(TzUI::LoadingRoll::IsShow());
    EXPECT_TRUE(Named(Sent(), "UIBuyItemmall").empty());
}

// The sample character has reached day 3 and claimed day 1, which leaves days 2 and 3 open. A tap
// marks the day as claimed on the client first, and the server's answer must then leave that
// picture unchanged.
TEST_F(MallRoad, ASignInDayShowsClaimedAndLosesItsShineAtTheTap) {
    m_Hub->SigninBtnClick();
    ASSERT_TRUE(Until([] { return MainUI::GetWindowUI<TzUI::WindowSignin>(EUI::window_signin) != nullptr; }));
    Run(0.2f);
    auto* window = MainUI::GetWindowUI<TzUI::WindowSignin>(EUI::window_signin);
    EXPECT_EQ(TextOf(window, "window/area_daily/area_days/num_days"), "3");
    EXPECT_TRUE(Shown(window, "window/area_daily/day01/img_get"));
    EXPECT_FALSE(Shown(window, "window/area_daily/day01/effect_shine"));
    // A day shines while it is reached and unclaimed: days 2 and 3 do, day 1 no longer does.
    EXPECT_TRUE(Shown(window, "window/area_daily/day02/effect_shine"));
    EXPECT_TRUE(Shown(window, "window/area_daily/day03/effect_shine"));
    EXPECT_FALSE(Shown(window, "window/area_daily/day04/off/on"));
    Sent();
    ASSERT_TRUE(Tap(window, "window/area_daily/day02"));
    // The request carries the day that was tapped.
    EXPECT_EQ(Named(Sent(), "UIGetLoginReward"), std::vector<std::string>{"UIGetLoginReward(2)"});
    // At the tap, before the answer: claimed, no shine; a second tap asks nothing.
    EXPECT_TRUE(Shown(window, "window/area_daily/day02/img_get"));
    EXPECT_FALSE(Shown(window, "window/area_daily/day02/effect_shine"));
    ASSERT_TRUE(Tap(window, "window/area_daily/day02"));
    EXPECT_TRUE(Named(Sent(), "UIGetLoginReward").empty());
    // Bit 0 stands for day 1 and bit 1 for day 2, so claiming day 2 on top of day 1 gives 0b011,
    // which is 3.
    ASSERT_TRUE(Until([&] { return Me().RewardStatus() == 0b011; }));
    // Looked at again after the answer, since a refresh of the window could bring the old state
    // back.
    EXPECT_TRUE(Shown(window, "window/area_daily/day02/img_get"));
    EXPECT_FALSE(Shown(window, "window/area_daily/day02/effect_shine"));
    EXPECT_TRUE(Shown(window, "window/area_daily/day03/effect_shine"));
    // Days not reached send nothing.
    ASSERT_TRUE(Tap(window, "window/area_daily/day05"));
    EXPECT_TRUE(Named(Sent(), "UIGetLoginReward").empty());
}

// The same road with the parameters that the gacha screen's tests need.
class MallGacha : public MallRoad {
protected:
    void SetUp() override {
        // Set before the base SetUp, which puts these parameters into the tables; assigned
        // afterwards they would have no effect on them.
        m_Parameters = {{309, "1"}, {311, "1"}, {70, "100"}, {446, "5"}, {447, "10"}, {448, "20"}};
        MallRoad::SetUp();
    }
};

// Checks the choice of currency first and the bag limit second. Three hero tokens pay for a single
// draw at 1 token but not for ten, so the ten-draw falls back to gems.
TEST_F(MallGacha, HeroTokensPriceOneDrawAndTenAreInGemsAndAFullGemBagRefusesTen) {
    TzUI::GachaUI* gacha = OpenGacha(TzUI::EGachaTabType::eGTT_Hero);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(TextOf(gacha, "bottom/coin/num_coin"), "3");
    uint32_t price = 0;
    // The flag asks for the single draw when true and for the ten-draw when false; the price comes
    // back through the second argument.
    EXPECT_EQ(gacha->GetValidGachaCurrency(true, price), eCI_HeroTurnEgg);
    EXPECT_EQ(price, 1u);
    EXPECT_EQ(gacha->GetCurrencyIcon(eCI_HeroTurnEgg), "icon_token01");
    EXPECT_EQ(gacha->GetValidGachaCurrency(false, price), eCI_PayGem);
    EXPECT_EQ(price, 900u);
    EXPECT_EQ(gacha->GetCurrencyIcon(eCI_PayGem), "icon_diamond");
    EXPECT_EQ(TextOf(gacha, "bottom/area_diamond/btn_diamond01/area_cost/txt_currency"), "1");
    EXPECT_EQ(TextOf(gacha, "bottom/area_diamond/btn_diamond10/area_cost/txt_currency"), "900");

    // The gem tab with 99 gems in a bag of 100.
    ItemDB::Container* gems = DB::instance()->ItemDB()->Item(EItemContainerType::eICT_Gem);
    ASSERT_NE(gems, nullptr);
    // Fills up to 99 whatever the bag held before. A uid already in use replaces its entry and
    // leaves the size alone, so the loop simply goes on to the next uid.
    for (int uid = 50000; static_cast<int>(gems->size()) < 99; ++uid) (*gems)[uid] = std::make_shared<ItemData>(uid, 23001, 1, uid);
    ASSERT_TRUE(Tap(gacha, "bottom/area_tabs/tab_gem"));
    // The hero tab has left a gacha set already, so waiting for any would end too early; the id
    // tells that the gem tab's own has taken its place.
    ASSERT_TRUE(Until([&] { return gacha->CurrentGachaInfo && gacha->CurrentGachaInfo->m_GachaID == 603; }));
    Sent();
    ASSERT_TRUE(TapAndRun(gacha, "bottom/area_diamond/btn_diamond10"));
    ASSERT_NE(Box(), nullptr);
    // 99 + 10 = 109 exceeds the bag of 100, so a notice appears instead of the confirmation.
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "T3032");
    ASSERT_TRUE(Tap(Box(), "window/buttons/btn_admit"));
    Run(0.3f);
    EXPECT_TRUE(Named(Sent(), "UIBuyItemmall").empty());
    // 99 + 1 = 100 still fits, so the single draw gets as far as the price question.
    ASSERT_TRUE(TapAndRun(gacha, "bottom/area_diamond/btn_diamond01"));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(TextOf(Box(), "window/txt_content_mid"), "50 T279 for T279?");
}

// The roll comes from the server, so the test does not fix which heroes appear. It works out the
// expected kind of each result from the heroes owned before and compares the screen with that.
TEST_F(MallGacha, ATenHeroRollRevealsNewStarUpAndSoulResultsAgainstTheSnapshot) {
    // The character owns heroes 1001 to 1006 only (stars 1 to 5, then 1).
    HeroDB* heroes = DB::instance()->HeroDB();
    // With 1007 to 1012 gone, the roll can bring heroes that are new to the character.
    for (int id = 1007; id <= 1012; ++id) heroes->RemoveHeroData(id);
    TzUI::GachaUI* gacha = OpenGacha(TzUI::EGachaTabType::eGTT_Hero);
    ASSERT_NE(gacha, nullptr);
    Sent();
    ASSERT_TRUE(TapAndRun(gacha, "bottom/area_diamond/btn_diamond10"));
    ASSERT_TRUE(Tap(Box(), kPositive));
    EXPECT_EQ(Named(Sent(), "UIBuyItemmall"), std::vector<std::string>{"UIBuyItemmall(3,7,601,0)"});
    // The answer fills the prepared result screen before that screen is shown, so the ids and
    // stars can be read from it early.
    ASSERT_TRUE(Until([] {
        TzUI::ShiftUI* shift = TzUI::ShiftUI::Prepared();
        return shift != nullptr && shift->HeroIDList.size() == 10;
    }));
    TzUI::ShiftUI* shift = TzUI::ShiftUI::Prepared();
    // The stage's end hands the draw to the screen.
    GachaResult result;
    result.ids = shift->HeroIDList;
    result.stars = shift->HeroStarList;
    Service<IShowScreens>::Get().ShowGachaResult(result);
    ASSERT_TRUE(Until([] { return MainUI::IsTopUI(EUI::ui_shift) && TzUI::ShiftUI::Prepared()->IsInitialised(); }));
    // What each hero should be against the snapshot and the heroes before it.
    std::vector<int> expected;
    std::vector<std::pair<int, int>> known = {{1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}, {1005, 5}, {1006, 1}};
    for (std::size_t i = 0; i < 10; ++i) {
        const int id = shift->HeroIDList[i], star = shift->HeroStarList[i];
        auto it = std::find_if(known.begin(), known.end(), [id](const auto& k) { return k.first == id; });
        if (it == known.end()) {
            // A new hero joins the known ones at once, so a repeat in the same roll is no longer
            // new: 1007 drawn with 2 stars gives 0, and drawn again with 2 stars gives 2.
            expected.push_back(0);
            known.emplace_back(id, star);
        } else {
            // Hero 1003 is owned with 3 stars: a draw with 4 gives 1 and raises the known value to
            // 4, and a further draw with 4 then gives 2.
            expected.push_back(it->second < star ? 1 : 2);
            // The maximum keeps a weaker repeat from lowering the known stars.
            it->second = std::max(it->second, star);
        }
    }
    // All three kinds have to occur in the roll, or the loop at the end would pass without having
    // tested one of the effects.
    for (int kind : {0, 1, 2}) EXPECT_NE(std::count(expected.begin(), expected.end(), kind), 0) << kind;
    // Ten taps show the heroes one by one, then the grid; a tap reveals it all.
    for (int k = 0; k < 10; ++k) {
        engine::InputSource::Tap({1279.0f, 1.0f});
        // One second per tap leaves each hero's reveal time to play before the next tap.
        Run(1.0f);
    }
    // Must hold before the last tap, which then reveals the whole grid instead of another single
    // hero.
    ASSERT_TRUE(shift->ReadyToShowTen);
    engine::InputSource::Tap({1279.0f, 1.0f});
    Run(0.2f);
    ASSERT_EQ(shift->HeroDataRecord.size(), 10u);
    static const char* const kEffects[] = {"effect_new", "effect_evolve", "effect_soul"};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(shift->HeroDataRecord[i].m_resultRecord, expected[i]) << i;
        const auto& spot = shift->HeroTenElements()[i];
        ASSERT_TRUE(spot.m_elementGo) << i;
        // For each hero the expected effect must be visible and the other two not. An effect node
        // that is missing counts as not visible, so a missing expected one fails.
        for (int kind = 0; kind < 3; ++kind)
        {
            engine::Ref<engine::SceneObject> effect = spot.m_elementGo->FindChild(kEffects[kind]);
            EXPECT_EQ(effect && effect->activeInHierarchy(), kind == expected[i]) << i << " " << kEffects[kind];
        }
    }
}

// The currency tab's goods come in the order of their order index, rows of
// three, whether the store's list is out of order (the first build sorts it)
// or in order already (later builds), and again after a good joins out of order.
TEST(StoreRows, TheCurrencyGoodsComeByTheirOrderIndexInRowsOfThreeOnEveryBuild) {
    // A store of its own, without server or fixture, since BuildRows takes the store as an
    // argument.
    ItemmallData store;
    ItemmallData::StoreGoodsList goods;
    std::vector<SStorePriceStep> prices;
    for (uint32_t i = 0; i < 10; ++i) {
        auto good = std::make_shared<StoreInfoData>();
        good->m_nStore_Type = eEST_Currency;
        // 7 and 10 share no factor, so i * 7 modulo 10 meets each remainder once. The indexes come
        // as 1, 8, 5, 2, 9, 6, 3, 10, 7, 4: no duplicates, and clearly out of order.
        good->m_nGoods_OrderIndex = (i * 7) % 10 + 1;
        good->m_nConsumptionRecord = 8000 + good->m_nGoods_OrderIndex;
        good->m_nGoods_PriceUnit = eCI_Gold;
        goods.push_back(good);
        // The price step names the store type and order index of its good, so it must be built
        // from the same index as the good above.
        prices.push_back({eEST_Currency, good->m_nGoods_OrderIndex, static_cast<uint16_t>(10 + i)});
    }
    ASSERT_TRUE(store.ReplaceStoreData(1, goods, prices));
    // Captures the store by reference, so each call builds the rows from what the store holds at
    // that moment.
    const auto orders = [&store] {
        std::vector<std::vector<uint32_t>> rows;
        for (const TzUI::ElementProductData& row : TzUI::ProductItemTableViewController::BuildRows(eSTT_Currency, store)) {
            rows.emplace_back();
            for (const TzUI::ProductData& p : row.m_Products) rows.back().push_back(p.m_ProductFullInfo->m_nGoods_OrderIndex);
        }
        return rows;
    };
    const std::vector<std::vector<uint32_t>> sorted = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}};
    EXPECT_EQ(orders(), sorted) << "first build";
    // The same rows are expected when nothing has changed since the last build.
    EXPECT_EQ(orders(), sorted) << "built again";
    auto late = std::make_shared<StoreInfoData>();
    late->m_nStore_Type = eEST_Currency;
    // Index 0 sorts ahead of all the others although this good joins last. Every good moves on by
    // one place, and the last row grows from {10} to {9, 10}.
    late->m_nGoods_OrderIndex = 0;
    late->m_nConsumptionRecord = 8100;
    late->m_nGoods_PriceUnit = eCI_Gold;
    ASSERT_TRUE(store.SetStoreData(late));
    EXPECT_EQ(orders(), (std::vector<std::vector<uint32_t>>{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10}})) << "a good joined";
}

}  // namespace
}  // namespace malltest
