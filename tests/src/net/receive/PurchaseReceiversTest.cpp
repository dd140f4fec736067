// The in-app purchase loop between the scripts and the platform store: the
// purchasable items, the current order, the verdicts that start and finish
// the platform order, the store's reports going back to the scripts, with a
// repeated verdict, a verdict for an earlier order, one for an unknown order
// and a retry of an order whose consume went unanswered.
#include "ReceiverFixture.h"

#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "native/sdk/SdkDevice.h"
#include "net/bridge/Lualoader.h"
#include "net/bridge/NativeBridge.h"
#include "platform/sdk/CvSDKCallBack.h"
#include "support/ServiceStandIns.h"

using namespace receivetest;
using native::SdkDevice;

namespace {

class Purchase : public ReceiverFixture {
protected:
    // The server's side of the receipt check: every query is noted in
    // "queries" (kind:payload); with "accept" set, a receipt of an order it
    // knows ("orders", payload -> purchase id) is answered by the finish
    // verdict naming that order.
    void StartScripts() override {
        auto loader = std::make_shared<Lualoader>(&NativeBridge::RegisterLuaCallback);
        loader->OnScriptsLoaded(tztest::Scripts({{"init.lua", R"(
function InitialNetwork() end
queries, orders, accept = '', {}, true
function UIQueryIAP(kind, _, receipt, payload)
  queries = queries .. kind .. ':' .. tostring(payload) .. ';'
  if kind == 2 and accept and orders[payload] then lua_IapBuyResult(4, orders[payload], payload) end
end
)"}}));
    }
    void SetUp() override {
        ReceiverFixture::SetUp();
        engine::SceneObject::Create("MainObj")->AddComponent<CvSDKCallBack>();
        hints = &tztest::WireStandIn<tztest::HintPopupStandIn>();
        hints->callHintUI = [this](const std::string& m) { hinted.push_back(m); };
        ASSERT_EQ(Lua(R"(lua_UpdateAllIapInfo({
            { ID = 7, PlatformID = 1, IapBundleName = "gems_100", GoodsNum = 100, GoodsPrice = 99, GoodsCurrency = "USD" },
            { ID = 8, PlatformID = 1, IapBundleName = "gems_500", GoodsNum = 500, GoodsGachaID = 31 } }))"), "");
        SdkDevice::ClearCalls();
    }
    // The scripts' order: the server files it, then the client's current order.
    static void Order(int iapID, const std::string& payload) {
        ASSERT_EQ(Lua("orders[tostring(" + payload + ")] = " + std::to_string(iapID) +
                      " AllIApInfoList = { iap_id = " + std::to_string(iapID) + ", payload_number = " + payload +
                      " } lua_UpdateIapOrderInfo(AllIApInfoList)"),
                  "");
    }
    static void Verdict(const std::string& args) { ASSERT_EQ(Lua("lua_IapBuyResult(" + args + ")"), ""); }
    static void Frame() { engine::App::Step(1.0f / 30.0f); }
    static ItemmallData& Mall() { return *DB::instance()->ItemmellDB(); }
    static int Logged(const std::string& needle) { return engine::Log::CountCaptured(engine::LogType::Log, needle); }
    // The store's calls of one entry as "product payload".
    static std::vector<std::string> Store(const std::string& entry) {
        std::vector<std::string> lines;
        for (const auto& c : SdkDevice::CallsOf(entry)) lines.push_back(c.args.at(0).value() + " " + c.args.at(1).value());
        return lines;
    }
    static std::vector<std::string> Starts() { return Store("Native_IAP_OrderStart"); }
    static std::vector<std::string> Finishes() { return Store("Native_IAP_OrderFinish"); }
    static std::vector<std::string> Paid() {
        std::vector<std::string> orders;
        for (const auto& [payload, product] : SdkDevice::PaidOrders()) orders.push_back(product + " " + payload);
        return orders;
    }
    static std::string Queries() { return tztest::LuaGlobal("queries"); }

    tztest::HintPopupStandIn* hints = nullptr;
    std::vector<std::string> hinted;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Purchase, AnOrderGoesFromStartThroughTheReceiptCheckToItsConsume) {
    ASSERT_TRUE(Mall().GetIapDataFromIapID(7));
    EXPECT_EQ(Mall().GetIapDataFromIapID(7)->m_nCurrency, "USD");
    ASSERT_TRUE(Mall().GetIapDataFromGachaID(31));
    // A payload beyond 2^53 sent as text keeps every digit.
    Order(7, "\"9007199254740993\"");
    EXPECT_EQ(Mall().IapID, 7u);
    EXPECT_EQ(Mall().PayloadID, 9007199254740993);
    Verdict("2");
    EXPECT_EQ(Starts(), Lines{"gems_100 9007199254740993"});
    EXPECT_EQ(Logged("EIAPReturnType: eIAPRT_OrderSucess"), 1);
    EXPECT_EQ(Paid(), Lines{"gems_100 9007199254740993"});
    EXPECT_EQ(Queries(), "") << "the store reports in the next frame";

    // The store's purchase report goes to the receipt check, whose verdict
    // finishes the order; the consume report goes back to the scripts.
    Frame();
    EXPECT_EQ(Queries(), "2:9007199254740993;");
    EXPECT_EQ(Finishes(), Lines{"gems_100 9007199254740993"});
    EXPECT_EQ(Logged("Exec OnIapExchangeOK ...."), 1);
    Frame();
    EXPECT_EQ(Queries(), "2:9007199254740993;3:9007199254740993;");
    EXPECT_TRUE(Paid().empty());
    EXPECT_TRUE(hinted.empty());
}

TEST_F(Purchase, AFinishConsumesTheOrderItsVerdictNamesAndNoOther) {
    ASSERT_EQ(Lua("accept = false"), "");
    Order(7, "111");
    Verdict("2");
    // A later order is current; a payload with a fraction drops it.
    Order(8, "222.9");
    EXPECT_EQ(Mall().PayloadID, 222);
    Verdict("2");
    Frame();
    EXPECT_EQ(Queries(), "2:111;2:222;");
    EXPECT_EQ(Paid(), (Lines{"gems_100 111", "gems_500 222"}));

    // The verdict for the earlier order consumes that one, not the current one.
    Verdict("4, 7, \"111\"");
    EXPECT_EQ(Paid(), Lines{"gems_500 222"});
    Frame();
    EXPECT_EQ(Queries(), "2:111;2:222;3:111;");

    // The same verdict again: logged; the store, which has consumed the
    // order, refuses it, and the open order stays open.
    Verdict("4, 7, \"111\"");
    EXPECT_EQ(engine::Log::CountCaptured(engine::LogType::Warning, "[IAP] order 111 was finished before"), 1);
    Frame();
    EXPECT_EQ(Queries(), "2:111;2:222;3:111;");
    EXPECT_EQ(Paid(), Lines{"gems_500 222"});

    // A verdict for a purchase id without an item reaches no store; one for
    // an order the store never took is refused there.
    Verdict("4, 99, 5151");
    EXPECT_EQ(Logged("[IAP] SIAPItemInfo info is null for iapid:99"), 1);
    Verdict("4, 8, 333");
    Frame();
    EXPECT_EQ(Paid(), Lines{"gems_500 222"});
    EXPECT_EQ(Queries(), "2:111;2:222;3:111;");

    // A verdict naming no order finishes the current one.
    Verdict("4");
    Frame();
    EXPECT_TRUE(Paid().empty());
    EXPECT_EQ(Queries(), "2:111;2:222;3:111;3:222;");
    EXPECT_EQ(Finishes(), (Lines{"gems_100 111", "gems_100 111", "gems_500 333", "gems_500 222"}));
    EXPECT_EQ(Starts(), (Lines{"gems_100 111", "gems_500 222"}));
    EXPECT_TRUE(hinted.empty());
}

TEST_F(Purchase, AnOrderWhoseConsumeWentUnansweredIsFinishedOnTheRetry) {
    Order(7, "4242");
    Verdict("2");
    SdkDevice::SetStoreAnswer(native::StoreAnswer::Silent);
    Frame();
    EXPECT_EQ(Finishes(), Lines{"gems_100 4242"});
    Frame();
    EXPECT_EQ(Paid(), Lines{"gems_100 4242"}) << "the store never consumed it";

    // Once connected again the store delivers the paid order again; its
    // verdict, the same as before, finishes it now.
    SdkDevice::SetStoreAnswer(native::StoreAnswer::Pay);
    Event(82);
    EXPECT_EQ(SdkDevice::CallsOf("Native_IAP_OrderRetry").size(), 1u);
    Frame();
    EXPECT_EQ(Finishes(), (Lines{"gems_100 4242", "gems_100 4242"}));
    Frame();
    EXPECT_TRUE(Paid().empty());
    EXPECT_EQ(Queries(), "2:4242;2:4242;3:4242;");
}

TEST_F(Purchase, StartsWithoutAnOrderOrAProductDoNotReachTheStore) {
    Verdict("2");
    EXPECT_EQ(Logged("[IAP] Buy IAP receive iapid:0 payloadid:0"), 1);
    Order(9, "123");
    Verdict("2");
    EXPECT_EQ(Logged("[IAP] SIAPItemInfo info is null for iapid:9"), 1);
    // The item list replaced by one without the order's product: its finish reaches nothing.
    Order(7, "124");
    ASSERT_EQ(Lua("lua_UpdateAllIapInfo({ { ID = 8, PlatformID = 1, IapBundleName = \"gems_500\" } })"), "");
    Verdict("4");
    EXPECT_EQ(Logged("[IAP] SIAPItemInfo info is null for iapid:7"), 1);
    // Without the screen manager a verdict is dropped.
    ASSERT_EQ(Lua("lua_UpdateAllIapInfo({ { ID = 7, PlatformID = 1, IapBundleName = \"gems_100\" } })"), "");
    screens->exists = false;
    Verdict("2");
    Verdict("4");
    EXPECT_TRUE(SdkDevice::Calls().empty());
}

TEST_F(Purchase, FailuresShowTheHintAndReturnHome) {
    screens->screens.insert(EUI::ui_menu);
    Order(7, "500");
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
    EXPECT_TRUE(SdkDevice::Calls().empty());
}
