#pragma once
// The battle mode of a node of the adventure map, built from the server's
// node entry record.
#include <memory>

#include "battle/engine/IBattleSceneStrategy.h"

class NormalBattleSceneStragtegy : public IBattleSceneStrategy {
public:
    // The record's scene row; the record; the record's extra buffs (the same
    // list).
    explicit NormalBattleSceneStragtegy(std::shared_ptr<SceneTransferData> transData);

    EBattleSceneStrategyType GetStrategyType() const override { return eBSST_Normal; }

    // The map preload on a field-map stage, else the battle preload.
    engine::Routine PreLoadScene(SceneLoader& sceneLoader) override;
    // The selected team's models.
    void PreLoadActor(SceneLoader& sceneLoader) override;
};
