#pragma once
// The sample world's costume closet: the offers of the four closet slots
// (each with its gem price and discount; price 0 for an offer won in a
// puzzle event) and closet purchases (item mall mode 7).
//
// "UIQueryCostume" is answered with one costume row per offer, in order.
// A purchase names the offer's item: the server checks the offer is sold,
// not yet owned and that the player's gems (paid ones first, then free
// ones) cover its price; it then takes the gems, puts the costume into the
// costume container and reports the closet purchase to the item mall. Too
// few gems give the mall's not-enough answer; anything else refused gives
// its wrong-data answer. A changed wallet is reported through `paid`.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleCostume {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    struct Offer {
        int item;
        int price;
        int discount;
    };
    // The offers, in the order the query sends them.
    static const std::vector<Offer>& Offers();
    // The costumes the login sync puts into the costume container.
    static bool SyncedCostume(int item);

    // Nothing for a request that is not the closet's.
    std::optional<Replies> OnRequest(int characterId, std::map<int, std::int64_t>& currencies, const std::string& function,
                                     const Values& values, bool& paid);

private:
    std::map<int, std::set<int>> m_bought;  // character id -> costumes bought since the server started
};

}  // namespace sampleserver
