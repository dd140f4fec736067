#include "data/player/GuildBaseData.h"

#include <algorithm>

#include "data/tables/EParamIndex.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"

bool GuildBaseData::FindLog(int Date, int Type) const {
    return std::any_of(m_Message.begin(), m_Message.end(), [&](const std::shared_ptr<GuildLogMessage>& line) {
        return line->m_Date == Date && line->m_Type == Type;
    });
}

void GuildBaseData::AddLog(std::shared_ptr<GuildLogMessage> message) {
    if (message == nullptr) return;
    for (const std::shared_ptr<GuildLogMessage>& line : m_Message)
        if (*line == *message) return;
    // After every line of the same or a later date.
    const auto at = std::find_if(m_Message.begin(), m_Message.end(), [&](const std::shared_ptr<GuildLogMessage>& line) {
        return line->m_Date < message->m_Date;
    });
    m_Message.insert(at, std::move(message));
}

std::string GuildBaseData::GetFlagImgName(EGuildFlag FlagPart) const {
    switch (FlagPart) {
        case EGF_BackPlane: return engine::Format("b000{0}", m_Flag & 0xF);
        case EGF_Frame: {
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
    int copper = 0, silver = 0, gold = 0, premium = 0;
    if (const ParameterQueryTable* parameters = QueryDB::Parameter()) {
        parameters->GetIntValue(e214_GuildWarRankCopper, copper);
        parameters->GetIntValue(e213_GuildWarRankSilver, silver);
        parameters->GetIntValue(e212_GuildWarRankGold, gold);
        parameters->GetIntValue(e211_GuildWarRankPremium, premium);
    }
    const int p = m_WarPoint;
    const int tier = p < copper ? 5 : p < silver ? 4 : p < gold ? 3 : p < premium ? 2 : 1;
    return engine::Format("gwar{0:00}", tier);
}
