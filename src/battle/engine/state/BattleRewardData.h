#pragma once
// The money and bonus counts the battle HUD's reward counter shows; one is
// made at every reset of the battle data.
#include "core/ISubject.h"

namespace TzTurnBattle {

class BattleRewardData : public ISubject {
public:
    int Money() const { return m_Money; }
    int Bouns() const { return m_Bouns; }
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
