#pragma once
// TzTurnBattle::TurnBattleHID: the small bar that follows a combatant on
// screen (1.8 units above its actor): hit points, shield amount and charges,
// job icon and a buff icon row. The own side uses the "hp" set, the enemy
// side the "hp_enermy" set. It observes the combatant, its shield and (through
// its row) its buff controller.
#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/IBattleUIPiece.h"
#include "ui/screens/battle/TurnBuffIconControler.h"

class ShiledData;

namespace TzTurnBattle {

class BattleAttrData;
class TrunBattleActor;

class TurnBattleHID : public IMonoObserver, public IBattleUIPiece {
public:
    static constexpr float HEIGHT_ABOVE_ACTOR = 1.8f;

    TurnBattleHID() = default;
    TurnBattleHID(const TurnBattleHID&) = delete;

    void Init(engine::Transform* root) override;
    void Notify(ISubject* subject) override;
    void ReleaseResource() override {}
    void LateUpdate() override;

    void SetHIDActor(BattleAttrData* record, engine::Transform* actor, engine::Transform* canvas);
    void RefreshHUD(BattleAttrData* record);
    void RefreshShilde(ShiledData* shield);

    int UID = 0;
    int LastshieldCount = 0;
    float LastshieldValue = 0.0f;

    engine::Slider* UseHpSlider() const { return m_UseHpSlider.get(); }
    engine::SceneObject* UseShildCountRoot() const { return m_UseShildCountRoot.get(); }
    engine::Slider* UseShildHp() const { return m_UseShildHp.get(); }
    TurnBuffIconControler* BuffRow() const { return m_buffIconControler.get(); }
    engine::SceneObject* ArmyHp() const { return m_armyHpSlider ? m_armyHpSlider->gameObject() : nullptr; }

private:
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::Transform> m_HUD;
    engine::Ref<engine::Transform> m_Canvas;
    engine::Ref<engine::Transform> m_ActorTransform;
    engine::Ref<TrunBattleActor> m_Actor;
    engine::Vector2 m_TempPos;
    engine::Vector3 m_ScreenTempPos;
    engine::Ref<engine::Slider> m_armyHpSlider, m_enermyHpSlider;
    engine::Ref<engine::Image> m_armyIconJob, m_enemyIconJob;
    engine::Ref<engine::Slider> m_armyShildHp, m_enermyShildHp;
    engine::Ref<engine::SceneObject> m_armyShildCountRoot, m_enermyShildCountRoot;
    engine::Ref<engine::Text> m_armyShildCountTxt, m_enermyShildCountTxt;
    engine::Ref<engine::Slider> m_UseHpSlider;
    engine::Ref<engine::Image> m_UseIconJob;
    engine::Ref<engine::Slider> m_UseShildHp;
    engine::Ref<engine::SceneObject> m_UseShildCountRoot;
    engine::Ref<engine::Text> m_UseShildCountTxt;
    engine::Ref<TurnBuffIconControler> m_buffIconControler;
};

// The shield redraw both bar kinds share: charges and amount with the get,
// keep and release effects played once per transition.
struct HIDShieldParts {
    engine::SceneObject* countRoot = nullptr;
    engine::Text* countText = nullptr;
    engine::Slider* amount = nullptr;
    // Shown with the charges or the amount (the boss bar's shield node).
    engine::SceneObject* shieldRoot = nullptr;
};
void RefreshHIDShield(ShiledData& shield, const HIDShieldParts& parts, TrunBattleActor* actor, int& lastCount,
                      float& lastValue);

}  // namespace TzTurnBattle
