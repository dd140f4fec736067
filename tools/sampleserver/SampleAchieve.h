#pragma once
// The sample world's achievements and today's daily activities, per
// character: the achievement states (progress, completed, reward taken), the
// progress of today's activities and the daily rewards taken.
//
// Entering the world sends the stored states in place of the login sync's
// own. "UIAchievementRewards" takes the reward of each asked achievement
// that is completed and not yet taken, and sends the states changed (the
// client refills its achievement screen); what is not claimable is left as
// it is. "UIDailyActivityReward" (a reward id, 0 for every reachable one)
// takes a reward whose points are reached and that is not yet taken, and
// sends the day's activity data again; a reward not reachable or taken is
// refused (acknowledged as it came). "UIPlayerUpdateFlagManager" with flag 1
// sends the achievement states, with 2 the day's activity data.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "native/scripthost/WireCodec.h"

namespace sampleserver {

class SampleAchieve {
public:
    using Replies = std::vector<native::WireMessage>;
    using Values = std::vector<native::WireValue>;

    struct Achievement {
        int id = 0, num = 0;
        bool complete = false, reward = false;
    };
    // The sample's daily activity: progress of one completion, points of one
    // completion, most points in a day.
    struct Activity {
        int id = 0, progress = 0, points = 0, limit = 0;
    };

    // The points the ten daily rewards need.
    static const std::vector<int>& RewardPoints();
    static int Points(const Activity& rule, int progress);

    // Replaces the login sync's achievement list and daily activity data
    // with the character's stored ones.
    void EnterWorld(int character, Replies& sync) const;
    std::optional<Replies> OnRequest(int character, const std::string& function, const Values& values);

private:
    struct Store {
        std::vector<Achievement> achievements;
        std::vector<std::pair<int, int>> progress;  // activity -> progress, in reporting order
        std::set<int> claimed;                      // daily rewards taken today
    };

    // The character's store, made with the start states on first use.
    Store& Of(int character) const;
    native::WireMessage AchievementList(int kind, const std::vector<Achievement>& list) const;
    Replies Daily(const Store& store) const;
    int Total(const Store& store) const;
    std::optional<Replies> ClaimDaily(Store& store, int rewardID);
    Replies ClaimAchievements(Store& store, const Values& values);

    mutable std::map<int, Store> m_stores;
};

}  // namespace sampleserver
