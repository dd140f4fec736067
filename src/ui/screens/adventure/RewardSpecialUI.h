#pragma once
// TzUI::RewardSpecialUI: the result "ui_reward_special" of a coin stage: the
// activity bonus the stage had, the gold won and the chest opening with its
// burst of coins half-way through. Close ends the stage (home follows).
#include <array>
#include <memory>

#include "data/tables/EParamIndex.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ModelHelper;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TzUI {

class RewardSpecialUI : public MainMenu {
public:
    static constexpr const char* kTreasureModel = "m479";

    RewardSpecialUI();
    RewardSpecialUI(const RewardSpecialUI& other);

    bool Init(IRequestAsset& request) override;

    void SetData();
    engine::Routine LoadModel();
    void ShowEffect();
    void OnClose();

    // The bonus in percent for an activity buff index (100 without one).
    int Bonus(int buffIndex) const;
    ModelHelper* Model() const { return m_model.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetChilds();

    // Element 0 stands for no buff and is never read.
    std::array<EParamIndex, 5> m_buffParameter = {static_cast<EParamIndex>(0), EParamIndex::e22_Stage_BonusMul01,
                                                  EParamIndex::e24_Stage_BonusMul02, EParamIndex::e26_Stage_BonusMul03,
                                                  EParamIndex::e28_Stage_BonusMul04};
    engine::Ref<engine::SceneObject> m_EnemyModel, m_MoneyEffect;
    engine::Ref<engine::Text> m_TextBonus, m_TextMoney;
    engine::Ref<engine::Button> m_BtnClose;
    std::shared_ptr<ModelHelper> m_model;
};

}  // namespace TzUI
