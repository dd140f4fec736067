/*
 * Shows team energy as a row of gem images filled one after another, and writes the gathered money
 * and bonus as text. Init collects the nodes, and Notify picks the Refresh overload by the
 * subject's type. The team refresh fills the gems, plays the effect of the last full gem and then
 * calls PreviewEP for the gain and cost layers. Gem index, list index and m_PrevStar all count
 * from 0.
 */
#include "ui/screens/battle/RewardUI.h"

#include <algorithm>

#include "battle/engine/state/BattleRewardData.h"
#include "battle/engine/state/TurnBattleTeam.h"
#include "engine/text/Format.h"
#include "ui/screens/battle/HUDNodes.h"

namespace TzTurnBattle {

using HUDNodes::Get;
using HUDNodes::Node;

void RewardUI::Init(engine::Transform* root) {
    m_EPStarList.clear();
    engine::Transform* own = transform();
    engine::Ref<engine::SceneObject> area = Node(own, "ui_root/bottom/area_ep");
    engine::Ref<engine::SceneObject> gain = Node(own, "ui_root/bottom/area_ep/area_increment");
    engine::Ref<engine::SceneObject> cost = Node(own, "ui_root/bottom/area_ep/area_decrement");
    // The preview layers stay active; PreviewEP hides a gem in them by setting its fill to 0.
    if (gain) gain->SetActive(true);
    if (cost) cost->SetActive(true);
    for (int i = 1; i <= EP_GEM_AMOUNT; ++i) {
        if (area) {
            engine::Transform* a = area->transform();
            // The number is padded to two digits, giving pos_ep01 to pos_ep07. A missing node is
            // skipped rather than stored as an empty entry, so a list index matches its gem only
            // when the nodes before it were found.
            if (auto image = Get<engine::Image>(a, engine::Format("pos_ep{0:D2}", i))) m_EPStarList.push_back(image);
            if (auto tween = Get<engine::UITweener>(a, engine::Format("pos_ep{0:D2}/tweener_ep{1:D2}", i, i)))
                m_EPTweener.push_back(tween);
            if (auto spark = Node(a, engine::Format("pos_ep{0:D2}/effect_spark{1:D2}", i, i))) m_EPEffect.push_back(spark);
        }
        if (gain)
            if (auto image = Get<engine::Image>(gain->transform(), engine::Format("pos_in{0:D2}", i)))
                m_EPGainStarList.push_back(image);
        if (cost)
            if (auto image = Get<engine::Image>(cost->transform(), engine::Format("pos_de{0:D2}", i)))
                m_EPCostStarList.push_back(image);
    }
    m_NowMoney = Get<engine::Text>(root, "ui_root/bottom/reward/num_reward01");
    m_NowGetBouns = Get<engine::Text>(root, "ui_root/bottom/reward/num_reward02");
}

void RewardUI::Notify(ISubject* subject) {
    if (auto* reward = dynamic_cast<BattleRewardData*>(subject)) Refresh(*reward);
    else if (auto* team = dynamic_cast<TurnBattleTeam*>(subject)) Refresh(*team);
}

void RewardUI::OnDestroyTemplateMethod() {
    m_EPStarList.clear();
    m_EPTweener.clear();
    m_EPEffect.clear();
    m_EPGainStarList.clear();
    m_EPCostStarList.clear();
}

void RewardUI::Refresh(const BattleRewardData& rewardData) {
    if (m_NowMoney) m_NowMoney->SetText(std::to_string(rewardData.NowMoney()));
    if (m_NowGetBouns) m_NowGetBouns->SetText(std::to_string(rewardData.NowBouns()));
}

void RewardUI::Refresh(const TurnBattleTeam& teamData) {
    float e = teamData.NowEp();
    // Each gem takes up to 200 from the energy left over. For 500 the fills are 1, 1, 0.5 and then
    // 0.
    for (const engine::Ref<engine::Image>& gem : m_EPStarList) {
        if (!gem) continue;
        gem->fillAmount = e > 0.0f ? std::clamp(e / 200.0f, 0.0f, 1.0f) : 0.0f;
        if (e > 0.0f) e -= 200.0f;
    }
    // The last full gem has index full - 1: 500 energy gives two full gems and index 1. Below 200
    // the index is -1, the same as the start value of m_PrevStar, and no effect plays.
    const int full = static_cast<int>(teamData.NowEp()) / 200;
    const int k = full - 1;
    if (full > 0 && k < static_cast<int>(m_EPStarList.size())) {
        const auto index = static_cast<std::size_t>(k);
        // A change in either direction plays the tween and spark of the gem that is now the last
        // full one. The next refresh with the same count switches that spark off.
        if (k != m_PrevStar) {
            if (index < m_EPTweener.size() && m_EPTweener[index]) {
                m_EPTweener[index]->ResetToBeginning();
                m_EPTweener[index]->PlayForward();
            }
            if (index < m_EPEffect.size() && m_EPEffect[index]) m_EPEffect[index]->SetActive(true);
        } else if (index < m_EPEffect.size() && m_EPEffect[index]) {
            m_EPEffect[index]->SetActive(false);
        }
    }
    m_PrevStar = k;
    PreviewEP(teamData);
}

// A positive preview is a gain and a negative one a cost, so at most one layer is filled. The gain
// layer shows the total after the gain: 300 now and 150 more fill 1, 1 and 0.25. Without any cost
// images neither layer is drawn.
void RewardUI::PreviewEP(const TurnBattleTeam& team) {
    if (m_EPCostStarList.empty()) return;
    const float now = team.NowEp();
    const float p = team.PreviewGainEp();
    float g = p > 0.0f ? now + p : 0.0f;
    float c = p < 0.0f ? -p : 0.0f;
    float r = now - c;
    for (int i = 0; i < EP_GEM_AMOUNT; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index < m_EPGainStarList.size() && m_EPGainStarList[index]) {
            m_EPGainStarList[index]->fillAmount = g > 0.0f ? std::min(g / 200.0f, 1.0f) : 0.0f;
        }
        // Must stay above the continue below, so that a missing cost image does not upset the gain
        // fills of later gems.
        if (g > 0.0f) g -= 200.0f;
        if (index >= m_EPCostStarList.size() || !m_EPCostStarList[index]) continue;
        engine::Image& gem = *m_EPCostStarList[index];
        // Here r is the energy left after the cost and c the cost still to be drawn. With 500
        // energy and a cost of 200, r starts at 300: gem 1 stays clear, gem 2 keeps 100 and is
        // marked by half with fill origin 1, and gem 3 takes the other 100 as a half fill with
        // origin 0. Then c is below zero and the remaining gems are cleared.
        if (c > 0.0f) {
            if (r > 200.0f) {
                r -= 200.0f;
                gem.fillAmount = 0.0f;
                gem.fillOrigin = 0;
            } else if (r > 0.0f) {
                gem.fillAmount = (200.0f - r) / 200.0f;
                gem.fillOrigin = 1;
                c -= 200.0f - r;
                r = 0.0f;
            } else {
                gem.fillAmount = std::min(c / 200.0f, 1.0f);
                gem.fillOrigin = 0;
                c -= 200.0f;
            }
        } else {
            gem.fillAmount = 0.0f;
        }
    }
}

}  // namespace TzTurnBattle
