/*
 * Plays the server side of the shop: item store, shelves with lucky bags and draws, real-money
 * orders, welfare gifts, a roulette and the sign-in week. Constant tables hold the goods; what a
 * character has bought or claimed lives in the State the caller passes in, and its money in a map
 * by currency slot. EnterWorld sends the opening catalogues, then OnRequest picks a handler by
 * script function name and mode. A purchase is checked first, then paid, then recorded, and its
 * replies are built last from the new state. Handlers raise the changed flag when currencies need
 * sending again, and none of them lowers it.
 */
#include "SampleMall.h"

#include <algorithm>
#include <cstdlib>

#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

// Currency slots (ECurrencyType).
constexpr int kCash = 0, kGold = 1, kPayGem = 2, kFreeGem = 3, kHeroToken = 6, kTrophyToken = 7, kGemToken = 8;
// Item-mall answers (EItemMallResultType) and buy results the client shows.
constexpr int kListNoChange = 0, kStoreNeedFresh = 1, kOverLimit = 2, kSoldOut = 3, kBuyItemSuccess = 4, kGachaNeedFresh = 7,
              kBuyGachaSuccess = 8, kBuyShelvesSuccess = 10, kBuyShelvesFail = 11, kWelfareFresh = 20,
              kBuyWelfareSuccess = 21, kBuyWelfareFail = 22;
// These three go out through BuyResult, which calls another script function than Status, and the
// two number their codes separately: 15 is a lack of currency here but a successful spin in
// Status.
constexpr int kNoDiamonds = 5, kNoCurrency = 15, kContainerFull = 17;
// In-app verdicts (EIAPReturnType).
constexpr int kOrderSuccess = 2, kExchangeOK = 4;
// The clock stands still at this value. Card validity and reset times are counted from it, so a
// card once bought does not run out while the server runs.
constexpr std::uint32_t kServerTime = 1'700'000'000;

// The rows are filled by position, so a new member belongs at the end with a default value. With
// goodsType 1, goodsId is a currency slot and goodsNumber the amount credited. The prices are
// those of the first, second and later purchases, and at least one is needed.
struct StoreGood {
    std::uint32_t prefix;
    int store, order, name, text, limitType, limitCount, goodsType, goodsId, goodsNumber, priceUnit, tip;
    const char* image;
    std::vector<int> prices;
    bool soldOut = false;  // none left on the server, for every player
};
// Store 2 is the currency store, 3 the item store. The item store's second
// potion has none left on the server: its purchase is refused as sold out,
// which the client cannot know before it asks.
const std::vector<StoreGood> kStore = {
    {8001, 2, 1, 888, 888, 4, 3, 1, kHeroToken, 1, kGold, 2, "shop_token01.png", {100, 200, 300}},
    {8002, 2, 2, 278, 278, 1, 0, 1, kGold, 1000, kPayGem, 1, "shop_gold01.png", {50}},
    {8003, 2, 3, 278, 278, 1, 0, 1, kGold, 12000, kPayGem, 0, "shop_gold02.png", {5000}},
    {8004, 2, 4, 889, 889, 2, 1, 1, kTrophyToken, 1, kGold, 0, "shop_token02.png", {800}},
    {8005, 2, 5, 890, 890, 3, 2, 1, kGemToken, 1, kGold, 6, "shop_token03.png", {600}},
    {8101, 3, 1, 278, 278, 1, 0, 3, 24001, 5, kGold, 0, "shop_potion.png", {50}},
    {8102, 3, 2, 278, 278, 1, 0, 3, 24001, 10, kGold, 0, "shop_potion.png", {90}, true},
};

// The goodsType decides how a shelf is sold: 1 is a gem pack, 2 to 5 and 10 are lucky bags, 6 to 8
// are draws. Bags use price; draws use point1 for one and point2 for ten and leave price at 0.
struct Shelf {
    std::uint32_t id;
    int goodsType, gachaType, index, priceUnit, price, point1, point2;
    const char* image;
    const char* scroll;
    const char* ad;
    int limitType = 0, limit = 0;  // lucky bags: EStoreLimitedType and its count; monthly cards: days added
    std::uint32_t prev = 0;        // continuous bags: the one before in the chain
    int group = 0;                 // monthly cards: their group
    int recommend = 0;             // 1: shown first
};
constexpr int kMonthly = 2, kLimited = 3, kGrowing = 4, kGeneral = 5, kContinuous = 10;
// Draw uses this to send a shelf to BuyBag. A new bag type has to be added here, or its purchase
// falls through to the lookup of draws and gets no answer.
bool IsLuckyBag(int type) {
    return type == kMonthly || type == kLimited || type == kGrowing || type == kGeneral || type == kContinuous;
}
// Gem packs (for real money, and one priced in gold without a product), a
// lucky bag, and the hero, trophy and gem draws.
const std::vector<Shelf> kShelves = {
    {501, 1, 1, 1, kCash, 30, 0, 0, "shop_gem01.png", "", ""},
    {502, 1, 1, 2, kCash, 150, 0, 0, "shop_gem02.png", "banner_gem.png", ""},
    {503, 1, 1, 3, kGold, 5000, 0, 0, "shop_gem03.png", "", ""},
    {701, 5, 2, 1, kPayGem, 300, 0, 0, "shop_bag01.png", "banner_bag01.png", "pack_general01.png"},
    {702, 5, 2, 2, kGold, 100, 0, 0, "shop_bag02.png", "", "pack_general02.png"},
    {711, 3, 2, 2, kGold, 100, 0, 0, "shop_bag03.png", "", "pack_limited01.png", 2, 2},
    {712, 3, 2, 1, kCash, 60, 0, 0, "shop_bag04.png", "", "pack_limited02.png", 4, 1},
    {721, 4, 2, 1, kPayGem, 500, 0, 0, "shop_bag05.png", "", "pack_growing01.png"},
    {731, 10, 2, 1, kPayGem, 100, 0, 0, "shop_bag06.png", "", "pack_chain01.png", 2, 1},
    {732, 10, 2, 2, kPayGem, 200, 0, 0, "shop_bag06.png", "", "pack_chain02.png", 2, 1, 731},
    {733, 10, 2, 3, kPayGem, 300, 0, 0, "shop_bag06.png", "", "pack_chain03.png", 2, 1, 732},
    {741, 2, 2, 12, kCash, 90, 0, 0, "shop_card.png", "", "card_season.png", 9, 90, 0, 1},
    {742, 2, 2, 10, kCash, 10, 0, 0, "shop_card.png", "", "card_week.png", 9, 7, 0, 1},
    {743, 2, 2, 11, kCash, 30, 0, 0, "shop_card.png", "", "card_month.png", 9, 30, 0, 1},
    {601, 6, 3, 1, kPayGem, 0, 100, 900, "", "banner_hero.png", "gacha_hero01.png"},
    {602, 7, 3, 1, kGold, 0, 1000, 9000, "", "", "gacha_trophy01.png"},
    {603, 8, 3, 1, kPayGem, 0, 50, 450, "", "", "gacha_gem01.png"},
};

