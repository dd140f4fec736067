/*
 * Registers the two opening-battle component types; the function-local static runs the lambda on
 * the first call only.
 */
#include "stage/StageComponents.h"

#include "stage/FakeBattleLoader.h"
#include "stage/FakeBattleStarter.h"
#include "engine/ComponentRegistry.h"

void RegisterStageComponents() {
    static const bool done = [] {
        engine::ComponentRegistry::Register<TzTurnBattle::FakeBattleLoader>();
        engine::ComponentRegistry::Register<TzTurnBattle::FakeBattleStarter>();
        return true;
    }();
    (void)done;
}
