#pragma once
// The steps the closing commands share.
namespace TzTurnBattle {

class TurnBattleManager;

namespace BattleEnding {

// Every battle actor of both sides loses its effects.
void RemoveAllActorEffects(TurnBattleManager& manager);
// The result saved, "BATTLE_RESULT" raised (a win when the player won, else
// a defeat), the battle cleared.
void SaveAndReport(TurnBattleManager& manager);

}  // namespace BattleEnding
}  // namespace TzTurnBattle
