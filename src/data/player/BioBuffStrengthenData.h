#pragma once
// The permanent bonuses one group of buffs gives a hero (its trophies, its
// equipment's gems, or the character-wide talents): the raw flat and
// percent totals of the bound equipment buffs and the bonus they make on
// the base that was given at binding. Buffs that are not equipment buffs are
// kept apart; they act in battle instead.
#include <vector>

#include "battle/rules/ShowBuffData.h"
#include "data/player/SBaseAttr.h"
#include "data/tables/EBioJobType.h"

class BuffQueryRow;
class InstVariables;

class BioBuffStrengthenData {
public:
    ShowBuffData BuffAddRawData;
    std::vector<const BuffQueryRow*> BattleStrengthenBuffs;
    std::vector<const BuffQueryRow*> PermanentStrengthenBuffs;
    SBaseAttr StrengthenAttr;

    // Forgets the last binding, then binds the buffs in order (ids of 0 or
    // less are skipped; an unknown id logs "Buff Not Find:") and computes the
    // bonus of every attribute on `baseAttr`.
    void ReBindBuff(EBioJobType bioJobType, const SBaseAttr& baseAttr, const std::vector<int>& buffList);
    // Adds an equipment buff's instructions to the raw totals; the buff is
    // listed as permanent when at least one instruction counted, else
    // "Buff ID:<id> 指令不符合永久性Buff設定" is logged.
    void ComputerBuffAddValue(EBioJobType bioJobType, const BuffQueryRow& buffQuery);
    // Adds one instruction (5001, 5002, 5052, 5053, 5081, 5082) to the raw
    // totals; true when it counts as applied (also when its job does not
    // match). Any other id logs "Inst ID:<id> 不能用在永久性Buff上面" and is false.
    bool ComputerPermanentStrengthenValue(EBioJobType bioJobType, const InstVariables& inst);
    // truncate(value x percent / 100) + flat of the attribute, from the raw
    // totals; an attribute outside 0..5 logs "Attr Null: " and gives 0.
    int PreComputerStrengthAttr(EHeroAttr heroAttr, int baseValue) const;
    int GetStrengthenAttr(EHeroAttr heroAttr) const { return StrengthenAttr.GetAttr(heroAttr); }
    // An instruction's job applies when it is the hero's job or 0 (every job).
    static bool CheckBioJobTypeIsMapping(EBioJobType bioJobType, int instBioJobTyp) {
        return static_cast<int>(bioJobType) == instBioJobTyp || instBioJobTyp == 0;
    }
};
