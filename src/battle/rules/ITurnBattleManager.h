#pragma once
// What the battle rules need of the battle engine's manager
// (TurnBattleManager): its battle data and its view.
class ITurnBattleDataBase;
class ITurnBattleViewer;

class ITurnBattleManager {
public:
    virtual ~ITurnBattleManager() = default;

    virtual ITurnBattleDataBase* DataBase() = 0;
    // The battle view; none when the battle runs without one.
    virtual ITurnBattleViewer* Viewer() = 0;
};
