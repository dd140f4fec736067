#pragma once
// What the player-local services and the screen manager ask of the open
// battle stage, reached through Service<IBattleStage>. Unwired: no stage
// ticks, and a stage counts as running (so the result screens open).
#include <string_view>

class IBattleStage {
public:
    static constexpr std::string_view kProvider = "BattleStageAdapt (src/battle/engine)";
    virtual ~IBattleStage() = default;

    // The stage controller's tick by elapsed seconds (BattleStageSubject),
    // while a stage adapter exists.
    virtual void Tick(float seconds) { (void)seconds; }
    // Whether a battle stage is running.
    virtual bool IsActive() { return true; }
};
