/*
 * Answers a character's friend requests and runs its friend raids, all from one State per
 * character id in m_states, created on first use. OnRequest picks a branch by function name and
 * records changes in the removed, answered and agreed sets; EnterWorld later applies those sets to
 * a fresh login sync. Raids take a separate path: FindRaid adds the character's own raid,
 * EnterRaid stores the chosen index in State::fighting, and RaidFought uses that index up, so
 * damage counts only after a successful EnterRaid.
 */
#include "SampleFriends.h"

#include <algorithm>
#include <initializer_list>

#include "SampleLoginSync.h"
#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

WireValue Int(std::int64_t v) { return WireValue::Int(v); }

// A missing value or one of another kind reads as 0, so callers need no check of their own.
int IntAt(const SampleFriends::Values& values, std::size_t i) {
    return i < values.size() && values[i].kind == WireValue::Kind::Int ? static_cast<int>(values[i].AsInt()) : 0;
}

// The player named "Friend" and an id, or 0.
int PlayerNamed(const std::string& name) {
    // One to six digits may follow the prefix, so std::stoi below can neither overflow nor meet an
    // empty string; both would throw. "Friend2001" gives 2001, plain "Friend" gives 0.
    if (name.rfind("Friend", 0) != 0 || name.size() <= 6 || name.size() > 12) return 0;
    if (name.find_first_not_of("0123456789", 6) != std::string::npos) return 0;
    return std::stoi(name.substr(6));
}

// The card with its last greeting set.
WireValue Greeted(WireValue card, int lastGreet) {
    for (auto& [key, value] : card.map)
        if (key.AsString() == "LastGreetTime") value = Int(lastGreet);
    return card;
}

WireMessage RaidMessage(std::initializer_list<std::int64_t> values) {
    WireMessage m{kFriendFlow, {Int(SampleFriends::kRaidFlow)}};
    for (std::int64_t v : values) m.values.push_back(Int(v));
    return m;
}

}  // namespace

// The returned reference stays valid while other characters are added, because std::map does not
// move its entries. Pushing a raid can still move the elements inside the vector.
std::vector<SampleFriends::Raid>& SampleFriends::Raids(int characterId) {
    State& s = m_states[characterId];
    if (!s.raidsMade) {
        s.raidsMade = true;
        const int half = kRaidBossHp / 2;
        // Fields left out take Raid's defaults, so the second raid has 21600 HP, 3 fights, no
        // reward and activity 31. The first starts at 10800 HP, the forest king at 2640 / 10 =
        // 264.
        s.raids = {
            {2001, "Friend2001", kNow + 25 * 3600 + 30 * 60, half},  // a day, an hour and a half left
            {2001, "Friend2001", kNow + 2 * 3600},
            {2002, "Friend2002", kNow - 3600, 0, 0, 4, kNow - 600},  // won, rank S, reward taken
            {2003, "Friend2003", kNow - 60, 5000},                   // time ran out with HP left
            {2004, "Friend2004", kNow + 3 * 3600, kKingHp / 10, kRaidFights, 0, 0, kKingActivity},  // nearly felled
        };
    }
    return s.raids;
}

WireMessage SampleFriends::Record(const Raid& raid) {
    WireMessage m{kFriendFlow, {Int(kRaidFlow), Int(0), Int(raid.owner), WireValue::String(raid.name)}};
    for (int v : {raid.activity, raid.hp, raid.endTime, raid.fights, raid.rewardRank, 0, 0}) m.values.push_back(Int(v));
    return m;
}

SampleFriends::Replies SampleFriends::FindRaid(int characterId) {
    // Raids has to run before the push below: its first use assigns the whole list and would wipe
    // a raid added earlier.
    std::vector<Raid>& raids = Raids(characterId);
    State& s = m_states[characterId];
    if (s.raidFound) return {};
    s.raidFound = true;
    raids.push_back({characterId, "", kNow + kRaidSeconds});
    return {RaidMessage({1, characterId, kRaidActivity, raids.back().endTime}), Record(raids.back())};
}

