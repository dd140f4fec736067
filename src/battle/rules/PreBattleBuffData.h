#pragma once
// One entry of a battle record's pre-battle list: the buffs a spell (mode 0)
// or one buff (mode 1) laid before the first turn, so that a replay lays them
// again in the same order.
#include "core/InlineList.h"

struct PreBattleBuffData {
    // Up to eight target uids in the entry itself.
    using TargetUids = InlineList<int, 8>;

    PreBattleBuffData() = default;
    PreBattleBuffData(int giverUID, int spellOrBuffID, const TargetUids& targetUIDs, int mode)
        : m_GiverUID(giverUID), m_Mode(mode), m_SpellOrBuffID(spellOrBuffID), m_TargetUIDist(targetUIDs) {}

    static constexpr int kSpellMode = 0;
    static constexpr int kBuffMode = 1;

    int m_GiverUID = 0;
    int m_Mode = 0;
    int m_SpellOrBuffID = 0;         // spell id in mode 0, buff id in mode 1
    TargetUids m_TargetUIDist;       // target uids in list order

    bool operator==(const PreBattleBuffData&) const = default;
};
