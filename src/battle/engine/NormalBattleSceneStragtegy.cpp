#include "battle/engine/NormalBattleSceneStragtegy.h"

#include "world/SceneTransferData.h"

NormalBattleSceneStragtegy::NormalBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData)
    : IBattleSceneStrategy(transData ? transData->ScnenData() : nullptr) {
    m_TransData = std::move(transData);
    if (m_TransData) m_ExtraBuffs = m_TransData->m_ExtraBuffs;
}
