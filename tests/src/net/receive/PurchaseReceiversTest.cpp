// The in-app purchase loop: the purchasable items, the current order, and
// the verdicts that start and finish the platform order, with a repeated
// verdict, a verdict for an earlier order and one for an unknown order.
#include "ReceiverFixture.h"

#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "engine/Log.h"
#include "net/receive/IPurchaseStore.h"
#include "support/ServiceStandIns.h"

using namespace receivetest;

namespace {

struct Store : IPurchaseStore {
    std::vector<std::string> calls;
    void OrderStart(const std::string& product, std::int64_t payload) override {
        calls.push_back("start " + product + " " + std::to_string(payload));
    }
    void OrderFinish(const std::string& product, std::int64_t payload) override {
        calls.push_back("finish " + product + " " + std::to_string(payload));
    }
};

class Purchase : public ReceiverFixture {
protected:
    void SetUp() override {
        ReceiverFixture::SetUp();
        auto store = std::make_shared<Store>();
        platform = store.get();
        Service<IPurchaseStore>::Wire(store);
        hints = &tztest::WireStandIn<tztest::HintPopupStandIn>();
        hints->callHintUI = [this](const std::string& m) { hinted.push_back(m); };
        ASSERT_EQ(Lua(R"(lua_UpdateAllIapInfo({
            { ID = 7, PlatformID = 1, IapBundleName = "gems_100", GoodsNum = 100, GoodsPrice = 99, GoodsCurrency = "USD" },
            { ID = 8, PlatformID = 1, IapBundleName = "gems_500", GoodsNum = 500, GoodsGachaID = 31 } }))"), "");
    }
    static void Order(int iapID, const std::string& payload) {
        ASSERT_EQ(Lua("AllIApInfoList = { iap_id = " + std::to_string(iapID) + ", payload_number = " + payload +
                      " } lua_UpdateIapOrderInfo(AllIApInfoList)"), "");
    }
    static void Verdict(const std::string& args) { ASSERT_EQ(Lua("lua_IapBuyResult(" + args + ")"), ""); }
    static ItemmallData& Mall() { return *DB::instance()->ItemmellDB(); }
    static int Logged(const std::string& needle) { return engine::Log::CountCaptured(engine::LogType::Log, needle); }

    Store* platform = nullptr;
    tztest::HintPopupStandIn* hints = nullptr;
    std::vector<std::string> hinted;
};

}  // namespace

TEST_F(Purchase, AnOrderIsStartedAndFinishedOnceAtThePlatform) {
    ASSERT_TRUE(Mall().GetIapDataFromIapID(7));
    EXPECT_EQ(Mall().GetIapDataFromIapID(7)->m_nCurrency, "USD");
    ASSERT_TRUE(Mall().GetIapDataFromGachaID(31));
    // A payload beyond 2^53 sent as text keeps every digit.
    Order(7, "\"9007199254740993\"");
    EXPECT_EQ(Mall().IapID, 7u);
    EXPECT_EQ(Mall().PayloadID, 9007199254740993);
    Verdict("2");
    Verdict("4, 7, \"9007199254740993\"");
    Verdict("4, 7, \"9007199254740993\"");
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"start gems_100 9007199254740993",
                                                         "finish gems_100 9007199254740993"}));
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "is finished already"), 1);
    EXPECT_EQ(Logged("EIAPReturnType: eIAPRT_OrderSucess"), 1);

    // A later order is current; the verdict for the earlier one finishes that one.
    platform->calls.clear();
    Order(8, "7.9");
    EXPECT_EQ(Mall().PayloadID, 7);
    Verdict("2");
    Verdict("4, 7, 4242");
    Verdict("4, 99, 5151");
    EXPECT_EQ(Logged("[IAP] SIAPItemInfo info is null for iapid:99"), 1);
    // A verdict naming no order finishes the current one.
    Verdict("4");
    EXPECT_EQ(platform->calls,
              (std::vector<std::string>{"start gems_500 7", "finish gems_100 4242", "finish gems_500 7"}));
    EXPECT_TRUE(hinted.empty());
}

TEST_F(Purchase, StartsWithoutAnOrderOrAProductDoNotReachThePlatform) {
    Verdict("2");
    EXPECT_EQ(Logged("[IAP] Buy IAP receive iapid:0 payloadid:0"), 1);
    Order(9, "123");
    Verdict("2");
    EXPECT_EQ(Logged("[IAP] SIAPItemInfo info is null for iapid:9"), 1);
    // The item list replaced by one without the order's product: its finish reaches nothing.
    Order(7, "124");
    ASSERT_EQ(Lua("lua_UpdateAllIapInfo({ { ID = 8, PlatformID = 1, IapBundleName = \"gems_500\" } })"), "");
    Verdict("4");
    EXPECT_TRUE(platform->calls.empty());
    // Without the screen manager a verdict is dropped.
    ASSERT_EQ(Lua("lua_UpdateAllIapInfo({ { ID = 7, PlatformID = 1, IapBundleName = \"gems_100\" } })"), "");
    screens->exists = false;
    Verdict("2");
    EXPECT_TRUE(platform->calls.empty());
}

TEST_F(Purchase, FailuresShowTheHintAndReturnHome) {
    screens->screens.insert(EUI::ui_menu);
    struct Case {
        int verdict;
        bool fails;
    };
    for (const Case& c : {Case{3, true}, Case{8, true}, Case{16, true}, Case{17, true}, Case{0, true},
                          Case{11, false}, Case{15, false}, Case{1, false}}) {
        hinted.clear();
        hub->homeClicks = 0;
        Verdict(std::to_string(c.verdict));
        EXPECT_EQ(hinted, c.fails ? std::vector<std::string>{"OnIapOrderFail"} : std::vector<std::string>{})
            << c.verdict;
        EXPECT_EQ(hub->homeClicks, c.fails ? 1 : 0) << c.verdict;
    }
    EXPECT_EQ(Logged("EIAPReturnType: unknow!!!"), 2);
    EXPECT_EQ(Logged("EIAPReturnType: eIAPRT_MonthlyFeeNotExpire"), 1);
    EXPECT_EQ(Logged("EIAPReturnType: eIAPRT_GetList"), 0);
    EXPECT_TRUE(platform->calls.empty());
}
