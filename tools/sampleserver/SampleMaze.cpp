/*
 * Answers the hunt and chest requests against state the caller owns: Owner carries pointers to the
 * bag, wallet and groups, and nothing is kept here between calls. OnRequest picks the action by
 * function name, passes the start of a hunt to Find, and ends the other hunt actions in one shared
 * Record reply. Time is not ticked; a group stores its end and SecondsLeft derives the rest when
 * asked. Refusals return nullopt before anything is written.
 */
#include "SampleMaze.h"

#include <algorithm>
#include <cstdlib>

#include "SampleLoginSync.h"
#include "SampleMall.h"
#include "SampleProtocol.h"

namespace sampleserver {

namespace {

using native::WireMessage;
using native::WireValue;

constexpr int kBag = 1;
constexpr int kGold = 1, kPayGem = 2;

WireValue I(std::int64_t v) { return WireValue::Int(v); }

const WireValue& At(const SampleMaze::Values& values, std::size_t k) {
    // Static, so the reference returned for a missing value stays valid after the call.
    static const WireValue nil;
    return k < values.size() ? values[k] : nil;
}
int IntAt(const SampleMaze::Values& values, std::size_t k) {
    const WireValue& v = At(values, k);
    return static_cast<int>(v.kind == WireValue::Kind::String ? std::atoll(v.s.c_str()) : v.AsInt());
}

WireMessage Record(int index, const SampleMaze::Group& g) {
    return {kMazeFlow, {I(SampleMaze::kHeroAssignFlow), I(index), I(g.item), I(SampleMaze::SecondsLeft(g)), I(g.heroes[0]),
                        I(g.heroes[1]), I(g.heroes[2]), I(g.heroes[3])}};
}

int Held(const SampleMaze::Owner& me, int slot) {
    // bagLeft holds only slots already drawn from. A used-up slot keeps an entry of 0, which stops
    // the lookup from falling back to the sample's starting amount.
    auto it = me.bagLeft->find(slot);
    return it != me.bagLeft->end() ? it->second : SampleLoginSync::BagAmount(slot);
}

// The first bag slot holding at least `count` of the item; 0 none.
int SlotOf(const SampleMaze::Owner& me, int item, int count) {
    // One slot must hold the whole count; amounts in different slots are not added up.
    for (int slot = 1; slot <= SampleLoginSync::kBagItems; ++slot)
        if (SampleLoginSync::BagItemId(slot) == item && Held(me, slot) >= count) return slot;
    return 0;
}

// Takes `count` from the bag slot; the slot's new amount or its removal.
WireMessage Take(const SampleMaze::Owner& me, int slot, int count) {
    // Not checked here: the slot must come from SlotOf with the same count, or the amount could go
    // negative.
    const int held = Held(me, slot);
    (*me.bagLeft)[slot] = held - count;
    return held > count ? SampleLoginSync::BagItem(kItemUpdate, slot, held - count)
                        : SampleLoginSync::BagItem(kItemRemove, slot, held);
}

bool OnHunt(const std::array<SampleMaze::Group, SampleMaze::kGroups>& groups, int hero) {
    // A finished hunt still holds its heroes until its group is freed, because only item is
    // tested, not the time.
    for (const SampleMaze::Group& g : groups)
        if (g.item != 0 && std::find(g.heroes.begin(), g.heroes.end(), hero) != g.heroes.end()) return true;
    return false;
}

std::optional<SampleMaze::Replies> Find(const SampleMaze::Owner& me, const SampleMaze::Values& values) {
    const int index = IntAt(values, 0), item = IntAt(values, 1), count = IntAt(values, 2);
    const WireValue& list = At(values, 3);
    if (index < 0 || index >= SampleMaze::kGroups || item != SampleMaze::kMazeMap || count < 1 || count > 4 ||
        list.kind != WireValue::Kind::List || static_cast<int>(list.list.size()) < count)
        return std::nullopt;
    SampleMaze::Group& g = (*me.groups)[static_cast<std::size_t>(index)];
    if (g.item != 0) return std::nullopt;
    std::array<int, 4> heroes{};
    for (int k = 0; k < count; ++k) {
        heroes[static_cast<std::size_t>(k)] = IntAt(list.list, static_cast<std::size_t>(k));
        // Id 0 is refused before the search, since unused places in a running group are 0 and
        // would match it.
        if (heroes[static_cast<std::size_t>(k)] == 0 || OnHunt(*me.groups, heroes[static_cast<std::size_t>(k)]))
            return std::nullopt;
    }
    const int slot = SlotOf(me, item, 1);
    if (slot == 0) return std::nullopt;
    // The map is taken only after every check has passed.
    SampleMaze::Replies replies{Take(me, slot, 1)};
    g.item = item;
    g.heroes = heroes;
    g.end = SampleMaze::Clock::now() + std::chrono::minutes(SampleMaze::kMapMinutes);
    replies.push_back(Record(index, g));
    return replies;
}

}  // namespace

int SampleMaze::SecondsLeft(const Group& group) {
    if (group.item == 0) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(group.end - Clock::now()).count();
    // Rounds up, so 1500 ms left gives 2 and a hunt with 1 ms left does not yet count as done.
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

int SampleMaze::QuickCost(int secondsLeft) {
    // With 600 seconds left this is one started hour, 5 gems; 3601 seconds make two, 10 gems.
    const int hours = secondsLeft / 3600 + (secondsLeft % 3600 > 0 ? 1 : 0);
    return hours * kQuickGemsPerHour;
}

std::optional<SampleMaze::Replies> SampleMaze::OnRequest(const Owner& me, const std::string& function,
                                                         const Values& values, bool& paid) {
    if (function == "UIFindTreasure") return Find(me, values);
    if (function == "UIOpenTreasure") {
        if (const int slot = SlotOf(me, kTreasureKey, kOpenKeys)) return Replies{Take(me, slot, kOpenKeys)};
        if (!SampleMall::Pay(*me.currencies, kPayGem, kOpenGems)) return std::nullopt;
        paid = true;
        // An empty list still means success, unlike nullopt; the gems taken are reported through
        // paid.
        return Replies{};
    }
    if (function != "UIQuickTreasure" && function != "UIStopTreasure" && function != "UIFinishTreasure")
        return std::nullopt;
    const int index = IntAt(values, 0);
    if (index < 0 || index >= kGroups) return std::nullopt;
    Group& g = (*me.groups)[static_cast<std::size_t>(index)];
    if (g.item == 0) return std::nullopt;
    const int left = SecondsLeft(g);
    if (function == "UIQuickTreasure") {
        // The time is tested first, so a finished hunt is never charged.
        if (left == 0 || !SampleMall::Pay(*me.currencies, kPayGem, QuickCost(left))) return std::nullopt;
        paid = true;
        // The group keeps its item and heroes, so the record shows 0 seconds and UIFinishTreasure
        // can then claim the reward.
        g.end = Clock::now();
    } else if (function == "UIStopTreasure") {
        if (left == 0) return std::nullopt;
        g = Group{};
    } else {
        if (left > 0) return std::nullopt;
        (*me.currencies)[kGold] += kHuntGold;
        paid = true;
        g = Group{};
    }
    // After a stop or finish the group is already reset, so the record carries item 0, no time and
    // four zero heroes.
    return Replies{Record(index, g)};
}

}  // namespace sampleserver
