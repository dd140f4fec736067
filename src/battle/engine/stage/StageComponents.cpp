#include "battle/engine/stage/StageComponents.h"

#include "battle/engine/stage/FakeBattleLoader.h"
#include "engine/ComponentRegistry.h"

void RegisterStageComponents() {
    static const bool done = [] {
        engine::ComponentRegistry::Register<TzTurnBattle::FakeBattleLoader>();
        return true;
    }();
    (void)done;
}
