#pragma once
// The sample world's maze treasure hunts and field chests.
//
// A character has four hunt groups. "UIFindTreasure"(group, map item, hero
// count, heroes) sends up to four heroes on a free group with a maze map
// from the bag (one map is used up) for the map's minutes; no hero may be on
// another hunt. "UIQuickTreasure"(group) ends a running hunt at once for
// kQuickGemsPerHour gems per started hour left; "UIStopTreasure"(group)
// calls it off (the map is lost); "UIFinishTreasure"(group) takes a finished
// hunt's reward (kHuntGold gold) and frees the group. Each change sends the
// group's record as the hero-assignment event (kMazeFlow, code 35: group,
// item, seconds left, the four hero ids).
//
// "UIOpenTreasure"(generate id) opens a field chest for kOpenKeys treasure
// keys from the bag, else for kOpenGems gems. A request that cannot go
// through changes nothing and is acknowledged as it came.
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleMaze {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;
    using Clock = std::chrono::steady_clock;

    static constexpr int kGroups = 4;
    static constexpr int kMazeMap = 24007;        // the sample's maze map
    static constexpr int kMapMinutes = 10;        // its m_ExtVar2
    static constexpr int kQuickGemsPerHour = 5;   // the sample's e222_QuickTimePerGem
    static constexpr int kHuntGold = 500;
    static constexpr int kTreasureKey = 18026;
    static constexpr int kOpenKeys = 1;           // the sample's e140_OpenTreasureKey
    static constexpr int kOpenGems = 30;          // the sample's e101_OpenTreasureGem
    static constexpr int kHeroAssignFlow = 35;    // eHeroAssign

    struct Group {
        int item = 0;  // 0: free
        std::array<int, 4> heroes{};
        Clock::time_point end{};
    };
    // What a request reaches of the character.
    struct Owner {
        std::map<int, int>* bagLeft;               // bag slot -> amount left (the sample's bag otherwise)
        std::map<int, std::int64_t>* currencies;   // slot -> amount
        std::array<Group, kGroups>* groups;
    };

    // The hunt and chest requests; nothing for any other. `paid` is set when
    // the wallet changed.
    static std::optional<Replies> OnRequest(const Owner& me, const std::string& function, const Values& values,
                                            bool& paid);
    // Whole seconds a group's hunt has left (0 free or done).
    static int SecondsLeft(const Group& group);
    // The gems a quicken costs with that many seconds left.
    static int QuickCost(int secondsLeft);
};

}  // namespace sampleserver
