#pragma once
// A hero record: the base of owned heroes (HeroData) and, on its own, a hero
// copy of another player or one made up from the tables. A copy is filed
// under a record id derived from the table hero id and its owner:
// hero id + 70000 + CharID for an id up to 69999, an id of 70000 or more
// gets only CharID added.
//
// Its attributes are computed, never sent: every change of level, star,
// gear or talents ends in ReComputerDynamicData (or the talent rebind),
// which runs the attribute pipeline into HeroPowerAttr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/BioBuffStrengthenData.h"
#include "data/player/EHeroEquipType.h"
#include "data/player/HeroDataProcessor.h"
#include "data/player/IBioData.h"
#include "data/player/SBaseAttr.h"
#include "data/player/SBioHeroEquip.h"
#include "data/player/SlotList.h"

class EquipData;
class HeroGrowQueryRow;
class HeroQueryRow;
class HeroStarLvQueryRow;
class IEquipData;
class SpellLearnData;
class SpiritData;
class TrophyData;

class BioHeroData : public IBioData {
public:
    // A copy of another player's hero (or of a table hero, owner 0), with
    // its equipment by item id, trophies and spirit by item id and level,
    // its spell ranks and its lit astrolabe nodes as a bit set (bit i lights
    // node i + 1, bit 63 node 64). A missing growth row of the level or
    // star row stops the set-up with a warning (no gear, no attributes).
    // seq, exp, love, love_lv and earnTime are not kept by a copy.
    BioHeroData(int charID, int seq, int heroID, int lv, int star, uint32_t exp,
                const std::vector<SBioHeroEquip>& EquipArray, int Trophy_ID_0, int Trophy_ID_1, int Trophy_0_Lv,
                int Trophy_1_Lv, int Spirit, int SpellClass_0, int SpellClass_1, int SpellClass_2, int SpellClass_3,
                int SpellClass_4, int SpellClass_5, int love, int love_lv, uint32_t earnTime, int64_t AstrolabesBits);
    BioHeroData(const BioHeroData&);
    BioHeroData& operator=(const BioHeroData&);
    ~BioHeroData() override;

    int Star() const { return m_Star; }
    // Stores the star count, then recomputes.
    void SetStar(int value) {
        m_Star = value;
        ReComputerDynamicData();
    }

    SlotList<EquipData, 4> m_EquipList;    // slots 0..3
    SlotList<TrophyData, 2> m_TrophyList;  // slots 4 and 5
    SlotList<SpiritData, 1> m_SpiritList;  // slot 6
    // Bonuses of the character-wide talent, fashion and ability buffs; only
    // RebindCharTalentBuff changes them.
    BioBuffStrengthenData m_CharTalentsBuffStrengthen;
    BioBuffStrengthenData m_GemBuffStrengthen;     // the equipment pieces' gem buffs
    BioBuffStrengthenData m_TrophyBuffStrengthen;  // the trophies' buffs
    std::vector<int> Astrolabes;  // lit astrolabe nodes, ascending
    SBaseAttr EquipTotalAttr;            // sum of the four pieces' base values
    SBaseAttr EquipStrengthenTotalAttr;  // sum of their strengthening values
    SBaseAttr HeroPowerAttr;             // the final attributes
    int CharID = 0;      // the owner; 0 for heroes made up from the tables
    int NakedEpGen = 0;  // base energy gain of the current star
    const HeroQueryRow* m_HeroQueryRow = nullptr;
    std::string HeroIcon;
    std::string NickName;  // title of the current star
    SpellRankList SpellLearnRankList;  // learned rank per spell class 0..5
    // The learning row of each class at its current rank (null entries
    // allowed); made by each recomputation.
    std::shared_ptr<SpellLearnList> SpellLearnInfoList;
    int BuffedNowHp = 0;

    // The table hero id of the record.
    virtual int GetHeroID() const;
    virtual bool IsPlayerHero() const { return false; }
    // A record id back to its table hero id (ids from 70001 up).
    int ToHeroID(int id) const;
    // Files the copy under another record id, keeping its table hero id; the
    // copy store uses it when the id rule would give an id another owner's
    // copy already holds.
    void AssignRecordID(int recordID);
    // Stores owner, level, star and record id = heroID and rebinds the hero
    // row, without recomputing.
    void SetIDData(int charID, uint32_t exp, int seq, int lv, int star, int heroID, int love, int loveLv,
                   uint32_t nEarnTime);

    // The hero row's level cap.
    int MaxLv() const;
    // The gear of a slot; any other value logs "Equip Type Index Faild:" and gives null.
    std::shared_ptr<IEquipData> GetEquip(EHeroEquipType type) const;
    // The learning row of a spell class; null without the list.
    const SpellLearnData* GetSpellLearnData(int spellClass) const;

