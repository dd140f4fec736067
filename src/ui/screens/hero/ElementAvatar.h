#pragma once
// TzUI::SlotHero / ElementAvatar: one hero avatar, its data (the hero, its
// icon, level and stars, its hit points now and at most) and its view on a
// copy of an avatar template: "icon" (the hero's icon), "num_level",
// "stars/star0{1..5}" and, when the avatar shows hit points, the slider
// "hp" (hidden otherwise). Missing nodes are skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class HeroData;

namespace TzUI {

// What an avatar shows besides the hero: nothing, or its hit points.
enum class EAvatarShowType : std::int32_t { eAST_None = 0, eAST_Hp = 1 };

struct SlotHero {
    int m_HeroID = 0;
    std::string m_Icon;
    int m_Level = 0;
    int m_Star = 0;
    int m_NowHp = 0;
    int m_MaxHp = 0;

    // From an owned hero, its hit points from the record (current, maximum).
    static SlotHero From(const HeroData& hero);
};

class ElementAvatar : public engine::Component {
public:
    static constexpr int STAR_COUNT = 5;

    ElementAvatar() = default;
    ElementAvatar(const ElementAvatar&) = default;

    void SetData(const SlotHero& slot, EAvatarShowType showType);
    const SlotHero& Data() const { return m_Slot; }

    engine::Image* Icon() const { return m_Icon.get(); }
    engine::Text* Level() const { return m_Level.get(); }
    engine::Slider* Hp() const { return m_Hp.get(); }

private:
    void Bind();

    bool m_Bound = false;
    SlotHero m_Slot;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Level;
    engine::Ref<engine::Slider> m_Hp;
    std::vector<engine::Ref<engine::SceneObject>> m_Stars;
};

}  // namespace TzUI
