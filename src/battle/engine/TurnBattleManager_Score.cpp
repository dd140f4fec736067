// The damage-score grading of score battles (guild raid and activity
// battles): four thresholds, lowest grade first; each grade band is a quarter
// of the score bar. A score scene without its four thresholds grades nothing.
#include <algorithm>

#include "battle/engine/ITurnBattleStage.h"
#include "battle/engine/TurnBattleManager.h"
#include "battle/engine/record/SBattlePrePareData.h"
#include "core/Service.h"

namespace TzTurnBattle {

namespace {

constexpr std::size_t kGrades = 4;

bool ScoreScene(ESceneType type) { return type == ESceneType::eST_ActivityBattle || type == ESceneType::eST_FamilysBattle; }

// The stage holds the damage of the running pass, and with no current battle it counts as 0, so
// every caller can add or divide it without a check of its own.
int PassDamage() {
    const SBattlePrePareData* battle = Service<ITurnBattleStage>::Get().CurrentBattle();
    return battle != nullptr ? battle->NowPassDamge() : 0;
}

}  // namespace

int TurnBattleManager::ScoreTotal() const { return m_TotalDamge + PassDamage(); }

// Tries the thresholds from the highest down and returns the first one the total reaches. With
// 100, 200, 400, 800 and a total of 300, indexes 3 and 2 fail and 1 is returned; a total of 50
// gives -1, as does a battle outside total damage mode.
int TurnBattleManager::DamgeEvaluateIndex() const {
    if (!TotalDamgeMode || m_DamgeEvaluateValue.size() != kGrades) return -1;
    const int total = ScoreTotal();
    for (int k = static_cast<int>(kGrades) - 1; k >= 0; --k)
        if (total >= m_DamgeEvaluateValue[static_cast<std::size_t>(k)]) return k;
    return -1;
}

// Measures the running pass alone against the top threshold, without the stored total. The result
// is not clamped, so it can go above 1.
float TurnBattleManager::NowDamgePer() const {
    if (!ScoreScene(m_BattleSceneType) || m_DamgeEvaluateValue.size() != kGrades) return 0.0f;
    const int top = m_DamgeEvaluateValue.back();
    if (top <= 0) return 0.0f;
    return static_cast<float>(PassDamage()) / static_cast<float>(top);
}

// Gives the filled part of the score bar, with each band filling evenly between its two
// thresholds. For 100, 200, 400, 800 and a total of 300, k stops at 1: two full quarters make 0.5,
// and half of the band from 200 to 400 adds 0.125, so 0.625.
float TurnBattleManager::NowTotalDamgePer() const {
    if (!ScoreScene(m_BattleSceneType) || m_DamgeEvaluateValue.size() != kGrades) return 0.0f;
    const std::vector<int>& t = m_DamgeEvaluateValue;
    const int top = t.back();
    // The upper bound is held at 0 or more because std::clamp needs a high bound that is not below
    // the low one.
    const int c = std::clamp(ScoreTotal(), 0, std::max(0, top));
    if (c >= top) return 1.0f;
    for (int k = static_cast<int>(kGrades) - 2; k >= 0; --k) {
        const int low = t[static_cast<std::size_t>(k)];
        const int high = t[static_cast<std::size_t>(k) + 1];
        if (c < low) continue;
        float share = 0.25f * static_cast<float>(k + 1);
        // Here c lies below high, since otherwise the full bar or an earlier step would have
        // returned, so the divisor is above zero.
        if (high > low) share += 0.25f * static_cast<float>(c - low) / static_cast<float>(high - low);
        return share;
    }
    // Below the first threshold the first quarter fills from zero: a score of 40 against a
    // threshold of 100 gives 0.1.
    return t.front() > 0 ? 0.25f * static_cast<float>(c) / static_cast<float>(t.front()) : 0.0f;
}

bool TurnBattleManager::CheckTotalDamgeModeEnd() const {
    return TotalDamgeMode && TotalDamgeEndMode && m_DamgeEvaluateValue.size() == kGrades &&
           ScoreTotal() >= m_DamgeEvaluateValue.back();
}

}  // namespace TzTurnBattle
