#pragma once
// The value record of one trigger call: the battle engine makes it zeroed,
// fills what the trigger carries, passes it by reference through
// BattleInstControler::TriggerBattleInst and reads fields back.
#include <span>
#include <vector>

#include "battle/rules/AttachBuffData.h"

class BuffQueryRow;
class IBaseAttr;
class IBattleAttrData;

struct BattleInstResultData {
    int FinalDamge = 0;    // the hit combatant's damage of the turn (trigger 14)
    int UnBuffDamge = 0;   // base damage (4 to 6); final damage (9)
    int TotalAddDamge = 0;  // flat damage added (4 to 6); the hit's total (23 to 29)
    const BuffQueryRow* TransBuffQuery = nullptr;  // the buff about to be transferred (10)
    int ReduceTransProb = 0;                       // added to the transfer chance
    std::span<const int> SkillGroups;              // the spell's skill groups (held by the caller)
    // The command's or attack's targets (caller's list); none when the
    // trigger carries no list.
    const std::vector<IBattleAttrData*>* SpellTargetList = nullptr;
    IBaseAttr* AttackTarget = nullptr;       // the other side of the hit or heal
    const BuffQueryRow* BuffQuery = nullptr;  // the buff row being added (12, 31)
    bool IsTransBuff = false;
    bool BlockAddBuff = false;
    bool AvoidDead = false;
    int AvoidDeadHpPer = 0;
    std::vector<int> DoubleDamageList;  // damages of extra hits, in order
    int AttackCritProb = 0;
    int AttackCritDamage = 0;
    int DefenceCritProb = 0;
    int DefenceCritDamage = 0;
    std::vector<AttachBuffData> CritExtraBuff;  // buffs the attacker may gain on a critical
    int HealAdd = 0;
    int HealAddPer = 0;
    int BeHealAdd = 0;
    int BeHealAddPer = 0;
    int AttackDamageAdd = 0;
    int AttackDamageAddPer = 0;
    int DefenceDamageAdd = 0;
    int DefenceDamageAddPer = 0;
    int ReboundProb = 0;
    int ReboundDamagePer = 0;
    int NormalAttackAbsorbHP = 0;
    int SpellAttackAbsorbHP = 0;
    int SkillAttackAbsorbHP = 0;
};