// Links a real-money product to the shelf it sells. CheckReceipt credits the gems; with 0 gems, as
// for bags and cards, the receipt leaves only a purchase count or added days.
struct Product {
    std::uint32_t id, shelf;
    const char* name;
    int price, gems;
};
// The prices repeat those of the linked shelves (502 costs 150 in both tables), and both are sent
// to the client, so they should be changed together.
const std::vector<Product> kProducts = {{9501, 501, "tz.gems.60", 30, 60},       {9502, 502, "tz.gems.300", 150, 300},
                                        {9712, 712, "tz.bag.limited", 60, 0},   {9741, 741, "tz.card.season", 90, 0},
                                        {9742, 742, "tz.card.week", 10, 0},     {9743, 743, "tz.card.month", 30, 0}};

// Welfare gifts: a gold reward for each day of a running monthly card
// (group 1), the growing bag's rewards by level.
struct Gift {
    std::uint32_t id;
    // The activity picks the rule in ClaimWelfare. The index is the card group for a monthly gift
    // and the campaign for a deposit gift, whose variable is the sum to reach. The rewardId is a
    // currency slot for kGiveCoin and an item id for kGiveItem.
    int activity, index, sort, variable, rewardType, rewardId, rewardCount;
    int deposit = 0;         // deposit campaigns: EDepositType
    std::uint32_t prev = 0;  // continuous deposits: the tier before
};
constexpr int kMonthlyGift = 2, kGrowingGift = 3, kDayDeposit = 4, kContinuityDeposit = 6;
constexpr int kDepositCash = 1, kDepositGem = 2;
// What the character has deposited in each campaign (activity, index).
int Deposited(int activity, int index) {
    // With 300 deposited, gift 4002 (from 100) can be claimed and gift 4001 (from 500) is refused.
    if (activity == kDayDeposit && index == 1) return 300;
    // Exactly the 30 that gifts 4101 and 4102 ask for, so what still separates the two is that
    // 4102 needs 4101 claimed first.
    if (activity == kContinuityDeposit && index == 1) return 30;
    return 0;
}
constexpr int kGiveItem = 1, kGiveCoin = 2;
const std::vector<Gift> kGifts = {
    {3001, kMonthlyGift, 1, 1, 0, kGiveCoin, kGold, 100},
    {3101, kGrowingGift, 1, 1, 1, kGiveCoin, kGold, 500},
    {3102, kGrowingGift, 2, 2, 5, kGiveItem, 24001, 3},
    {3103, kGrowingGift, 3, 3, 99, kGiveCoin, kGold, 5000},
    {4001, kDayDeposit, 1, 2, 500, kGiveCoin, kGold, 1000, kDepositGem},
    {4002, kDayDeposit, 1, 1, 100, kGiveCoin, kGold, 200, kDepositGem},
    {4101, kContinuityDeposit, 1, 1, 30, kGiveItem, 24001, 1, kDepositCash},
    {4102, kContinuityDeposit, 1, 2, 30, kGiveItem, 24001, 2, kDepositCash, 4101},
};

// The pointer leads into the constant table and stays valid while the program runs; an unknown id
// gives null.
const Shelf* FindShelf(std::uint32_t id) {
    auto shelf = std::find_if(kShelves.begin(), kShelves.end(), [id](const Shelf& s) { return s.id == id; });
    return shelf != kShelves.end() ? &*shelf : nullptr;
}

std::pair<WireValue, WireValue> E(const char* key, WireValue v) { return {WireValue::String(key), std::move(v)}; }
WireValue I(std::int64_t v) { return WireValue::Int(v); }
WireValue S(const char* v) { return WireValue::String(v); }

// A request with too few values reads as nil at the absent places instead of running past the end.
// The shared nil is static because a reference to it is returned.
const WireValue& At(const SampleMall::Values& values, std::size_t k) {
    static const WireValue nil;
    return k < values.size() ? values[k] : nil;
}
// Takes numbers that arrive as text as well: "9501" reads as 9501, and text that does not start
// with a number reads as 0. The payload number of an order leaves as text, so it can come back
// that way.
std::int64_t IntAt(const SampleMall::Values& values, std::size_t k) {
    const WireValue& v = At(values, k);
    return v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt();
}

