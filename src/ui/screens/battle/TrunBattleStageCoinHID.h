/*
 * Declares a battle UI piece that is also an observer. TurnBattleUI binds it with Init, using its
 * "ui_root/stage_coin" node, and hands it a boss through SetHIDActor when the stage's scene row
 * asks for the coin UI. SetVisible follows that call, so the combatant is set before the bar is
 * shown, and a reset of the battle UI hides the bar again.
 */
#pragma once
// TzTurnBattle::TrunBattleStageCoinHID: the bar that replaces the boss bar in
// stages paying coins for damage: the damage progress with five coin amounts
// (times the activity bonus), ending the battle once the target is reached.
#include <vector>

#include "core/IMonoObserver.h"
#include "data/tables/EParamIndex.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/IBattleUIPiece.h"
#include "ui/screens/battle/TurnBuffIconControler.h"

namespace TzTurnBattle {

class BattleAttrData;

class TrunBattleStageCoinHID : public IMonoObserver, public IBattleUIPiece {
public:
    // The parameter table below is sized with its own literal 5, so a change here has to be made
    // there too.
    static constexpr int STAGE_AMOUNT = 5;

    TrunBattleStageCoinHID() = default;
    // Observers are registered by address, so a copy would not be the object that was registered.
    TrunBattleStageCoinHID(const TrunBattleStageCoinHID&) = delete;

    void Init(engine::Transform* root) override;
    void Notify(ISubject* subject) override;
    void ReleaseResource() override {}

    void SetHIDActor(BattleAttrData* record);
    void RefreshHUD(BattleAttrData* record);
    void SetVisible(bool visible);

    // The accessors lend pointers that the Ref members hold; callers do not own them.
    engine::SceneObject* Root() const { return m_Root.get(); }
    engine::Slider* CoinSlider() const { return m_CoinSlider.get(); }
    const std::vector<engine::Ref<engine::Text>>& ListTexts() const { return m_ListTexts; }

private:
    static constexpr EParamIndex m_buffParameter[5] = {EParamIndex::e22_Stage_BonusMul01, EParamIndex::e22_Stage_BonusMul01,
                                                       EParamIndex::e24_Stage_BonusMul02, EParamIndex::e26_Stage_BonusMul03,
                                                       EParamIndex::e28_Stage_BonusMul04};
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::Slider> m_CoinSlider;
    engine::Ref<engine::SceneObject> m_DamgeCountRoot;
    engine::Ref<engine::Text> m_DamgeCountGoal;
    std::vector<engine::Ref<engine::Image>> m_ListImages;
    std::vector<engine::Ref<engine::Text>> m_ListTexts;
    engine::Ref<TurnBuffIconControler> m_buffIconControler;
};

}  // namespace TzTurnBattle
