#pragma once
// What the player-local services, the screen manager, the camera manager and
// the server event receivers ask of the open battle stage, reached through
// Service<IBattleStage>. Unwired: no stage ticks, a stage counts as running
// (so the result screens open), but it has no scene root, scene or
// preparation data.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/ESceneType.h"
#include "engine/Ref.h"

class IBioData;
namespace engine {
class SceneObject;
class Transform;
}

class IBattleStage {
public:
    static constexpr std::string_view kProvider = "BattleStageLink (src/stage)";
    virtual ~IBattleStage() = default;

    // The stage controller's tick by elapsed seconds (BattleStageSubject),
    // while a stage adapter exists.
    virtual void Tick(float seconds) { (void)seconds; }
    // Whether a battle stage is running.
    virtual bool IsActive() { return true; }
    // The root of the running stage's scene objects (StageSubject.SceneRoot), or none.
    virtual engine::Ref<engine::Transform> SceneRoot() { return {}; }
    // The running stage's main light (BattleStageAdapt.MainLight) in `light`;
    // false, and `light` left alone, when no stage adapter exists.
    virtual bool StageMainLight(engine::Ref<engine::SceneObject>& light) {
        (void)light;
        return false;
    }
    // The scene id of the running stage (BattleStageAdapt.StageSubject.SceneID); 0 when none.
    virtual int StageSceneID() { return 0; }
    // The scene type of the running stage's mode (BattleStageSubject.SceneType); eST_None when none.
    virtual ESceneType StageSceneType() { return ESceneType::eST_None; }
    // Whether the stage shows its battle scene (BattleStageSubject.BattleMode 1).
    virtual bool InBattleMode() { return false; }
    // Marks the trap item used (BattleStageAdapt.IsUseTrapItem).
    virtual void SetUseTrapItem() {}
    // Whether the trap item was used in this stage.
    virtual bool IsUseTrapItem() { return false; }
    // The members of the home team of the current round of the running
    // stage's current battle (SBattlePrePareTeamData.GetBioList) in `bios`;
    // false when no stage preparation, battle, round or home team runs.
    virtual bool CurrentRoundHomeTeam(std::vector<std::shared_ptr<IBioData>>& bios) {
        (void)bios;
        return false;
    }
    // Calls `visit(heroId, nowHp)` for every member of the current player
    // team of the stage's preparation data
    // (SBattleStagePrePareData.GetCurrentBattlePlayerTeam), which may change
    // the hit points; false when no stage or preparation data runs.
    virtual bool ForEachPlayerMember(const std::function<void(int heroId, int& nowHp)>& visit) {
        (void)visit;
        return false;
    }
};
