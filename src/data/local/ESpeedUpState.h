#pragma once
// The battle speed-up state the player chose; the value of "BATTLE_SPEEDUP"
// (vocabulary: includes nothing of the system, so the battle may raise it).
#include <cstdint>

enum ESpeedUpState : std::int32_t {
    eSUS_None = 0,
    eSUS_Speed1x = 1,
    eSUS_Speed2x = 2,
};
