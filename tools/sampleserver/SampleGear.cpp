/*
 * Raises the level of a hero's equipment piece by spending scrolls from a bag slot. OnRequest
 * passes the request's numbers to Strengthen, which makes its checks before it touches the bag or
 * a level, then builds the replies from the new amounts. Piece levels are kept here per character,
 * while bag amounts and hero growth belong to the caller and are changed through Owner's pointers.
 */
#include "SampleGear.h"

#include <algorithm>

#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

constexpr int kBagContainer = 1;
constexpr int kEquipContainer = 2;
// Item handling results of a strengthening (EItemRespType).
constexpr int kStrengthenSuccess = 15;
constexpr int kStrengthenFail = 16;

// A missing value reads as 0, which Strengthen refuses as a hero, a piece or an amount.
int IntAt(const SampleGear::Values& values, std::size_t k) {
    return k < values.size() ? static_cast<int>(values[k].AsInt()) : 0;
}

}  // namespace

// Only changed slots are stored, and looking one up adds nothing.
int SampleGear::EquipLevel(int character, int slot) const {
    auto ch = m_equipLevels.find(character);
    if (ch != m_equipLevels.end())
        if (auto it = ch->second.find(slot); it != ch->second.end()) return it->second;
    return SampleLoginSync::SyncedAmount(kEquipContainer, slot);
}

std::optional<SampleGear::Replies> SampleGear::OnRequest(const Owner& owner, const std::string& function,
                                                         const Values& values) {
    // Strengthen dereferences both pointers without a test, so this has to come first.
    if (owner.bagLeft == nullptr || owner.heroes == nullptr) return std::nullopt;
    if (function == "UIHandleItemEquipment" && IntAt(values, 0) == 1) {
        Replies replies = Strengthen(owner, IntAt(values, 1), IntAt(values, 2), IntAt(values, 3), IntAt(values, 4));
        if (!replies.empty()) return replies;
    }
    return std::nullopt;
}

SampleGear::Replies SampleGear::Strengthen(const Owner& owner, int hero, int piece, int material, int amount) {
    // Hero ids start at 1001 and each hero owns four consecutive pieces: hero 1002 gives k = 1 and
    // pieces 5 to 8.
    const int k = hero - 1001;
    // The hero's own four pieces, a slot of scrolls, at least one scroll.
    if (k < 0 || k >= SampleLoginSync::kHeroes || piece < 4 * k + 1 || piece > 4 * k + 4 || amount < 1 ||
        SampleLoginSync::BagItemId(material) != kForgeScroll)
        return {};
    auto it = owner.bagLeft->find(material);
    const int held = it != owner.bagLeft->end() ? it->second : SampleLoginSync::BagAmount(material);
    if (held < amount) return {};  // a shortfall is refused
    // try_emplace keeps growth already recorded and inserts the synced values only for a hero not
    // listed yet.
    const SampleLoginSync::HeroGrowth& growth =
        owner.heroes->try_emplace(hero, SampleLoginSync::SyncedHero(k)).first->second;
    const int level = EquipLevel(owner.id, piece);
    // With a hero at level 10, a piece at 7 and 5 scrolls, gained is 3: three scrolls are spent
    // and two stay. A piece at or above the hero's level gives 0.
    const int gained = std::clamp(growth.level - level, 0, amount);
    if (gained == 0) return {{kItemResult, {WireValue::Int(kStrengthenFail), WireValue::Int(0), WireValue::Int(0)}}};
    // An emptied slot is stored as 0 rather than erased; otherwise the next lookup would fall back
    // to the synced amount and refill it.
    const int left = held - gained;
    (*owner.bagLeft)[material] = left;
    m_equipLevels[owner.id][piece] = level + gained;
    Replies replies;
    replies.push_back(SampleLoginSync::ContainerRecord(kItemUpdate, kEquipContainer, piece, level + gained));
    // The update carries what is left, the removal the amount held before.
    replies.push_back(left > 0 ? SampleLoginSync::BagItem(kItemUpdate, material, left)
                               : SampleLoginSync::BagItem(kItemRemove, material, held));
    replies.push_back(SampleLoginSync::HeroMessage(owner.id, k, growth));
    // Scrolls left over once the piece reached the hero's level: the limit.
    const int result = gained < amount ? kStrengthenFail : kStrengthenSuccess;
    replies.push_back({kItemResult, {WireValue::Int(result), WireValue::Int(gained), WireValue::Int(gained)}});
    return replies;
}

}  // namespace sampleserver
