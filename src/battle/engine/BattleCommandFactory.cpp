/*
 * Maps a command kind to a function that makes its command object. The rows are plain function
 * pointers in one table reached through Table(), which puts in the built-in rows on first use, so
 * no start-up call is needed before creating or registering. Registering, asking and creating
 * share that table, and a kind is checked against the table's bounds before it serves as an index.
 */
#include "battle/engine/BattleCommandFactory.h"

#include <array>

#include "battle/engine/BattleIdleCommand.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/commands/BattleCharacterInitiativeAbilityCommand.h"
#include "battle/engine/commands/BattleNormalAttackCommand.h"
#include "battle/engine/commands/BattleSpellAttackCommand.h"
#include "battle/engine/commands/BattleUniqueSkillCommand.h"
#include "battle/engine/commands/BattleCrashCommand.h"
#include "battle/engine/commands/BattleGameFinalCommand.h"
#include "battle/engine/commands/BattleNextCommand.h"
#include "battle/engine/commands/CutsceneCommand.h"
#include "battle/engine/commands/EnterGameMoveCommand.h"
#include "battle/engine/commands/ExitGameMoveCommand.h"
#include "battle/engine/commands/NoviceTechBattleEndCommand.h"
#include "battle/engine/commands/TipCommand.h"
#include "core/Resettable.h"
#include "engine/Log.h"

namespace TzTurnBattle {

namespace {

struct CommandTable {
    // False in a fresh table, which is how Table() notices, on first use or after a reset, that
    // the built-in rows have to be put in.
    bool filled = false;
    // Value-initialised, so a kind without a row holds null, which is what HasCommand tests.
    std::array<BattleCommandFactory::CommandMaker, kBattleCommandNameCount> makers{};
};

// The command files register their classes here.
void RegisterBuiltInCommands() {
    BattleCommandFactory::RegisterCommand<EnterGameMoveCommand>(eBCN_EnterMove);
    BattleCommandFactory::RegisterCommand<BattleIdleCommand>(eBCN_BattleIdle);
    BattleCommandFactory::RegisterCommand<BattleNormalAttackCommand>(eBCN_BattleNormalAttack);
    BattleCommandFactory::RegisterCommand<BattleSpellAttackCommand>(eBCN_BattleSpellAttack);
    BattleCommandFactory::RegisterCommand<BattleUniqueSkillCommand>(eBCN_BattleUniqueSkill);
    BattleCommandFactory::RegisterCommand<BattleCharacterInitiativeAbilityCommand>(eBCN_BattleAbility);
    BattleCommandFactory::RegisterCommand<BattleGameFinalCommand>(eBCN_BattleFinal);
    BattleCommandFactory::RegisterCommand<BattleNextCommand>(eBCN_NextBattle);
    BattleCommandFactory::RegisterCommand<CutsceneCommand>(eBCN_CutScene);
    BattleCommandFactory::RegisterCommand<NoviceTechBattleEndCommand>(eBCN_TechBattleEnd);
    BattleCommandFactory::RegisterCommand<TipCommand>(eBCN_Tip);
    BattleCommandFactory::RegisterCommand<ExitGameMoveCommand>(eBCN_ExitMove);
    BattleCommandFactory::RegisterCommand<BattleCrashCommand>(eBCN_BattleCrash);
}

CommandTable& Table() {
    CommandTable& table = Resettable<CommandTable>::Get();
    if (!table.filled) {
        // Set before the registering, because RegisterCommand calls Table() again for its row;
        // with the flag still false that call would start the filling anew and recurse without
        // end.
        table.filled = true;
        RegisterBuiltInCommands();
    }
    return table;
}

bool InTable(EBattleCommandName name) {
    return static_cast<int>(name) >= 0 && static_cast<int>(name) < kBattleCommandNameCount;
}

}  // namespace

void BattleCommandFactory::RegisterCommand(EBattleCommandName name, CommandMaker maker) {
    if (!InTable(name)) {
        engine::Log::Error("Erro Battle Command Name:" + engine::EnumName(name));
        return;
    }
    // For a call from outside, Table() has already put in the built-in rows, so registering the
    // same kind again replaces its row.
    Table().makers[static_cast<std::size_t>(name)] = maker;
}

bool BattleCommandFactory::HasCommand(EBattleCommandName name) {
    return InTable(name) && Table().makers[static_cast<std::size_t>(name)] != nullptr;
}

std::unique_ptr<IBattleCommand> BattleCommandFactory::CreateCommand(EBattleCommandName name) {
    if (!HasCommand(name)) return nullptr;
    return Table().makers[static_cast<std::size_t>(name)]();
}

}  // namespace TzTurnBattle
