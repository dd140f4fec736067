#pragma once
// What the battle asks of the stage it runs in (the stage adapter and stage
// controller), reached through Service<ITurnBattleStage>. Unwired, there is
// no stage: no preparation data, no stage adapter, nothing recorded.
#include <memory>
#include <string_view>

#include "data/tables/ESceneInfoTargetType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace TzTurnBattle {

class SBattlePrePareData;
class SBattleStagePrePareData;
class TurnBattleManager;

class ITurnBattleStage {
public:
    static constexpr std::string_view kProvider = "BattleStageLink (src/stage)";
    virtual ~ITurnBattleStage() = default;

    // Whether a stage adapter exists.
    virtual bool HasStageAdapter() { return false; }
    // The battle root of the stage (the adapter's TurnManager); none without.
    virtual TurnBattleManager* TurnManager() { return nullptr; }
    // The battle mode's stage preparation; none without.
    virtual SBattleStagePrePareData* BattleStagePrePareData() { return nullptr; }
    // The stage's flag "a battle runs".
    virtual void SetIsBattle(bool isBattle) { (void)isBattle; }
    // A star goal value of the stage's mission (the mission manager).
    virtual void AddSceneStar(ESceneInfoTargetType type, int value) {
        (void)type;
        (void)value;
    }
    // The battle mode's scene id; 0 without.
    virtual int SceneID() { return 0; }
    // The stage's transition canvas; none without.
    virtual engine::Transform* TransCanvas() { return nullptr; }
    // The battle mode is the expedition (its enemy heroes keep their values).
    virtual bool IsExpeditionMode() { return false; }

    // The current battle of the stage preparation; none without.
    SBattlePrePareData* CurrentBattle();
};

}  // namespace TzTurnBattle
