/*
 * Adds the battle viewer to the battle root and hands out a new stand-point collection, which the
 * caller then owns. The component types are registered before the viewer is added, so they are
 * known by the time the viewer starts its set-up.
 */
#include "battle/view/TurnBattlePresentation.h"

#include "battle/view/BattleWindowObject.h"
#include "battle/view/FightDummyCollection.h"
#include "battle/view/HUDText.h"
#include "battle/view/HUDTextControler.h"
#include "battle/view/TrunBattleActor.h"
#include "battle/view/TurnBattleViewer.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace TzTurnBattle {

void TurnBattlePresentation::AddViewer(engine::SceneObject& battleRoot) {
    RegisterBattleViewComponents();
    battleRoot.AddComponent<TurnBattleViewer>();
}

std::unique_ptr<IFightDummyCollection> TurnBattlePresentation::NewFightDummyCollection() {
    return std::make_unique<FightDummyCollection>();
}

void RegisterBattleViewComponents() {
    // The initializer of this static runs once per process, so a second AddViewer passes through
    // here without registering the types again.
    static const bool done = [] {
        engine::RegisterAnimationComponents();
        engine::ComponentRegistry::Register<HUDTextControler>();
        engine::ComponentRegistry::Register<HUDText>();
        engine::ComponentRegistry::Register<BattleWindowObject>();
        engine::ComponentRegistry::Register<BattleWindowObjectEvent>();
        return true;
    }();
    (void)done;
}

}  // namespace TzTurnBattle
