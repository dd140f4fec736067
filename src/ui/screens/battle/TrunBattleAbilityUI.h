#pragma once
// TzTurnBattle::TrunBattleAbilityUI: the leader ability bar of the battle HUD.
// A tap on its button freezes battle time ("BATTLE_PAUSE" true) and slides
// the bar open over one slot per ability of the player's battle character
// (185 units each); tapping a ready ability makes it the character's ability
// to use, snaps the bar shut and lets time run again; a badge shows the
// chosen ability until the battle has used it. It observes the battle
// character.
#include <memory>
#include <vector>

#include "core/IMonoObserver.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/screens/battle/IBattleUIPiece.h"
#include "ui/screens/battle/TurnAbilityUIElement.h"

namespace TzTurnBattle {

class TrunBattleCharacter;
class TurnBattleUI;

class TrunBattleAbilityUI : public IMonoObserver, public IBattleUIPiece {
public:
    static constexpr float ONE_SPELL_MOVE_POS = 185.0f;
    static constexpr const char* ELEMENT_TEMPLATE = "element_skill";
    float SPELL_COUNT = 3.0f;

    TrunBattleAbilityUI() = default;
    TrunBattleAbilityUI(const TrunBattleAbilityUI&) = delete;

    void Init(engine::Transform* root) override;
    void OnEnter(engine::SceneObject* go) override;
    void OnExit(engine::SceneObject* go) override;
    void OnClick(engine::SceneObject* go) override;
    void OnDown(engine::SceneObject* go) override;
    void Notify(ISubject* subject) override;
    void ReleaseResource() override {}
    void OnDestroyTemplateMethod() override;

    void SetActive(bool active);
    void Reset();
    void RefreshSkill(TrunBattleCharacter* ch);
    // The battle character the bar serves: observed and drawn once.
    void SetCharacter(TrunBattleCharacter* ch);

    int NowSkillCount() const { return m_NowSkillCount; }
    float SourcePosX() const { return m_SourcePosX; }
    engine::SceneObject* Button() const { return m_AbilityUIRoot.get(); }
    engine::SceneObject* Space() const { return m_AbilitySpace.get(); }
    TurnAbilityUIElement* WaitUseAbility() const { return m_WaitUseAbility.get(); }
    engine::Image* OrderAbility() const { return m_OrderAbility.get(); }
    const std::vector<std::unique_ptr<TurnAbilityUIElement>>& Slots() const { return m_SkillElementList; }
    float ButtonX() const;

private:
    TrunBattleCharacter* Character() const;
    TurnBattleUI* HUD() const;
    bool IsOpen() const { return ButtonX() > m_SourcePosX; }
    void OpenWindows(int selectState);
    void CloseWindows();
    void PutButtonAt(float x);
    int SlotIndex(engine::SceneObject* go) const;

    int m_NowSkillCount = 0;
    float m_SourcePosX = 0.0f;
    std::unique_ptr<TurnAbilityUIElement> m_WaitUseAbility;
    engine::Ref<engine::SceneObject> m_BtnSkillTrans;
    std::vector<std::unique_ptr<TurnAbilityUIElement>> m_SkillElementList;
    engine::Ref<engine::Image> m_OrderAbility;
    engine::Ref<engine::SceneObject> m_AbilityUIRoot;
    engine::Ref<engine::SceneObject> m_AbilitySpace;
    std::weak_ptr<ISubject> m_Character;
};

}  // namespace TzTurnBattle
