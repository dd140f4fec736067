#pragma once
// TzTurnBattle::TurnAbilityUIElement: one slot of the leader ability bar (or
// its badge): the ability's icon ("icon_skill") and, when the slot has
// "cd/time_cd", the cooldown shade "cd" with its text.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TzTurnBattle {

class CharInitiativeAbility;

class TurnAbilityUIElement {
public:
    explicit TurnAbilityUIElement(engine::SceneObject* root);

    void Refresh(CharInitiativeAbility* ability);
    void ReleaseResource();

    engine::SceneObject* Root() const { return m_ElementRoot.get(); }
    engine::Image* SkillIcon() const { return m_SkillIcon.get(); }
    engine::Image* BackGround() const { return m_BackGround.get(); }
    engine::Text* SpellCDTxt() const { return m_SpellCDTxt.get(); }
    CharInitiativeAbility* Ability = nullptr;

private:
    engine::Ref<engine::SceneObject> m_ElementRoot;
    engine::Ref<engine::Text> m_SpellCDTxt;
    engine::Ref<engine::Image> m_BackGround;
    engine::Ref<engine::Image> m_SkillIcon;
};

}  // namespace TzTurnBattle
