#include "battle/engine/record/BattleCommandResult.h"

#include "engine/Log.h"

namespace TzTurnBattle {

// The record format's reader comes with the battle record; until then no
// record can be read, so no wave is replayed from one.
bool BattleCommandResult::ResumeResult(const std::string& str, BattleCommandProcess&) {
    (void)str;
    engine::Log::Error("BattleCommandResult: battle records cannot be read yet");
    return false;
}

}  // namespace TzTurnBattle
