#pragma once
// TzUI::HeroEvolve: the evolve window "window_hero_evolve" of the hero detail
// screen. A row of five stars shows the hero's stars lit and the others open;
// tapping an open star chooses it as the target, and the window sums the
// evolve points of every step up to it (the parameters of
// VarDefine::EvolveNeedNumber), shows them against the points owned, and
// previews the attributes and power at the target. Evolve asks first (text
// 3052) and sends "UIHeroEvolve"(hero, target stars) when the points are
// there and the target is above the hero's stars. The row is built once from
// the star template "element_star"; the window closes itself when the hero
// has five stars.
#include <array>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Slider;
class Text;
class Image;
}  // namespace engine

namespace TzUI {

class HeroUI;

class HeroEvolve : public WindowUI {
public:
    static constexpr int MAX_STAR = 5;

    HeroEvolve() = default;
    HeroEvolve(const HeroEvolve&) = default;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void CloseBtnClick() override;

    // A tap on a star's open part: that star becomes the target.
    void SetEvolvePoint(engine::SceneObject* obj);
    void SetPointText();
    void SetRole();
    void SetStar();
    void SetStarArrow();
    void SetHeroAttribute(int star);
    int DefaultIndex() const;
    void SetEvolve();
    void ServerSetEvolve();

    int NeedValue() const { return m_needValue; }
    int ToStarIndex() const { return m_toStarIndex; }
    engine::Button* EvolveButton() const { return m_btnEvolveButton.get(); }
    // The open part of star position i (null before the row is built).
    engine::SceneObject* OpenStar(int i) const;

private:
    HeroUI* Screen() const;
    static int Points();

    engine::Ref<engine::Slider> m_SliderNumber;
    engine::Ref<engine::Text> m_TextPoint, m_TextRole, m_TextNumberNeed;
    engine::Ref<engine::SceneObject> m_AreaStar;
    engine::Ref<engine::Image> m_SpriteType;
    std::array<engine::Ref<engine::Text>, 5> m_InfoValue, m_InfoValuePlus;
    std::array<engine::Ref<engine::SceneObject>, 5> m_StarArrow;
    int m_needValue = 0;
    int m_toStarIndex = 0;
    int m_toStarNeedPoint = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_stars, m_stars01, m_stars02;
    engine::Ref<engine::SceneObject> m_btnEvolve;
    engine::Ref<engine::Button> m_btnEvolveButton;
    ObjectTemplatePtr m_ElementStarPrefab;
};

}  // namespace TzUI
