#pragma once
// The stage as the battle, the field world and its scene flow, and the
// player-local services see it: ITurnBattleStage, IFieldStage and
// IBattleStage answered by the current stage adapter and its controller. The
// shell wires one link for all three.
#include "battle/engine/ITurnBattleStage.h"
#include "data/local/IBattleStage.h"
#include "world/field/IFieldStage.h"

namespace TzTurnBattle {

class BattleStageLink : public ITurnBattleStage, public IFieldStage, public IBattleStage {
public:
    // ---- ITurnBattleStage ----
    bool HasStageAdapter() override;
    TurnBattleManager* TurnManager() override;
    SBattleStagePrePareData* BattleStagePrePareData() override;
    void SetIsBattle(bool isBattle) override;
    void AddSceneStar(ESceneInfoTargetType type, int value) override;
    int SceneID() override;
    engine::Transform* TransCanvas() override;
    bool IsExpeditionMode() override;

    // ---- IFieldStage ----
    bool IsAdventure() override;
    bool IsLockAutoMove() override;
    bool IsInAdvEvent() override;
    bool IsStageLeaving() override;
    bool HasStage() override;
    Adventure* StageAdventure() override;
    TimeStage* StageTimer() override;
    const SceneQueryRow* StageScene() override;
    TurnBattleManager* StageBattle() override;
    bool BattleMode() override;
    // The adapter added to the root when none exists, initialised again,
    // then the controller's InitStage with the mode as a battle mode (none
    // when it is no battle mode, which the controller refuses).
    bool InitStage(engine::SceneObject& root, std::shared_ptr<ISceneMode> mode, bool onlineMode) override;
    void SeteSceneLoader(SceneLoader* loader) override;
    void BackToHome() override;

    // ---- IBattleStage ----
    void Tick(float seconds) override;
    bool IsActive() override;
    engine::Ref<engine::Transform> SceneRoot() override;
    bool StageMainLight(engine::Ref<engine::SceneObject>& light) override;
    int StageSceneID() override;
    ESceneType StageSceneType() override;
    bool InBattleMode() override;
    void SetUseTrapItem() override;
    bool IsUseTrapItem() override;
    bool CurrentRoundHomeTeam(std::vector<std::shared_ptr<IBioData>>& bios) override;
    bool ForEachPlayerMember(const std::function<void(int heroId, int& nowHp)>& visit) override;
};

}  // namespace TzTurnBattle
