/*
 * Answers the closet's two requests from a fixed offer table and a per-character set of bought
 * items. A query turns each offer into a row; a purchase passes its checks before anything
 * changes, then takes the gems, records the item and returns the new item record followed by the
 * mall's status. The wallet belongs to the caller and is changed in place, while the bought sets
 * live only in memory.
 */
#include "SampleCostume.h"

#include <algorithm>
#include <cstdlib>

#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

constexpr int kCostumeRows = 42;         // the server event of a costume row
constexpr int kCostumeContainer = 5;     // EItemContainerType of the closet's items
constexpr int kFirstBoughtSlot = 101;    // slots of bought costumes (the sync fills 1 to 8)
constexpr int kPayGem = 2, kFreeGem = 3;  // currency slots of paid and free gems
constexpr int kNoDiamonds = 5;           // the mall's buy answer: too few gems
// kDataWrong has the same value as kNoDiamonds; the client function named in the call tells the
// two answers apart.
constexpr int kDataWrong = 5, kBoughtByCloset = 6;  // the mall's status answers
constexpr int kClosetMode = 7;

WireValue I(std::int64_t v) { return WireValue::Int(v); }

std::int64_t IntAt(const SampleCostume::Values& values, std::size_t k) {
    if (k >= values.size()) return 0;
    const WireValue& v = values[k];
    return v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt();
}

WireMessage MallCall(const char* function, std::vector<WireValue> args) {
    std::vector<WireValue> values = {WireValue::String(""), WireValue::Nil(), WireValue::String(function)};
    for (WireValue& a : args) values.push_back(std::move(a));
    return {kMallCall, std::move(values)};
}

// The record's id is built from container and slot, so slot 101 gives 50101. It stays unique
// within the container as long as each slot is used once.
WireMessage CostumeRecord(int slot, int item) {
    return {kItemUpdate, {I(kCostumeContainer), I(1), I(0), I(kCostumeContainer * 10000 + slot), I(slot), I(item), I(1),
                          I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0)}};
}

}  // namespace

const std::vector<SampleCostume::Offer>& SampleCostume::Offers() {
    static const std::vector<Offer> offers = {
        // special (weapon costumes)
        {21001, 80, 0}, {21040, 100, 20},
        // head: the altar crown is won on a puzzle board
        {21002, 60, 0}, {21041, 0, 0},
        // body: clothes for either sex and one for both
        {25032, 50, 0}, {25033, 50, 0}, {21003, 120, 0}, {21042, 150, 0}, {21043, 150, 0}, {21044, 150, 10},
        {21045, 150, 0}, {21046, 200, 0}, {21047, 200, 0}, {21048, 300, 0},
        // back
        {21004, 90, 0}, {21049, 200, 0},
    };
    return offers;
}

bool SampleCostume::SyncedCostume(int item) { return item >= 21001 && item <= 21004; }

std::optional<SampleCostume::Replies> SampleCostume::OnRequest(int characterId, std::map<int, std::int64_t>& currencies,
                                                               const std::string& function, const Values& values, bool& paid) {
    if (function == "UIQueryCostume") {
        Replies replies;
        const std::vector<Offer>& offers = Offers();
        // Each row carries the row total and its own index from 0, here 16 rows numbered 0 to 15.
        for (std::size_t k = 0; k < offers.size(); ++k)
            replies.push_back({kCostumeFlow, {I(kCostumeRows), I(static_cast<std::int64_t>(offers.size())),
                                              I(static_cast<std::int64_t>(k)), I(offers[k].item), I(offers[k].price),
                                              I(offers[k].discount)}});
        return replies;
    }
    if (function != "UIBuyItemmall" || IntAt(values, 0) != kClosetMode) return std::nullopt;
    const int item = static_cast<int>(IntAt(values, 2));
    const std::vector<Offer>& offers = Offers();
    auto offer = std::find_if(offers.begin(), offers.end(), [item](const Offer& o) { return o.item == item; });
    std::set<int>& bought = m_bought[characterId];
    // A price of 0 marks an offer that is won and not sold, so it is refused like an unknown item.
    // Synced costumes are refused too because the character already has them, though they are
    // listed with a price.
    if (offer == offers.end() || offer->price < 1 || SyncedCostume(item) || bought.count(item) != 0)
        return Replies{MallCall("lua_ItemmallStatusResult", {I(kDataWrong)})};
    // Both references stay valid together because inserting into a std::map does not move its
    // other entries. A missing currency starts at 0.
    std::int64_t& paidGems = currencies[kPayGem];
    std::int64_t& freeGems = currencies[kFreeGem];
    if (paidGems + freeGems < offer->price) return Replies{MallCall("lua_ItemmallBuyResult", {I(kNoDiamonds), I(0)})};
    // With 100 paid and 50 free gems, a price of 120 takes all 100 paid and 20 free, leaving 30.
    // The check above ensures that the free gems cover the rest.
    const std::int64_t fromPaid = std::min<std::int64_t>(paidGems, offer->price);
    paidGems -= fromPaid;
    freeGems -= offer->price - fromPaid;
    // Set only on success and never cleared here, so the caller has to start it as false.
    paid = true;
    bought.insert(item);
    // The item is already in the set, so the first purchase gets slot 101 and the second 102.
    // Nothing is ever removed from the set, so no slot is given twice.
    const int slot = kFirstBoughtSlot + static_cast<int>(bought.size()) - 1;
    return Replies{CostumeRecord(slot, item), MallCall("lua_ItemmallStatusResult", {I(kBoughtByCloset)})};
}

}  // namespace sampleserver
