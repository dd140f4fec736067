#pragma once
// TzTurnBattle::RewardUI: the energy gems and the stage reward of the battle
// HUD's bottom bar. It observes the player team (seven gems of 200 energy
// each, the gain and cost previews of the action being chosen) and the
// battle reward record (money and bonus gathered).
#include <vector>

#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "ui/screens/battle/IBattleUIPiece.h"

namespace TzTurnBattle {

class BattleRewardData;
class TurnBattleTeam;

class RewardUI : public IMonoObserver, public IBattleUIPiece {
public:
    static constexpr const char* EP_TWEENER_PREFIX = "tweener_ep";
    static constexpr const char* EP_Effect_PREFIX = "effect_spark";
    static constexpr int EP_GEM_AMOUNT = 7;

    RewardUI() = default;
    RewardUI(const RewardUI&) = delete;

    void Init(engine::Transform* root) override;
    void Notify(ISubject* subject) override;
    // Detached from a subject (a team of an earlier wave going away): the
    // panel keeps its nodes; they are dropped when the panel is destroyed.
    void ReleaseResource() override {}
    void OnDestroyTemplateMethod() override;

    void Refresh(const BattleRewardData& rewardData);
    void Refresh(const TurnBattleTeam& teamData);
    void PreviewEP(const TurnBattleTeam& team);

    const std::vector<engine::Ref<engine::Image>>& EPStarList() const { return m_EPStarList; }
    const std::vector<engine::Ref<engine::Image>>& EPGainStarList() const { return m_EPGainStarList; }
    const std::vector<engine::Ref<engine::Image>>& EPCostStarList() const { return m_EPCostStarList; }
    const std::vector<engine::Ref<engine::SceneObject>>& EPEffect() const { return m_EPEffect; }
    const std::vector<engine::Ref<engine::UITweener>>& EPTweener() const { return m_EPTweener; }
    engine::Text* NowMoney() const { return m_NowMoney.get(); }
    engine::Text* NowGetBouns() const { return m_NowGetBouns.get(); }
    int PrevStar() const { return m_PrevStar; }

private:
    std::vector<engine::Ref<engine::Image>> m_EPStarList;
    std::vector<engine::Ref<engine::UITweener>> m_EPTweener;
    std::vector<engine::Ref<engine::SceneObject>> m_EPEffect;
    std::vector<engine::Ref<engine::Image>> m_EPGainStarList;
    std::vector<engine::Ref<engine::Image>> m_EPCostStarList;
    engine::Ref<engine::Text> m_NowMoney;
    engine::Ref<engine::Text> m_NowGetBouns;
    int m_PrevStar = -1;
};

}  // namespace TzTurnBattle
