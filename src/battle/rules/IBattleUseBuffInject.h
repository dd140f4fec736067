#pragma once
// The scripted battle's buff injector, as the battle rules read it: while one
// is bound in the live-object repository (eDRT_BattleUseBuffInject), the buff
// of a spell is replaced by the injector's current entry. The scripted battle
// of the battle engine implements it.
#include <string>
#include <vector>

#include "battle/rules/EBuffTransitionInst.h"
#include "data/tables/EBuffTransitionMethod.h"
#include "data/tables/EBuffType.h"
#include "data/tables/InstVariables.h"

// One injection: what replaces the columns of the spell's buff row.
struct BattleUseBuffInjectData {
    std::string m_BuffAction;
    std::string m_BuffEffect;
    std::string m_BuffEffectLoc;
    int m_EffectRange = 0;
    int m_BuffStack = 0;
    int m_TransTime = 0;
    int m_TransProb = 0;
    EBuffTransitionInst m_TransInst = eBTI_None;
    EBuffTransitionMethod m_TransMethod = eBTM_None;
    EBuffType m_BuffTransitionType = eBFT_None;
    std::vector<InstVariables> m_InstVariables;
};

class IBattleUseBuffInject {
public:
    virtual ~IBattleUseBuffInject() = default;

    // The injected buff replaces the spell's self buff (else its target buff).
    virtual bool IsSelfBuff() = 0;
    virtual int GetBuffProb() = 0;
    virtual int GetBuffID() = 0;
    virtual int GetBuffTurn() = 0;
    // The current entry; none when the injector's index is out of range.
    virtual const BattleUseBuffInjectData* GetBuffInject() = 0;
};
