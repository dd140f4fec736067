#pragma once
// TzTurnBattle::HeroSpellUI: the view of one skill button of a hero icon (the
// normal or the unique skill): icon, lock mark, cooldown shade and number,
// ready mark, charged light, queue order, the remaining-rounds badge and the
// ready and countdown tweens. It observes its BattleSpell and redraws on every
// notification unless the icon is in dead mode.
#include "battle/engine/state/BattleSpell.h"
#include "core/IDataObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"

class SpellQueryRow;

namespace TzTurnBattle {

class HeroSpellUI : public IDataObserver {
public:
    static constexpr const char* UNKNOWN_SKILL = "unknown_skill";

    HeroSpellUI() = default;
    HeroSpellUI(const HeroSpellUI&) = delete;
    HeroSpellUI& operator=(const HeroSpellUI&) = delete;
    ~HeroSpellUI() override;

    void Notify(ISubject* subject) override;
    // Clears the node references (run by the icon when it is destroyed).
    void OnDestroy() override;
    // Detached from a spell of an earlier wave: the view keeps its nodes.
    void ReleaseResource() override {}

    void AddNotify(BattleSpell* spell);
    void ResetAll();
    void RefreshBattleSpell(BattleSpell* spell);
    void SetDeadMode(bool visible);
    bool IsSpellArea(const engine::SceneObject* go) const { return go != nullptr && m_SpellAreaTs.get() == go; }
    bool IsSpellIcon(const engine::SceneObject* go) const {
        return go != nullptr && m_SpellIconImg && m_SpellIconImg->gameObject() == go;
    }
    static std::string GetSpellIcon(const BattleSpell* spell);
    static void TweenerOnOff(engine::UITweener* tweener, bool onOff);
    void SpellCanUseShow(bool canUse);

    const SpellQueryRow* SpellQuery = nullptr;

    engine::Ref<engine::SceneObject> m_SpellAreaTs;
    engine::Ref<engine::Image> m_SpellIconImg;
    engine::Ref<engine::SceneObject> m_SpellLockTs;
    engine::Ref<engine::Image> m_SpellCDImg;
    engine::Ref<engine::Text> m_SpellCDTxt;
    engine::Ref<engine::SceneObject> m_SpellReadyTs;
    engine::Ref<engine::SceneObject> m_SpellChargeTs;
    engine::Ref<engine::SceneObject> m_ReserveTs;
    engine::Ref<engine::Text> m_ReserveTxt;
    engine::Ref<engine::SceneObject> m_UniqueSpellReadyEffectTs;
    engine::Ref<engine::UITweener> m_SpellReadyTweener;
    engine::Ref<engine::SceneObject> m_SpellNumberTs;
    engine::Ref<engine::Image> m_SpellNumCountImg;
    engine::Ref<engine::UITweener> m_SpellCountDownTwenner;

    bool m_DeadMode = false;
    bool m_TriggerSpellTwennered = false;
    int m_PrevCountDownTurn = -1;

private:
    void ClearNodes();
};

}  // namespace TzTurnBattle
