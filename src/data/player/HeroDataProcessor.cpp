/*
 * Computes a hero's numbers from the tables: naked attributes, combat power factors, spell lists,
 * level caps and previews of a higher level or another star. BioHeroAttr picks the growth values
 * by level and job and the star row by id and star, writes the naked values into the hero and then
 * has the hero add its gear and buffs. The previews leave the owned hero untouched: they build a
 * temporary hero with the new level and star and subtract the current values from its own.
 * GainExpPreview chains the parts, from the level cap to the reached level to the attribute
 * difference.
 */
#include "data/player/HeroDataProcessor.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroData.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/EquipData.h"
#include "data/player/HeroData.h"
#include "data/player/SpiritData.h"
#include "data/player/TrophyData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroAstrolabeQueryTable.h"
#include "data/tables/HeroGrowQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/HeroStarLvQueryTable.h"
#include "data/tables/LevelQueryTable.h"
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Numbers.h"

namespace {

using Util::FloatParameter;
using Util::IntParameter;

// astro + growth x (star percent / 100), single precision in that order, truncated.
int Naked(int astro, int growth, int starPercent) {
    // With 5 from the astrolabe, growth 10 and 125 percent this gives 5 + 10 x 1.25 = 17.5, stored
    // as 17. Changing the order of the operations can change the rounding and so the last point.
    return engine::SaturateToInt(static_cast<float>(astro) +
                                 static_cast<float>(growth) * (static_cast<float>(starPercent) / 100.0f));
}

// Null when the level table is not loaded or has no such level; callers test for it.
const LevelQueryRow* LevelRow(int lv) {
    const LevelQueryTable* levels = QueryDB::Level();
    return levels != nullptr ? levels->GetDataByID(lv) : nullptr;
}

// The store and its CharDB must exist by the time this is called; the character itself may still
// be null, which callers check.
std::shared_ptr<CharData> Character() { return DB::instance()->CharDB()->CharData(); }

// The growth values of the job in the row; another job logs "[HeroData]
// HeroJob Data Error. HeroID: <id>" and gives null.
const HeroGrowData* JobGrowData(const HeroGrowQueryRow& row, int HeroID, EBioJobType JobType) {
    // The result points into the given row, so it may be used only as long as that row lives.
    switch (JobType) {
        case eBJT_Defense: return &row.m_DefenseGrowData;
        case eBJT_Melee: return &row.m_MeleeGrowData;
        case eBJT_Remote: return &row.m_RemoteGrowData;
        case eBJT_Heal: return &row.m_HealGrowData;
        default: break;
    }
    engine::Log::Error("[HeroData] HeroJob Data Error. HeroID: " + std::to_string(HeroID));
    return nullptr;
}

// The naked values from the growth values and the star row, then the gear
// sums, their bonuses and the final sum.
void HeroAttr(BioHeroData& hero, const HeroGrowData& g, const HeroStarLvQueryRow& r) {
    // Each naked value takes its growth from the level and job and its percentage from the star
    // row, so a change of level or star needs all four written again.
    hero.NakedHp = Naked(HeroDataProcessor::GetAstrolabeAttr(&hero, eHA_Hp), g.m_Hp, r.m_HpGrow);
    hero.NakedAtk = Naked(HeroDataProcessor::GetAstrolabeAttr(&hero, eHA_Atk), g.m_Damge, r.m_AtkGrow);
    hero.NakedDef = Naked(HeroDataProcessor::GetAstrolabeAttr(&hero, eHA_Def), g.m_Defense, r.m_DefGrow);
    hero.NakedCirt = Naked(HeroDataProcessor::GetAstrolabeAttr(&hero, eHA_Cri), g.m_Cirt, r.m_CirtGrow);
    // Taken from the star row as it is, without growth or astrolabe values.
    hero.NakedEpGen = r.m_GenEP;
    // The final sum comes last because it builds on the naked values, the gear sums and the gear
    // buffs set before it.
    hero.ReComputerEquipAttr();
    hero.RebindEquipBuff();
    hero.ReComputerBuffedAttr();
}

}  // namespace

