#pragma once
// TzTurnBattle::HeroAWakeSpellUI: the awakening button of a hero icon with its
// rage slider and queue order. Shown for an awakened hero while awakenings are
// left; it observes the awakening BattleSpell.
#include "battle/engine/state/BattleSpell.h"
#include "core/IDataObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SpellQueryRow;

namespace TzTurnBattle {

class HeroAWakeSpellUI : public IDataObserver {
public:
    HeroAWakeSpellUI() = default;
    HeroAWakeSpellUI(const HeroAWakeSpellUI&) = delete;
    HeroAWakeSpellUI& operator=(const HeroAWakeSpellUI&) = delete;
    ~HeroAWakeSpellUI() override;

    void Notify(ISubject* subject) override;
    // Clears the node references (run by the icon when it is destroyed).
    void OnDestroy() override;
    // Detached from a spell of an earlier wave: the view keeps its nodes.
    void ReleaseResource() override {}

    void AddNotify(BattleSpell* spell);
    void ResetAll();
    void RefreshBattleSpell(BattleSpell* spell);
    void SetDeadMode(bool visible) { m_DeadMode = visible; }

    const SpellQueryRow* SpellQuery = nullptr;
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::Slider> m_Angry;
    engine::Ref<engine::Button> m_Skill;
    engine::Ref<engine::SceneObject> m_ReserveTxtArea;
    engine::Ref<engine::Text> m_ReserveTxt;
    bool m_DeadMode = false;
    bool m_TriggerSpellTwennered = false;
    int m_PrevCountDownTurn = -1;

private:
    void ClearNodes();
};

}  // namespace TzTurnBattle