// The scripts set the global (unless empty), then call the function with the values.
WireMessage Call(const char* global, WireValue value, const char* function, std::vector<WireValue> args) {
    // The order is fixed: name of the global, its value, name of the function, and from the fourth
    // place on the arguments.
    std::vector<WireValue> values = {S(global), std::move(value), S(function)};
    for (WireValue& a : args) values.push_back(std::move(a));
    return {kMallCall, std::move(values)};
}
// The result type comes first, and whatever a particular result carries, such as the list of
// things won, follows it.
WireMessage Status(int type, std::vector<WireValue> more = {}) {
    std::vector<WireValue> args = {I(type)};
    for (WireValue& m : more) args.push_back(std::move(m));
    return Call("", WireValue::Nil(), "lua_ItemmallStatusResult", std::move(args));
}
WireMessage BuyResult(int code) { return Call("", WireValue::Nil(), "lua_ItemmallBuyResult", {I(code), I(0)}); }

// Carries kGachaVersion, the number BuyBag and Draw compare with before they sell anything. The
// roll counts 1 and 10 match the counts OnRequest passes to Draw for modes 2 and 3.
WireMessage ShelvesCatalogue() {
    WireValue info = WireValue::List();
    for (const Shelf& s : kShelves)
        info.list.push_back(WireValue::Map({E("Goods_id", I(s.id)), E("GoodsNameIndex", I(279)), E("GoodsTextIndex", I(279)),
                                            E("Goods_Type", I(s.goodsType)), E("Gacha_type", I(s.gachaType)),
                                            E("Goods_index", I(s.index)), E("Goods_PriceUnit", I(s.priceUnit)),
                                            E("Price", I(s.price)), E("Point1", I(s.point1)), E("Point2", I(s.point2)),
                                            E("Roll_count1", I(1)), E("Roll_count2", I(10)), E("GoodsImage", S(s.image)),
                                            E("ScrollImage", S(s.scroll)), E("ADImage", S(s.ad)),
                                            E("LimitedType", I(s.limitType)), E("LimitedVariable", I(s.limit)),
                                            E("GiftPacksGroupIndex", I(s.group)), E("GiftPacksGroupPrevIndex", I(s.prev)),
                                            E("MainRecommend", I(s.recommend))}));
    return Call("AllShelvesData", WireValue::Map({E("NowTimeVersion", I(SampleMall::kGachaVersion)), E("info", std::move(info))}),
                "lua_UpdateShelvesInfo", {I(0)});
}

// GoodsGachaID is the shelf a product belongs to, which lets the client match a price in money to
// a shelf.
WireMessage Products() {
    WireValue list = WireValue::List();
    for (const Product& p : kProducts)
        list.list.push_back(WireValue::Map({E("ID", I(p.id)), E("PlatformID", I(1)), E("IapBundleName", S(p.name)),
                                            E("GoodsNum", I(p.gems)), E("GoodsPrice", I(p.price)), E("GoodsCurrency", S("HKD")),
                                            E("GoodsGachaID", I(p.shelf))}));
    return Call("", WireValue::Nil(), "lua_UpdateAllIapInfo", {std::move(list)});
}

// Sends the full set of records, not just the latest change. Shelves and card groups share one
// list and one id field; they stay apart because group 1 lies far below the first shelf id, 501.
WireMessage ShelfRecords(const SampleMall::State& state) {
    WireValue list = WireValue::List();
    for (const auto& [id, times] : state.shelfSold)
        list.list.push_back(WireValue::Map({E("id", I(id)), E("PurchasesTimes", I(times))}));
    // A monthly card group's validity is filed under the group.
    for (const auto& [group, end] : state.monthlyEnd)
        list.list.push_back(WireValue::Map({E("id", I(group)), E("PurchasesTimes", I(1)), E("MonthlyValidPeriodTime", I(end))}));
    return Call("", WireValue::Nil(), "lua_UpdateShelvesSoldoutInfo", {I(kServerTime), std::move(list)});
}

WireMessage StoreRecords(const SampleMall::State& state) {
    WireValue list = WireValue::List();
    // A count of 0 can appear, because BuyStoreGood creates the entry before it knows whether the
    // purchase goes through.
    for (const auto& [prefix, count] : state.storeSold) {
        // The limit type is not kept in the state but looked up in kStore; a prefix without a row
        // there would go out with type 0.
        int limitType = 0;
        for (const StoreGood& g : kStore)
            if (g.prefix == prefix) limitType = g.limitType;
        list.list.push_back(WireValue::Map({E("PreFixNumID", I(prefix)), E("SoldItemCount", I(count)),
                                            E("LimitType", I(limitType)), E("SoldLimitResetTime", I(kServerTime + 86400))}));
    }
    return Call("", WireValue::Nil(), "lua_UpdateStoreSoldoutInfo", {std::move(list)});
}

// Prices go in a flat list of their own, tied to a good by store and order index. Good 8001 yields
// three rows, 100, 200 and 300, under store 2 and order 1, so a pair of store and order must not
// be used twice.
SampleMall::Replies StoreCatalogue(const SampleMall::State& state) {
    WireValue goods = WireValue::List(), prices = WireValue::List();
    for (const StoreGood& g : kStore) {
        goods.list.push_back(WireValue::Map({E("Store_Type", I(g.store)), E("Prefix_ID", I(g.prefix)), E("GoodsNameIndex", I(g.name)),
                                             E("GoodsTextIndex", I(g.text)), E("Goods_OrderIndex", I(g.order)),
                                             E("LimitedType", I(g.limitType)), E("LimitedVar", I(g.limitCount)), E("IsOnSell", I(1)),
                                             E("Goods_type", I(g.goodsType)), E("Goods_id", I(g.goodsId)),
                                             E("Goods_number", I(g.goodsNumber)), E("Goods_PriceUnit", I(g.priceUnit)),
                                             E("TipTextType", I(g.tip)), E("ImageFileName", S(g.image))}));
        for (int price : g.prices)
            prices.list.push_back(WireValue::Map({E("Price", I(price)), E("Goods_OrderIndex", I(g.order)), E("Store_Type", I(g.store))}));
    }
    // The catalogue goes first, then the counts that refer to its goods, then the status.
    return {Call("AllStoreData", WireValue::Map({E("NowTimeVersion", I(SampleMall::kStoreVersion)), E("allinfo", std::move(goods)),
                                                  E("pricelist", std::move(prices))}),
                 "lua_UpdateStoreInfo", {I(0)}),
            StoreRecords(state), Status(kStoreNeedFresh)};
}

