/*
 * Prices the tower floors and event stages, names the monster team each one fights, and builds the
 * ranking and open-activity messages. KeyCost is the base of it: Handles and Charge both treat a
 * negative cost as a stage that does not belong here. Charge takes keys and gems straight from the
 * caller's wallet.
 */
#include "SampleTower.h"

#include <utility>

#include "SampleLoginSync.h"
#include "SampleProtocol.h"

namespace sampleserver {

namespace {

using native::WireMessage;
using native::WireValue;

WireValue Int(std::int64_t v) { return WireValue::Int(v); }

constexpr int kNodeNoKeys = 2;  // EErrorType eET_NodeNoAP
constexpr int kPaidGems = 2, kFreeGems = 3;
constexpr int kFirstFloor = 4001, kLastFloor = 4006;

constexpr int kFirstFloorTeam = 30701;  // floor n fights team 30700 + n
struct EventStage {
    int node;
    int keys;
    int monsterTeam;
};
// A node added here is at once handled, priced and given a team, as the lookups below all read
// this table.
constexpr EventStage kEvents[] = {{20001, 10, 30801}, {20002, 10, 30802}, {20003, 20, 30803},
                                  {20004, 15, 30804}, {20011, 2, 30805},  {20012, 2, 30801},
                                  {20013, 2, 30801},  {20014, 2, 30801},  {20021, 2, 30801}};

// Ranking event kinds: clear, add, end of the ranked players; the same of the friends.
constexpr int kRankClear = 0, kRankAdd = 1, kRankEnd = 2, kFriendClear = 3, kFriendAdd = 4, kFriendEnd = 5;

// Clear and end messages carry two values; a player's card is added as a third only when given.
WireMessage Rank(int kind, int level, std::optional<WireValue> player = std::nullopt) {
    WireMessage m{kTowerRank, {Int(kind), Int(level)}};
    if (player) m.values.push_back(std::move(*player));
    return m;
}

}  // namespace

int SampleTower::KeyCost(int node) {
    if (node >= kFirstFloor && node <= kLastFloor) return 1;
    for (const EventStage& e : kEvents)
        if (e.node == node) return e.keys;
    return -1;
}

int SampleTower::MonsterTeam(int node) {
    // Floor 4003 fights team 30701 + 2 = 30703.
    if (node >= kFirstFloor && node <= kLastFloor) return kFirstFloorTeam + (node - kFirstFloor);
    for (const EventStage& e : kEvents)
        if (e.node == node) return e.monsterTeam;
    return 0;
}

bool SampleTower::Handles(int node) { return KeyCost(node) >= 0; }

// Returns nothing when the stage is paid for, and otherwise the reply that refuses it. All checks
// come before the first deduction, so a refusal takes neither keys nor gems.
std::optional<SampleTower::Replies> SampleTower::Charge(const Wallet& wallet, int node, int bonusIndex,
                                                        const WireMessage& request) {
    const int keys = KeyCost(node);
    if (keys < 0 || wallet.activityKeys == nullptr || wallet.currencies == nullptr) return Replies{{kRequestAck, request.values}};
    if (*wallet.activityKeys < keys) return Replies{{kErrorResult, {Int(kNodeNoKeys), Int(node)}}};
    // A bonus index outside 1 to 4 means no bonus and costs no gems.
    const int gems = bonusIndex >= 1 && bonusIndex <= 4 ? kBonusGems[bonusIndex - 1] : 0;
    std::int64_t& free = (*wallet.currencies)[kFreeGems];
    std::int64_t& paid = (*wallet.currencies)[kPaidGems];
    if (free + paid < gems) return Replies{{kRequestAck, request.values}};
    *wallet.activityKeys -= keys;
    // Free gems go first and paid ones cover the rest: for a cost of 30 with 20 free and 50 paid,
    // 0 free and 40 paid remain.
    const std::int64_t fromFree = free < gems ? free : gems;
    free -= fromFree;
    paid -= gems - fromFree;
    return std::nullopt;
}

// Sends two lists, each framed by its clear and end messages. The ranked players are spread over
// levels 1 to 4 by id (2001 gives 2, 2004 gives 1), the friends all stand at 5, and an id without
// a card is left out.
SampleTower::Replies SampleTower::Ranking() {
    Replies replies;
    replies.push_back(Rank(kRankClear, 0));
    for (int id = 2001; id <= 2012; ++id)
        if (std::optional<WireValue> card = SampleLoginSync::PlayerCard(id))
            replies.push_back(Rank(kRankAdd, 1 + id % 4, std::move(card)));
    replies.push_back(Rank(kRankEnd, 0));
    replies.push_back(Rank(kFriendClear, 0));
    for (int id = 2013; id <= 2015; ++id)
        if (std::optional<WireValue> card = SampleLoginSync::PlayerCard(id)) replies.push_back(Rank(kFriendAdd, 5, std::move(card)));
    replies.push_back(Rank(kFriendEnd, 0));
    return replies;
}

SampleTower::Replies SampleTower::OpenActivities() {
    // Experience, daily, gold, raid, challenge, festival.
    Replies replies{{kActivityList, {Int(0), Int(0)}}};
    for (int id : {2, 5, 1, 3, 4, 6}) replies.push_back({kActivityList, {Int(1), Int(id)}});
    return replies;
}

}  // namespace sampleserver
