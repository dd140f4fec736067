#pragma once
// PlayerCard: what is known of a player beside the heroes of a team, as a
// team record (BioHeroPlayerData) and a review file's side
// (PvPReviewPlayerDB) both keep it: id, power and levels, name, the ability
// and refine buffs, the looks, the usage, and the adjusts a battle applies.
#include <array>
#include <string>
#include <vector>

class PlayerCard {
public:
    int m_ID = 0;
    int m_Power = 0;
    int m_Level = 0;
    int m_HeroAverageLevel = 0;
    std::string m_Name;
    int m_AbilityBuffCount = 0;
    std::vector<int> m_AbilityBuff;
    int m_CharacterRefineBuffCount = 0;
    std::vector<int> m_CharacterRefineBuff;
    std::array<int, 4> m_closet_id{};  // costume ids
    int m_Gender = 0;
    int m_FaceStyle = 0;
    int m_EyesColor = 0;
    int m_HairStyle = 0;
    int m_HairColor = 0;
    int m_UsageType = 0;  // 0 offline enemy, 1 PvP enemy, 3 own PvP team
    int m_GenIndex = 0;
    int m_Icon = 0;
    int m_TeamID = 0;
    int m_HpAdjust = 0;
    int m_DamgeAdjust = 0;
    int m_DefenseAdjust = 0;
    std::array<int, 3> m_ExtBuff{};

    // Takes over another card: every value and array copied, the two buff
    // lists appended to this card's.
    void CopyCardFrom(const PlayerCard& card);
};
