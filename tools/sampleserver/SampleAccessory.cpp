/*
 * Plays the server's side of trophies and spirits: wearing, composing, selling and locking.
 * OnRequest picks the operation from the function name and the code in the first value; the
 * operation checks its whole request before it changes a record, then returns the messages that
 * tell the client what changed. A character's records are made on first use from the same data as
 * the login sync, while gold and hero growth belong to the owner passed in. Who wears what is
 * stored twice, as the record's wearer and as the hero's slot, and both must change together.
 */
#include "SampleAccessory.h"

#include <algorithm>
#include <set>

#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

constexpr int kTrophy = 4, kSpirit = 8;
// Slots are numbered from 1, which leaves 0 free to mean that nothing is worn.
constexpr int kTrophies = 16, kSpirits = 6;  // the sync's listings
// Item handling results (EItemRespType).
constexpr int kLockSuccess = 7, kComposeSuccess = 19, kWearSuccess = 21, kTakeOffSuccess = 23, kSellSuccess = 25,
              kSpiritWear = 31, kSpiritRemove = 32;
// Positions in a container record's values that RecordMessage overwrites, so the synced record
// must have at least 17 values.
constexpr std::size_t kWearerAt = 15, kFlagsAt = 16;

// A value missing from a short request reads as 0. As a slot or hero number, 0 matches nothing, so
// such a request is refused without a separate length check.
int IntAt(const SampleAccessory::Values& values, std::size_t k) {
    return k < values.size() ? static_cast<int>(values[k].AsInt()) : 0;
}

// Level is filled in by Compose and amount by Sell; the other results leave both at 0.
WireMessage Result(int type, int level = 0, int amount = 0) {
    return {kItemResult, {WireValue::Int(type), WireValue::Int(level), WireValue::Int(amount)}};
}

}  // namespace

// An item not listed is worth 0: it can still be sold, but brings no gold. The level doesn't
// affect the price.
int SampleAccessory::Price(int itemId) {
    switch (itemId) {
        case 22001: return 300;
        case 22002: return 900;
        case 29001: return 50;
        case 29002: return 80;
        default: return 0;
    }
}

// Fills the records only when the character is new, so later requests see the changes made by
// earlier ones.
SampleAccessory::State& SampleAccessory::StateOf(int character) {
    auto [it, made] = m_states.try_emplace(character);
    if (made) {
        for (int slot = 1; slot <= kTrophies; ++slot) {
            // Item and wearer come from the record the login sync builds, so the state starts out
            // equal to what that sync describes.
            const WireMessage synced = SampleLoginSync::ContainerRecord(kItemUpdate, kTrophy, slot, 1);
            it->second.trophies[slot] = {IntAt(synced.values, 5), 1, false, SampleLoginSync::SyncedWearer(kTrophy, slot)};
        }
        for (int slot = 1; slot <= kSpirits; ++slot) {
            const WireMessage synced = SampleLoginSync::ContainerRecord(kItemUpdate, kSpirit, slot, 1);
            it->second.spirits[slot] = {IntAt(synced.values, 5), 1, false, SampleLoginSync::SyncedWearer(kSpirit, slot)};
        }
    }
    return it->second;
}

// Treats a gone record like an unknown slot. Gone records stay in the map, so their slots aren't
// filled again. Any container other than kTrophy is looked up among the spirits.
SampleAccessory::Record* SampleAccessory::Held(State& s, int container, int slot) {
    std::map<int, Record>& records = container == kTrophy ? s.trophies : s.spirits;
    auto it = records.find(slot);
    return it != records.end() && !it->second.gone ? &it->second : nullptr;
}

// Hero numbers start at 1001, so 1003 gives index 2; numbers outside the kHeroes range give null.
// Growth already stored is kept, and the synced values are used only for a hero not yet in the
// owner's map.
SampleLoginSync::HeroGrowth* SampleAccessory::Hero(const Owner& owner, int hero) {
    const int k = hero - 1001;
    if (k < 0 || k >= SampleLoginSync::kHeroes) return nullptr;
    return &owner.heroes->try_emplace(hero, SampleLoginSync::SyncedHero(k)).first->second;
}

// Starts from the synced record and replaces only what can differ here, so the remaining values
// stay as the sync gives them.
WireMessage SampleAccessory::RecordMessage(std::uint16_t messageId, int container, int slot, const Record& r) const {
    WireMessage m = SampleLoginSync::ContainerRecord(messageId, container, slot, r.level);
    m.values[5] = WireValue::Int(r.item);
    m.values[kWearerAt] = WireValue::Int(r.wearer);
    m.values[kFlagsAt] = WireValue::Int(r.lock ? 1 : 0);
    return m;
}

