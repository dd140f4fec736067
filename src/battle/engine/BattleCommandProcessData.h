#pragma once
// One entry of the command queue: the command kind, its command object (none
// for a kind without a class), the init data Enter receives and the result
// data Exit gave (or a record holds).
#include <memory>

#include "battle/engine/BattleCommandData.h"
#include "battle/engine/IBattleCommand.h"

namespace TzTurnBattle {

class BattleCommandProcessData {
public:
    BattleCommandProcessData() = default;
    explicit BattleCommandProcessData(EBattleCommandName name, BattleCommandInitData initData = {})
        : m_BattleCommandName(name), m_BattleCommandInitData(std::move(initData)) {}

    EBattleCommandName m_BattleCommandName = eBCN_EnterMove;
    std::unique_ptr<IBattleCommand> m_BattleCommand;
    BattleCommandInitData m_BattleCommandInitData;
    BattleCommandResultData m_BattleCommandResultData;
};

}  // namespace TzTurnBattle
