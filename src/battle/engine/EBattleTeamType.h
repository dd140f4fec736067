#pragma once
// The sides of a battle.
#include <cstdint>

enum EBattleTeamType : std::int32_t {
    eBBTT_None = 0,
    eBBTT_HomeTeam = 1,
    eBBTT_AwayTeam = 2,
};
