#pragma once
// A creature's attributes as battles and screens read them: the record's own
// values plus the battle's temporary bonuses of the combatant (a flat value
// and a percent from the instruction controller, the percent part rounded
// up). Without a controller or with uid 0 there are no bonuses, which gives
// the plain attributes the hero screens show. A null record gives 0.
#include <cstdint>

class BattleInstControler;
class IBioData;
class SpellQueryRow;

// Which energy gain is asked for.
enum EGetEpType : std::int32_t {
    eGET_Normal = 0,        // a hero's base energy gain
    eGET_NormalAttack = 1,  // energy of a normal attack
    eGET_Spell = 2,         // energy of a spell
};

class BioDataComputer {
public:
    // Maximum HP with its bonus; no bound. Reading it changes nothing (see
    // ClampBioNowHP for keeping the stored current HP within it).
    static int GetBioMaxHP(const IBioData* bio, BattleInstControler* controller, int uid);
    // The stored current HP, clamped to 0 .. GetBioMaxHP.
    static int GetBioNowHP(const IBioData* bio, BattleInstControler* controller, int uid);
    // Stores nowHP clamped to 0 .. GetBioMaxHP.
    static void SetBioNowHP(IBioData* bio, int nowHP, BattleInstControler* controller, int uid);
    // Lowers the stored current HP to GetBioMaxHP when it is above it; the
    // battle rules call it when a combatant's maximum-HP bonus changes.
    static void ClampBioNowHP(IBioData* bio, BattleInstControler* controller, int uid);
    // Attack, defence and critical with their bonuses, at least 0. Defence
    // logs "Bio:<uid> AddDefPer:<P> AddDef:<F>" whenever a bonus is read.
    static int GetBioATK(const IBioData* bio, BattleInstControler* controller, int uid);
    static int GetBioDEF(const IBioData* bio, BattleInstControler* controller, int uid);
    static int GetBioCrit(const IBioData* bio, BattleInstControler* controller, int uid);
    // Action speed with its bonus, clamped to 1 .. parameter 307 (truncated).
    // When the parameter cannot be read, "UnProcess Error" is logged and the
    // speed has no upper bound.
    static int GetBioAttackSpeed(const IBioData* bio, BattleInstControler* controller, int uid);
    // An action speed within its bounds: at least 1, at most the limit when
    // there is one.
    static int ClampActionSpeed(int value, bool hasLimit, float limit);
    // Energy gain of a hero record (any other record gives 0): eGET_Spell
    // needs the battle spell's row (none logs "Get Spell EP Must Has
    // BattleSpell" and gives 0) and takes the spell bonus, eGET_NormalAttack
    // the normal-attack bonus, eGET_Normal none. At least 0.
    static int GetBioEP(const IBioData* bio, EGetEpType getEpType, const SpellQueryRow* spell,
                        BattleInstControler* controller, int uid);

    // base + flat + ceil(base x percent / 100): the battle bonus form.
    static int AdjustValue(int base, int flat, int percent);
};