    // ---- attribute pipeline ----
    // Sums the four pieces' base values and strengthening values.
    void ReComputerEquipAttr();
    // Binds the trophy bonuses (on naked + equipment values) and the gem
    // bonuses (on equipment + strengthening values).
    void RebindEquipBuff();
    // Binds the talent bonuses on the hero's whole sum so far, then computes
    // the final attributes.
    void RebindCharTalentBuff(const std::vector<int>& buffList);
    // HeroPowerAttr from the naked values and every sum and bonus.
    void ReComputerBuffedAttr();
    // One attribute's final value for a naked value: naked + equipment +
    // twice the strengthening + the three bonuses as bound; with
    // reComputerNake the trophy and talent bonuses are recomputed for that
    // naked value (previews and spell energy).
    int PreComputerHeroAttr(EHeroAttr heroAttr, int nakedValue, bool reComputerNake) const;
    // A spell's energy raised by the bonuses, or the hero's energy gain.
    int GetEp(const SpellQueryRow* spell) const override;
    // Combat power: the job's factor times the sum of attack speed (battle
    // formula without a battle), HP, attack, defence and critical.
    int Power() const;
    // The same over parameters read once for many heroes (Power() itself
    // when they are not usable).
    int Power(const HeroDataProcessor::PowerParameters& parameters) const {
        return parameters.usable ? parameters.PowerOf(HeroPowerAttr, JobType) : Power();
    }

    // ---- buffs of the gear ----
    std::vector<int> GetGemBuffIDList() const;     // the four pieces'
    std::vector<int> GetTrophyBuffIDList() const;  // the two trophies'
    std::vector<int> GetSpiritBuffIDList() const;  // the spirit's
    // The gear's buff ids that are not equipment buffs, then the talents'
    // battle buffs that are not: the buffs the battle applies.
    std::vector<int> GetNonEquipBuffIDList() const;
    // The same ids into `ids` (emptied first), keeping its room.
    void GetNonEquipBuffIDList(std::vector<int>& ids) const;

    // Rage for a hit: none below 6 stars; 0 means parameter 469.
    void AddAngry(int addAngry);

    // ---- levels and awakening ----
    bool IsAwake() const;
    int GetMaxLv() const;
    int GetNowLv(int level) const;
    int GetNowLv() const { return GetNowLv(m_Lv); }
    int GetMaxLvView() const;
    bool CanAwake() const;
    bool CheckAwakeCondition() const;
    bool CheckAwakeItems() const;

    void SetIDTemplateMethod(int id) override;
    // Binds the hero row of the table hero id.
    void ReBindStaticData(int id) override;
    // Star title and model icon, the attribute pipeline, then the spell lists.
    void ReComputerDynamicData() override;
    EBattleAbleBioType GetBattleAbleBioType() const override { return EBattleAbleBioType::eBAT_BioHero; }
    int GetNowHp() const override { return BuffedNowHp; }
    void SetNowHp(int nowHp) override { BuffedNowHp = nowHp; }
    int GetMaxHp() const final { return HeroPowerAttr.m_Hp; }
    int GetAtk() const final { return HeroPowerAttr.m_Atk; }
    int GetDef() const final { return HeroPowerAttr.m_Def; }
    int GetCri() const final { return HeroPowerAttr.m_Cri; }
    int GetAttackSpeed() const final { return HeroPowerAttr.m_AttackSpeed; }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<BioHeroData>(*this); }
    BioHeroData* AsHero() final { return this; }
    const BioHeroData* AsHero() const final { return this; }

protected:
    // The set-up every hero record starts with: its seven gear records and
    // zeroed attribute sums.
    BioHeroData();

    // Binds the row of `heroID`; logs "HeroData Error by id[...]" when the
    // table has none. `owned` takes the owned hero's kind and texts.
    bool BindHeroRow(int heroID, bool owned);
    // Overwrites the six spell ranks in place, or makes the list.
    void SetSpellRanks(const int (&ranks)[6]);
    // The naked values as one record (attack speed truncated).
    SBaseAttr NakedAttr() const;
    // ReComputerDynamicData over the growth row of the level and the star
    // row, found by the caller for the hero's level, star and hero id.
    void ReComputerDynamicData(const HeroGrowQueryRow& growth, const HeroStarLvQueryRow& star);

    int m_Star = 0;

private:
    // The spell lists of the current ranks, refilled.
    void RefillSpellLists(int heroID);

    int m_AssignedHeroID = 0;  // set by AssignRecordID; 0 while the id rule applies
};
