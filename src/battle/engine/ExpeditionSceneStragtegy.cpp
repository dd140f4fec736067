/*
 * Sets up a battle from a player team and an enemy player, with fresh transfer data carrying the
 * scene's id, or 0 without a scene row. Construction also clears the node drop held by
 * CharacterManager, beyond this object.
 */
#include "battle/engine/ExpeditionSceneStragtegy.h"

#include "data/local/CharacterManager.h"
#include "data/player/SceneTransferData.h"
#include "data/tables/SceneQueryTable.h"

ExpeditionSceneStragtegy::ExpeditionSceneStragtegy(std::vector<std::shared_ptr<IBioData>> playerTeam,
                                                   std::shared_ptr<BioHeroPlayerData> enemyBioHeroPlayer,
                                                   const SceneQueryRow* sceneRow)
    : IBattleSceneStrategy(sceneRow),
      m_PlayerTeamHeroes(std::move(playerTeam)),
      m_EnemyBioHeroPlayer(std::move(enemyBioHeroPlayer)) {
    m_TransData = std::make_shared<SceneTransferData>();
    m_TransData->m_NodeID = sceneRow != nullptr ? sceneRow->m_ID : 0;
    CharacterManager::ClearNodeDrop();
}
