/*
 * Supplies the default preload steps that a stage mode can override.
 */
#include "world/scene/ISceneMode.h"

#include "data/tables/SceneQueryTable.h"
#include "world/scene/SceneLoader.h"

engine::Routine ISceneMode::PreLoadScene(SceneLoader& sceneLoader) {
    (void)sceneLoader;
    co_return;
}

engine::Routine ISceneMode::PreLoadOthers(SceneLoader& sceneLoader) {
    // Scene id 0 is passed when the mode has no row.
    co_await sceneLoader.LoadSceneCutscenes(m_Scene != nullptr ? m_Scene->m_ID : 0);
    sceneLoader.LoadSceneBuffs(*this);
}
