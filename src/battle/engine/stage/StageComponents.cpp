/*
 * Registers the two stage component types with the engine; the function-local static makes the
 * registration run once, however often it is called.
 */
#include "battle/engine/stage/StageComponents.h"

#include "battle/engine/stage/FakeBattleLoader.h"
#include "battle/engine/stage/FakeBattleStarter.h"
#include "engine/ComponentRegistry.h"

void RegisterStageComponents() {
    static const bool done = [] {
        engine::ComponentRegistry::Register<TzTurnBattle::FakeBattleLoader>();
        engine::ComponentRegistry::Register<TzTurnBattle::FakeBattleStarter>();
        return true;
    }();
    (void)done;
}
