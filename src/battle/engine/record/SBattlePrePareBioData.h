#pragma once
// One combatant of a prepared team: its creature record (shared with its
// owner, not a copy), its hit points at the start of the wave, its normal
// skill's remaining cooldown (kept for heroes only), rage and rage count, and
// its stand position (the seat it came from).
#include <memory>

#include <nlohmann/json_fwd.hpp>

class IBioData;

namespace TzTurnBattle {

class SBattlePrePareBioData {
public:
    // Takes id, rage and rage count from the record, then Reset.
    SBattlePrePareBioData(std::shared_ptr<IBioData> bioData, int standLoc);
    // The same, then the given hit points.
    SBattlePrePareBioData(std::shared_ptr<IBioData> bioData, int hp, int standLoc);

    int ID() const { return m_ID; }
    void SetID(int value) { m_ID = value; }
    int NowHp() const { return m_Hp; }
    void SetNowHp(int value) { m_Hp = value; }
    const std::shared_ptr<IBioData>& GetBioData() const { return BioData; }
    bool IsHero() const;

    // A monster's maximum hit points from the creature and level tables; 0
    // without a record.
    int MaxHp() const;
    // A hero's stored value; parameter 400 for anything else.
    int NormalSpellCD() const;
    // Stored only for a hero.
    void SetNormalSpellCD(int value);

    // Full hit points again and, for a hero, the first-battle cooldown
    // (parameter 398); nothing without a record.
    void Reset();
    void Alive() {
        if (BioData) Reset();
    }

    // Reads one creature entry [id, hit points, cooldown, stand position]
    // when its id is this record's. False for an entry of another shape.
    bool DeseriFromJson(const nlohmann::json& node);

    int m_ID = 0;
    int m_Hp = 0;
    int m_NormalSpellNowCD = 0;
    int m_Angry = 0;
    int m_AngryTimes = 0;
    int m_StandLoc = 0;
    std::shared_ptr<IBioData> BioData;
};

}  // namespace TzTurnBattle
