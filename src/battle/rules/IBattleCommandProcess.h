#pragma once
// What the battle rules need of the battle engine's command process
// (BattleCommandProcess) of one wave: its recorded random source, its
// instruction controller, its attack count and its battle manager.
class BattleInstControler;
class ITurnBattleManager;

class IBattleCommandProcess {
public:
    virtual ~IBattleCommandProcess() = default;

    // A percentage draw: true when a whole number drawn from 0 to 99 is below
    // prob; recorded for replays when needRecord (in a replay, the next
    // recorded outcome). Every chance of the battle rules goes through it.
    virtual bool Lottery(int prob, bool needRecord) = 0;
    // A whole number from low up to but not including high (low when equal);
    // recorded when isInstRand (in a replay, the next recorded value).
    virtual int RandomRange(int low, int high, bool isInstRand) = 0;

    // The wave's instruction controller, made with the process.
    virtual BattleInstControler* GetInstControler() = 0;
    // Attack commands entered so far (shield log lines).
    virtual int GetEnterAttackCount() = 0;
    // The battle manager running the wave; none when the process has none.
    virtual ITurnBattleManager* Manger() = 0;
};
