#pragma once
// TzUI::HeroAwake: the awakening window "window_hero_awake" of the hero
// detail screen. It shows the hero now and with one star more (two
// avatars), a two-page carousel (the cost of the step: up to four items of
// the next star row and the hero evolve points; the five attributes and
// their gains), and the awake button, interactable while the items are
// held. The button sends "UIHeroEvolve"(hero, star + 1). A hero already
// awakened (at least Parameter 332 stars) closes the window at once; a
// first awakening waits for the item reply 33 (eER_HeroStartAwake) and,
// with the hero now at six stars, hands over to the awakening show.
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/IElement.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"
#include "ui/screens/hero/ElementAvatar.h"

class HeroData;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotHeroAwake : public IElement {
public:
    enum class EHeroAwakePageType : int { ePageNeed = 0, ePageValue = 1, ePageMax = 2 };

    SlotHeroAwake() = default;
    SlotHeroAwake(const SlotHeroAwake&) = default;

    bool SetData() override { return true; }

    int m_HeroID = 0;
    EHeroAwakePageType m_Index = EHeroAwakePageType::ePageNeed;
    std::shared_ptr<HeroData> m_heroData;
};

struct NeedAwakeItem {
    engine::Ref<engine::SceneObject> m_GameObj;
    engine::Ref<engine::Image> m_Icon, m_Frame;
    engine::Ref<engine::Text> m_NowNumber, m_AllNumber;
};

class ElementHeroAwake : public SlotHeroAwake {
public:
    static constexpr int kNeedItems = 4;
    static constexpr int kValues = 5;

    ElementHeroAwake() = default;
    ElementHeroAwake(const ElementHeroAwake&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override { (void)loader; }

    void SetPage(EHeroAwakePageType page);
    void SetNeedItems();
    void SetPlusValue();
    // The hero evolve points of the step from that star (0 when its
    // parameter does not parse).
    static int GetNeedHeroClips(int star);

    const std::array<NeedAwakeItem, kNeedItems>& NeedItems() const { return m_NeedAwakeItems; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> m_AreaNeed, m_AreaValue;
    engine::Ref<engine::Text> m_NeedSoul, m_NowSoul;
    std::array<NeedAwakeItem, kNeedItems> m_NeedAwakeItems;
    std::array<engine::Ref<engine::Text>, kValues> m_Values, m_PlusValues;
};

struct ElementHeroAwakeData {
    int m_HeroID = 0;
    SlotHeroAwake::EHeroAwakePageType m_PageIndex = SlotHeroAwake::EHeroAwakePageType::ePageNeed;
};

class HeroAwakeTableViewCell : public TableViewCell<ElementHeroAwakeData> {
public:
    HeroAwakeTableViewCell() = default;
    HeroAwakeTableViewCell(const HeroAwakeTableViewCell&) = default;

    void UpdateContent(ElementHeroAwakeData itemData) override;
    ElementHeroAwake* GetElement() const;
};

class HeroAwakeTableViewController : public ScrollRectLoop<ElementHeroAwakeData> {
public:
    HeroAwakeTableViewController() = default;
    HeroAwakeTableViewController(const HeroAwakeTableViewController&) = default;

    int m_HeroID = 0;
    bool init = false;

    void Init();
    void SetData();
    ElementHeroAwake* GetNowData() const;
};

class HeroAwake : public WindowUI {
public:
    HeroAwake() = default;
    HeroAwake(const HeroAwake&) = default;

    int m_HeroID = 0;
    std::shared_ptr<HeroData> m_HeroData;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void CloseBtnClick() override;

    void SetData();
    void SetHero();
    void SetBtnState();
    void AwakeBtnClick();
    void AwakeCutscene();

    HeroAwakeTableViewController* Pages() const { return m_HeroAwakeController.get(); }
    ElementAvatar* BeforeAvatar() const { return m_BeforeAvatarHero.get(); }
    ElementAvatar* AfterAvatar() const { return m_AfterAvatarHero.get(); }
    engine::Button* AwakeButton() const { return m_Awake.get(); }

private:
    engine::Ref<HeroAwakeTableViewController> m_HeroAwakeController;
    engine::Ref<engine::SceneObject> m_HeroAwakeCell;
    engine::Ref<ElementAvatar> m_BeforeAvatarHero, m_AfterAvatarHero;
    engine::Ref<engine::Button> m_Awake;
};

}  // namespace TzUI
