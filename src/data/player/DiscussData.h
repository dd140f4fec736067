#pragma once
// One comment on a hero, with its likes, as the collection screens show it.
#include <cstdint>
#include <string>
#include <vector>

class DiscussData {
public:
    // `disTime` is a calendar tick count (100-nanosecond units since
    // 0001-01-01); the date text is its year, month and day joined by "/"
    // without leading zeros.
    DiscussData(int disID, int belongHeroId, int disPlayerID, std::string disName, int disLV, int disGender, int icon,
                std::string disContent, int64_t disTime, int disLikes);

    // Marks the comment as liked by the player when its likers include the
    // signed-in character; never clears the mark.
    void InitLikesData();

    // The tick count of a server time (seconds since 1970) as the comment
    // reports give it: the ticks of 1970-01-01 08:00 plus the seconds.
    static int64_t TicksFromServerSeconds(int64_t seconds);
    // The date text of a tick count, e.g. "2018/4/7".
    static std::string DateText(int64_t ticks);

    int m_DiscussID = 0;
    int m_BelongHeroId = 0;
    int m_DiscussPlayerID = 0;
    std::string m_DicussName;
    int m_DiscussLV = 0;
    int m_DiscussGender = 0;
    int m_DiscussIcon = 0;
    std::string m_DiscussContent;
    int64_t m_DiscussTime = 0;
    int m_LikeTimes = 0;
    std::string m_DiscussDate;
    bool m_IsPlayerLike = false;
    std::vector<int> m_CommentLikesList;
};
