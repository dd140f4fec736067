#pragma once
// A hero the player owns (ids below 10000), filed in HeroDB under its plain
// hero id.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/player/BioHeroData.h"

class SHeroAttrib;

class HeroData : public BioHeroData {
public:
    // A hero from the tables, without inventory: its equipment comes from
    // the star row (logs a warning and stops when the growth row of the
    // level or the star row is missing).
    HeroData(int charID, int seq, int heroID, int lv, int star, uint32_t nEarnTime);
    // An owned hero with its gear by inventory slot id (four equipment
    // pieces, two trophies, the spirit) and its spell ranks; the same two
    // checks stop it before the gear.
    HeroData(int charID, int seq, int heroID, int lv, int star, uint32_t exp, int WeaponEquip, int HeadEquip,
             int BodyEquip, int HandEquip, int Trophy_Loc_0, int Trophy_Loc_1, int Spirit, int SpellClass_0,
             int SpellClass_1, int SpellClass_2, int SpellClass_3, int SpellClass_4, int SpellClass_5, int love,
             int love_lv, uint32_t earnTime);
    // An owned hero from its server record: the base set-up, then
    // UpdateHeroData.
    HeroData(int playerid, const SHeroAttrib& info);

    // Refreshes the hero from its server record: owner, experience and level
    // (the previous ones kept as OldExp and OldLv), order, star, id,
    // intimacy, gain time, lit astrolabe nodes; then, when the growth row of
    // the level and the star row exist (an error line names a missing one),
    // the gear by inventory slot ids and the skill ranks, and the
    // attributes are computed again.
    void UpdateHeroData(int playerid, const SHeroAttrib& info);

    uint32_t Exp() const { return m_Exp; }
    // Keeps the current value as OldExp, then stores.
    void SetExp(uint32_t value) {
        OldExp = m_Exp;
        m_Exp = value;
    }

    int Seq = 0;             // the hero's order number from the server
    uint32_t EarnTime = 0;   // when the hero was obtained (server seconds)
    // The texts of the hero row last bound (empty before one is): read in
    // the row, which the tables keep for as long as the heroes bound to it.
    std::string_view InfoText() const;
    std::string_view Tip() const;
    std::string_view EnterBattleVoice() const;
    std::string_view WinnerVoice() const;
    int EvolutionPoint = 0;
    int EvolutionNeedItemCount = 0;
    int EvolutionItemID = 0;
    int Love = 0;
    int LoveLv = 0;
    uint32_t OldExp = 0;

    // The next node of an astrolabe type to light: the type's first node
    // when it is not lit, else the one after the last lit node of the type
    // (its last node once all are lit).
    int GetAstrolabeAvailableLevel(int type) const;
    // The intimacy value the relationship sort uses.
    int GetLoveSortValue() const;
    // The hero's remaining expedition HP (the expedition store's record).
    int GetExpedNowHp() const;

    int GetHeroID() const override { return m_ID; }
    bool IsPlayerHero() const override { return true; }
    void SetIDTemplateMethod(int id) override;
    void ReBindStaticData(int id) override;
    EBattleAbleBioType GetBattleAbleBioType() const override { return EBattleAbleBioType::eBAT_Hero; }
    std::shared_ptr<IBioData> Clone() const override { return std::make_shared<HeroData>(*this); }

    // Asks the memory for the pieces the record frees when it goes (its gear
    // block and its spell lists' block), so that a store freeing many heroes
    // in a row finds them there; changes nothing.
    void PrefetchParts() const;

private:
    // The growth row of the hero's level and its star row; both null when
    // one is missing.
    struct GrowthAndStar {
        const HeroGrowQueryRow* growth = nullptr;
        const HeroStarLvQueryRow* star = nullptr;
        explicit operator bool() const { return growth != nullptr && star != nullptr; }
    };
    // The growth row of the level and the star row must exist; a missing one
    // is logged as a warning, or as an error.
    GrowthAndStar CheckGrowthAndStar(bool asError = false) const;
    // The gear of an owned hero by inventory slot ids (four equipment
    // pieces, two trophies, the spirit) and its spell ranks, then the
    // attributes computed again over the rows found for them.
    void BindGear(const GrowthAndStar& rows, const int (&equipSlots)[4], int trophyLoc0, int trophyLoc1,
                  int spiritLoc, const int (&spellRanks)[6]);

    uint32_t m_Exp = 0;
};
