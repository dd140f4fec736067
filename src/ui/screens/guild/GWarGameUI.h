#pragma once
// TzUI::GWarGameUI: the guild war map "ui_gwar_game", on the hub's menu bar:
// both guilds with their flags, the score bar, the phase countdown (never
// below zero), the remaining attacks, and the targets of one side at a time
// (the toggle: on the own side, off the enemy's), rows placed at the
// positions of the building and guard tables and reused for the life of the
// screen. The log button opens the war log and carries a dot while any log
// entry is unread. The start effect plays once per war (kept per character);
// when the war is over the map gives way to the result screen.
#include <array>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "data/tables/EGWarPageType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/guild/ElementGStage.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GWarGameUI : public MainMenu {
public:
    static constexpr const char* m_DestroyEffectName = "s70034";

    GWarGameUI() = default;
    GWarGameUI(const GWarGameUI& other) : MainMenu(other) {}

    std::string ArmyBackPlaneName, ArmyFrameName, ArmyPatternName, EnemyBackPlaneName, EnemyFrameName,
        EnemyPatternName;
    EGWarPageType m_type = eGPT_Army;
    std::vector<engine::Ref<ElementGStage>> m_ArmyStage, m_EnemyStage;
    ObjectTemplatePtr m_ElementGStage;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    void OnTop() override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTopData();
    void SetTime();
    void SetBottomData();
    void SetPage();
    void SetGStage();
    void ChangeShowDatas(bool on);
    void SetLogPoint();
    void OpneWindowLog();
    void CloseStartEffect();
    engine::Toggle* ArmyToggle() const { return m_BtnArmy.get(); }
    // The score bar's value: army / (army + enemy), 1 when both are 0.
    static float ScoreBar(int army, int enemy);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<ElementGStage>>& Rows() { return m_type == eGPT_Army ? m_ArmyStage : m_EnemyStage; }
    engine::Ref<ElementGStage> RowAt(std::size_t index, const std::string& name);

    engine::Ref<engine::Text> m_NumTime, m_NumArmy, m_NumEnemy, m_NameArmy, m_NameEnemy, m_NumMission;
    engine::Ref<engine::Slider> m_SliderScore;
    engine::Ref<engine::Toggle> m_BtnArmy;
    std::array<engine::Ref<engine::Image>, 3> m_FlagArmy, m_FlagEnemy;
    engine::Ref<engine::SceneObject> m_EffectStart, m_LogPoint, m_PageArmy, m_PageEnemy;
    bool m_Leaving = false;
};

}  // namespace TzUI
