/*
 * Holds a hero comment and converts its server time into calendar ticks and date text. The
 * constructor derives the date once from the ticks it is given, so a later change to m_DiscussTime
 * does not update m_DiscussDate.
 */
#include "data/player/DiscussData.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr int64_t kUtc8Seconds = 8 * 3600;

// Division that rounds down instead of toward zero: for -1 and 10, plain division gives 0, and the
// remainder with differing signs takes it to -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
}  // namespace

DiscussData::DiscussData(int disID, int belongHeroId, int disPlayerID, std::string disName, int disLV, int disGender,
                         int icon, std::string disContent, int64_t disTime, int disLikes)
    : m_DiscussID(disID),
      m_BelongHeroId(belongHeroId),
      m_DiscussPlayerID(disPlayerID),
      m_DicussName(std::move(disName)),
      m_DiscussLV(disLV),
      m_DiscussGender(disGender),
      m_DiscussIcon(icon),
      m_DiscussContent(std::move(disContent)),
      m_DiscussTime(disTime),
      m_LikeTimes(disLikes),
      m_DiscussDate(DateText(disTime)) {}

// The likers list must be filled before this call; with no signed-in character the mark stays as
// it is.
void DiscussData::InitLikesData() {
    DB* db = DB::instance();
    const auto& charData = db != nullptr && db->CharDB() != nullptr ? db->CharDB()->CharData() : nullptr;
    if (charData == nullptr) return;
    if (std::find(m_CommentLikesList.begin(), m_CommentLikesList.end(), charData->ID()) != m_CommentLikesList.end())
        m_IsPlayerLike = true;
}

int64_t DiscussData::TicksFromServerSeconds(int64_t seconds) {
    // The eight hours can move the date: second 57600 is 16:00 UTC on 1 January 1970, which
    // becomes 1970/1/2.
    return (kDaysToUnixEpoch * 86'400 + kUtc8Seconds + seconds) * kTicksPerSecond;
}

std::string DiscussData::DateText(int64_t ticks) {
    using namespace std::chrono;
    const int64_t days = FloorDiv(ticks, kTicksPerDay) - kDaysToUnixEpoch;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return std::to_string(static_cast<int>(date.year())) + "/" + std::to_string(static_cast<unsigned>(date.month())) +
           "/" + std::to_string(static_cast<unsigned>(date.day()));
}