// Picks the raid first and checks the scene afterwards, so a wrong scene refuses the entry instead
// of trying the finder's next raid. For finder 2001 both raids run; the one ending at kNow + 91800
// beats the one at kNow + 7200. Finder 2002 (no HP) and 2003 (time over) give none.
std::optional<int> SampleFriends::EnterRaid(int characterId, int finder, int scene) {
    std::vector<Raid>& raids = Raids(characterId);
    int best = -1;
    for (int k = 0; k < static_cast<int>(raids.size()); ++k) {
        const Raid& r = raids[static_cast<std::size_t>(k)];
        const bool running = r.owner == finder && r.hp > 0 && r.fights > 0 && r.rewardRank < 1 && r.endTime > kNow;
        if (running && (best < 0 || r.endTime > raids[static_cast<std::size_t>(best)].endTime)) best = k;
    }
    State& s = m_states[characterId];
    // Cleared before any refusal, so damage reported after a failed entry cannot land on the raid
    // entered before.
    s.fighting = -1;
    if (best < 0) return std::nullopt;
    const bool king = raids[static_cast<std::size_t>(best)].activity == kKingActivity;
    if (scene != (king ? kKingScene : kRaidScene)) return std::nullopt;
    s.fighting = best;
    return king ? kKingTeam : kRaidMonsterTeam;
}

// Applies one battle to the raid that EnterRaid chose. State keeps an index, not a pointer, so the
// choice survives FindRaid growing the vector in between.
SampleFriends::Replies SampleFriends::RaidFought(int characterId, int damage) {
    State& s = m_states[characterId];
    if (s.fighting < 0 || s.fighting >= static_cast<int>(s.raids.size())) return {};
    Raid& raid = s.raids[static_cast<std::size_t>(s.fighting)];
    // One entry pays for one battle: a second report without a new EnterRaid returns an empty
    // list.
    s.fighting = -1;
    // Negative damage counts as 0 and HP stops at 0: 264 HP less 300 damage leaves 0 and takes the
    // end branch below.
    raid.hp = std::max(raid.hp - std::max(damage, 0), 0);
    --raid.fights;
    if (raid.hp > 0) return {Record(raid)};
    raid.rewardRank = 4;
    return {RaidMessage({2, raid.owner, 0, raid.rewardRank, raid.endTime})};
}

// The removed set outranks both sources of friendship, so an id that agreed and was later removed
// is no friend, though it stays in the agreed set.
bool SampleFriends::IsFriend(const State& s, int id) const {
    const bool sampleFriend = id >= SampleLoginSync::kFirstFriend && id < SampleLoginSync::kFirstFriend + SampleLoginSync::kFriends;
    return (sampleFriend || s.agreed.count(id)) && !s.removed.count(id);
}

bool SampleFriends::HasRequest(const State& s, int id) const {
    return id >= SampleLoginSync::kFirstInviter && id < SampleLoginSync::kFirstInviter + SampleLoginSync::kInvitations &&
           !s.answered.count(id);
}

// Uses find rather than operator[], so a character without any state keeps its sync as it came and
// gets no entry.
void SampleFriends::EnterWorld(int characterId, Replies& sync) const {
    auto it = m_states.find(characterId);
    if (it == m_states.end()) return;
    const State& s = it->second;
    // The player a friend list entry or a request names.
    const auto player = [](const WireMessage& m) {
        const WireValue& card = m.id == kFriendList ? m.values[1].list.front() : m.values[1];
        for (const auto& [key, value] : card.map)
            if (key.AsString() == "ID") return static_cast<int>(value.AsInt());
        return 0;
    };
    // player reads the second value and the front of its list unchecked, so this shape test has to
    // pass first. Friend lists holding several cards are not matched and stay as they are.
    const auto named = [](const WireMessage& m) {
        return m.values.size() == 2 && (m.id == kInvitation || (m.id == kFriendList && m.values[1].list.size() == 1));
    };
    std::erase_if(sync, [&](const WireMessage& m) {
        return named(m) && (m.id == kFriendList ? s.removed.count(player(m)) != 0 : s.answered.count(player(m)) != 0);
    });
    // Searched after the erase, which invalidates iterators. base() of the reverse iterator points
    // just past the last friend list message, so agreed friends follow the others; with no such
    // message it is the start of the sync.
    auto after = std::find_if(sync.rbegin(), sync.rend(), [](const WireMessage& m) { return m.id == kFriendList; });
    Replies agreed;
    for (int id : s.agreed)
        if (std::optional<WireValue> card = SampleLoginSync::PlayerCard(id); card && !s.removed.count(id))
            agreed.push_back({kFriendList, {Int(0), WireValue::List({std::move(*card)})}});
    sync.insert(after.base(), agreed.begin(), agreed.end());
}

