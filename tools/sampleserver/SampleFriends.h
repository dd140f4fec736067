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
//
// The friend raids (the sample's raids are of activity 31, the titan of
// scene 70001, whose boss has 21,600 HP, but for one of activity 32, the
// forest king of scene 70002, a boss of 2,640 HP): the raid list answers
// kind -1 (clear), then a record (kind 0) of every raid of the character's
// (two running raids of Friend2001, a raid of Friend2002 won and rewarded,
// one of Friend2003 whose time ran out, a running forest king raid of
// Friend2004 at a tenth of its HP, and the character's own once found), then the
// reward taken (kind 3). A raid is found once, at the character's first
// clear of the sample's fourth stage: its notice (kind 1) and its record. A
// raid is entered in its activity's scene with team 6 and its finder's id;
// its battle's damage comes back as the raid's record, or as its end (kind
// 2, rank S) when the boss falls. A raid buff goes to at most five friends:
// a longer list (or an empty one) is refused, nothing is answered; a list
// taken is acknowledged.
// These messages are kFriendFlow with code 48 (eFriendBattle).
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

    static constexpr int kRaidFlow = 48;  // eFriendBattle
    static constexpr int kRaidActivity = 31;
    static constexpr int kRaidScene = 70001;
    static constexpr int kRaidTeam = 6;
    static constexpr int kRaidBossHp = 21600;
    static constexpr int kRaidMonsterTeam = 30601;  // the titan's team
    // The forest king's raid: its activity, scene, monster team and boss HP.
    static constexpr int kKingActivity = 32;
    static constexpr int kKingScene = 70002;
    static constexpr int kKingTeam = 30602;
    static constexpr int kKingHp = 2640;
    static constexpr int kRaidFights = 3;    // fights a raid record allows
    static constexpr int kRaidSeconds = 86400;
    static constexpr int kMaxRaidInvitations = 5;
    static constexpr int kFindingStage = 1013;  // its first clear finds a raid

    // The login sync's friends and requests of a character as they are now:
    // removed friends and answered requests left out, agreed ones among the
    // friends.
    void EnterWorld(int characterId, Replies& sync) const;
    // The answer to a friend request of that character; none for other requests.
    std::optional<Replies> OnRequest(int characterId, const std::string& function, const Values& values);

    // The raid the character found (once): its notice, then its record; none after the first.
    Replies FindRaid(int characterId);
    // Enters the running raid of that finder with the greatest end time when
    // it is of that scene: its boss's monster team; none (nothing entered) otherwise.
    std::optional<int> EnterRaid(int characterId, int finder, int scene);
    // The raid entered takes the battle's damage: its record, or its end when the boss falls.
    Replies RaidFought(int characterId, int damage);

private:
    struct Raid {
        int owner = 0;
        std::string name;
        int endTime = 0;
        int hp = kRaidBossHp;
        int fights = kRaidFights;
        int rewardRank = 0;
        int rewardTime = 0;
        int activity = kRaidActivity;
    };
    struct State {
        std::set<int> removed;   // friends removed
        std::set<int> answered;  // requests agreed to or rejected
        std::set<int> agreed;    // requests agreed to (now friends)
        std::vector<Raid> raids;  // the raids the character sees, made at the first use
        bool raidsMade = false;
        bool raidFound = false;
        int fighting = -1;  // index of the raid entered; -1 none
    };
    std::vector<Raid>& Raids(int characterId);
    static native::WireMessage Record(const Raid& raid);
    bool IsFriend(const State& s, int id) const;
    bool HasRequest(const State& s, int id) const;

    std::map<int, State> m_states;  // by character id
};

}  // namespace sampleserver
