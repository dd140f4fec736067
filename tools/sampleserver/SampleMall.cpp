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
constexpr int kListNoChange = 0, kStoreNeedFresh = 1, kOverLimit = 2, kBuyItemSuccess = 4, kGachaNeedFresh = 7,
              kBuyGachaSuccess = 8;
constexpr int kNoDiamonds = 5, kNoCurrency = 15, kContainerFull = 17;
// In-app verdicts (EIAPReturnType).
constexpr int kOrderSuccess = 2, kExchangeOK = 4;
constexpr std::uint32_t kServerTime = 1'700'000'000;

struct StoreGood {
    std::uint32_t prefix;
    int store, order, name, text, limitType, limitCount, goodsType, goodsId, goodsNumber, priceUnit, tip;
    const char* image;
    std::vector<int> prices;
};
// Store 2 is the currency store, 3 the item store.
const std::vector<StoreGood> kStore = {
    {8001, 2, 1, 888, 888, 4, 3, 1, kHeroToken, 1, kGold, 2, "shop_token01.png", {100, 200, 300}},
    {8002, 2, 2, 278, 278, 1, 0, 1, kGold, 1000, kPayGem, 1, "shop_gold01.png", {50}},
    {8003, 2, 3, 278, 278, 1, 0, 1, kGold, 12000, kPayGem, 0, "shop_gold02.png", {5000}},
    {8004, 2, 4, 889, 889, 2, 1, 1, kTrophyToken, 1, kGold, 0, "shop_token02.png", {800}},
    {8005, 2, 5, 890, 890, 3, 2, 1, kGemToken, 1, kGold, 6, "shop_token03.png", {600}},
    {8101, 3, 1, 278, 278, 1, 0, 3, 24001, 5, kGold, 0, "shop_potion.png", {50}},
};

struct Shelf {
    std::uint32_t id;
    int goodsType, gachaType, index, priceUnit, price, point1, point2;
    const char* image;
    const char* scroll;
    const char* ad;
};
// Gem packs (for real money, and one priced in gold without a product), a
// lucky bag, and the hero, trophy and gem draws.
const std::vector<Shelf> kShelves = {
    {501, 1, 1, 1, kCash, 30, 0, 0, "shop_gem01.png", "", ""},
    {502, 1, 1, 2, kCash, 150, 0, 0, "shop_gem02.png", "banner_gem.png", ""},
    {503, 1, 1, 3, kGold, 5000, 0, 0, "shop_gem03.png", "", ""},
    {701, 5, 2, 1, kPayGem, 300, 0, 0, "shop_bag01.png", "banner_bag01.png", ""},
    {601, 6, 3, 1, kPayGem, 0, 100, 900, "", "banner_hero.png", "gacha_hero01.png"},
    {602, 7, 3, 1, kGold, 0, 1000, 9000, "", "", "gacha_trophy01.png"},
    {603, 8, 3, 1, kPayGem, 0, 50, 450, "", "", "gacha_gem01.png"},
};

struct Product {
    std::uint32_t id, shelf;
    const char* name;
    int price, gems;
};
const std::vector<Product> kProducts = {{9501, 501, "tz.gems.60", 30, 60}, {9502, 502, "tz.gems.300", 150, 300}};

std::pair<WireValue, WireValue> E(const char* key, WireValue v) { return {WireValue::String(key), std::move(v)}; }
WireValue I(std::int64_t v) { return WireValue::Int(v); }
WireValue S(const char* v) { return WireValue::String(v); }

const WireValue& At(const SampleMall::Values& values, std::size_t k) {
    static const WireValue nil;
    return k < values.size() ? values[k] : nil;
}
std::int64_t IntAt(const SampleMall::Values& values, std::size_t k) {
    const WireValue& v = At(values, k);
    return v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt();
}

