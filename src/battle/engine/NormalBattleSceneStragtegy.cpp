/*
 * Builds the battle mode of a map node from its entry record and chooses the matching preload for
 * its kind of map.
 */
#include "battle/engine/NormalBattleSceneStragtegy.h"

#include "data/player/SceneTransferData.h"
#include "world/DataResourcePreLoader.h"
#include "world/scene/SceneCommonTool.h"
#include "world/scene/SceneLoader.h"

NormalBattleSceneStragtegy::NormalBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData)
    : IBattleSceneStrategy(transData ? transData->ScnenData() : nullptr) {
    // The base initializer has already read the scene row, so the record can be moved here. A
    // record without its own buffs leaves the base's list in place.
    m_TransData = std::move(transData);
    // The record's own list, kept alive by the record.
    if (m_TransData && m_TransData->m_ExtraBuffs)
        m_ExtraBuffs = std::shared_ptr<std::vector<int>>(m_TransData, &*m_TransData->m_ExtraBuffs);
}

engine::Routine NormalBattleSceneStragtegy::PreLoadScene(SceneLoader& sceneLoader) {
    if (SceneCommonTool::GetMapType(m_SceneType) == eEMT_Scene) co_await sceneLoader.MapScenePreload(*this);
    else co_await sceneLoader.BattleScenePreload(*this);
}

void NormalBattleSceneStragtegy::PreLoadActor(SceneLoader& sceneLoader) {
    (void)sceneLoader;
    DataResourcePreLoader::PreLoadTeam();
}
