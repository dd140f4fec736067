#pragma once
// The hero attribute pipeline and the hero rules around it: naked values
// from level, job, star and astrolabe, equipment sums, the permanent buff
// bonuses and the final sum (BioHeroAttr); combat power; the spell lists;
// and the level and experience rules of the hero screens.
#include <cstdint>
#include <string>
#include <vector>

#include "core/InlineList.h"
#include "data/player/SBaseAttr.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/TableText.h"
#include "engine/text/Numbers.h"

class BioHeroData;
class HeroData;
class HeroGrowData;
class HeroGrowQueryRow;
class HeroQueryRow;
class HeroStarLvQueryRow;
class IEquipData;
class SpellLearnData;
class SpellQueryRow;

// A hero's learned rank per spell class (six) and the learning row of each
// class at its rank: short lists kept in the record itself.
using SpellRankList = InlineList<int, 6>;
using SpellLearnList = InlineList<const SpellLearnData*, 6>;

class HeroDataProcessor {
public:
    // The whole pipeline of one hero. Without its growth row of the level
    // or its star row (logged) the hero keeps its previous attributes.
    static void BioHeroAttr(BioHeroData& hero);
    // The same over the growth row of the hero's level and its star row,
    // found by the caller.
    static void BioHeroAttr(BioHeroData& hero, const HeroGrowQueryRow& growth, const HeroStarLvQueryRow& star);
    // The growth values of the level for the job; a missing level logs
    // "C_HeroGrow don't find Lv data <lv>", another job "[HeroData] HeroJob
    // Data Error. HeroID: <id>"; both give null.
    static const HeroGrowData* GetHeroGrowData(int HeroID, int HeroLv, EBioJobType JobType);
    // The sum of the lit astrolabe nodes' value of an attribute (energy has
    // none); 0 with "Error! Invalid astrolabe ID!!" when a node has no row.
    static int GetAstrolabeAttr(const BioHeroData* data, EHeroAttr attr);
    // An equipment piece's base (strengthening) value of HP, attack, defence
    // or critical; 0 for the other attributes and for trophies and spirits.
    static int GetEquipValue(const IEquipData* equipData, EHeroAttr attr);
    static int GetEquipStrengthenValue(const IEquipData* equipData, EHeroAttr attr);
    // round half to even (job factor x allAttr); 0 for jobs outside 1..4.
    static int GetPower(EBioJobType jobType, int allAttr);
    // The power of a sum of attributes at a job's factor: the single
    // precision product rounded half to even, saturated to the int range.
    static int PowerOf(int allAttr, float factor) {
        const double value = static_cast<double>(static_cast<float>(allAttr) * factor);
        // A positive product inside the int range (every power there is)
        // rounds where the doubles beside 2^52 are the whole numbers, as the
        // general rounding does; the rest goes the general way.
        if (value > 0.0 && value < 2147483647.0) return static_cast<int>((value + 0x1p52) - 0x1p52);
        return engine::RoundHalfEvenToInt(value);
    }

    // The parameters combat power reads (the action point limit and the four
    // jobs' factors), read once to work out many heroes' powers. Usable only
    // when every row is there and the limit is a number; otherwise each
    // hero's Power() reads them itself (and logs what is missing).
    struct PowerParameters {
        bool usable = false;
        float actionPointLimit = 0.0f;
        int speedLimit = 0;     // the limit as the attack speed clamp reads it
        float factors[4] = {};  // defence, melee, remote, heal
        float Factor(EBioJobType jobType) const {
            const int index = static_cast<int>(jobType) - static_cast<int>(eBJT_Defense);
            return index >= 0 && index < 4 ? factors[index] : 0.0f;
        }
        // The power of final attributes (a hero's HeroPowerAttr) of a job:
        // the attack speed clamped to 1..the limit, plus HP, attack, defence
        // and critical, at the job's factor.
        int PowerOf(const SBaseAttr& attr, EBioJobType jobType) const {
            int speed = attr.m_AttackSpeed;
            if (speed < 1) speed = 1;
            else if (speed > speedLimit) speed = speedLimit;
            return HeroDataProcessor::PowerOf(speed + attr.m_Hp + attr.m_Atk + attr.m_Def + attr.m_Cri,
                                              Factor(jobType));
        }
        static PowerParameters Read();
    };
    // The model icon of a star count: rank one below 6 stars, else rank two.
    static const TableText& GetHeroIcon(int star, const HeroQueryRow* row);
    // The rank list of a hero's six spell classes, in place (made from the
    // learning table when `spellLearnRankList` is empty: rank 1 for a free
    // rank-0 row the level has reached), appending the learning rows at each
    // rank and the spells learned (the row of rank - 1).
    static void SpellLearnRankList(int heroID, int level, SpellRankList& spellLearnRankList,
                                   SpellLearnList& spellLearnInfoList,
                                   std::vector<const SpellQueryRow*>& spellInfoList);

    // ---- levels and experience ----
    // The level the hero may reach now: an awakened hero's GetMaxLv, else
    // parameter 67, lowered to the character's level when parameter 455 is 1.
    static int GetMaxLimitLevel(const HeroData& heroData);
    // The level after gaining experience, never above the cap.
    static int CalLevel(const HeroData& heroData, uint32_t gainExp);
    // Experience still missing to the level cap (0 without the cap's level
    // row or when the hero already has more).
    static void GetMaxLimitNeedExp(const HeroData* heroData, uint32_t& finalExp);
    // Level, experience and combat power after a gain; false (all 0) for 0.
    static bool GainExpPreview(const HeroData& heroData, uint32_t gainExp, uint32_t& finalExp, int& finalLv,
                               int& finalPower);
    // Predicted minus current HP, attack, critical, attack speed and defence
    // for the hero at another level and star, and the power difference.
    static void GetAttrDifference(const HeroData& heroData, int lv, int star, std::vector<int>& values, int& power);
};