// The scripts set the global (unless empty), then call the function with the values.
WireMessage Call(const char* global, WireValue value, const char* function, std::vector<WireValue> args) {
    std::vector<WireValue> values = {S(global), std::move(value), S(function)};
    for (WireValue& a : args) values.push_back(std::move(a));
    return {kMallCall, std::move(values)};
}
WireMessage Status(int type, std::vector<WireValue> more = {}) {
    std::vector<WireValue> args = {I(type)};
    for (WireValue& m : more) args.push_back(std::move(m));
    return Call("", WireValue::Nil(), "lua_ItemmallStatusResult", std::move(args));
}
WireMessage BuyResult(int code) { return Call("", WireValue::Nil(), "lua_ItemmallBuyResult", {I(code), I(0)}); }

WireMessage ShelvesCatalogue() {
    WireValue info = WireValue::List();
    for (const Shelf& s : kShelves)
        info.list.push_back(WireValue::Map({E("Goods_id", I(s.id)), E("GoodsNameIndex", I(279)), E("GoodsTextIndex", I(279)),
                                            E("Goods_Type", I(s.goodsType)), E("Gacha_type", I(s.gachaType)),
                                            E("Goods_index", I(s.index)), E("Goods_PriceUnit", I(s.priceUnit)),
                                            E("Price", I(s.price)), E("Point1", I(s.point1)), E("Point2", I(s.point2)),
                                            E("Roll_count1", I(1)), E("Roll_count2", I(10)), E("GoodsImage", S(s.image)),
                                            E("ScrollImage", S(s.scroll)), E("ADImage", S(s.ad))}));
    return Call("AllShelvesData", WireValue::Map({E("NowTimeVersion", I(SampleMall::kGachaVersion)), E("info", std::move(info))}),
                "lua_UpdateShelvesInfo", {I(0)});
}

WireMessage Products() {
    WireValue list = WireValue::List();
    for (const Product& p : kProducts)
        list.list.push_back(WireValue::Map({E("ID", I(p.id)), E("PlatformID", I(1)), E("IapBundleName", S(p.name)),
                                            E("GoodsNum", I(p.gems)), E("GoodsPrice", I(p.price)), E("GoodsCurrency", S("HKD")),
                                            E("GoodsGachaID", I(p.shelf))}));
    return Call("", WireValue::Nil(), "lua_UpdateAllIapInfo", {std::move(list)});
}

WireMessage ShelfRecords(const SampleMall::State& state) {
    WireValue list = WireValue::List();
    for (const auto& [id, times] : state.shelfSold)
        list.list.push_back(WireValue::Map({E("id", I(id)), E("PurchasesTimes", I(times))}));
    return Call("", WireValue::Nil(), "lua_UpdateShelvesSoldoutInfo", {I(kServerTime), std::move(list)});
}

WireMessage StoreRecords(const SampleMall::State& state) {
    WireValue list = WireValue::List();
    for (const auto& [prefix, count] : state.storeSold) {
        int limitType = 0;
        for (const StoreGood& g : kStore)
            if (g.prefix == prefix) limitType = g.limitType;
        list.list.push_back(WireValue::Map({E("PreFixNumID", I(prefix)), E("SoldItemCount", I(count)),
                                            E("LimitType", I(limitType)), E("SoldLimitResetTime", I(kServerTime + 86400))}));
    }
    return Call("", WireValue::Nil(), "lua_UpdateStoreSoldoutInfo", {std::move(list)});
}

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
    return {Call("AllStoreData", WireValue::Map({E("NowTimeVersion", I(SampleMall::kStoreVersion)), E("allinfo", std::move(goods)),
                                                  E("pricelist", std::move(prices))}),
                 "lua_UpdateStoreInfo", {I(0)}),
            StoreRecords(state), Status(kStoreNeedFresh)};
}

WireMessage SignIn(const SampleMall::State& state, bool open) {
    return {kLoginReward, {I(state.loginTimes), I(state.loginMask), WireValue::Bool(true), WireValue::Bool(open)}};
}