// Uses at(), which throws for a hero not in the map; callers go through Hero first, which adds it.
WireMessage SampleAccessory::HeroMessage(const Owner& owner, int hero) const {
    return SampleLoginSync::HeroMessage(owner.id, hero - 1001, owner.heroes->at(hero));
}

std::optional<SampleAccessory::Replies> SampleAccessory::OnRequest(const Owner& owner, const std::string& function,
                                                                   const Values& values) {
    // The operations use both pointers without testing them again.
    if (owner.heroes == nullptr || owner.gold == nullptr) return std::nullopt;
    const int code = IntAt(values, 0);
    Replies replies;
    if (function == "UIHandleItemTrophy") {
        State& s = StateOf(owner.id);
        switch (code) {
            case 1: replies = Compose(owner, s, values); break;
            case 2:
            // Code 3 wears on the right side, code 2 on the left.
            case 3: replies = Wear(owner, s, IntAt(values, 1), IntAt(values, 2), code == 3); break;
            case 4: replies = TakeOff(owner, s, IntAt(values, 1), IntAt(values, 2)); break;
            default: break;
        }
    } else if (function == "UIHandleItem" && IntAt(values, 1) == kTrophy) {
        State& s = StateOf(owner.id);
        switch (code) {
            case 0: replies = Sell(owner, s, {IntAt(values, 2)}, kSellSuccess); break;
            case 3: replies = Lock(s, IntAt(values, 2), IntAt(values, 3) != 0); break;
            case 4: {
                std::vector<int> slots;
                // Up to five slots, in values 2 to 6, with zeros skipped: 3, 0, 7, 0, 0 sells
                // slots 3 and 7. All zeros give an empty list, which Sell refuses.
                for (std::size_t k = 2; k < 7; ++k)
                    if (IntAt(values, k) != 0) slots.push_back(IntAt(values, k));
                replies = Sell(owner, s, slots, kSellSuccess);
                break;
            }
            default: break;
        }
    } else if (function == "UIHandleItemSpirit") {
        State& s = StateOf(owner.id);
        if (code == 1) {
            Record* r = Held(s, kSpirit, IntAt(values, 1));
            // The request must also name the item it expects in the slot; a mismatch, or a spirit
            // being worn, leaves everything as it was.
            if (r != nullptr && r->wearer == 0 && r->item == IntAt(values, 2)) {
                r->gone = true;
                *owner.gold += Price(r->item);
                replies = {RecordMessage(kItemRemove, kSpirit, IntAt(values, 1), *r), Result(kSpiritRemove)};
            }
        } else if (code == 2) {
            replies = WearSpirit(owner, s, IntAt(values, 1), IntAt(values, 2));
        }
    }
    // An unknown function or code and a refused operation look the same to the caller: no reply
    // list.
    if (replies.empty()) return std::nullopt;
    return replies;
}

// Uses up four materials to raise the main trophy by one level. All five must be the same item at
// the same level, so a level 2 trophy and four more at level 2 become one at level 3. The
// materials must be unlocked and unworn; the main one may be locked or worn.
SampleAccessory::Replies SampleAccessory::Compose(const Owner& owner, State& s, const Values& v) {
    (void)owner;
    const int mainSlot = IntAt(v, 1);
    Record* main = Held(s, kTrophy, mainSlot);
    if (main == nullptr || main->item != IntAt(v, 3) || main->level >= kTopLevel) return {};
    const std::vector<int> materials = {IntAt(v, 2), IntAt(v, 4), IntAt(v, 5), IntAt(v, 6)};
    std::set<int> distinct(materials.begin(), materials.end());
    // A slot named twice would count as two materials, and the main trophy can't be its own
    // material.
    if (distinct.size() != materials.size() || distinct.count(mainSlot) != 0) return {};
    for (int slot : materials) {
        const Record* m = Held(s, kTrophy, slot);
        if (m == nullptr || m->item != main->item || m->level != main->level || m->lock || m->wearer != 0) return {};
    }
    Replies replies;
    for (int slot : materials) {
        // Held found each of these slots in the loop above, so the index never inserts a new
        // record.
        Record& m = s.trophies[slot];
        m.gone = true;
        replies.push_back(RecordMessage(kItemRemove, kTrophy, slot, m));
    }
    ++main->level;
    replies.push_back(RecordMessage(kItemUpdate, kTrophy, mainSlot, *main));
    replies.push_back(Result(kComposeSuccess, main->level));
    return replies;
}

