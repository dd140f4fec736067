#pragma once
// TzUI::ElementHero: one cell of the team screens' hero list, the avatar
// data with a view of its own below "slot_hero/" (portrait "avatar", markers
// "effect" and "effect_presshold", "frame", "edge", stars "stars/star01".."05"
// or awake stars "awake_stars/star01".."05", "level/num_level"), the power
// "num_force", the five attributes "values/num_value01".."05", the member tag
// "tag_member" and, on the abyss team screen, the optional "tag_kill", "hp",
// "hp/num_hp" and "slot_hero/effect_kill". Its portrait is the drag source of
// team formation (DragSlotHero) and the tap that opens the hero detail
// screen (TriggerAvater).
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/hero/SlotHero.h"

namespace TzUI {

struct ElementHeroData {
    int m_TampleID = 0;
};

class ElementHero : public SlotHero {
public:
    ElementHero() = default;
    ElementHero(const ElementHero& other) : SlotHero(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void ShowStarImage();
    void SetTeam(bool _isTeam, int _teamID);
    void SetAbyss();

    engine::SceneObject* InTeamTag() const { return m_InTeam.get(); }
    engine::Text* HeroPower() const { return m_HeroPower.get(); }
    engine::Text* HeroLevelText() const { return m_HeroLevel.get(); }
    engine::Text* Attribute(int i) const;
    int LitStars() const;
    int LitAwakeStars() const;
    int ShownAwakeStars() const;
    engine::SceneObject* Portrait() const;

    void Awake() override;

private:
    void GetChilds();

    bool m_Found = false;
    engine::Ref<engine::Image> m_HeroImage, m_EffectImage, m_LongPressImage, m_FrameImage, m_ClassImage;
    std::vector<engine::Ref<engine::Toggle>> m_StarImage, m_AwakeStarImage;
    engine::Ref<engine::Text> m_HeroLevel, m_HeroPower, m_NumHp;
    engine::Ref<engine::SceneObject> m_InTeam, m_IsKill, m_EffectKill;
    engine::Ref<engine::Slider> m_HpSlider;
    std::vector<engine::Ref<engine::Text>> m_Attribute;
};

}  // namespace TzUI
