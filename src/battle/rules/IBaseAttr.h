#pragma once
// The battle attributes of a combatant, as the battle rules read and change
// them. Implemented by the battle engine's combatant (BattleAttrData).
#include "data/tables/EBioJobType.h"
#include "data/tables/EBioType.h"

class BuffController;
class IBattleAttrData;
class IBattleCommandProcess;
class IBioData;
class IInstAble;
namespace TzTurnBattle {
class BattleAttrData;
}

class IBaseAttr {
public:
    virtual ~IBaseAttr() = default;

    // The battle uid.
    virtual int GetId() = 0;
    // The command process of the battle the combatant belongs to; none
    // outside a battle.
    virtual IBattleCommandProcess* GetBattleProcess() = 0;
    virtual EBioJobType GetJobType() = 0;
    virtual EBioType GetBioType() = 0;
    // The combatant's buff controller (a combatant always has one).
    virtual bool TryGetBuffIntegration(BuffController*& controller) = 0;
    // The combatant's creature record.
    virtual bool TryGetBioData(IBioData*& bioData) = 0;
    // Current hit points after the turn's pending damage, drain and rebound.
    virtual int GetRealHp() = 0;
    // Current hit points.
    virtual int GetHp() = 0;
    virtual void SetHp(int hp) = 0;
    virtual bool TryGetMaxHp(int& maxHp) = 0;
    virtual int GetAngry() = 0;
    virtual void SetAngry(int angry) = 0;
    virtual bool TryGetMaxAngry(int& maxAngry) = 0;
    virtual int GetAtk() = 0;
    virtual IInstAble* GetInstAble() = 0;
    // The combatant as a battle combatant (IBattleAttrData), and as the
    // battle engine's combatant (TzTurnBattle::BattleAttrData); null for any
    // other kind. What a cast to either gives, without walking the type
    // hierarchy.
    virtual IBattleAttrData* AsBattleAttr() { return nullptr; }
    virtual TzTurnBattle::BattleAttrData* AsCombatant() { return nullptr; }
};
