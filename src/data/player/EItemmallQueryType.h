#pragma once
// The item mall catalogues a query asks for.
#include <cstdint>

enum EItemmallQueryType : std::int32_t {
    eEQT_Store = 0,
    eEQT_Roulette = 1,
    eEQT_Gacha = 2,
    eEQT_Welfare = 3,
};
