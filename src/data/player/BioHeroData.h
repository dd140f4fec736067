#pragma once
// A hero record: the base of owned heroes (HeroData) and, on its own, a hero
// copy of another player or one made up from the tables. A copy is filed
// under a record id derived from the table hero id and its owner:
// hero id + 70000 + CharID for an id up to 69999, an id of 70000 or more
// gets only CharID added.
#include <memory>
#include <string>
#include <vector>

#include "data/player/EHeroEquipType.h"
#include "data/player/IBioData.h"
#include "data/player/SBaseAttr.h"

class EquipData;
class HeroQueryRow;
class IEquipData;
class SpiritData;
class TrophyData;

class BioHeroData : public IBioData {
public:
    BioHeroData(const BioHeroData&);
    ~BioHeroData() override;

    int Star() const { return m_Star; }
    // Stores the star count, then recomputes.
    void SetStar(int value) {
        m_Star = value;
        ReComputerDynamicData();
    }

    std::vector<std::shared_ptr<EquipData>> m_EquipList;    // slots 0..3
    std::vector<std::shared_ptr<TrophyData>> m_TrophyList;  // slots 4 and 5
    std::vector<std::shared_ptr<SpiritData>> m_SpiritList;  // slot 6
    std::vector<int> Astrolabes;  // lit astrolabe nodes, ascending
    SBaseAttr EquipTotalAttr;
    SBaseAttr EquipStrengthenTotalAttr;
    SBaseAttr HeroPowerAttr;
    int CharID = 0;  // the owner; 0 for heroes made up from the tables
    const HeroQueryRow* m_HeroQueryRow = nullptr;
    std::string HeroIcon;
    std::string NickName;
    int NakedEpGen = 0;
    std::vector<int> SpellLearnRankList;
    int BuffedNowHp = 0;

    // The table hero id of the record.
    virtual int GetHeroID() const { return ToHeroID(m_ID); }
    virtual bool IsPlayerHero() const { return false; }
    // A record id back to its table hero id (ids from 70001 up).
    int ToHeroID(int id) const;
    // The hero row's level cap.
    int MaxLv() const;
    // The gear of a slot; any other value logs "Equip Type Index Faild:" and gives null.
    std::shared_ptr<IEquipData> GetEquip(EHeroEquipType type) const;

    void SetIDTemplateMethod(int id) override;
    // Binds the hero row of the table hero id.
    void ReBindStaticData(int id) override;
    EBattleAbleBioType GetBattleAbleBioType() const override { return EBattleAbleBioType::eBAT_BioHero; }
    int GetNowHp() const override { return BuffedNowHp; }
    void SetNowHp(int nowHp) override { BuffedNowHp = nowHp; }
    int GetMaxHp() const override { return HeroPowerAttr.m_Hp; }
    int GetAtk() const override { return HeroPowerAttr.m_Atk; }
    int GetDef() const override { return HeroPowerAttr.m_Def; }
    int GetCri() const override { return HeroPowerAttr.m_Cri; }
    int GetAttackSpeed() const override { return HeroPowerAttr.m_AttackSpeed; }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<BioHeroData>(*this); }

protected:
    // The set-up every hero record starts with: its seven gear records and
    // zeroed attribute sums.
    BioHeroData();

    // Binds the row of `heroID`; logs "HeroData Error by id[...]" when the
    // table has none. `owned` takes the owned hero's kind and texts.
    bool BindHeroRow(int heroID, bool owned);

    int m_Star = 0;
};