// Takes `price` of a currency; gems are paid ones first, then free ones.
bool Pay(std::map<int, std::int64_t>& wallet, int currency, std::int64_t price) {
    if (currency == kPayGem || currency == kFreeGem) {
        if (wallet[kPayGem] + wallet[kFreeGem] < price) return false;
        const std::int64_t paid = std::min(wallet[kPayGem], price);
        wallet[kPayGem] -= paid;
        wallet[kFreeGem] -= price - paid;
        return true;
    }
    if (wallet[currency] < price) return false;
    wallet[currency] -= price;
    return true;
}

// Goods, products and orders the sample does not have are acknowledged (none).
std::optional<SampleMall::Replies> BuyStoreGood(std::uint32_t version, std::uint32_t prefix, SampleMall::State& state,
                                                std::map<int, std::int64_t>& wallet, bool& changed) {
    auto good = std::find_if(kStore.begin(), kStore.end(), [prefix](const StoreGood& g) { return g.prefix == prefix; });
    if (good == kStore.end()) return std::nullopt;
    if (version != SampleMall::kStoreVersion) return StoreCatalogue(state);
    int& count = state.storeSold[prefix];
    const bool limited = good->limitType >= 2 && good->limitType <= 4;
    if (limited && count >= good->limitCount) return SampleMall::Replies{Status(kOverLimit)};
    const int price = good->prices[std::min<std::size_t>(static_cast<std::size_t>(count), good->prices.size() - 1)];
    if (!Pay(wallet, good->priceUnit, price))
        return SampleMall::Replies{BuyResult(good->priceUnit == kPayGem ? kNoDiamonds : kNoCurrency)};
    ++count;
    if (good->goodsType == 1) wallet[good->goodsId] += good->goodsNumber;
    changed = true;
    return SampleMall::Replies{StoreRecords(state), Status(kBuyItemSuccess, {WireValue::Map({E("prefixid", I(prefix))})})};
}

std::optional<SampleMall::Replies> Draw(std::uint32_t version, std::uint32_t id, int count, SampleMall::State& state,
                                        std::map<int, std::int64_t>& wallet, bool& changed) {
    auto shelf = std::find_if(kShelves.begin(), kShelves.end(),
                              [id](const Shelf& s) { return s.id == id && s.goodsType >= 6 && s.goodsType <= 8; });
    if (shelf == kShelves.end()) return std::nullopt;
    if (version != SampleMall::kGachaVersion) return SampleMall::Replies{ShelvesCatalogue(), Status(kGachaNeedFresh)};
    const int token = shelf->goodsType == 6 ? kHeroToken : shelf->goodsType == 7 ? kTrophyToken : kGemToken;
    if (shelf->goodsType == 8 && state.gems + count > SampleMall::kGemBagLimit) return SampleMall::Replies{BuyResult(kContainerFull)};
    if (shelf->goodsType == 7 && state.trophies + count > SampleMall::kTrophyBagLimit)
        return SampleMall::Replies{BuyResult(kContainerFull)};
    // Tokens go first; otherwise the offer's price in its currency.
    if (wallet[token] >= count) wallet[token] -= count;
    else if (!Pay(wallet, shelf->priceUnit, count == 1 ? shelf->point1 : shelf->point2))
        return SampleMall::Replies{BuyResult(shelf->priceUnit == kPayGem ? kNoDiamonds : kNoCurrency)};
    changed = true;
    ++state.shelfSold[id];
    WireValue results = WireValue::List();
    for (int k = 0; k < count; ++k) {
        const bool hero = shelf->goodsType == 6;
        const int star = 1 + static_cast<int>(state.roll() % 3);
        const int item = hero ? 1001 + static_cast<int>(state.roll() % 12)
                              : (shelf->goodsType == 8 ? 23001 + static_cast<int>(state.roll() % 4)
                                                       : 22001 + static_cast<int>(state.roll() % 2));
        results.list.push_back(WireValue::Map({E("itemid", I(item)), E("itemtype", I(hero ? 2 : 3)), E("buytype", I(3)),
                                               E("dropcount", I(1)), E("hero_starlv", I(star)), E("trophy_startlv", I(star))}));
    }
    if (shelf->goodsType == 8) state.gems += count;
    if (shelf->goodsType == 7) state.trophies += count;
    return SampleMall::Replies{ShelfRecords(state), Status(kBuyGachaSuccess, {WireValue::Bool(false), std::move(results)})};
}

