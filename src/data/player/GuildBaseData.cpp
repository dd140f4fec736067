/*
 * Keeps the guild log ordered and free of exact repeats, and turns the packed flag and the war
 * points into image names. AddLog maintains the order at insertion, so readers need no sort.
 */
#include "data/player/GuildBaseData.h"

#include <algorithm>

#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "engine/text/Format.h"

bool GuildBaseData::FindLog(int Date, int Type) const {
    return std::any_of(m_Message.begin(), m_Message.end(), [&](const std::shared_ptr<GuildLogMessage>& line) {
        return line->m_Date == Date && line->m_Type == Type;
    });
}

void GuildBaseData::AddLog(std::shared_ptr<GuildLogMessage> message) {
    if (message == nullptr) return;
    // The whole log is searched, since an equal line may stand anywhere among those of its date.
    for (const std::shared_ptr<GuildLogMessage>& line : m_Message)
        if (*line == *message) return;
    // After every line of the same or a later date.
    const auto at = std::find_if(m_Message.begin(), m_Message.end(), [&](const std::shared_ptr<GuildLogMessage>& line) {
        // With dates 30, 20, 20, 10 held, a new 20 goes just before the 10; when no line is older,
        // it goes at the end.
        return line->m_Date < message->m_Date;
    });
    m_Message.insert(at, std::move(message));
}

std::string GuildBaseData::GetFlagImgName(EGuildFlag FlagPart) const {
    switch (FlagPart) {
        case EGF_BackPlane: return engine::Format("b000{0}", m_Flag & 0xF);
        case EGF_Frame: {
            // The default flag 0x10101 shifted by 8 is 0x101, and its low four bits give frame 1:
            // "p0001".
            const int frame = (m_Flag >> 8) & 0xF;
            return engine::Format("p000{0}", frame == 0 ? 1 : frame);
        }
        case EGF_Pattern: {
            const int pattern = (m_Flag >> 16) & 0xF;
            return engine::Format("t000{0}", pattern == 0 ? 1 : pattern);
        }
    }
    return "b0001";
}

std::string GuildBaseData::GetGuildWarRankLevelImgName() const {
    const int copper = Util::IntParameter(e214_GuildWarRankCopper);
    const int silver = Util::IntParameter(e213_GuildWarRankSilver);
    const int gold = Util::IntParameter(e212_GuildWarRankGold);
    const int premium = Util::IntParameter(e211_GuildWarRankPremium);
    const int p = m_WarPoint;
    // The first match wins, so the thresholds must rise from copper to premium. Points equal to a
    // threshold reach its tier: exactly the copper value gives 4, "gwar04".
    const int tier = p < copper ? 5 : p < silver ? 4 : p < gold ? 3 : p < premium ? 2 : 1;
    return engine::Format("gwar{0:00}", tier);
}