// The last value is true only in the answer to UIGetLoginReward; entering the world and the plain
// check send false.
WireMessage SignIn(const SampleMall::State& state, bool open) {
    return {kLoginReward, {I(state.loginTimes), I(state.loginMask), WireValue::Bool(true), WireValue::Bool(open)}};
}

// Takes `price` of a currency; gems are paid ones first, then free ones.
bool Pay(std::map<int, std::int64_t>& wallet, int currency, std::int64_t price) {
    if (currency == kPayGem || currency == kFreeGem) {
        // Both kinds of gem are added up before anything is taken, so a refused payment leaves the
        // amounts as they were. It makes no difference which of the two currencies the caller
        // names.
        if (wallet[kPayGem] + wallet[kFreeGem] < price) return false;
        // With 30 paid and 100 free gems, a price of 50 takes the 30 paid ones and 20 free ones.
        const std::int64_t paid = std::min(wallet[kPayGem], price);
        wallet[kPayGem] -= paid;
        wallet[kFreeGem] -= price - paid;
        return true;
    }
    // A currency the map does not hold yet counts as 0.
    if (wallet[currency] < price) return false;
    wallet[currency] -= price;
    return true;
}

// Goods, products and orders the sample does not have are acknowledged (none).
std::optional<SampleMall::Replies> BuyStoreGood(std::uint32_t version, std::uint32_t prefix, SampleMall::State& state,
                                                std::map<int, std::int64_t>& wallet, bool& changed) {
    auto good = std::find_if(kStore.begin(), kStore.end(), [prefix](const StoreGood& g) { return g.prefix == prefix; });
    if (good == kStore.end()) return std::nullopt;
    // Checked before any money moves: a client with an old catalogue gets the current one and has
    // to buy again, so it does not pay a price it was not shown.
    if (version != SampleMall::kStoreVersion) return StoreCatalogue(state);
    if (good->soldOut) return SampleMall::Replies{Status(kSoldOut)};
    // A reference into the state, starting at 0 for a first purchase; the increment below
    // therefore records the sale directly.
    int& count = state.storeSold[prefix];
    // Types 2 to 4 enforce limitCount. Type 1 ignores it, which is why its rows can carry a count
    // of 0.
    const bool limited = good->limitType >= 2 && good->limitType <= 4;
    if (limited && count >= good->limitCount) return SampleMall::Replies{Status(kOverLimit)};
    // The price rises with the number already bought and stays at the last one: 8001 costs 100,
    // 200, 300 and, if its limit of 3 were higher, 300 again. An empty price list would make
    // size() - 1 wrap around.
    const int price = good->prices[std::min<std::size_t>(static_cast<std::size_t>(count), good->prices.size() - 1)];
    if (!Pay(wallet, good->priceUnit, price))
        return SampleMall::Replies{BuyResult(good->priceUnit == kPayGem ? kNoDiamonds : kNoCurrency)};
    // Raised only after the payment, since the limit and the price above both depend on the old
    // count.
    ++count;
    // Good 8002 turns 50 gems into 1000 gold here. Goods of another type, such as the potions of
    // store 3, change the count and the buyer's currency but are not credited.
    if (good->goodsType == 1) wallet[good->goodsId] += good->goodsNumber;
    changed = true;
    return SampleMall::Replies{StoreRecords(state), Status(kBuyItemSuccess, {WireValue::Map({E("prefixid", I(prefix))})})};
}

// Each gift has a single reward, sent as a list of one.
WireMessage WelfareCatalogue() {
    WireValue info = WireValue::List();
    for (const Gift& g : kGifts)
        info.list.push_back(WireValue::Map(
            {E("ID", I(g.id)), E("ActivityType", I(g.activity)), E("ActivityFlag", I(2)), E("IndexID", I(g.index)),
             E("SortID", I(g.sort)), E("Variable", I(g.variable)), E("ActivityNameID", I(279)),
             E("DepositType", I(g.deposit)), E("GroupPrevIndex", I(g.prev)), E("ADImageFileName", S("deposit_card.png")),
             E("Reward", WireValue::List({WireValue::Map({E("RID", I(g.rewardId)), E("RTYPE", I(g.rewardType)),
                                                          E("RCOUNT", I(g.rewardCount))})}))}));
    return Call("AllWelfareData", WireValue::Map({E("NowTimeVersion", I(SampleMall::kWelfareVersion)), E("allinfo", std::move(info))}),
                "lua_UpdateAllWelfareInfo", {I(0)});
}

// Lists the gifts present in welfareGot, not the whole table. ClaimWelfare removes the entry of a
// refused claim, so a gift not claimed yet does not appear.
WireMessage WelfareStatuses(const SampleMall::State& state) {
    WireValue list = WireValue::List();
    for (const auto& [id, got] : state.welfareGot) {
        int type = 0;
        for (const Gift& g : kGifts)
            if (g.id == id) type = g.activity;
        list.list.push_back(WireValue::Map({E("Type", I(type)), E("ID", I(id)), E("NextRewardTime", I(kServerTime + 86400)),
                                            E("IsGotItem", I(got ? 1 : 0))}));
    }
    return Call("WelfareStatusList", std::move(list), "lua_UpdateAllWelfareStatusInfo", {I(0)});
}

