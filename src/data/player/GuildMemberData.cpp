/*
 * Gives each new member its own war team record, not null.
 */
#include "data/player/GuildMemberData.h"

#include "data/player/BioHeroPlayerData.h"

GuildMemberData::GuildMemberData() : m_GWarTeamData(std::make_shared<BioHeroPlayerData>()) {}

GuildMemberData::~GuildMemberData() = default;
