#pragma once
// The enumerations every part of the turn battle shares.
#include <cstdint>

#include "data/tables/EBattleTeamType.h"
#include "engine/EnumNames.h"

namespace TzTurnBattle {

// How a wave is computed and ended.
TZ_ENUM(EBattleEndType, std::int32_t,
        (eBET_Normal, 0),            // computed on the device
        (eBET_PVP, 1),               // arena and duel, replayed
        (eBET_GuildCystResult, 2),   // guild crystal, replayed
        (eBET_GuildFight, 3))        // guild stronghold, replayed

// The value of "BATTLE_RESULT".
TZ_ENUM(EBattleResult, std::int32_t,
        (eBR_BattleWin, 0),
        (eBR_BattleFail, 1),
        (eBR_Leave, 2),
        (eBR_NoviceBattle, 3))

// The kind of battle a wave is, by what its sides hold.
TZ_ENUM(EBattleType, std::int32_t,
        (eBAT_Normal, 0),
        (eBAT_Elite, 1),
        (eBAT_Boss, 2),
        (eBAT_PVP, 3))

TZ_ENUM(ECameraType, std::int32_t,
        (eNormalCam, 0),
        (eBossCam, 1))

// A combatant is a hero (any hero record) or a monster.
TZ_ENUM(EBattleBioType, std::int32_t,
        (eBBT_Hero, 0),
        (eBBT_Monster, 1))

}  // namespace TzTurnBattle
