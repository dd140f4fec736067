#pragma once
// A combatant's shield: a value part that soaks up damage points and a count
// part that blocks whole hits. Within one damage settlement the losses only
// pile up as pending harm (later hits of the settlement see the stored
// amounts minus the pending ones); DoComputerHarm makes them final. Changes
// marked "notify" tell the watching views.
#include "core/ISubject.h"

class IBattleCommandProcess;

class ShiledData : public ISubject {
public:
    explicit ShiledData(IBattleCommandProcess* process = nullptr) : m_Process(process) {}

    // The damage of a hit from the attacker that passes this (the
    // defender's) shield; pending harm grows by what the shield takes.
    int ComputerDamge(int attackerId, int damage);
    // Applies the settlement's pending losses and clears them; notify.
    void DoComputerHarm();

    void AddShieldValue(int value);  // value and total; notify
    void AddShiledCount(int count);  // notify
    // Below 1 the value part empties with its total; notify.
    void SubShieldValue(int value);
    void SubShiledCount(int count);  // not below 0; notify
    void AddNowTurnHarm(int valueHarm, int countHarm);  // notify
    // Empties the chosen parts, without notifying.
    void ClearShiled(bool clearValue, bool clearCount);
    // The hit animation shows `percent` of the pending value loss; notify.
    void HitShiled(float percent);

    int NowShiledCount() const { return ShieldSubTimes; }
    // The shown share of the bar: (value - shown loss) / total; 0 when less
    // than 1 is left.
    float ShiledPer() const;
    // Stored amounts minus the pending losses, not below 0.
    int RemainShiledValue() const;
    int RemainShiledCount() const;

    // Piercing checks; each draws its chance only when its flag or counter
    // allows. The Atk checks are asked of the defender's shield, the Def
    // checks of the attacker's.
    bool CheckIgnoreAtkShiledCount();
    bool CheckIgnoreAtkShiledValue();
    bool CheckIgnoreDefShiledCount();
    bool CheckIgnoreDefShiledValue();

    int NowTurnShiledHarm() const { return m_NowTurnShiledHarm; }
    int NowTurnShiledTimeHarm() const { return m_NowTurnShiledTimeHarm; }
    int NowViewerShiledHarm() const { return m_NowViewerShiledHarm; }

    // Change the three amounts through the operations above.
    int NowShieldValue = 0;
    int TotalShieldValue = 0;  // given since the value part was last empty
    int ShieldSubTimes = 0;    // whole hits still blocked

    // This combatant's own shield may be pierced by the next hit.
    bool OnceIgnoreValue = false;
    bool OnceIgnoreCount = false;
    int OnceIgnoreProb = 0;
    // As an attacker: the number of effects that let it pierce shields, and
    // their summed chance.
    int IgnoreValue = 0;
    int IgnoreCount = 0;
    int IgonreProb = 0;

private:
    bool Lottery(int prob);

    IBattleCommandProcess* m_Process = nullptr;
    int m_NowTurnShiledHarm = 0;
    int m_NowTurnShiledTimeHarm = 0;
    int m_NowViewerShiledHarm = 0;
};
