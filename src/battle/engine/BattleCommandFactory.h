#pragma once
// The command class of each command kind. The table is filled the first time
// it is used: the built-in commands (idle and the flow commands) in
// RegisterBuiltInCommands (BattleCommandFactory.cpp); the attack and leader
// ability commands register theirs the same way. RegisterCommand adds or
// replaces one row at run time; a world reset puts the table back to the
// built-in rows.
#include <memory>

#include "battle/engine/IBattleCommand.h"

namespace TzTurnBattle {

class BattleCommandFactory {
public:
    using CommandMaker = std::unique_ptr<IBattleCommand> (*)();

    // A new command object of the kind; none for a kind without a class.
    static std::unique_ptr<IBattleCommand> CreateCommand(EBattleCommandName name);
    static bool HasCommand(EBattleCommandName name);

    // Kinds outside 0 .. kBattleCommandNameCount - 1 are refused with an error.
    static void RegisterCommand(EBattleCommandName name, CommandMaker maker);
    template <class T>
    static void RegisterCommand(EBattleCommandName name) {
        RegisterCommand(name, []() -> std::unique_ptr<IBattleCommand> { return std::make_unique<T>(); });
    }
};

}  // namespace TzTurnBattle
