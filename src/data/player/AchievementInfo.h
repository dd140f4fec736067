#pragma once
// The player's state of one achievement.
class AchievementInfo {
public:
    AchievementInfo(int id, int num, int complete, int reward)
        : ID(id), Number(num), Complete(complete), Reward(reward) {}

    int ID = 0;
    int Number = 0;    // progress
    int Complete = 0;  // 1: done
    int Reward = 0;    // 1: reward taken
};
