#pragma once
// The sample world's tower and event stages: the tower's floors (scene ids
// 4001 to 4006) and the event stages cost activity keys, an event stage's
// bonus (1 to 4) gems besides; the tower ranking ("UIGetTowerRank") is a
// dozen sample players on the floors, then three friends; at login the
// character is told which activities are open.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleTower {
public:
    using Replies = std::vector<native::WireMessage>;

    // What an entry takes from: the activity keys and the currency slots.
    struct Wallet {
        int* activityKeys = nullptr;
        std::map<int, std::int64_t>* currencies = nullptr;
    };

    // A tower floor or an event stage.
    static bool Handles(int node);
    // Charges the entry of such a node: nothing when it went through (the
    // keys and gems are taken), else the refusal (keys short: the node error
    // "no keys"; gems short: the request acknowledged unchanged).
    static std::optional<Replies> Charge(const Wallet& wallet, int node, int bonusIndex,
                                         const native::WireMessage& request);
    // The ranking events: the ranked players by floor, then the friends.
    static Replies Ranking();
    // The open activities, in the server's order.
    static Replies OpenActivities();

    // The keys of an entry and the gems of each bonus (the sample's scene
    // rows and parameters 23, 25, 27 and 29).
    static int KeyCost(int node);
    // The monster team a tower floor or an event stage fights (the sample's
    // scene rows), 0 for any other node.
    static int MonsterTeam(int node);
    static constexpr int kBonusGems[4] = {10, 20, 30, 50};
};

}  // namespace sampleserver
