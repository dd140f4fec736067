/*
 * Fills the init data that the flow commands work on, either from what Enter receives or from the
 * queue itself, and records in m_HasData whether Process and Manager may be used.
 */
#pragma once
// The member definitions of BattleFlowCommand, for the command sources.
#include "battle/engine/BattleCommandProcess.h"
#include "battle/engine/IBattleViewer.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/commands/BattleFlowCommand.h"
#include "core/UDebug.h"

namespace TzTurnBattle {

template <class T>
bool BattleFlowCommand<T>::TakeInitData(const BattleCommandInitData& initData, std::string_view failText) {
    const BattleGenerCommandInitData* data = std::get_if<BattleGenerCommandInitData>(&initData);
    // The battle data is not required here, so a command must check DataBase() for null even when
    // HasData() is true.
    m_HasData = data != nullptr && data->m_CommandProcess != nullptr && data->m_Manager;
    if (!m_HasData) {
        UDebug::LogError(failText);
        m_GenerCommandData = BattleGenerCommandInitData{};
        return false;
    }
    m_GenerCommandData = *data;
    return true;
}

template <class T>
void BattleFlowCommand<T>::AdoptInitData(BattleCommandProcess& process) {
    // Data taken at enter is kept; only a command that has none adopts the queue's manager.
    if (m_HasData) return;
    m_GenerCommandData = BattleGenerCommandInitData(process.GetManager(), &process);
    m_HasData = process.GetManager() != nullptr;
}

template <class T>
IBattleViewer* BattleFlowCommand<T>::Viewer() const {
    TurnBattleManager* manager = Manager();
    return manager != nullptr ? manager->Viewer() : nullptr;
}

}  // namespace TzTurnBattle
