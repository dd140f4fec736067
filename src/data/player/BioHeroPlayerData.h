#pragma once
// Another player's team: the player's looks and buffs, and the hero copies
// of the main team and the extra team.
#include <array>
#include <memory>
#include <string>
#include <vector>

class IBioData;

class BioHeroPlayerData {
public:
    BioHeroPlayerData() = default;

    // The record ids of the first four main-team heroes (0 where the team
    // has fewer).
    std::array<int, 4> GetHeroIds() const;
    // Files the copy in the copy store's team of this usage (3 own PvP team,
    // 1 PvP enemy, 0 offline enemy), then appends it to the main team.
    void AddBioHeroData(std::shared_ptr<IBioData> hero);
    // Clears the copy store's team of this usage, then the main team.
    void ClearBioHeroData();
    void AddExBioHeroData(std::shared_ptr<IBioData> hero) { m_ExBioHeroData.push_back(std::move(hero)); }
    void ClearExBioHeroData() { m_ExBioHeroData.clear(); }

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
    int m_TeamPower = 0;
    int m_ExTeamPower = 0;
    std::vector<std::shared_ptr<IBioData>> m_BioHeroData;
    std::vector<std::shared_ptr<IBioData>> m_ExBioHeroData;
};
