/*
 * Computes a combatant's effective values from the base its record reports and the bonuses its
 * battle record holds. Bonus finds the battle record by uid, AdjustValue applies the flat and
 * percent parts, and each getter then sets its own bounds. Outside a battle the base passes
 * through with no bonus, under the same bounds. Current HP is bounded by the maximum HP computed
 * here, so it follows bonuses to the maximum.
 */
#include "data/player/BioDataComputer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "battle/rules/BattleInstControler.h"
#include "core/UtilText.h"
#include "data/player/BioHeroData.h"
#include "data/player/IBioData.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

namespace {

// The combatant's bonus record; null outside a battle.
const BattleInstTriggerResult* Bonus(BattleInstControler* controller, int uid) {
    // A uid of 0 stands for no combatant, so the controller is not asked.
    if (controller == nullptr || uid == 0) return nullptr;
    return controller->GenBattleInstTriggerResult(uid).get();
}

int AtLeastZero(int value) { return value < 0 ? 0 : value; }

// The defence bonus line "Bio:<uid> AddDefPer:<percent> AddDef:<flat>",
// written on the stack: a battle's defence reads cost no heap allocation for
// it (three numbers of at most 11 characters each fit the buffer).
void LogDefenceBonus(int uid, int percent, int flat) {
    char line[64];
    char* at = line;
    const auto text = [&at, &line](std::string_view part) {
        // Text that would not fit is cut to the room left, so the copy stays inside the buffer.
        const size_t room = static_cast<size_t>(line + sizeof line - at);
        const size_t size = part.size() < room ? part.size() : room;
        std::memcpy(at, part.data(), size);
        at += size;
    };
    // The fixed texts take 4 + 11 + 8 = 23 characters and three numbers at most 33, 56 of the 64
    // in all. No terminator is written, so the line is passed on with its length.
    const auto number = [&at, &line](int value) { at = std::to_chars(at, line + sizeof line, value).ptr; };
    text("Bio:");
    number(uid);
    text(" AddDefPer:");
    number(percent);
    text(" AddDef:");
    number(flat);
    engine::Log::Info(std::string_view(line, static_cast<size_t>(at - line)));
}

}  // namespace

// The percentage applies to the base alone, not to the flat part, and its fraction rounds up: base
// 101, flat 5 and 10 percent give 101 + 5 + 11 = 117. Rounding up also softens a loss: minus 10
// percent of 101 takes off 10, not 11.
int BioDataComputer::AdjustValue(int base, int flat, int percent) {
    // No percentage: the part below rounds up from plus or minus zero to 0.
    if (percent == 0) return base + flat;
    const float part = std::ceil(static_cast<float>(base) * (static_cast<float>(percent) / 100.0f));
    return base + flat + engine::SaturateToInt(part);
}

// The result has no lower bound, so a large negative bonus can take it below 0; GetBioNowHP and
// SetBioNowHP deal with that themselves.
int BioDataComputer::GetBioMaxHP(const IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    const int base = bio->GetMaxHp();
    const BattleInstTriggerResult* bonus = Bonus(controller, uid);
    return bonus != nullptr ? AdjustValue(base, bonus->MaxHPAdd, bonus->MaxHPAddPer) : AdjustValue(base, 0, 0);
}

int BioDataComputer::GetBioNowHP(const IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    const int nowHp = bio->GetNowHp();
    const int maxHp = GetBioMaxHP(bio, controller, uid);
    // When a bonus ends and the maximum falls from 500 to 400, a stored 500 reads as 400. The
    // stored value stays as it is until SetBioNowHP or ClampBioNowHP writes it.
    if (nowHp > maxHp) return maxHp < 0 ? 0 : maxHp;
    return nowHp < 0 ? 0 : nowHp;
}

void BioDataComputer::SetBioNowHP(IBioData* bio, int nowHP, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return;
    const int maxHp = GetBioMaxHP(bio, controller, uid);
    int value = nowHP > maxHp ? maxHp : nowHP;
    // The lower bound comes last, so a negative maximum still stores 0.
    if (value < 0) value = 0;
    bio->SetNowHp(value);
}

