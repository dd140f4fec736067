/*
 * Fills a player card in one call: every argument is stored in its field, then a summary of the
 * card goes to the log. Hero, guild and rank objects are kept as shared pointers, not deep copies.
 * SendTime and m_AbyssFriendData are not touched, so a card filled a second time keeps their
 * earlier values.
 */
#include "data/player/FriendData.h"

#include "data/player/SimpleGuildData.h"
#include "data/player/SimpleRankData.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

void FriendData::SetFriendData(int id, std::string name, int lv, int icon, int gender, std::string style,
                               int lastLoginTime, int lastUseTime, int allheart, int todayheart, int force, int worldID,
                               std::shared_ptr<HeroData> mainHeroData,
                               std::vector<std::shared_ptr<HeroData>> teamHeroData,
                               std::shared_ptr<SimpleGuildData> guildData, int lastGreetTime,
                               std::shared_ptr<SimpleRankData> rankData, int closetHand, int closetHead,
                               int closetBody, int closetBack) {
    ID = id;
    Name = std::move(name);
    LV = lv;
    Icon = icon;
    Gender = gender;
    Style = std::move(style);
    LastLoginTime = lastLoginTime;
    LastUseTime = lastUseTime;
    TotalHeart = allheart;
    TodayHeart = todayheart;
    Force = force;
    WorldID = worldID;
    MainHero = std::move(mainHeroData);
    TeamData = std::move(teamHeroData);
    Guild = std::move(guildData);
    LastGreetTime = lastGreetTime;
    AllRank = std::move(rankData);
    ClosetIDs = {closetHand, closetHead, closetBody, closetBack};
    // Reads the fields, not the parameters: name and style were moved from above and no longer
    // hold their text. It runs last so that the line shows the new values.
    engine::Log::Warning(engine::Format(
        "ID = {0} Name = {1} Lv = {2} ICon = {3} Gender = {4} Style = {5} t_login = {6} t1 = {7} TotalHeart = {8}", ID,
        Name, LV, Icon, Gender, Style, LastLoginTime, LastUseTime, TotalHeart));
}
