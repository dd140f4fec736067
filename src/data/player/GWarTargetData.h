#pragma once
// One guild-war target of one side: a crystal (HP) or a castle (defenders).
#include <cstdint>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/OrderedMap.h"

TZ_ENUM(EGWarStageType, std::int32_t,
        (eGST_Crystal, 0),
        (eGST_Castle, 1))

class GWarTargetData {
public:
    using DefenderMap = engine::OrderedMap<int, std::vector<int>>;

    explicit GWarTargetData(int targetID) : m_TargetID(targetID) {}

    // A crystal at 0 HP; a castle whose defenders all have HP lists that sum
    // to 0 (no defender, or a defender with an empty list, keeps it
    // standing); never for any other type.
    bool Destroyed() const;

    EGWarStageType Type() const { return m_Type; }
    void SetType(EGWarStageType value) { m_Type = value; }
    int TargetID() const { return m_TargetID; }
    void SetTargetID(int value) { m_TargetID = value; }
    int TargetHp() const { return m_TargetHp; }
    void SetTargetHp(int value) { m_TargetHp = value; }
    int TargetMaxHp() const { return m_TargetMaxHp; }
    void SetTargetMaxHp(int value) { m_TargetMaxHp = value; }
    DefenderMap& Members() { return m_Members; }
    const DefenderMap& Members() const { return m_Members; }
    std::vector<int>& MemberTeam() { return m_MemberTeam; }
    const std::vector<int>& MemberTeam() const { return m_MemberTeam; }

private:
    EGWarStageType m_Type = eGST_Crystal;
    // A crystal's id is a guild guard table id, a castle's a guild building id.
    int m_TargetID = 0;
    int m_TargetHp = 0;
    int m_TargetMaxHp = 0;
    DefenderMap m_Members;          // defender id to its heroes' remaining HP
    std::vector<int> m_MemberTeam;  // members assigned to defend the castle
};
