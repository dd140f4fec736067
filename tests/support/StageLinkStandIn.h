#pragma once
// The running stage as the stage flow answers the field world and the battle
// (BattleStageLink), for the tests that drive a stage without the client's
// wiring: the field avatar's stick and creatures get the neutral answers (no
// explore stage, no explore lock, no explore-event hold, never leaving), so
// that a test walks and meets creatures on any stage; the rest answers from
// the stage.
#include <memory>

#include "core/Service.h"
#include "stage/BattleStageLink.h"

namespace tztest {

struct StageLinkStandIn : TzTurnBattle::BattleStageLink {
    bool IsAdventure() override { return IFieldStage::IsAdventure(); }
    bool IsLockAutoMove() override { return IFieldStage::IsLockAutoMove(); }
    bool IsInAdvEvent() override { return IFieldStage::IsInAdvEvent(); }
    bool IsStageLeaving() override { return IFieldStage::IsStageLeaving(); }
};

// One stand-in wired as the battle's, the field world's and the player-local
// services' stage.
inline std::shared_ptr<StageLinkStandIn> WireStageLink() {
    auto link = std::make_shared<StageLinkStandIn>();
    Service<TzTurnBattle::ITurnBattleStage>::Wire(link);
    Service<IFieldStage>::Wire(link);
    Service<IBattleStage>::Wire(link);
    return link;
}

}  // namespace tztest