// The roulettes: the store's (one free spin, then 50 gems a spin or 400
// for ten; 500 gems spent give its score reward once) and a ticket's.
// Sector k holds prize group k.
struct Prize {
    std::uint32_t roulette;
    // The id is a currency slot for kCurrencyPrize and an item id for kItemPrize; the group is the
    // sector of the wheel.
    int group, type, id, count;
};
constexpr int kCurrencyPrize = 1, kItemPrize = 3;
constexpr std::uint32_t kStoreWheel = 801, kTicketWheel = 802;
// A function called on the spot fills the constant list, giving both wheels the same eight prizes.
// Spin draws a group from 0 to 7, so a wheel needs each group exactly once: a gap would make a
// spin yield nothing, a duplicate would make it yield two prizes.
const std::vector<Prize> kPrizes = [] {
    std::vector<Prize> all;
    for (std::uint32_t wheel : {kStoreWheel, kTicketWheel}) {
        all.push_back({wheel, 0, kCurrencyPrize, kGold, 1000});
        all.push_back({wheel, 1, kItemPrize, 24001, 2});
        all.push_back({wheel, 2, kCurrencyPrize, kPayGem, 10});
        all.push_back({wheel, 3, kItemPrize, 23001, 1});
        all.push_back({wheel, 4, kItemPrize, 22001, 1});
        all.push_back({wheel, 5, kItemPrize, 22002, 1});
        all.push_back({wheel, 6, kItemPrize, 23002, 1});
        all.push_back({wheel, 7, kItemPrize, 24002, 1});
    }
    return all;
}();

// The contents of the lucky bags and the roulettes' prize groups.
WireMessage GachaContents() {
    WireValue list = WireValue::List();
    // Five of item 24001, the same content BuyBag reports as the result of a purchase.
    for (std::uint32_t bag : {701u, 702u, 731u, 732u, 733u})
        list.list.push_back(WireValue::Map({E("Type", I(kItemPrize)), E("ItemId", I(24001)), E("DropCount", I(5)),
                                            E("GachaID", I(bag)), E("GroupID", I(1))}));
    for (const Prize& p : kPrizes)
        list.list.push_back(WireValue::Map({E("Type", I(p.type)), E("ItemId", I(p.id)), E("DropCount", I(p.count)),
                                            E("GachaID", I(p.roulette)), E("GroupID", I(p.group))}));
    return Call("", WireValue::Nil(), "lua_UpdateGachaInfo", {std::move(list)});
}

SampleMall::Replies RouletteData(const SampleMall::State& state) {
    // Trigger 1 adds the score reward, item 24001 at 500 spent; other triggers send 0 for both.
    // The prices 50 and 400 are written again in Spin, which does the charging, so a change has to
    // be made in both.
    const auto wheel = [](std::uint32_t id, int trigger, int free) {
        return WireValue::Map({E("RouletteID", I(id)), E("GoodsNameID", I(279)), E("TriggerType", I(trigger)),
                               E("UnitPrice", I(kPayGem)), E("RouletteCount1", I(1)), E("RoulettePriceCount1", I(50)),
                               E("RouletteCount2", I(10)), E("RoulettePriceCount2", I(450)), E("RouletteDiscount2", I(400)),
                               E("RouletteShowTagType2", I(1)), E("FreeRouletteNumberTimes", I(free)),
                               E("CumulativeReachedConsumption", I(trigger == 1 ? 500 : 0)),
                               E("CumulativeReachedReward", I(trigger == 1 ? 24001 : 0)), E("DupCumulativeReachedTimes", I(1)),
                               E("RouletteADImage", S("wheel_801.png"))});
    };
    // The store wheel reports its used free spins and collected rewards. The ticket wheel has no
    // counters in the state and sends only its id.
    WireValue status = WireValue::List(
        {WireValue::Map({E("RouletteID", I(kStoreWheel)), E("RouletFreeTimes", I(state.wheelFreeUsed)),
                         E("AccumulateRewardGotTimes", I(state.wheelRewardGot))}),
         WireValue::Map({E("RouletteID", I(kTicketWheel))})});
    WireValue spent = WireValue::List(
        {WireValue::Map({E("RouletteID", I(kStoreWheel)), E("DepositType", I(kPayGem)), E("RouletteAccumulate", I(state.wheelSpent))})});
    // Three globals with a function call each: the wheels, then the character's status on them,
    // then the gems spent. Spin sends the three again after a successful spin.
    return {Call("RouletteInfoList",
                 WireValue::Map({E("NowTimeVersion", I(SampleMall::kRouletteVersion)),
                                 E("allinfo", WireValue::List({wheel(kStoreWheel, 1, 1), wheel(kTicketWheel, 2, 0)}))}),
                 "lua_UpdateAllRouletteInfo", {I(0)}),
            Call("AllRouletteStatus", std::move(status), "lua_UpdateAllRouletteStatus", {I(0)}),
            Call("RouletteAccumulateList", std::move(spent), "lua_UpdateAllRouletteAccumulateInfo", {I(0)})};
}

