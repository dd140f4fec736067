#include "battle/engine/NormalBattleSceneStragtegy.h"

#include "data/player/SceneTransferData.h"

NormalBattleSceneStragtegy::NormalBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData)
    : IBattleSceneStrategy(transData ? transData->ScnenData() : nullptr) {
    m_TransData = std::move(transData);
    // The record's own list, kept alive by the record.
    if (m_TransData && m_TransData->m_ExtraBuffs)
        m_ExtraBuffs = std::shared_ptr<std::vector<int>>(m_TransData, &*m_TransData->m_ExtraBuffs);
}