void HeroDataProcessor::BioHeroAttr(BioHeroData& hero) {
    const int id = hero.GetHeroID();
    // Both rows are looked up before either is tested, so a hero lacking both logs both errors.
    // After a failure the hero keeps the attributes it had.
    const HeroGrowData* g = GetHeroGrowData(id, hero.Lv(), hero.JobType);
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    const HeroStarLvQueryRow* r = stars != nullptr ? stars->GetDataByIndexAndStar(id, hero.Star()) : nullptr;
    if (r == nullptr) {
        engine::Log::Error("C_HeroStar don't find ID , Star data: " + std::to_string(id) + " , " +
                           std::to_string(hero.Star()));
        return;
    }
    // GetHeroGrowData has already logged the reason.
    if (g == nullptr) return;
    HeroAttr(hero, *g, *r);
}

// Skips the table lookups for a caller that already holds the rows. They must belong to the hero's
// current level and star, as nothing here compares them; only the job is checked.
void HeroDataProcessor::BioHeroAttr(BioHeroData& hero, const HeroGrowQueryRow& growth, const HeroStarLvQueryRow& star) {
    if (const HeroGrowData* g = JobGrowData(growth, hero.GetHeroID(), hero.JobType)) HeroAttr(hero, *g, star);
}

const HeroGrowData* HeroDataProcessor::GetHeroGrowData(int HeroID, int HeroLv, EBioJobType JobType) {
    const HeroGrowQueryTable* growth = QueryDB::HeroGrow();
    // A missing table and a missing level both end as a null entry and share the log line below.
    const auto entry = growth != nullptr ? growth->m_DictTable.find(HeroLv) : nullptr;
    if (entry == nullptr) {
        engine::Log::Error("C_HeroGrow don't find Lv data " + std::to_string(HeroLv));
        return nullptr;
    }
    return JobGrowData(*entry->second, HeroID, JobType);
}

// One unknown node voids the whole sum: nodes worth 10 and 20 followed by an unknown id give 0,
// not 30. A hero without lit nodes gives 0 and logs nothing, even when the table is missing.
int HeroDataProcessor::GetAstrolabeAttr(const BioHeroData* data, EHeroAttr attr) {
    if (data == nullptr) return 0;
    const HeroAstrolabeQueryTable* table = QueryDB::HeroAstrolabe();
    int sum = 0;
    for (const int node : data->Astrolabes) {
        const auto entry = table != nullptr ? table->m_DictTable.find(node) : nullptr;
        if (entry == nullptr) {
            engine::Log::Error("Error! Invalid astrolabe ID!!");
            return 0;
        }
        const HeroAstrolabeRow& row = *entry->second;
        switch (attr) {
            case eHA_Hp: sum += row.m_Hp; break;
            case eHA_Atk: sum += row.m_Atk; break;
            case eHA_Def: sum += row.m_Def; break;
            case eHA_Cri: sum += row.m_Cirt; break;
            case eHA_AttackSpeed: sum += row.m_Speed; break;
            // Other attributes add nothing, though every node id is still looked up.
            default: break;
        }
    }
    return sum;
}

// Gives 0 for a null piece, for one that is not an EquipData, and for attributes outside the four
// cases, attack speed among them.
int HeroDataProcessor::GetEquipValue(const IEquipData* equipData, EHeroAttr attr) {
    const EquipData* equip = equipData != nullptr ? equipData->AsEquipData() : nullptr;
    if (equip == nullptr) return 0;
    switch (attr) {
        case eHA_Hp: return equip->Hp;
        case eHA_Atk: return equip->Atk;
        case eHA_Def: return equip->Def;
        case eHA_Cri: return equip->Cri;
        default: return 0;
    }
}

// Reads the strengthening fields instead, with the same zero results as GetEquipValue.
int HeroDataProcessor::GetEquipStrengthenValue(const IEquipData* equipData, EHeroAttr attr) {
    const EquipData* equip = equipData != nullptr ? equipData->AsEquipData() : nullptr;
    if (equip == nullptr) return 0;
    switch (attr) {
        case eHA_Hp: return equip->StrengthenHp;
        case eHA_Atk: return equip->StrengthenAtk;
        case eHA_Def: return equip->StrengthenDef;
        case eHA_Cri: return equip->StrengthenCri;
        default: return 0;
    }
}

