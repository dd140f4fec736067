#pragma once
// Helpers of the stage flow shared by the scene flow and the stages.
#include <cstdint>

#include "data/tables/ESceneType.h"
#include "engine/EnumNames.h"

TZ_ENUM(EMapType, std::int32_t, (eEMT_Scene, 0), (eEMT_Battle, 1), (eEMT_PVP, 2), (eEMT_FakeBattle, 3), (eEMT_None, 4))

class SceneCommonTool {
public:
    // The opening battle while the repository holds its entry; else by the
    // scene type: field maps, battles, the arena; eEMT_None (logged) otherwise.
    static EMapType GetMapType(ESceneType sceneType);
};