// A spin of the store roulette: the free one while it lasts, else paid; the
// prizes drawn by the seeded generator. A score reached comes before the result.
std::optional<SampleMall::Replies> Spin(std::uint32_t version, std::uint32_t id, int count, SampleMall::State& state,
                                        std::map<int, std::int64_t>& wallet, bool& changed) {
    constexpr int kRouletteFreshData = 14, kRouletteSuccess = 15, kRouletteFail = 16, kRouletteGotReward = 19;
    // A spin works on the store wheel alone; any other id, the ticket wheel's included, gets no
    // answer from here.
    if (id != kStoreWheel) return std::nullopt;
    if (version != SampleMall::kGachaVersion) return SampleMall::Replies{Status(kRouletteFreshData)};
    // The free spin is for a single spin only. Ten at once cost the full 400 and leave it unused.
    if (count == 1 && state.wheelFreeUsed < 1) {
        ++state.wheelFreeUsed;
    } else {
        const int price = count == 1 ? 50 : 400;
        // Two answers go out: the reason through the buy result, then the failed spin through the
        // status. No prize has been drawn at this point, so the generator has not moved.
        if (!Pay(wallet, kPayGem, price)) return SampleMall::Replies{BuyResult(kNoDiamonds), Status(kRouletteFail)};
        // Only paid spins add to the score. Free gems count like paid ones, because the price is
        // added, not what Pay took from either kind.
        state.wheelSpent += price;
        changed = true;
    }
    WireValue results = WireValue::List();
    for (int k = 0; k < count; ++k) {
        // One number is drawn per spin, so ten spins take ten steps of the generator.
        const int group = static_cast<int>(state.roll() % 8);
        for (const Prize& p : kPrizes)
            if (p.roulette == id && p.group == group) {
                results.list.push_back(WireValue::Map({E("itemid", I(p.id)), E("itemtype", I(p.type)), E("buytype", I(1)),
                                                       E("dropcount", I(p.count)), E("trophy_startlv", I(1))}));
                // Currency prizes go straight into the wallet, after the payment, so gems won
                // cannot help to pay for the same spin. Item prizes are only reported in the
                // results.
                if (p.type == kCurrencyPrize) {
                    wallet[p.id] += p.count;
                    changed = true;
                }
            }
    }
    // One ten-spin (400) and two paid single spins (100) reach 500. The counter keeps the reward
    // from coming a second time as the sum grows.
    const bool reward = state.wheelSpent >= 500 && state.wheelRewardGot < 1;
    if (reward) ++state.wheelRewardGot;
    // Built after the free spin, the sum and the reward counter have changed; earlier, the client
    // would get the old numbers along with the new prizes.
    SampleMall::Replies replies = RouletteData(state);
    if (reward) replies.push_back(Status(kRouletteGotReward, {I(24001)}));
    replies.push_back(Status(kRouletteSuccess, {WireValue::Bool(false), std::move(results)}));
    return replies;
}

// A lucky bag paid in gold or gems: its limit, its chain, the wallet; the
// bag's contents come back as rewards.
std::optional<SampleMall::Replies> BuyBag(std::uint32_t version, const Shelf& bag, SampleMall::State& state,
                                          std::map<int, std::int64_t>& wallet, bool& changed) {
    // Bags for real money and monthly cards are not sold here; they go through OpenOrder and
    // CheckReceipt.
    if (bag.priceUnit == kCash || bag.goodsType == kMonthly) return std::nullopt;
    if (version != SampleMall::kGachaVersion) return SampleMall::Replies{ShelvesCatalogue(), Status(kGachaNeedFresh)};
    // This creates an entry of 0 for a bag not bought before, which the refusal below has to take
    // out again.
    int& bought = state.shelfSold[bag.id];
    const bool limited = bag.limitType >= 2 && bag.limitType <= 4;
    // A chain bag sells once, and only after the one before it: 732 stays closed until 731 has an
    // entry in shelfSold. The test asks whether the entry exists, not how high its count is.
    const bool chainClosed = bag.goodsType == kContinuous && (bought > 0 || (bag.prev != 0 && state.shelfSold.count(bag.prev) == 0));
    // Pay stands last, so it runs only when neither the limit nor the chain refuses the purchase;
    // placed earlier, it would charge for a bag that is then refused.
    if ((limited && bought >= bag.limit) || chainClosed || !Pay(wallet, bag.priceUnit, bag.price)) {
        // Removes the entry made above. If a 0 stayed behind, the next bag in the chain and the
        // growing gifts, which test for presence, would open without a purchase. The reference is
        // dead after this and is not used again.
        if (bought == 0) state.shelfSold.erase(bag.id);
        return SampleMall::Replies{Status(kBuyShelvesFail)};
    }
    ++bought;
    changed = true;
    WireValue results = WireValue::List({WireValue::Map({E("itemid", I(24001)), E("itemtype", I(3)), E("buytype", I(2)),
                                                         E("dropcount", I(5))})});
    return SampleMall::Replies{ShelfRecords(state), Status(kBuyShelvesSuccess, {WireValue::Bool(false), std::move(results)})};
}

// A welfare claim: a monthly gift while its card group runs, a growing gift
// once its bag is bought; each once.
std::optional<SampleMall::Replies> ClaimWelfare(std::uint32_t version, std::uint32_t id, SampleMall::State& state,
                                                std::map<int, std::int64_t>& wallet, bool& changed) {
    // An unknown gift gives no answer. One that exists but is not open yet gets kBuyWelfareFail
    // further down.
    auto gift = std::find_if(kGifts.begin(), kGifts.end(), [id](const Gift& g) { return g.id == id; });
    if (gift == kGifts.end()) return std::nullopt;
    if (version != SampleMall::kWelfareVersion) return SampleMall::Replies{WelfareCatalogue(), WelfareStatuses(state)};
    // Reading the entry also creates it as false when it is new; the refusal below removes it
    // again. Since a successful claim sets it to true, a second claim finds the gift closed.
    bool open = !state.welfareGot[id];
    if (gift->activity == kMonthlyGift) {
        // For a monthly gift the index is the card group. Gift 3001 needs group 1 to have an end
        // later than the fixed clock, whichever of the three cards provided it.
        auto end = state.monthlyEnd.find(static_cast<std::uint32_t>(gift->index));
        open = open && end != state.monthlyEnd.end() && end->second > kServerTime;
    } else if (gift->activity == kGrowingGift) {
        // Shelf 721 is the growing bag; its entry in shelfSold is there once it has been bought.
        open = open && state.shelfSold.count(721) != 0;
    } else {
        // Deposit gifts need the sum reached and, if they name one, the earlier gift claimed. Gift
        // 4102 asks for 30 and for 4101; with 30 deposited it opens as soon as 4101 is taken.
        const auto prev = state.welfareGot.find(gift->prev);
        open = open && Deposited(gift->activity, gift->index) >= gift->variable &&
               (gift->prev == 0 || (prev != state.welfareGot.end() && prev->second));
    }
    if (!open) {
        if (!state.welfareGot[id]) state.welfareGot.erase(id);
        return SampleMall::Replies{Status(kBuyWelfareFail)};
    }
    state.welfareGot[id] = true;
    // A coin reward is paid into the wallet; an item reward is only named in the answer.
    if (gift->rewardType == kGiveCoin) {
        wallet[gift->rewardId] += gift->rewardCount;
        changed = true;
    }
    WireValue rewards = WireValue::List({WireValue::Map({E("Type", I(gift->rewardType)), E("ID", I(gift->rewardId)),
                                                         E("Count", I(gift->rewardCount))})});
    // The statuses follow the result and already contain the new claim, because it was recorded
    // before they were built.
    return SampleMall::Replies{Status(kBuyWelfareSuccess, {std::move(rewards)}), WelfareStatuses(state)};
}

