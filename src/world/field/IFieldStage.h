#pragma once
// What the field world asks of the running stage, reached through
// Service<IFieldStage>: the field avatar and creatures, the explore events
// (Adventure), the mission manager, the stage timer (TimeStage), the world
// events and the scene flow, which hands a loaded stage its battle mode. The
// stage flow (stage/BattleStageLink) provides it; the field world includes
// nothing of the stage. Unwired, no stage runs: a field stage that is no
// explore stage, runs no explore event, is not leaving and shows no battle;
// no explore events, timer, scene row or battle; a loaded stage is refused.
#include <memory>
#include <string_view>

class Adventure;
class ISceneMode;
class SceneLoader;
class SceneQueryRow;
class TimeStage;
namespace engine {
class SceneObject;
}
namespace TzTurnBattle {
class TurnBattleManager;
}

class IFieldStage {
public:
    static constexpr std::string_view kProvider = "BattleStageLink (src/stage)";
    virtual ~IFieldStage() = default;
    // The stage is an explore stage (BattleStageSubject.IsAdventure).
    virtual bool IsAdventure() { return false; }
    // The stick is locked and only auto path moves (IsLockAutoMove: scene type Explore).
    virtual bool IsLockAutoMove() { return false; }
    // An explore event runs (Adventure.IsInAdvEvent).
    virtual bool IsInAdvEvent() { return false; }
    // The stage is leaving (BattleStageAdapt.IsStageLeaving).
    virtual bool IsStageLeaving() { return false; }

    // ---- the running stage (BattleStageAdapt.StageSubject) and its parts; none outside a stage ----
    // A stage runs.
    virtual bool HasStage() { return false; }
    // Its explore events (BattleStageSubject.Adv).
    virtual Adventure* StageAdventure() { return nullptr; }
    // Its timer (BattleStageSubject.GSTimeStage).
    virtual TimeStage* StageTimer() { return nullptr; }
    // Its scene row (BattleStageSubject.CurrentScene).
    virtual const SceneQueryRow* StageScene() { return nullptr; }
    // Its battle root (BattleStageSubject.BattleManager).
    virtual TzTurnBattle::TurnBattleManager* StageBattle() { return nullptr; }
    // The battle side shows (BattleStageSubject.BattleMode).
    virtual bool BattleMode() { return false; }

    // ---- what the scene flow asks when a stage has loaded ----
    // On the stage root: the stage adapter (added when none exists),
    // initialised again, then the stage set up for the battle mode
    // (BattleStageSubject.InitStage); false when the stage is refused.
    virtual bool InitStage(engine::SceneObject& root, std::shared_ptr<ISceneMode> mode, bool onlineMode) {
        (void)root;
        (void)mode;
        (void)onlineMode;
        return false;
    }
    // Hands the stage's scene loader to the adapter.
    virtual void SeteSceneLoader(SceneLoader* loader) { (void)loader; }
    // Ends the stage and goes home (the adapter raises "BACK_TO_HOME").
    virtual void BackToHome() {}
};
