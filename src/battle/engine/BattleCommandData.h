#pragma once
// What the queue hands a command when it enters it (init data) and what a
// command leaves when it exits (result data, the command's entry of the
// battle record), held by value in the queue's entries: one alternative per
// kind of record, none (std::monostate) for no record.
#include <string>
#include <variant>

#include "battle/engine/commands/BattleAttackInitData.h"
#include "battle/engine/record/BattleAttackResultData.h"
#include "battle/engine/record/BattleIdleResultData.h"
#include "engine/Ref.h"

namespace TzTurnBattle {

class BattleCommandProcess;
class TurnBattleDataBase;
class TurnBattleManager;

// The init data of the flow commands: the queue, the manager and its battle
// data (the view is read from the manager when it is needed).
class BattleGenerCommandInitData {
public:
    BattleGenerCommandInitData() = default;
    BattleGenerCommandInitData(TurnBattleManager* manager, BattleCommandProcess* process);

    BattleCommandProcess* m_CommandProcess = nullptr;
    engine::Ref<TurnBattleManager> m_Manager;
    engine::Ref<TurnBattleDataBase> m_Database;
};

// The init data of the idle command.
class BattleIdleInitData {
public:
    BattleIdleInitData() = default;
    BattleIdleInitData(TurnBattleManager* manager, BattleCommandProcess* process);

    engine::Ref<TurnBattleManager> m_Manger;
    engine::Ref<TurnBattleDataBase> m_DataBase;
    BattleCommandProcess* m_Process = nullptr;
};

// The init data of the cutscene command.
class CutsceneInitData {
public:
    CutsceneInitData() = default;
    CutsceneInitData(TurnBattleManager* manager, BattleCommandProcess* process, std::string cutSceneName, bool isFinal);

    engine::Ref<TurnBattleManager> m_Manager;
    BattleCommandProcess* m_Process = nullptr;
    std::string m_CutSceneName;
    bool m_IsFinal = false;
};

using BattleCommandInitData =
    std::variant<std::monostate, BattleGenerCommandInitData, BattleIdleInitData, BattleAttackInitData, CutsceneInitData>;

using BattleCommandResultData = std::variant<std::monostate, BattleIdleResultData, BattleAttackResultData>;

inline bool HasInitData(const BattleCommandInitData& data) { return !std::holds_alternative<std::monostate>(data); }

}  // namespace TzTurnBattle