void BioDataComputer::ClampBioNowHP(IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return;
    const int maxHp = GetBioMaxHP(bio, controller, uid);
    // This can lower the stored HP but not raise it, and it writes nothing when the HP already
    // fits.
    if (bio->GetNowHp() > maxHp) bio->SetNowHp(maxHp);
}

int BioDataComputer::GetBioATK(const IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    const BattleInstTriggerResult* bonus = Bonus(controller, uid);
    const int base = bio->GetAtk();
    // Strong reductions stop at 0: a base of 100 with minus 150 percent comes to -50 and is given
    // as 0.
    return AtLeastZero(bonus != nullptr ? AdjustValue(base, bonus->AtkAdd, bonus->AtkAddPer) : AdjustValue(base, 0, 0));
}

int BioDataComputer::GetBioDEF(const IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    const BattleInstTriggerResult* bonus = Bonus(controller, uid);
    const int base = bio->GetDef();
    if (bonus == nullptr) return AtLeastZero(AdjustValue(base, 0, 0));
    // The log line is written on each read that finds a bonus record, even when both bonuses are
    // 0.
    LogDefenceBonus(uid, bonus->DefAddPer, bonus->DefAdd);
    return AtLeastZero(AdjustValue(base, bonus->DefAdd, bonus->DefAddPer));
}

int BioDataComputer::GetBioCrit(const IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    const BattleInstTriggerResult* bonus = Bonus(controller, uid);
    const int base = bio->GetCri();
    return AtLeastZero(bonus != nullptr ? AdjustValue(base, bonus->CritAdd, bonus->CritAddPer)
                                        : AdjustValue(base, 0, 0));
}

int BioDataComputer::GetBioAttackSpeed(const IBioData* bio, BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    const BattleInstTriggerResult* bonus = Bonus(controller, uid);
    const int base = bio->GetAttackSpeed();
    const int value = bonus != nullptr ? AdjustValue(base, bonus->ActionSpeedAdd, bonus->ActionSpeedAddPer)
                                       : AdjustValue(base, 0, 0);
    float limit = 0.0f;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    // The limit is read anew on each call. A failed read is reported, and the speed is still
    // returned with its lower bound applied.
    const bool hasLimit = parameters != nullptr && parameters->GetFloatValue(e307_BattleActionPointLimit, limit);
    if (!hasLimit) Util::ErrorProcess("UnProcess Error");
    return ClampActionSpeed(value, hasLimit, limit);
}

int BioDataComputer::ClampActionSpeed(int value, bool hasLimit, float limit) {
    // The result is at least 1 for any slowed combatant, whatever the limit says. With a limit of
    // 150.0, a value of 180 becomes 150 and a value of -20 becomes 1.
    if (value < 1) return 1;
    // Without a readable limit only the lower bound applies: a limit of 0
    // would keep every combatant from ever acting.
    if (hasLimit && value > engine::SaturateToInt(limit)) return engine::SaturateToInt(limit);
    return value;
}

int BioDataComputer::GetBioEP(const IBioData* bio, EGetEpType getEpType, const SpellQueryRow* spell,
                              BattleInstControler* controller, int uid) {
    if (bio == nullptr) return 0;
    // Non-heroes leave here, before GetEp is called, since BioData's version of it logs an error.
    if (bio->AsHero() == nullptr) return 0;
    int base = 0;
    if (getEpType == eGET_Spell) {
        if (spell == nullptr) {
            engine::Log::Error("Get Spell EP Must Has BattleSpell");
            return 0;
        }
        base = bio->GetEp(spell);
    } else {
        base = bio->GetEp(nullptr);
    }
    const BattleInstTriggerResult* bonus = Bonus(controller, uid);
    // Flat and percent stay 0 for any other kind of gain, which then gets the plain base. Spell
    // and normal attack bonuses are kept apart, so one does not raise the other.
    int flat = 0;
    int percent = 0;
    if (bonus != nullptr && getEpType == eGET_Spell) {
        flat = bonus->SpellAttackGainEP;
        percent = bonus->SpellAttackGainEPPer;
    } else if (bonus != nullptr && getEpType == eGET_NormalAttack) {
        flat = bonus->NormalAttackGainEP;
        percent = bonus->NormalAttackGainEPPer;
    }
    return AtLeastZero(AdjustValue(base, flat, percent));
}
