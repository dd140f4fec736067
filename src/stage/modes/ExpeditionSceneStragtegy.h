#pragma once
// The battle mode of an expedition (abyss) fight: the player's standing
// heroes of the abyss formation against a rival's team.
#include <memory>
#include <vector>

#include "stage/modes/IBattleSceneStrategy.h"

class BioHeroPlayerData;
class IBioData;

class ExpeditionSceneStragtegy : public IBattleSceneStrategy {
public:
    // The scene row; a new empty node record naming the scene; the player's
    // node drops cleared.
    ExpeditionSceneStragtegy(std::vector<std::shared_ptr<IBioData>> playerTeam,
                             std::shared_ptr<BioHeroPlayerData> enemyBioHeroPlayer, const SceneQueryRow* sceneRow);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_ExpeditionScene; }

    // The battle scene's preload.
    engine::Routine PreLoadScene(SceneLoader& sceneLoader) override;
    // Both teams of the current round.
    void PreLoadActor(SceneLoader& sceneLoader) override;
    // The battle-only switch.
    void SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) override;
    // Both sides' hit points kept in the expedition store, the common result, then the expedition report on a win (the leave request on a leave).
    void BattleResult(TzTurnBattle::BattleStageSubject& stageSubject, TzTurnBattle::EBattleResult battleResult) override;

    const std::vector<std::shared_ptr<IBioData>>& PlayerTeamHeroes() const { return m_PlayerTeamHeroes; }
    const std::shared_ptr<BioHeroPlayerData>& EnemyBioHeroPlayer() const { return m_EnemyBioHeroPlayer; }

private:
    std::vector<std::shared_ptr<IBioData>> m_PlayerTeamHeroes;
    std::shared_ptr<BioHeroPlayerData> m_EnemyBioHeroPlayer;
};
