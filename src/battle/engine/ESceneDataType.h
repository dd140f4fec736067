#pragma once
// What a stage's preload list holds by type (the request item queued for
// it): the map scene, the battle scene and the map's world data. The other
// types are declared and never filled.
#include <cstdint>

#include "engine/EnumNames.h"

TZ_ENUM(ESceneDataType, std::int32_t, (eSDT_MapScene, 0), (eSDT_BattleScene, 1), (eSDT_MapSceneObject, 2),
        (eSDT_BattleSceneOject, 3), (eSDT_MapSceneUI, 4), (eSDT_BattleSceneUI, 5), (eSDT_DialogUI, 6),
        (eSDT_RewardUI, 7))