int HeroDataProcessor::GetPower(EBioJobType jobType, int allAttr) {
    // A job outside the four cases keeps factor 0.
    float factor = 0.0f;
    switch (jobType) {
        case eBJT_Defense: factor = FloatParameter(e17_HeroCalc_Def); break;
        case eBJT_Melee: factor = FloatParameter(e18_HeroCalc_Melee); break;
        case eBJT_Remote: factor = FloatParameter(e19_HeroCalc_Remote); break;
        case eBJT_Heal: factor = FloatParameter(e20_HeroCalc_Heal); break;
        default: break;
    }
    return PowerOf(allAttr, factor);
}

// Callers must look at usable before the other fields: an early return can leave the limit and
// some of the factors filled while usable is not yet set.
HeroDataProcessor::PowerParameters HeroDataProcessor::PowerParameters::Read() {
    PowerParameters p;
    const ParameterQueryTable* parameters = QueryDB::Parameter();
    if (parameters == nullptr) return p;
    const EParamIndex factorRows[4] = {e17_HeroCalc_Def, e18_HeroCalc_Melee, e19_HeroCalc_Remote, e20_HeroCalc_Heal};
    // Each row is found once, with its number as read at load.
    bool isFloat = false;
    if (!parameters->FindFloatValue(e307_BattleActionPointLimit, p.actionPointLimit, isFloat)) return p;
    // Saved now because the loop below reuses isFloat for each factor row.
    const bool limitIsFloat = isFloat;
    for (int i = 0; i < 4; ++i) {
        if (!parameters->FindFloatValue(factorRows[i], p.factors[i], isFloat)) return p;
        // A factor row that exists but holds no float counts as 0 and the reading goes on, while a
        // missing row ends it. The factors are in the order defence, melee, remote, heal.
        if (!isFloat) p.factors[i] = 0.0f;
    }
    if (!limitIsFloat) return p;
    p.speedLimit = engine::SaturateToInt(p.actionPointLimit);
    p.usable = true;
    return p;
}

const TableText& HeroDataProcessor::GetHeroIcon(int star, const HeroQueryRow* row) {
    // The function returns a reference, so the empty text for a null row has to outlive the call.
    static const TableText none;
    if (row == nullptr) return none;
    // Stars up to 5 use the first icon, 6 and above the second.
    return star < 6 ? row->m_RankOneHeroIcon : row->m_RankTwoHeroIcon;
}

void HeroDataProcessor::SpellLearnRankList(int heroID, int level, SpellRankList& ranks,
                                           SpellLearnList& spellLearnInfoList,
                                           std::vector<const SpellQueryRow*>& spellInfoList) {
    const HeroSpellLearnQueryTable* table = QueryDB::HeroSpellLearn();
    // The hero's skill levels are looked up once for the twelve reads.
    const HeroSpellLearns learn = table != nullptr ? table->GetHeroSpellLearns(heroID) : HeroSpellLearns{};
    // An empty list asks for the starting ranks and is filled for the caller; a list with entries
    // is used as given.
    if (ranks.empty()) {
        ranks.assign(6, 0);
        for (int spellClass = 0; spellClass < 6; ++spellClass) {
            const SpellLearnData* first = learn.At(0, spellClass);
            // A class starts at rank 1 when its first row is within the hero's level and costs
            // neither currency. At level 10, a free row for level 8 gives 1; the same row with a
            // price of 100 gives 0.
            const bool free = first != nullptr && first->m_SpellLearnLv <= level && first->m_SpellLvUpMoney < 1 &&
                              first->m_SpellLvUpTowerMoney < 1;
            ranks[static_cast<size_t>(spellClass)] = free ? 1 : 0;
        }
    }
    const SpellQueryTable* spells = QueryDB::Spell();
    // Both lists are appended to, not cleared, so the caller passes empty ones if the index is to
    // equal the spell class. A rank list shorter than six yields fewer entries.
    for (int spellClass = 0; spellClass < 6 && static_cast<size_t>(spellClass) < ranks.size(); ++spellClass) {
        const int rank = ranks[static_cast<size_t>(spellClass)];
        // The row at index rank is the next one to learn and the row before it the one already
        // held: at rank 2 the learn list gets row 2 and the spell comes from row 1.
        spellLearnInfoList.push_back(learn.At(rank, spellClass));
        const SpellLearnData* learned = learn.At(rank - 1, spellClass);
        const SpellQueryRow* spell = nullptr;
        if (learned != nullptr && learned->m_SpellID > 0 && spells != nullptr) spell = spells->GetDataByID(learned->m_SpellID);
        // Pushed even when null, so that the two lists stay in step.
        spellInfoList.push_back(spell);
    }
}

