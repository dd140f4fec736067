#pragma once
// What the battle rules need of the battle engine's manager
// (TurnBattleManager): its battle data and its view, the sides' energy and
// the damage record of the running stage battle.
class IBattleAttrData;
class ITurnBattleDataBase;
class ITurnBattleViewer;

class ITurnBattleManager {
public:
    virtual ~ITurnBattleManager() = default;

    virtual ITurnBattleDataBase* DataBase() = 0;
    // The battle view; none when the battle runs without one.
    virtual ITurnBattleViewer* Viewer() = 0;

    // Adds to the energy of the combatant's side (kept within 0 .. 1400).
    virtual void ReceiveAddEp(IBattleAttrData* target, float addEp) = 0;
    // Adds addEpPer / 100 x 1000 to the energy of the combatant's side.
    virtual void ReceiveAddEpPer(IBattleAttrData* target, float addEpPer) = 0;
    // Adds to the damage total of the current stage battle
    // (SBattlePrePareData::RecordDamge); nothing outside a stage battle.
    virtual void RecordDamge(int amount) = 0;
};
