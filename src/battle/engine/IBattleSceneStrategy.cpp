#include "battle/engine/IBattleSceneStrategy.h"

#include "data/tables/SceneQueryTable.h"
#include "engine/Log.h"
#include "world/scene/SceneLoader.h"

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

engine::Routine IBattleSceneStrategy::PreLoadScene(SceneLoader& sceneLoader) {
    (void)sceneLoader;
    co_return;
}

engine::Routine IBattleSceneStrategy::PreLoadOthers(SceneLoader& sceneLoader) {
    co_await sceneLoader.LoadSceneCutscenes(m_Scene != nullptr ? m_Scene->m_ID : 0);
    sceneLoader.LoadSceneBuffs(*this);
}
