#pragma once
// One entry of the guild-war log.
#include <cstdint>

enum EGWarLogPageType : std::int32_t {
    eGLP_Self = 0,  // the player's own attacks
    eGLP_Army = 1,
    eGLP_Enemy = 2,
    eGLP_All = 3,
};

class GWarLogData {
public:
    EGWarLogPageType Type() const { return m_Type; }
    void SetType(EGWarLogPageType value) { m_Type = value; }
    int Time() const { return m_Time; }
    void SetTime(int value) { m_Time = value; }
    int PlayerID() const { return m_PlayerID; }
    void SetPlayerID(int value) { m_PlayerID = value; }
    // A crystal's id is stored with 1000 added.
    int TargetID() const { return m_TargetID; }
    void SetTargetID(int value) { m_TargetID = value; }
    // The kind of target the server named (an EGWarStageType value: 0 a
    // crystal, 1 a castle).
    int TargetType() const { return m_TargetType; }
    void SetTargetType(int value) { m_TargetType = value; }
    int TargetHp() const { return m_TargetHp; }
    void SetTargetHp(int value) { m_TargetHp = value; }
    bool Destroyed() const { return m_Destroyed; }
    void SetDestroyed(bool value) { m_Destroyed = value; }
    int FightTimes() const { return m_FightTimes; }
    void SetFightTimes(int value) { m_FightTimes = value; }
    // A local mark: the player has seen the entry.
    bool IsRead() const { return m_IsRead; }
    void SetIsRead(bool value) { m_IsRead = value; }

private:
    EGWarLogPageType m_Type = eGLP_Army;
    int m_Time = 0;
    int m_PlayerID = 0;
    int m_TargetID = 0;
    int m_TargetType = 1;
    int m_TargetHp = 0;  // the HP change the attack caused
    bool m_Destroyed = false;
    int m_FightTimes = 0;
    bool m_IsRead = false;
};