int HeroDataProcessor::GetMaxLimitLevel(const HeroData& heroData) {
    // An awakened hero has its own maximum; neither the parameter nor the character's level limits
    // it.
    if (heroData.IsAwake()) return heroData.GetMaxLv();
    int cap = IntParameter(e67_MaxLevel);
    // With the parameter cap at 60 and a character at level 45 the result is 45; with the switch
    // off, or no character loaded, it is 60.
    if (IntParameter(e455_HeroLvLimitByCharLv) == 1) {
        const std::shared_ptr<CharData> character = Character();
        if (character != nullptr && character->LV() < cap) cap = character->LV();
    }
    return cap;
}

int HeroDataProcessor::CalLevel(const HeroData& heroData, uint32_t gainExp) {
    int lv = heroData.Lv();
    if (gainExp == 0) return lv;
    const uint32_t total = heroData.Exp() + gainExp;
    const int cap = GetMaxLimitLevel(heroData);
    // A hero at or above its cap stays where it is; the walk never passes
    // the cap and stops at a level whose next row is missing or asks for
    // nothing (so it always ends).
    while (lv < cap) {
        // The row's experience is compared with the hero's whole total, not with what is left
        // after each level. From level 3 with a total of 500 and rows asking 200, 450 and 800 for
        // levels 4, 5 and 6, the walk ends at 5.
        const LevelQueryRow* next = LevelRow(lv + 1);
        if (next == nullptr || next->m_HeroExp == 0) break;
        if (total < next->m_HeroExp) break;
        ++lv;
    }
    return lv;
}

void HeroDataProcessor::GetMaxLimitNeedExp(const HeroData* heroData, uint32_t& finalExp) {
    finalExp = 0;
    if (heroData == nullptr) return;
    // A hero not yet awakened is also held to its own MaxLv, whichever of the two is lower.
    const int cap = heroData->IsAwake() ? heroData->GetMaxLv() : std::min(GetMaxLimitLevel(*heroData), heroData->MaxLv());
    const LevelQueryRow* row = LevelRow(cap);
    // The test keeps the unsigned subtraction from wrapping. A row of 1000 and a hero with 700
    // leave 300; a hero with 1200 leaves 0, as does a missing row.
    if (row != nullptr && row->m_HeroExp >= heroData->Exp()) finalExp = row->m_HeroExp - heroData->Exp();
}

// False only for a gain of 0, with all three results zeroed. The experience returned is the full
// total, even when the level stops at the cap.
bool HeroDataProcessor::GainExpPreview(const HeroData& heroData, uint32_t gainExp, uint32_t& finalExp, int& finalLv,
                                       int& finalPower) {
    finalExp = 0;
    finalLv = 0;
    finalPower = 0;
    if (gainExp == 0) return false;
    finalLv = CalLevel(heroData, gainExp);
    finalExp = gainExp + heroData.Exp();
    std::vector<int> values;
    int power = 0;
    GetAttrDifference(heroData, finalLv, heroData.Star(), values, power);
    // Adding the current power turns the difference back into a total: 1000 now and a difference
    // of 200 give 1200. If the comparison stopped early the difference is 0 and the current power
    // is shown.
    finalPower = power + heroData.Power();
    return true;
}

