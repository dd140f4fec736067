#pragma once
// The battle mode of a node of the adventure map, built from the server's
// node entry record.
#include <memory>

#include "stage/modes/IBattleSceneStrategy.h"

class NormalBattleSceneStragtegy : public IBattleSceneStrategy {
public:
    // The record's scene row; the record; the record's extra buffs (the same
    // list).
    explicit NormalBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_Normal; }

    // The map preload on a field-map stage, else the battle preload.
    engine::Routine PreLoadScene(SceneLoader& sceneLoader) override;
    // The trial team in place of the selected one (when the scene names
    // four), the selected team's models, then every monster of every wave.
    void PreLoadActor(SceneLoader& sceneLoader) override;
    // With an avatar the map switch, else the battle-only switch.
    void SwitchScene(TzTurnBattle::BattleStageSubject& stageSubject, bool isEnterBattle) override;
    void BattleResult(TzTurnBattle::BattleStageSubject& stageSubject, TzTurnBattle::EBattleResult battleResult) override;

    // The monsters of the node's waves (monster teams only), registered in
    // the biology store and requested as actor models.
    void PreloadBattleActors();
};
