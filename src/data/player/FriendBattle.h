#pragma once
// One friend raid: a raid monster that a player opened, as the raid reports give it.
#include <string>

class FriendBattle {
public:
    // Stores the values; the owner's name becomes the player's own name when
    // the raid is the player's, else the friend's name when the friend list
    // holds the owner, else the given name stays.
    FriendBattle(int charID, std::string charName, int activityID, int monsterHp, int endTime, int rewardRank,
                 bool useBuff, bool canBattle, int rewardTime);

    int CharID = 0;  // owner
    std::string CharName;
    int ActivityID = 0;
    int MonsterHp = 0;   // remaining HP of the raid monster
    int EndTime = 0;     // server seconds
    int RewardRank = 0;  // below 1 while no reward is due
    bool UseBuff = false;
    bool CanBattle = false;
    int RewardTime = 0;  // when the reward was taken
};
