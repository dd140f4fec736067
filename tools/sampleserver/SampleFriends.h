#pragma once
// The sample world's friends: the sample character's thirty friends and
// five received requests (sent with the login sync), kept per character as
// they change, and what the world server answers for them: a greeting (the
// friend's card again, greeted until a day later), a player search by name
// ("Friend" and the id), an invitation, agreeing to and rejecting a
// request, and removing a friend. Duels are the arena's.
//
// Answers: a greeting and an agreed request come as the friend list
// message (kFriendList, the greeted friend's id as its greeting value); an
// invitation's result and a rejection as kFriendFlow code 16 (1 sent, -1 no
// such player, -2 the request is gone); a removal as kFriendRemoved; a
// search as kFriendFound.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleFriends {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    // The server time the sample's cards are dated from.
    static constexpr int kNow = 1700000000;
    static constexpr int kGreetAgain = 86400;  // seconds before a friend can be greeted again

    // The answer to a friend request of that character; none for other requests.
    std::optional<Replies> OnRequest(int characterId, const std::string& function, const Values& values);

private:
    struct State {
        std::set<int> removed;   // friends removed
        std::set<int> answered;  // requests agreed to or rejected
        std::set<int> agreed;    // requests agreed to (now friends)
    };
    bool IsFriend(const State& s, int id) const;
    bool HasRequest(const State& s, int id) const;

    std::map<int, State> m_states;  // by character id
};

}  // namespace sampleserver
