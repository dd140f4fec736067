#include "world/scene/SceneCommonTool.h"

#include "core/DataRepository.h"
#include "engine/Log.h"

EMapType SceneCommonTool::GetMapType(ESceneType sceneType) {
    if (DataRepository::ContainsKey(eDRT_FakeBattleMode)) return eEMT_FakeBattle;
    switch (sceneType) {
        case ESceneType::eST_Normal:
        case ESceneType::eST_MainCity:
        case ESceneType::eST_ActivityMap:
        case ESceneType::eST_MazeMap:
        case ESceneType::eST_Explore: return eEMT_Scene;
        case ESceneType::eST_BattleScene:
        case ESceneType::eST_FamilysWar:
        case ESceneType::eST_InfinityTower:
        case ESceneType::eST_ActivityBattle:
        case ESceneType::eST_MazeBattle:
        case ESceneType::eST_FriendBattle:
        case ESceneType::eST_FamilysBattle:
        case ESceneType::eST_Abyss: return eEMT_Battle;
        case ESceneType::eST_Colosseum: return eEMT_PVP;
        default:
            engine::Log::Error("Trans Scene Faild By Error SceneType:" + engine::EnumName(sceneType));
            return eEMT_None;
    }
}
