#pragma once
// The card of another player: a friend, an applicant, a passer-by or a
// cached player card.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ISubject.h"

class HeroData;
class SimpleGuildData;
class SimpleRankData;

// The hero list of an abyss card.
class AbyssFriendData {
public:
    explicit AbyssFriendData(std::vector<std::shared_ptr<HeroData>> heroDatas) : HeroDatas(std::move(heroDatas)) {}

    std::vector<std::shared_ptr<HeroData>> HeroDatas;
};

class FriendData : public ISubject {
public:
    FriendData() = default;

    // Stores every value and logs the card's summary as a warning.
    void SetFriendData(int id, std::string name, int lv, int icon, int gender, std::string style, int lastLoginTime,
                       int lastUseTime, int allheart, int todayheart, int force, int worldID,
                       std::shared_ptr<HeroData> mainHeroData, std::vector<std::shared_ptr<HeroData>> teamHeroData,
                       std::shared_ptr<SimpleGuildData> guildData, int lastGreetTime,
                       std::shared_ptr<SimpleRankData> rankData, int closetHand, int closetHead, int closetBody,
                       int closetBack);
    void UpdateFriendRankData(std::shared_ptr<SimpleRankData> rankData) { AllRank = std::move(rankData); }

    int ID = 0;
    std::string Name;
    int LV = 0;
    std::string Style;
    int Force = 0;
    std::shared_ptr<HeroData> MainHero;
    std::vector<std::shared_ptr<HeroData>> TeamData;
    int LastLoginTime = 0;
    int TotalHeart = 0;
    int TodayHeart = 0;
    std::shared_ptr<SimpleGuildData> Guild;
    std::shared_ptr<SimpleRankData> AllRank;
    int LastUseTime = 0;
    int LastGreetTime = 0;
    int WorldID = 0;
    int Icon = 0;
    int Gender = 0;
    int SendTime = 0;
    std::array<int, 4> ClosetIDs{};  // hand, head, body, back
    std::shared_ptr<AbyssFriendData> m_AbyssFriendData;
};
