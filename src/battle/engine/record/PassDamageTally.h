#pragma once
// The damage dealt per run of a battle: one entry per run, the current run
// counted by RecordDamge; NextBattlePass opens the next run (appending 0 only
// when the list has no entry for it yet).
#include <vector>

namespace TzTurnBattle {

class PassDamageTally {
public:
    void NextBattlePass() {
        ++NowPass;
        if (static_cast<int>(TotalDamgeList.size()) < NowPass + 1) TotalDamgeList.push_back(0);
    }
    void RecordDamge(int damage) {
        if (NowPass >= 0 && NowPass < static_cast<int>(TotalDamgeList.size()))
            TotalDamgeList[static_cast<std::size_t>(NowPass)] += damage;
    }
    // -1 for a run below 0 or past the end.
    int GetPassDamge(int pass) const {
        if (pass < 0 || pass >= static_cast<int>(TotalDamgeList.size())) return -1;
        return TotalDamgeList[static_cast<std::size_t>(pass)];
    }
    int NowPassDamge() const { return GetPassDamge(NowPass); }
    int GetTotalDamge() const {
        int sum = 0;
        for (int damage : TotalDamgeList) sum += damage;
        return sum;
    }

    std::vector<int> TotalDamgeList{0};
    int NowPass = 0;
};

}  // namespace TzTurnBattle