// An engaged but empty result means the request was handled and has no messages; nullopt means the
// function, or the greeting's first value, is not one handled here.
std::optional<SampleFriends::Replies> SampleFriends::OnRequest(int characterId, const std::string& function,
                                                               const Values& values) {
    State& s = m_states[characterId];
    if (function == "UISocialGreet" && IntAt(values, 0) == 1) {
        const int id = IntAt(values, 1);
        std::optional<WireValue> card = SampleLoginSync::PlayerCard(id);
        if (!card || !IsFriend(s, id)) return Replies{};
        WireValue list = WireValue::List({Greeted(std::move(*card), kNow + kGreetAgain)});
        return Replies{{kFriendList, {Int(id), std::move(list)}}};
    }
    if (function == "UIFriendQuery") {
        const std::string name = !values.empty() && values[0].kind == WireValue::Kind::String ? values[0].AsString() : "";
        if (std::optional<WireValue> card = SampleLoginSync::PlayerCard(PlayerNamed(name)))
            return Replies{{kFriendFound, {Int(1), std::move(*card)}}};
        return Replies{{kFriendFound, {Int(-1), WireValue::Map({})}}};
    }
    if (function == "UIFriendInvite") {
        const int id = IntAt(values, 0);
        return Replies{{kFriendFlow, {Int(16), Int(SampleLoginSync::PlayerCard(id) ? 1 : -1), Int(id)}}};
    }
    if (function == "UIFriendInviteAgree") {
        const int id = IntAt(values, 0);
        std::optional<WireValue> card = SampleLoginSync::PlayerCard(id);
        if (!card || !HasRequest(s, id)) return Replies{{kFriendFlow, {Int(16), Int(-2), Int(id)}}};
        // The answered entry makes a second agreement fail and drops the invitation at the next
        // EnterWorld; the agreed entry makes IsFriend accept the id and EnterWorld add its card.
        s.answered.insert(id);
        s.agreed.insert(id);
        return Replies{{kFriendList, {Int(0), WireValue::List({std::move(*card)})}}};
    }
    if (function == "UIFriendInviteReject") {
        const int id = IntAt(values, 0);
        s.answered.insert(id);
        return Replies{{kFriendFlow, {Int(16), Int(-2), Int(id)}}};
    }
    if (function == "UIGetFriendBattleList") {
        // Every record goes out before the first reward message. Of the starting raids only
        // Friend2002's has a reward time, giving {3, 2002, kNow - 3600, kNow - 600}.
        Replies replies{RaidMessage({-1})};
        for (const Raid& raid : Raids(characterId)) replies.push_back(Record(raid));
        for (const Raid& raid : Raids(characterId))
            if (raid.rewardTime > 0) replies.push_back(RaidMessage({3, raid.owner, raid.endTime, raid.rewardTime}));
        return replies;
    }
    if (function == "UIFriendBattleGiveBuff") {
        // A named object, so that the reference below has something to bind to when the third
        // value is missing; its kind then has to differ from List for the request to be refused.
        const WireValue none;
        const WireValue& ids = values.size() > 2 ? values[2] : none;
        if (ids.kind != WireValue::Kind::List || ids.list.empty() || ids.list.size() > kMaxRaidInvitations)
            return Replies{};
        // The acknowledgement is the function name followed by the request's own values in their
        // order.
        Values echo{WireValue::String(function)};
        echo.insert(echo.end(), values.begin(), values.end());
        return Replies{{kRequestAck, std::move(echo)}};
    }
    if (function == "UIFriendRemove") {
        const int id = IntAt(values, 0);
        const bool removed = IsFriend(s, id);
        // From here IsFriend is false for the id, so removing it again answers 0.
        if (removed) s.removed.insert(id);
        return Replies{{kFriendRemoved, {Int(removed ? 1 : 0), Int(id)}}};
    }
    return std::nullopt;
}

}  // namespace sampleserver
