#pragma once
// What the player-local services, the screen manager and the camera manager
// ask of the open battle stage, reached through Service<IBattleStage>.
// Unwired: no stage ticks, a stage counts as running (so the result screens
// open), and there is no stage scene root.
#include <string_view>

#include "engine/Ref.h"

namespace engine {
class Transform;
}

class IBattleStage {
public:
    static constexpr std::string_view kProvider = "BattleStageAdapt (src/battle/engine)";
    virtual ~IBattleStage() = default;

    // The stage controller's tick by elapsed seconds (BattleStageSubject),
    // while a stage adapter exists.
    virtual void Tick(float seconds) { (void)seconds; }
    // Whether a battle stage is running.
    virtual bool IsActive() { return true; }
    // The root of the running stage's scene objects (StageSubject.SceneRoot), or none.
    virtual engine::Ref<engine::Transform> SceneRoot() { return {}; }
};
