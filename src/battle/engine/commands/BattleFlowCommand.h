#pragma once
// The base of the flow commands that run on general init data (the queue,
// the manager, the battle data): it takes the init data at enter, or, when
// the queue ends a command past its guard time, from the queue itself, so the
// command can still hand the battle on.
#include <string_view>

#include "battle/engine/BattleCommandData.h"
#include "battle/engine/IBattleCommand.h"

namespace TzTurnBattle {

class IBattleViewer;
class TurnBattleDataBase;

template <class T>
class BattleFlowCommand : public BattleCommand<T> {
public:
    int GetID() override { return 0; }
    EBattleCommandType GetBattleCommandType() override { return eBCT_Normal; }
    bool PreComputer() override { return true; }

protected:
    // Keeps general init data; another kind is refused with the text.
    bool TakeInitData(const BattleCommandInitData& initData, std::string_view failText);
    // The init data the queue would have given.
    void AdoptInitData(BattleCommandProcess& process);
    bool HasData() const { return m_HasData; }
    BattleCommandProcess& Process() const { return *m_GenerCommandData.m_CommandProcess; }
    TurnBattleManager* Manager() const { return m_GenerCommandData.m_Manager.get(); }
    TurnBattleDataBase* DataBase() const { return m_GenerCommandData.m_Database.get(); }
    IBattleViewer* Viewer() const;

    BattleGenerCommandInitData m_GenerCommandData;
    bool m_HasData = false;
};

}  // namespace TzTurnBattle