std::optional<SampleMall::Replies> OpenOrder(std::uint32_t productId, SampleMall::State& state) {
    auto product = std::find_if(kProducts.begin(), kProducts.end(), [productId](const Product& p) { return p.id == productId; });
    if (product == kProducts.end()) return std::nullopt;
    const std::int64_t payload = state.nextPayload++;
    state.orders[payload] = productId;
    return SampleMall::Replies{Call("AllIApInfoList", WireValue::Map({E("iap_id", I(productId)), E("payload_number", WireValue::String(std::to_string(payload)))}),
                 "lua_UpdateIapOrderInfo", {I(0)}),
            Call("", WireValue::Nil(), "lua_IapBuyResult", {I(kOrderSuccess)})};
}

std::optional<SampleMall::Replies> CheckReceipt(std::int64_t payload, SampleMall::State& state,
                                                std::map<int, std::int64_t>& wallet, bool& changed) {
    auto order = state.orders.find(payload);
    if (order == state.orders.end()) return std::nullopt;
    const std::uint32_t productId = order->second;
    state.orders.erase(order);
    for (const Product& p : kProducts)
        if (p.id == productId) {
            wallet[kPayGem] += p.gems;
            ++state.shelfSold[p.shelf];
        }
    changed = true;
    return SampleMall::Replies{ShelfRecords(state),
            Call("", WireValue::Nil(), "lua_IapBuyResult", {I(kExchangeOK), I(productId), WireValue::String(std::to_string(payload))})};
}

}  // namespace

SampleMall::Replies SampleMall::EnterWorld(const State& state) {
    return {ShelvesCatalogue(), Products(), SignIn(state, false)};
}

std::optional<SampleMall::Replies> SampleMall::OnRequest(const std::string& function, const Values& values, State& state,
                                                         std::map<int, std::int64_t>& currencies, bool& currenciesChanged) {
    if (function == "UIQueryItemmall") {
        const auto version = static_cast<std::uint32_t>(IntAt(values, 1));
        switch (IntAt(values, 2)) {
            case 0: return version == kStoreVersion ? Replies{Status(kListNoChange)} : StoreCatalogue(state);
            case 2: return version == kGachaVersion ? Replies{Status(kListNoChange)}
                                                     : Replies{ShelvesCatalogue(), Status(kGachaNeedFresh)};
            default: return std::nullopt;
        }
    }
    if (function == "UIBuyItemmall") {
        const auto mode = IntAt(values, 0);
        const auto version = static_cast<std::uint32_t>(IntAt(values, 1));
        const auto id = static_cast<std::uint32_t>(IntAt(values, 2));
        switch (mode) {
            case 1: return BuyStoreGood(version, id, state, currencies, currenciesChanged);
            case 2: return Draw(version, id, 1, state, currencies, currenciesChanged);
            case 3: return Draw(version, id, 10, state, currencies, currenciesChanged);
            case 4: return OpenOrder(id, state);
            default: return std::nullopt;
        }
    }
    if (function == "UIQueryIAP" && IntAt(values, 0) == 2) return CheckReceipt(IntAt(values, 3), state, currencies, currenciesChanged);
    if (function == "UIGetLoginReward") {
        const int day = static_cast<int>(IntAt(values, 0));
        const int r = state.loginTimes % 7;
        const bool reached = state.loginTimes >= 1 && day >= 1 && day <= 7 && (r == 0 || day <= r);
        if (reached) state.loginMask |= 1 << (day - 1);
        return Replies{SignIn(state, true)};
    }
    if (function == "UILoginRewardCheck") return Replies{SignIn(state, false)};
    return std::nullopt;
}

}  // namespace sampleserver
