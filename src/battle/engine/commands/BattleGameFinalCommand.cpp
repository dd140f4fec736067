/*
 * Ends a battle in its regular way. Enter settles the player team's energy and strips effects,
 * Execute closes the queue, and Exit gives out the survivor buff before the result is saved.
 */
#include "battle/engine/commands/BattleGameFinalCommand.h"

#include "battle/engine/commands/BattleEnding.h"
#include "battle/engine/commands/BattleFlowCommand_Impl.h"
#include "battle/engine/state/BattleAttrData.h"
#include "battle/engine/state/TurnBattleDataBase.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "battle/rules/BuffProcessStrategy.h"

namespace TzTurnBattle {

void BattleGameFinalCommand::Enter(const BattleCommandInitData& initData) {
    if (!TakeInitData(initData, "Command Init Faild")) return;
    if (TurnBattleDataBase* database = DataBase()) database->GetPlayerTeam().RevertUnUseEP();
    BattleEnding::RemoveAllActorEffects(*Manager());
}

void BattleGameFinalCommand::Execute(float) {
    if (HasData()) Process().FinalCommandProcess();
}

void BattleGameFinalCommand::GuardTimeOut(BattleCommandProcess& process) {
    // Lets a command without init data still close the queue and have a manager for its Exit.
    AdoptInitData(process);
    process.FinalCommandProcess();
}

BattleCommandResultData BattleGameFinalCommand::Exit() {
    TurnBattleManager* manager = HasData() ? Manager() : nullptr;
    if (manager == nullptr) return {};
    if (manager->BattleEndType() == eBET_Normal)
        if (TurnBattleDataBase* database = DataBase()) {
            // The list is held as a copy, so the loop does not depend on what adding a buff does
            // to the battle data.
            const std::vector<BattleAttrData*> heroes = database->HeroAttrList();
            for (BattleAttrData* hero : heroes)
                if (hero->GetHp() > 0) BuffProcessStrategy::AddBuff(hero, hero, kSurvivorBuff, 0, false, false);
        }
    // Has to follow the buffs, since it saves the result and then clears the battle.
    BattleEnding::SaveAndReport(*manager);
    return {};
}

}  // namespace TzTurnBattle
