#include "battle/engine/IBattleSceneStrategy.h"

#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"

IBattleSceneStrategy::IBattleSceneStrategy(const SceneQueryRow* sceneRow) {
    if (sceneRow == nullptr) {
        engine::Log::Error("SceneRow Null");
        return;
    }
    m_Scene = sceneRow;
    m_SceneType = sceneRow->m_sceneType;
    m_PlayerTeam = eBBTT_HomeTeam;
    m_ExtraBuffs = std::make_shared<std::vector<int>>();
}
