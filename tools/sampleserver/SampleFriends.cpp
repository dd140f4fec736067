#include "SampleFriends.h"

#include "SampleLoginSync.h"
#include "SampleProtocol.h"

namespace sampleserver {

using native::WireMessage;
using native::WireValue;

namespace {

WireValue Int(std::int64_t v) { return WireValue::Int(v); }

int IntAt(const SampleFriends::Values& values, std::size_t i) {
    return i < values.size() && values[i].kind == WireValue::Kind::Int ? static_cast<int>(values[i].AsInt()) : 0;
}

// The player named "Friend" and an id, or 0.
int PlayerNamed(const std::string& name) {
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

}  // namespace

bool SampleFriends::IsFriend(const State& s, int id) const {
    const bool sampleFriend = id >= SampleLoginSync::kFirstFriend && id < SampleLoginSync::kFirstFriend + SampleLoginSync::kFriends;
    return (sampleFriend || s.agreed.count(id)) && !s.removed.count(id);
}

bool SampleFriends::HasRequest(const State& s, int id) const {
    return id >= SampleLoginSync::kFirstInviter && id < SampleLoginSync::kFirstInviter + SampleLoginSync::kInvitations &&
           !s.answered.count(id);
}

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
        s.answered.insert(id);
        s.agreed.insert(id);
        return Replies{{kFriendList, {Int(0), WireValue::List({std::move(*card)})}}};
    }
    if (function == "UIFriendInviteReject") {
        const int id = IntAt(values, 0);
        s.answered.insert(id);
        return Replies{{kFriendFlow, {Int(16), Int(-2), Int(id)}}};
    }
    if (function == "UIFriendRemove") {
        const int id = IntAt(values, 0);
        const bool removed = IsFriend(s, id);
        if (removed) s.removed.insert(id);
        return Replies{{kFriendRemoved, {Int(removed ? 1 : 0), Int(id)}}};
    }
    return std::nullopt;
}

}  // namespace sampleserver
