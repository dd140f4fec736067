#pragma once
// TzTurnBattle::TrunBattleBossHID: the boss bar at the top of the battle HUD:
// hit points in up to five layers with a percentage, or in damage-total
// stages the damage dealt against the grade thresholds (ending the battle
// once the target is reached), the boss shield and a buff icon row.
#include <vector>

#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/IBattleUIPiece.h"
#include "ui/screens/battle/TurnBuffIconControler.h"

class ShiledData;

namespace TzTurnBattle {

class BattleAttrData;
class TrunBattleActor;

class TrunBattleBossHID : public IMonoObserver, public IBattleUIPiece {
public:
    static constexpr int SCORE_STAGE_AMOUNT = 5;

    TrunBattleBossHID() = default;
    TrunBattleBossHID(const TrunBattleBossHID&) = delete;

    void Init(engine::Transform* root) override;
    void Notify(ISubject* subject) override;
    void ReleaseResource() override {}

    void SetHIDActor(BattleAttrData* record, engine::Transform* actor);
    void RefreshHUD(BattleAttrData* record);
    void SetHpSlider(float value, BattleAttrData* record);
    void RefreshShield(ShiledData* shield);
    void SetVisible(bool visible);

    int LastshieldCount = 0;
    float LastshieldValue = 0.0f;

    engine::SceneObject* Root() const { return m_Root.get(); }
    const std::vector<engine::Ref<engine::Slider>>& BossHpSlider() const { return m_BossHpSlider; }
    engine::Text* BossHpPercent() const { return m_BossHpPercent.get(); }
    engine::Text* ScoreGoalText() const { return m_ScoreGoalText.get(); }
    engine::SceneObject* ScoreRoot() const { return m_ScoreRoot.get(); }
    const std::vector<engine::Ref<engine::Text>>& ListTexts() const { return m_ListTexts; }

private:
    engine::Ref<engine::SceneObject> m_Root;
    std::vector<engine::Ref<engine::Slider>> m_BossHpSlider;
    engine::Ref<engine::Text> m_BossHpPercent;
    engine::Ref<engine::SceneObject> m_ScoreRoot;
    engine::Ref<engine::Text> m_ScoreGoalText;
    std::vector<engine::Ref<engine::Image>> m_ListImages;
    std::vector<engine::Ref<engine::Text>> m_ListTexts;
    engine::Ref<TurnBuffIconControler> m_BuffIconController;
    engine::Ref<engine::SceneObject> m_bossShieldRoot;
    engine::Ref<engine::Slider> m_BossShieldSlider;
    engine::Ref<engine::SceneObject> m_BossShieldCountRoot;
    engine::Ref<engine::Text> m_BossShieldCountText;
    engine::Ref<engine::Transform> m_ActorTransform;
    engine::Ref<TrunBattleActor> m_Actor;
};

}  // namespace TzTurnBattle
