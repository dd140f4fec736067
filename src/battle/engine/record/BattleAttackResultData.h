#pragma once
// The record entry of an attack command: the attacker, the targets in target
// order and, with a spell, its owner, class and id. The attack command writes
// it when it enters; a replay rebuilds the attack from it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/tables/ESpellClass.h"
#include "engine/EnumNames.h"

namespace TzTurnBattle {

class BattleAttrData;
class BattleResultDataBase;
class BattleSpell;
class TurnBattleDataBase;

// How an attack ended.
TZ_ENUM(EExitAttackCommandType, std::int32_t,
        (eEACT_Normal, 0),    // the attack ran
        (eEACT_BuffLock, 1),  // the attacker could not act
        (eEACT_Dead, 2))      // the attacker was dead at enter

// The uids of an attack's targets, in target order: up to kInline in the
// entry itself, so an attack's record entry takes no heap room (a longer
// list moves to the heap whole).
class TargetUidList {
public:
    using value_type = int;
    using iterator = const int*;
    using const_iterator = const int*;
    static constexpr std::size_t kInline = 8;

    TargetUidList() = default;
    TargetUidList(std::initializer_list<int> uids) {
        for (int uid : uids) push_back(uid);
    }

    void push_back(int uid) {
        if (m_Size < kInline) {
            m_Inline[m_Size++] = uid;
            return;
        }
        if (m_Size == kInline) m_Heap.assign(m_Inline.begin(), m_Inline.end());
        m_Heap.push_back(uid);
        ++m_Size;
    }
    void clear() {
        m_Size = 0;
        m_Heap.clear();
    }
    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    const int* begin() const { return m_Size > kInline ? m_Heap.data() : m_Inline.data(); }
    const int* end() const { return begin() + m_Size; }
    int operator[](std::size_t k) const { return begin()[k]; }

    friend bool operator==(const TargetUidList& a, const TargetUidList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TargetUidList& a, const std::vector<int>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<int, kInline> m_Inline{};
    std::vector<int> m_Heap;  // every uid, once there are more than kInline
    std::size_t m_Size = 0;
};

class BattleAttackResultData {
public:
    // The attacker's uid, each target's uid appended and, with a spell, its
    // owner, class and id.
    void EnterWrite(TurnBattleDataBase* database, BattleAttrData* attacker, const std::vector<BattleAttrData*>& targets,
                    const BattleSpell* spell);
    void ExitWrite() {}

    // [spell id, class, owner, exit type, attacker, target ...], uids as
    // mapping ids.
    std::string ToStr(const BattleResultDataBase& db) const;
    // False when the node is no array.
    bool ResumeJsonResult(const BattleResultDataBase& db, const nlohmann::json& node);

    int m_SpellUID = 0;  // spell id; 0 for a normal attack
    ESpellClass m_SpellClass = eSC_NormalSkill1;
    int m_SpellOwnerUID = 0;
    EExitAttackCommandType m_ExitAttackCommandType = eEACT_Normal;
    int m_AttackerUID = 0;
    TargetUidList m_TargetUIDList;
};

}  // namespace TzTurnBattle
