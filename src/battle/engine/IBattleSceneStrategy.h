#pragma once
// A battle mode: what one stage is (its scene row, the node record for node
// and expedition stages, the buffs added besides the scene buff). One is made
// for each stage and sent on the event bus with "LOAD_SCENE"; the scene flow
// loads the stage with it.
//
// Built here: the modes' records as the server receivers make them. The
// stage flow's operations (preloads, switching, battle start and results)
// and the stage's battle preparation come with the stage flow.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/EBattleTeamType.h"
#include "data/tables/ESceneType.h"

class SceneQueryRow;
class SceneTransferData;

enum EBattleSceneStrategyType : std::int32_t {
    eBSST_Normal = 0,
    eBSST_PVP = 1,
    eBSST_GuildFight = 2,
    eBSST_ExpeditionScene = 3,
};

class IBattleSceneStrategy {
public:
    virtual ~IBattleSceneStrategy() = default;

    virtual EBattleSceneStrategyType GetStrategyType() const = 0;

    // The stage's scene row; null (logged "SceneRow Null") when the mode got none.
    const SceneQueryRow* Scene() const { return m_Scene; }
    ESceneType SceneType() const { return m_SceneType; }
    // The node record of node and expedition stages; null for the others.
    const std::shared_ptr<SceneTransferData>& TransData() const { return m_TransData; }
    // Buffs added besides the scene buff; null without a scene row.
    const std::shared_ptr<std::vector<int>>& ExtraBuffs() const { return m_ExtraBuffs; }
    EBattleTeamType PlayerTeam() const { return m_PlayerTeam; }

protected:
    explicit IBattleSceneStrategy(const SceneQueryRow* sceneRow);

    const SceneQueryRow* m_Scene = nullptr;
    ESceneType m_SceneType = ESceneType::eST_None;
    std::shared_ptr<SceneTransferData> m_TransData;
    std::shared_ptr<std::vector<int>> m_ExtraBuffs;
    EBattleTeamType m_PlayerTeam = eBBTT_None;
};
