#pragma once
// How a battle of a stage ended (the value of "BATTLE_RESULT").
#include <cstdint>

enum EBattleResult : std::int32_t {
    eBR_BattleWin = 0,
    eBR_BattleFail = 1,
    eBR_Leave = 2,
    eBR_NoviceBattle = 3,
};
