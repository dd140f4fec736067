#pragma once
// The base of every creature record: owned heroes, hero copies, monsters,
// NPCs and scene creatures. Battle, presentation and screens read creatures
// through it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ISubject.h"
#include "data/tables/AIQueryTable.h"
#include "data/tables/EBioJobType.h"
#include "data/tables/EBioType.h"
#include "data/tables/ESpellClass.h"

class BioHeroData;
class SpellQueryRow;

// What kind of record a creature id names.
enum class EBattleAbleBioType : std::int32_t {
    eBAT_None = 0,
    eBAT_Bio = 1,
    eBAT_Hero = 2,
    eBAT_BioHero = 3,
};

class IBioData : public ISubject {
public:
    ~IBioData() override = default;

    int ID() const { return m_ID; }
    // Does not store directly: runs SetIDTemplateMethod.
    void SetID(int value) { SetIDTemplateMethod(value); }
    int Lv() const { return m_Lv; }
    // Stores the level, then recomputes the derived values.
    void SetLv(int value) {
        m_Lv = value;
        ReComputerDynamicData();
    }

    int AIQueryID() const { return m_AIQueryID; }
    // Stores the id and binds its AI row (see SetAIQueryRow); an unknown id
    // leaves the row null and the AI lists as they were.
    void SetAIQueryID(int value);
    const ::AIQueryRow* AIQueryRow() const { return m_AIQueryRow; }
    // Stores the row and, when there is one, views its attack sequence, its
    // skill-use rules and its sequence switch counts.
    void SetAIQueryRow(const ::AIQueryRow* row);

    int NowAngry() const { return m_NowAngry; }
    // The rage rule: once AngryTimes has reached parameter 467 the value is
    // dropped; otherwise it is stored and lowered to parameter 466 when
    // larger (a parameter that cannot be read counts as 0).
    void SetNowAngry(int value);

    int OldLv = 0;                 // level before the last server update
    float NakeAttackSpeed = 0.0f;  // base action speed from the table row
    int AngryTimes = 0;
    int NowEp = 0;
    int NakedHp = 0;
    int NakedAtk = 0;
    int NakedDef = 0;
    int NakedCirt = 0;
    int NakedTech = 0;
    EBioJobType JobType = eBJT_None;
    int ShootRange = 0;
    EBioType BioType = EBioType::eBT_None;
    // Read-only views of the bound AI row's lists (the row outlives every
    // record bound to it; a copy of the record views the same row).
    std::span<const EAINormalAttackType> NormalAttackSeq;
    std::span<const AIUseSkillProb> AIUseSkillProbList;
    std::span<const int> SwitchAttackSeqCountList;
    // The creature's spells by ESpellClass; null until a hero recomputation
    // makes it (a copy of the record shares it).
    std::shared_ptr<std::vector<const SpellQueryRow*>> SpellInfoList;
    std::string FlyEffectName;
    std::string Name;
    std::string ModelIcon;
    std::string HitEffect;

    // Re-reads the table rows for the id; the base does nothing.
    virtual void ReBindStaticData(int id) { (void)id; }
    // Recomputes the derived values; the base does nothing.
    virtual void ReComputerDynamicData() {}
    // The spell of a class; null (with a logged error) when the list is null
    // or empty or the class is outside it.
    const SpellQueryRow* GetSpellInfo(ESpellClass spellClass) const;
    virtual void SetIDTemplateMethod(int id) = 0;
    virtual EBattleAbleBioType GetBattleAbleBioType() const = 0;
    virtual int GetNowHp() const = 0;
    virtual int GetMaxHp() const = 0;
    virtual int GetAtk() const = 0;
    virtual int GetDef() const = 0;
    virtual int GetCri() const = 0;
    virtual int GetAttackSpeed() const = 0;
    // Energy gained: by the spell when one is given, else the creature's
    // base energy gain.
    virtual int GetEp(const SpellQueryRow* spell) const = 0;
    virtual void SetNowHp(int nowHp) = 0;
    // A shallow member-wise copy.
    virtual std::shared_ptr<IBioData> Clone() const = 0;
    // The record as a hero's (BioHeroData and every kind made from it); null
    // for any other kind. What a cast to BioHeroData gives, without walking
    // the type hierarchy.
    virtual BioHeroData* AsHero() { return nullptr; }
    virtual const BioHeroData* AsHero() const { return nullptr; }

protected:
    IBioData() = default;
    IBioData(const IBioData&) = default;
    IBioData& operator=(const IBioData&) = default;

    int m_ID = 0;
    int m_Lv = 0;
    int m_AIQueryID = 0;
    int m_NowAngry = 0;
    const ::AIQueryRow* m_AIQueryRow = nullptr;
};