SampleAccessory::Replies SampleAccessory::Wear(const Owner& owner, State& s, int hero, int slot, bool right) {
    SampleLoginSync::HeroGrowth* growth = Hero(owner, hero);
    Record* r = Held(s, kTrophy, slot);
    // Refuses a trophy that anyone wears, this hero included; moving it to the other side takes a
    // TakeOff first.
    if (growth == nullptr || r == nullptr || r->wearer != 0) return {};
    const int side = right ? 1 : 0;
    // The kind a hero wears once may not be in the other slot.
    if (r->item == kOnlyOnce)
        if (const Record* other = Held(s, kTrophy, growth->trophies[1 - side]); other != nullptr && other->item == kOnlyOnce)
            return {};
    Replies replies;
    // Frees the trophy already on this side, so a swap needs one request. An empty side holds 0,
    // which Held doesn't find.
    if (Record* before = Held(s, kTrophy, growth->trophies[side])) {
        before->wearer = 0;
        replies.push_back(RecordMessage(kItemUpdate, kTrophy, growth->trophies[side], *before));
    }
    // Both halves of the link are set before the messages are built, since these copy the current
    // state.
    r->wearer = hero;
    growth->trophies[side] = slot;
    replies.push_back(RecordMessage(kItemUpdate, kTrophy, slot, *r));
    replies.push_back(HeroMessage(owner, hero));
    replies.push_back(Result(kWearSuccess));
    return replies;
}

SampleAccessory::Replies SampleAccessory::TakeOff(const Owner& owner, State& s, int hero, int slot) {
    SampleLoginSync::HeroGrowth* growth = Hero(owner, hero);
    Record* r = Held(s, kTrophy, slot);
    // Only the hero recorded as the wearer can take it off.
    if (growth == nullptr || r == nullptr || r->wearer != hero) return {};
    // The request doesn't say which side, so whichever holds the slot is cleared.
    for (int& worn : growth->trophies)
        if (worn == slot) worn = 0;
    r->wearer = 0;
    return {RecordMessage(kItemUpdate, kTrophy, slot, *r), HeroMessage(owner, hero), Result(kTakeOffSuccess)};
}

// Sells all the slots or none: one locked, worn or missing trophy refuses the whole request.
// Selling a 22001 and a 22002 adds 300 + 900 = 1200 gold.
SampleAccessory::Replies SampleAccessory::Sell(const Owner& owner, State& s, const std::vector<int>& slots, int result) {
    std::set<int> distinct(slots.begin(), slots.end());
    // A repeated slot would be paid for twice.
    if (slots.empty() || distinct.size() != slots.size()) return {};
    for (int slot : slots) {
        const Record* r = Held(s, kTrophy, slot);
        if (r == nullptr || r->lock || r->wearer != 0) return {};
    }
    Replies replies;
    for (int slot : slots) {
        Record& r = s.trophies[slot];
        r.gone = true;
        *owner.gold += Price(r.item);
        replies.push_back(RecordMessage(kItemRemove, kTrophy, slot, r));
    }
    // The amount reported is the number of trophies sold, not the gold.
    replies.push_back(Result(result, 0, static_cast<int>(slots.size())));
    return replies;
}

// Sets the lock to the given value rather than toggling it, so repeating a request is harmless.
// Unlocking reports the same result type. A lock blocks selling and use as a material, not
// wearing.
SampleAccessory::Replies SampleAccessory::Lock(State& s, int slot, bool lock) {
    Record* r = Held(s, kTrophy, slot);
    if (r == nullptr) return {};
    r->lock = lock;
    return {RecordMessage(kItemUpdate, kTrophy, slot, *r), Result(kLockSuccess)};
}

// Works like Wear, but a hero has a single spirit slot, so there is no side to choose and no check
// against a second one.
SampleAccessory::Replies SampleAccessory::WearSpirit(const Owner& owner, State& s, int hero, int slot) {
    SampleLoginSync::HeroGrowth* growth = Hero(owner, hero);
    Record* r = Held(s, kSpirit, slot);
    if (growth == nullptr || r == nullptr || r->wearer != 0) return {};
    Replies replies;
    // The spirit worn before is freed first; otherwise its record would still name this hero and
    // it could not be worn again.
    if (Record* before = Held(s, kSpirit, growth->spirit)) {
        before->wearer = 0;
        replies.push_back(RecordMessage(kItemUpdate, kSpirit, growth->spirit, *before));
    }
    r->wearer = hero;
    growth->spirit = slot;
    replies.push_back(RecordMessage(kItemUpdate, kSpirit, slot, *r));
    replies.push_back(HeroMessage(owner, hero));
    replies.push_back(Result(kSpiritWear));
    return replies;
}

}  // namespace sampleserver