std::optional<SampleMall::Replies> Draw(std::uint32_t version, std::uint32_t id, int count, SampleMall::State& state,
                                        std::map<int, std::int64_t>& wallet, bool& changed) {
    // Bags are sold one at a time. A request for ten of a bag goes on to the search below, which
    // accepts types 6 to 8 only, and ends without an answer.
    if (const Shelf* bag = FindShelf(id); bag != nullptr && IsLuckyBag(bag->goodsType) && count == 1)
        return BuyBag(version, *bag, state, wallet, changed);
    auto shelf = std::find_if(kShelves.begin(), kShelves.end(),
                              [id](const Shelf& s) { return s.id == id && s.goodsType >= 6 && s.goodsType <= 8; });
    if (shelf == kShelves.end()) return std::nullopt;
    if (version != SampleMall::kGachaVersion) return SampleMall::Replies{ShelvesCatalogue(), Status(kGachaNeedFresh)};
    // Tokens cover the whole draw or none of it: with 9 hero tokens, ten draws on shelf 601 leave
    // the tokens alone and cost 900 gems.
    const int token = shelf->goodsType == 6 ? kHeroToken : shelf->goodsType == 7 ? kTrophyToken : kGemToken;
    // Room is checked before payment and for the full count, so ten draws with nine places left
    // are refused as a whole and cost nothing. Heroes have no such limit here.
    if (shelf->goodsType == 8 && state.gems + count > SampleMall::kGemBagLimit) return SampleMall::Replies{BuyResult(kContainerFull)};
    if (shelf->goodsType == 7 && state.trophies + count > SampleMall::kTrophyBagLimit)
        return SampleMall::Replies{BuyResult(kContainerFull)};
    // Tokens go first; otherwise the offer's price in its currency.
    if (wallet[token] >= count) wallet[token] -= count;
    else if (!Pay(wallet, shelf->priceUnit, count == 1 ? shelf->point1 : shelf->point2))
        return SampleMall::Replies{BuyResult(shelf->priceUnit == kPayGem ? kNoDiamonds : kNoCurrency)};
    // The refusals have returned by now, and either tokens or a currency went down, so the wallet
    // has to be sent again.
    changed = true;
    // Counts purchases, not results: ten draws at once add 1.
    ++state.shelfSold[id];
    WireValue results = WireValue::List();
    for (int k = 0; k < count; ++k) {
        const bool hero = shelf->goodsType == 6;
        // Each result takes two numbers from the generator, the star before the item. Swapping the
        // two would change what a given generator state yields.
        const int star = 1 + static_cast<int>(state.roll() % 3);
        const int item = hero ? 1001 + static_cast<int>(state.roll() % 12)
                              : (shelf->goodsType == 8 ? 23001 + static_cast<int>(state.roll() % 4)
                                                       : 22001 + static_cast<int>(state.roll() % 2));
        results.list.push_back(WireValue::Map({E("itemid", I(item)), E("itemtype", I(hero ? 2 : 3)), E("buytype", I(3)),
                                               E("dropcount", I(1)), E("hero_starlv", I(star)), E("trophy_startlv", I(star))}));
    }
    // Raises the counts that the room checks above compare with the limits, by the number drawn.
    if (shelf->goodsType == 8) state.gems += count;
    if (shelf->goodsType == 7) state.trophies += count;
    return SampleMall::Replies{ShelfRecords(state), Status(kBuyGachaSuccess, {WireValue::Bool(false), std::move(results)})};
}

// Opens an order without moving any money. The payload number is new for each call and leads
// CheckReceipt back to the product, so two orders for the same product stay apart.
std::optional<SampleMall::Replies> OpenOrder(std::uint32_t productId, SampleMall::State& state) {
    auto product = std::find_if(kProducts.begin(), kProducts.end(), [productId](const Product& p) { return p.id == productId; });
    if (product == kProducts.end()) return std::nullopt;
    const std::int64_t payload = state.nextPayload++;
    state.orders[payload] = productId;
    return SampleMall::Replies{Call("AllIApInfoList", WireValue::Map({E("iap_id", I(productId)), E("payload_number", WireValue::String(std::to_string(payload)))}),
                 "lua_UpdateIapOrderInfo", {I(0)}),
            Call("", WireValue::Nil(), "lua_IapBuyResult", {I(kOrderSuccess)})};
}

