#pragma once
// What the field avatar and creatures ask of the running stage, reached
// through Service<IFieldStage>. Unwired: a field stage that is no explore
// stage, runs no explore event and is not leaving.
#include <string_view>

class IFieldStage {
public:
    static constexpr std::string_view kProvider = "BattleStageSubject, Adventure (src/battle/engine)";
    virtual ~IFieldStage() = default;
    // The stage is an explore stage (BattleStageSubject.IsAdventure).
    virtual bool IsAdventure() { return false; }
    // The stick is locked and only auto path moves (IsLockAutoMove: scene type Explore).
    virtual bool IsLockAutoMove() { return false; }
    // An explore event runs (Adventure.IsInAdvEvent).
    virtual bool IsInAdvEvent() { return false; }
    // The stage is leaving (BattleStageAdapt.IsStageLeaving).
    virtual bool IsStageLeaving() { return false; }
};
