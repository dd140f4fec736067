#pragma once
// The achievement and daily activity screens on the sample character,
// signed in to the sample server, which keeps the character's achievements
// and today's activities.
//
// Achievements as the server starts them: 1 completed and taken; 2, 7, 8,
// 10 and 13 completed; 3 to 6 under way (progress 9, 12, 15, 20); the star
// achievement 17 (type 28). The table puts them on the once tab except 6
// (weekly, a percentage of 50): 1 stays listed once taken; 7 is listed but
// left out of claim-all; 8 is of the equipment category; 10 has the story
// dialog 20; 13 is never listed; 3 has three rewards.
//
// Daily activities: today 1 to 5 with progress 10, 20, 30, 40, 50, which
// give 10 + 30 + 5 + 20 + 10 = 75 points; reward 1 (20 points) is taken,
// 2 and 3 (40, 60) are reachable, the ten rewards need 20 to 200 points.
// Activity 3 (unfinished) guides to the gacha's tab 2 + 1; activity 8 to
// the guild; 9 is 5 points per 2 of progress with a cap of 20.
#include <string>
#include <vector>

#include "CollectionFixture.h"

namespace TzUI {
class AchievementUI;
class ActivityUI;
}  // namespace TzUI

namespace collectiontest {

class AchieveFixture : public CollectionFixture {
protected:
    void SetUp() override;
    void AddTables(tztest::TestTables& tables) override;

    TzUI::AchievementUI* OpenAchievements();
    TzUI::ActivityUI* OpenActivity();
    // The achievement ids of the list's records, in order.
    static std::vector<int> Listed(TzUI::AchievementUI* screen);
};

}  // namespace collectiontest