// An empty values list tells the caller that no comparison was made; otherwise it holds five
// entries, positive where the new level or star is better.
void HeroDataProcessor::GetAttrDifference(const HeroData& heroData, int lv, int star, std::vector<int>& values,
                                          int& power) {
    values.clear();
    power = 0;
    const int heroID = heroData.GetHeroID();
    const HeroStarLvQueryTable* stars = QueryDB::HeroStarLv();
    // Checked before the temporary hero is built, because its constructor stops before the gear
    // when the star row is missing.
    if (stars == nullptr || stars->GetDataByIndexAndStar(heroID, star) == nullptr) return;
    const std::shared_ptr<IEquipData> trophy0 = heroData.GetEquip(eHET_TrophyLeft);
    const std::shared_ptr<IEquipData> trophy1 = heroData.GetEquip(eHET_TrophyRight);
    const std::shared_ptr<IEquipData> spirit = heroData.GetEquip(eHET_Spirit);
    if (trophy0 == nullptr || trophy1 == nullptr || spirit == nullptr) {
        engine::Log::Error("比對英雄失敗 沒戰利品");
        return;
    }
    int gear[eHET_BaseEnd] = {};
    for (int slot = eHET_BaseBegin; slot < eHET_BaseEnd; ++slot) {
        const std::shared_ptr<IEquipData> piece = heroData.GetEquip(static_cast<EHeroEquipType>(slot));
        if (piece == nullptr) {
            engine::Log::Error("比對英雄失敗 沒裝備 " + std::to_string(slot));
            return;
        }
        // The constructor binds gear by inventory slot id, so the temporary hero wears the same
        // pieces. The array is indexed by slot value and passed on as weapon, head, body and hand,
        // an order the slot values have to follow.
        gear[slot] = piece->LocID;
    }
    // The constructor binds the gear and computes the attributes for the new level and star. All
    // six spell ranks are passed as 1, whatever the hero's own are, and the lit astrolabe nodes
    // are not passed at all.
    HeroData temp(0, 0, heroID, lv, star, heroData.Exp(), gear[0], gear[1], gear[2], gear[3], trophy0->LocID,
                  trophy1->LocID, spirit->LocID, 1, 1, 1, 1, 1, 1, heroData.Love, heroData.LoveLv,
                  heroData.EarnTime);
    // Fashion buffs come first, then the ability buffs; without a character an empty list is
    // bound.
    std::vector<int> talents;
    if (const std::shared_ptr<CharData> character = Character()) {
        talents = character->GetFashionBuffList();
        const std::vector<int> ability = character->GetAbilitySpellBuffList();
        talents.insert(talents.end(), ability.begin(), ability.end());
    }
    temp.RebindCharTalentBuff(talents);

    // The temporary hero has no lit nodes, so its naked values lack them and the real hero's sums
    // are added here: 100 naked and 20 from nodes put 120 in. Copying the nodes into the temporary
    // hero as well would count them twice.
    const int hp = temp.PreComputerHeroAttr(eHA_Hp, temp.NakedHp + GetAstrolabeAttr(&heroData, eHA_Hp), true);
    const int atk = temp.PreComputerHeroAttr(eHA_Atk, temp.NakedAtk + GetAstrolabeAttr(&heroData, eHA_Atk), true);
    const int def = temp.PreComputerHeroAttr(eHA_Def, temp.NakedDef + GetAstrolabeAttr(&heroData, eHA_Def), true);
    const int cri = temp.PreComputerHeroAttr(eHA_Cri, temp.NakedCirt + GetAstrolabeAttr(&heroData, eHA_Cri), true);
    const int speed = temp.PreComputerHeroAttr(eHA_AttackSpeed, engine::SaturateToInt(temp.NakeAttackSpeed), true);

    // The positions are health, attack, critical, attack speed, defence, which differs from the
    // order computed above; callers can tell the entries apart only by position.
    values.push_back(hp - BioDataComputer::GetBioMaxHP(&heroData, nullptr, 0));
    values.push_back(atk - BioDataComputer::GetBioATK(&heroData, nullptr, 0));
    values.push_back(cri - BioDataComputer::GetBioCrit(&heroData, nullptr, 0));
    values.push_back(speed - BioDataComputer::GetBioAttackSpeed(&heroData, nullptr, 0));
    values.push_back(def - BioDataComputer::GetBioDEF(&heroData, nullptr, 0));
    power = temp.Power() - heroData.Power();
}
