#pragma once
// The sample world's accessory and spirit requests:
// - "UIHandleItemTrophy" 1 composes an accessory with four copies (same item
//   and level, other slots, unlocked, unworn) into one level more; 2 and 3
//   put an accessory on a hero's left or right slot (one the hero may wear:
//   Phoenix Feather 22002 once a hero); 4 takes it off;
// - "UIHandleItem" 0 (sell), 3 (lock or unlock) and 4 (sell up to five) on
//   the accessory container: only unlocked accessories nobody wears sell, for
//   the item's price in gold;
// - "UIHandleItemSpirit" 1 deletes a spirit nobody wears for its price, 2 puts
//   one on a hero (the spirit the hero wore comes off).
// Each answers the changed records, the hero when its gear changed, and the
// item result; what the rules refuse (a slot the character does not hold, a
// hero it does not own, a locked or worn item, a fifth level) changes nothing
// and is acknowledged.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SampleLoginSync.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleAccessory {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    struct Owner {
        int id = 0;
        std::map<int, SampleLoginSync::HeroGrowth>* heroes = nullptr;
        std::int64_t* gold = nullptr;
    };

    static constexpr int kOnlyOnce = 22002;  // a hero wears one Phoenix Feather at most
    static constexpr int kTopLevel = 5;

    // The answer to an accessory or spirit request; nothing for another one
    // or a refused one.
    std::optional<Replies> OnRequest(const Owner& owner, const std::string& function, const Values& values);

    // The gold one item of that id sells for (0 for an item not sold here).
    static int Price(int itemId);

private:
    struct Record {
        int item = 0;
        int level = 1;
        bool lock = false;
        int wearer = 0;
        bool gone = false;
    };
    struct State {
        std::map<int, Record> trophies, spirits;  // slot -> record
    };

    State& StateOf(int character);
    Record* Held(State& s, int container, int slot);
    SampleLoginSync::HeroGrowth* Hero(const Owner& owner, int hero);
    native::WireMessage RecordMessage(std::uint16_t messageId, int container, int slot, const Record& r) const;
    native::WireMessage HeroMessage(const Owner& owner, int hero) const;

    Replies Compose(const Owner& owner, State& s, const Values& v);
    Replies Wear(const Owner& owner, State& s, int hero, int slot, bool right);
    Replies TakeOff(const Owner& owner, State& s, int hero, int slot);
    Replies Sell(const Owner& owner, State& s, const std::vector<int>& slots, int result);
    Replies Lock(State& s, int slot, bool lock);
    Replies WearSpirit(const Owner& owner, State& s, int hero, int slot);

    std::map<int, State> m_states;  // character -> its records
};

}  // namespace sampleserver
