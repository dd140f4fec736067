#pragma once
// The sample world's gear requests: strengthening a hero's equipment piece
// with the bag's strengthening scrolls ("UIHandleItemEquipment" 1). Each
// scroll raises the piece one level, up to the hero's level; scrolls past
// that stay in the bag. What its rules refuse (a hero or piece the
// character does not have, a slot that holds no scroll, more scrolls than
// the slot holds, a piece already at the hero's level) is answered with the
// failure result and changes nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SampleLoginSync.h"
#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleGear {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    // The character a request comes from: its bag amounts after changes
    // (slot -> amount; a slot not listed holds the sync's amount) and its
    // heroes' growth since the sync.
    struct Owner {
        int id = 0;
        std::map<int, int>* bagLeft = nullptr;
        std::map<int, SampleLoginSync::HeroGrowth>* heroes = nullptr;
    };

    // The gear scrolls' item (the sample's strengthening volume).
    static constexpr int kForgeScroll = 24003;

    // The answer to a gear request; nothing for a request that is not one.
    std::optional<Replies> OnRequest(const Owner& owner, const std::string& function, const Values& values);

    // The level of an equipment slot of a character (the sync's until changed).
    int EquipLevel(int character, int slot) const;

private:
    Replies Strengthen(const Owner& owner, int hero, int piece, int material, int amount);

    std::map<int, std::map<int, int>> m_equipLevels;  // character -> equipment slot -> level
};

}  // namespace sampleserver
