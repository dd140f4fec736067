#pragma once
// The record entry of an idle command: the steps it lasted before the next
// action (counted in a pre-computation, waited for in a replay).
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TzTurnBattle {

class BattleResultDataBase;

class BattleIdleResultData {
public:
    // Most idle steps a recorded entry may ask for: no pre-computation runs
    // longer, so a larger count from outside is cut to it.
    static constexpr int kMaxUpdateCount = 500;
    // Most idle entries one record may hold, and most idle steps its entries
    // may ask for together: a pre-computation runs at most 500 steps, each
    // idle entry lasts at least one of them and each counted step is one of
    // them. A record past either bound cannot be read.
    static constexpr int kMaxRecordIdles = 500;
    static constexpr int kMaxRecordUpdateCount = 500;

    // "[count]".
    std::string ToStr(const BattleResultDataBase& db) const;
    // The count as a bare integer or as the writer's one-element array;
    // a count outside 0 .. kMaxUpdateCount is brought into it with an error.
    void ResumeJsonResult(const BattleResultDataBase& db, const nlohmann::json& node);

    int m_UpdateCount = 0;
};

}  // namespace TzTurnBattle
