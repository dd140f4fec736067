#pragma once
// TzUI::ElementAvatar: the hero avatar's view over a copy of an avatar
// template (portrait "avatar", job frame "frame" and edge "edge", the picked
// and long-press markers "effect" and "effect_presshold", five stars
// "stars/star01".."05" and, where the nodes exist, five awakened stars
// "awake_stars/star01".."05", the level "level/num_level", the experience
// bar "exp" with "exp/num_exp", the HP bar "hp" with "hp/num_hp", and the
// optional "effect_new", "effect_levelup" and "effect_kill"). A star count
// of 6 or more shows as the count minus 5 lit awakened stars. The numbers'
// text nodes are format texts (ReadTextIndex).
//
// ElementAvatarNew is the variant for templates with an empty state: its
// nodes sit under "normal/", beside "empty"; it has no new-hero and no
// level-up marker.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/hero/SlotHero.h"

namespace TzUI {

class ElementAvatar : public SlotHero {
public:
    static constexpr int STAR_COUNT = 5;

    ElementAvatar() = default;
    ElementAvatar(const ElementAvatar& other);

    // Resets the view, then SetData and LoadData (IElement::Init).
    bool Init(ILoadAdapter* loader) override;
    void LoadData(ILoadAdapter* loader) override;
    // Redraws after the owner changed the data or the show type.
    virtual void UpdateAvatar();

    void SetEffectImage(bool show);
    // The avatar's images stop taking pointer hits (a drop slot under it
    // receives the pointer instead).
    void CloseAllRaycastTarget();

    // The experience animation runs.
    bool IsUpdateExp() const { return m_IsUpdateExp; }
    int ViewLevel() const { return m_ViewLevel; }
    uint32_t ViewExp() const { return m_ViewExp; }
    uint32_t ViewAddExp() const { return m_ViewAddExp; }

    engine::Image* HeroImage() const { return m_HeroImage.get(); }
    engine::Text* HeroLevel() const { return m_HeroLevel.get(); }
    engine::Slider* HeroHp() const { return m_HeroHp.get(); }
    engine::SceneObject* EffectImage() const { return m_EffectImage.get(); }
    engine::SceneObject* EffectKill() const { return m_EffectKill.get(); }
    // How many normal and awakened stars are shown lit.
    int LitStars() const;
    int LitAwakeStars() const;
    int ShownStars() const;
    int ShownAwakeStars() const;

    void Awake() override;
    void FixedUpdate() override;

protected:
    // Finds the nodes below `prefix` ("" or "normal/").
    void GetChilds(const std::string& prefix, bool withMarkers);
    virtual void GetChilds() { GetChilds("", true); }
    void DefaultData();
    void ShowStarImage(bool enable);
    void SetLevelAndStar();
    void LoadImage();
    void SetHp();
    void SetGetExp();
    void UpdateExp();

    engine::Ref<engine::Image> m_HeroImage, m_ClassFrame, m_ClassImage;
    engine::Ref<engine::SceneObject> m_EffectImage, m_LongPressImage;
    std::vector<engine::Ref<engine::Toggle>> m_StarImage, m_AwakeStarImage;
    engine::Ref<engine::SceneObject> m_HeroLevelFrame, m_HeroExpFrame;
    engine::Ref<engine::Text> m_HeroLevel, m_HeroExpText, m_HeroHpText;
    engine::Ref<engine::Slider> m_HeroExpTextBar, m_HeroHp;
    engine::Ref<engine::SceneObject> m_EffectNew, m_EffectLevelUp, m_EffectKill;
    // The template's placeholder pictures of portrait, edge and frame.
    std::shared_ptr<engine::Sprite> HeroIcon, ClassIcon, ClassFrame;
    bool m_Found = false;
    bool m_IsUpdateExp = false;
    int m_ViewLevel = 0;
    uint32_t m_ViewExp = 0;
    uint32_t m_ViewAddExp = 0;
};

class ElementAvatarNew : public ElementAvatar {
public:
    ElementAvatarNew() = default;
    ElementAvatarNew(const ElementAvatarNew& other) : ElementAvatar(other) {}

    void UpdateAvatar() override;
    // "normal" shown and "empty" hidden when true, the reverse when false.
    void HasHero(bool isGet);
    // The "normal" node's button and image and the portrait stop taking
    // taps (a row takes them instead).
    void CloseTrigger();

protected:
    void GetChilds() override;

    engine::Ref<engine::SceneObject> m_Empty, m_Normal;
};

}  // namespace TzUI
