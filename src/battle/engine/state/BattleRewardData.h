#pragma once
// The money and bonus counts the battle HUD's reward counter shows; one is
// made at every reset of the battle data.
#include "core/ISubject.h"

namespace TzTurnBattle {

class BattleRewardData : public ISubject {
public:
    int Money() const { return m_Money; }
    int Bouns() const { return m_Bouns; }
    // What the counter shows: the gold and the number of items dropped so
    // far in the stage (the character manager's node drops) plus the stored
    // values.
    int NowMoney() const;
    int NowBouns() const;
    // Store and notify.
    void SetMoney(int value) {
        m_Money = value;
        NotifyAll();
    }
    void SetBouns(int value) {
        m_Bouns = value;
        NotifyAll();
    }

private:
    int m_Money = 0;
    int m_Bouns = 0;
};

}  // namespace TzTurnBattle