// Finishes an order that OpenOrder began. A payload number without an open order gets no answer
// and changes nothing.
std::optional<SampleMall::Replies> CheckReceipt(std::int64_t payload, SampleMall::State& state,
                                                std::map<int, std::int64_t>& wallet, bool& changed) {
    auto order = state.orders.find(payload);
    if (order == state.orders.end()) return std::nullopt;
    const std::uint32_t productId = order->second;
    // The product id is copied first because erasing the order ends the life of its entry. With
    // the order gone, the same receipt sent twice credits once.
    state.orders.erase(order);
    for (const Product& p : kProducts)
        if (p.id == productId) {
            wallet[kPayGem] += p.gems;
            const Shelf* shelf = FindShelf(p.shelf);
            // Cards are kept by group in monthlyEnd and not counted in shelfSold; the other
            // products raise their shelf's count.
            if (shelf != nullptr && shelf->goodsType == kMonthly) {
                // A card adds its days to its group's validity.
                std::uint32_t& end = state.monthlyEnd[static_cast<std::uint32_t>(shelf->group)];
                // Days are added to what is left, or to the clock for a first card, whose end
                // starts at 0. The week card (7 days) followed by the month card (30) leaves group
                // 1 running for 37 days, which is 3,196,800 seconds.
                end = std::max(end, kServerTime) + static_cast<std::uint32_t>(shelf->limit) * 86400u;
            } else {
                ++state.shelfSold[p.shelf];
            }
        }
    // Set for bags and cards as well, although they bring no gems.
    changed = true;
    return SampleMall::Replies{ShelfRecords(state),
            Call("", WireValue::Nil(), "lua_IapBuyResult", {I(kExchangeOK), I(productId), WireValue::String(std::to_string(payload))})};
}

}  // namespace

bool SampleMall::Pay(std::map<int, std::int64_t>& wallet, int currency, std::int64_t price) {
    // The namespace is needed: inside this method the plain name means the method itself, which
    // would call itself without end.
    return sampleserver::Pay(wallet, currency, price);
}

// Only reads the state. The store's goods are not part of it; they go out when the client queries
// them or buys with an old version.
SampleMall::Replies SampleMall::EnterWorld(const State& state) {
    Replies replies = {ShelvesCatalogue(), Products(), SignIn(state, false), WelfareCatalogue(), WelfareStatuses(state), GachaContents()};
    for (WireMessage& m : RouletteData(state)) replies.push_back(std::move(m));
    return replies;
}

// Values are read by position, and absent ones count as nil. A result of none means that no
// handler knew the function, mode or id, while a refused purchase still returns replies. The state
// and currencies are changed in place, and the flag is set only when it has to become true, so the
// caller should pass it in as false.
std::optional<SampleMall::Replies> SampleMall::OnRequest(const std::string& function, const Values& values, State& state,
                                                         std::map<int, std::int64_t>& currencies, bool& currenciesChanged) {
    if (function == "UIQueryItemmall") {
        const auto version = static_cast<std::uint32_t>(IntAt(values, 1));
        // The value at position 2 picks the catalogue: 0 the store, 1 the roulettes, 2 the
        // shelves, 3 the welfare gifts. The version at position 1 decides whether the catalogue
        // has to be sent.
        switch (IntAt(values, 2)) {
            case 0: return version == kStoreVersion ? Replies{Status(kListNoChange)} : StoreCatalogue(state);
            case 2: return version == kGachaVersion ? Replies{Status(kListNoChange)}
                                                     : Replies{ShelvesCatalogue(), Status(kGachaNeedFresh)};
            case 1: {
                if (version == kRouletteVersion) return Replies{Status(kListNoChange)};
                Replies replies = RouletteData(state);
                // The sectors' prizes are in the gacha contents and not in the roulette data, so
                // both are sent.
                replies.push_back(GachaContents());
                replies.push_back(Status(14));  // the roulettes are new
                return replies;
            }
            // Unlike the other catalogues, this one sends the statuses even when the version
            // matches, since they change with each claim and the version does not.
            case 3: return version == kWelfareVersion ? Replies{WelfareStatuses(state)}
                                                       : Replies{WelfareCatalogue(), WelfareStatuses(state), Status(kWelfareFresh)};
            default: return std::nullopt;
        }
    }
    if (function == "UIBuyItemmall") {
        // Modes 2 and 3 are one and ten draws, 5 and 6 one and ten spins. Mode 4 only opens an
        // order, so it needs neither version nor currencies.
        const auto mode = IntAt(values, 0);
        const auto version = static_cast<std::uint32_t>(IntAt(values, 1));
        const auto id = static_cast<std::uint32_t>(IntAt(values, 2));
        switch (mode) {
            case 1: return BuyStoreGood(version, id, state, currencies, currenciesChanged);
            case 2: return Draw(version, id, 1, state, currencies, currenciesChanged);
            case 3: return Draw(version, id, 10, state, currencies, currenciesChanged);
            case 4: return OpenOrder(id, state);
            case 5: return Spin(version, id, 1, state, currencies, currenciesChanged);
            case 6: return Spin(version, id, 10, state, currencies, currenciesChanged);
            case 8: return ClaimWelfare(version, id, state, currencies, currenciesChanged);
            default: return std::nullopt;
        }
    }
    // Another first value skips this line and, as no later test matches the name, ends in none at
    // the bottom.
    if (function == "UIQueryIAP" && IntAt(values, 0) == 2) return CheckReceipt(IntAt(values, 3), state, currencies, currenciesChanged);
    if (function == "UIGetLoginReward") {
        const int day = static_cast<int>(IntAt(values, 0));
        const int r = state.loginTimes % 7;
        // After 9 logins r is 2, so days 1 and 2 are reached; after 7 it is 0 and the whole week
        // is. With no login r is 0 as well, which is why loginTimes is tested separately.
        const bool reached = state.loginTimes >= 1 && day >= 1 && day <= 7 && (r == 0 || day <= r);
        // Day 3 sets bit 2, the value 4. The range test above keeps the shift between 0 and 6, and
        // claiming a day again leaves the mask as it is.
        if (reached) state.loginMask |= 1 << (day - 1);
        // A day not reached yet gets the same kind of answer, with the mask unchanged.
        return Replies{SignIn(state, true)};
    }
    if (function == "UILoginRewardCheck") return Replies{SignIn(state, false)};
    return std::nullopt;
}

}  // namespace sampleserver
