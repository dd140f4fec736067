#pragma once
// The sample game's item mall: the store goods, the shelves (gem packs, the
// lucky bags of every kind, the monthly cards, the three gacha offers) with
// their in-app products, the welfare gifts (monthly card days, growing bag
// levels), and what the world server answers for them: catalogue queries,
// purchases of modes 1 to 4 (store goods, draws and lucky bags paid in a
// currency, in-app orders and their receipts), roulette spins (modes 5 and
// 6, with a spending score), welfare claims (mode 8), the daily sign-in. It checks balances, limits and bag space itself and
// rolls draws with a seeded generator, so a run is reproducible.
//
// Its answers go to the client as kMallCall messages: a global table the
// scripts set, then the item-mall function they call with its values.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleMall {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    static constexpr std::uint32_t kStoreVersion = 5;
    static constexpr std::uint32_t kGachaVersion = 7;
    static constexpr int kGemBagLimit = 200;     // the sample's e70_GemBagLimit
    static constexpr int kTrophyBagLimit = 200;  // e71_AccessoryBagLimit
    static constexpr std::uint32_t kSeed = 67;
    static constexpr std::uint32_t kWelfareVersion = 3;
    static constexpr std::uint32_t kRouletteVersion = 4;
    // Takes `price` of a currency from the wallet (gems: paid ones first, then
    // free ones); false, and nothing taken, when it holds too little.
    static bool Pay(std::map<int, std::int64_t>& wallet, int currency, std::int64_t price);

    // One character's side of the mall.
    struct State {
        std::map<std::uint32_t, int> storeSold{{8001, 2}};  // consumption record -> purchases today
        std::map<std::uint32_t, int> shelfSold;   // goods id -> purchases
        std::map<std::int64_t, std::uint32_t> orders;  // open in-app orders: payload -> product id
        std::int64_t nextPayload = 700000001;
        int loginTimes = 3;
        int loginMask = 0b001;
        int gems = 40;      // items in the gem bag
        int trophies = 16;  // items in the accessory bag
        std::mt19937 roll{kSeed};
        std::map<std::uint32_t, std::uint32_t> monthlyEnd;  // card group -> end of its validity
        std::map<std::uint32_t, bool> welfareGot;            // welfare id -> reward taken
        int wheelFreeUsed = 0;                               // free spins of the store roulette used
        int wheelSpent = 0;                                  // gems spent on it
        int wheelRewardGot = 0;                              // times its score reward was got
    };

    // What the character sees when it enters the world: the shelves, their
    // products, the sign-in week.
    static Replies EnterWorld(const State& state);
    // The answer to a mall request; none when the request is not the mall's
    // or names goods, a product or an order the sample does not have (it is
    // then acknowledged). `currenciesChanged` is set when the answer
    // changed the wallet (the caller then sends the currencies).
    static std::optional<Replies> OnRequest(const std::string& function, const Values& values, State& state,
                                            std::map<int, std::int64_t>& currencies, bool& currenciesChanged);
};

}  // namespace sampleserver
