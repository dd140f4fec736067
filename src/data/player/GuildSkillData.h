#pragma once
// One technology group of a guild.
#include <cstdint>

// Bits of a technology's state.
enum EGuildSkillState : std::int32_t {
    EGSS_Mark = 1,
    EGSS_Researching = 2,
    EGSS_USing = 4,
    EGSS_CoolDown = 8,
};

class GuildSkillData {
public:
    // Recomputes State against the character's server time and the player's
    // own guild (also for a technology of another guild): researching, else
    // in use, else cooling down, else marked; at most one bit.
    void UpdateState();
    // State has any bit of `state`.
    bool IsInProcessOf(EGuildSkillState state) const { return (m_State & state) != 0; }

    int GroupID() const { return m_GroupID; }
    void SetGroupID(int value) { m_GroupID = value; }
    int Lv() const { return m_Lv; }
    void SetLv(int value) { m_Lv = value; }
    int Exp() const { return m_Exp; }
    void SetExp(int value) { m_Exp = value; }
    int ResearchTime() const { return m_ResearchTime; }
    void SetResearchTime(int value) { m_ResearchTime = value; }
    int CdTime() const { return m_CdTime; }
    void SetCdTime(int value) { m_CdTime = value; }
    int State() const { return m_State; }
    void SetState(int value) { m_State = value; }

private:
    int m_GroupID = 0;
    int m_Lv = 0;
    int m_Exp = 0;
    int m_ResearchTime = 0;  // end of the research in progress
    int m_CdTime = 0;        // end of the cooldown
    int m_State = 0;         // EGuildSkillState bits
};
