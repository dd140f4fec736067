#pragma once
// TzUI::HeroUpGrade: the level-up window "window_hero_upgrade" of the hero
// detail screen. Its grid lists the experience items of the bag (the shared
// item grid in its experience mode; items worth less than 1 experience are
// not offered, as no count can be worked out for them). A tapped item opens
// the row HeroInfoWindowItem: a count slider that starts at the count that
// fills the hero up to its level cap (or all owned), minus, plus and use.
// While the row is open the hero detail screen previews the level, power
// and experience the count would give. Use sends "UIHandleItem"(1, container,
// slot, count, hero, 0, 0); the server's answer redraws the grid and the hero.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/WindowItem.h"

namespace TzUI {

class HeroUI;

class HeroInfoWindowItem : public WindowItem {
public:
    HeroInfoWindowItem() = default;
    HeroInfoWindowItem(const HeroInfoWindowItem&) = default;

    void SetData(int itemID, int iD, int uID) override;
    void SetNumber() override;
    // The count that fills the hero up to its level cap, at most the owned
    // amount and the 16 bits the count travels in (32767).
    int MaxSliderValue() const;
    void PreviewHeroData();
    // Uses the chosen count while the hero is below its level cap.
    void UseExpItem();
    void DoUseExpItem();

    engine::Button* UseButton() const { return m_btnUse.get(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void GetChilds() override;

private:
    static HeroUI* Screen();
    int64_t ItemExp() const;

    engine::Ref<engine::Button> m_btnUse;
};

class HeroUpGrade : public WindowUI {
public:
    HeroUpGrade() = default;
    HeroUpGrade(const HeroUpGrade&) = default;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void CloseBtnClick() override;

    ItemListContent* Grid() const { return m_ItemListContent.get(); }
    HeroInfoWindowItem* Row() const { return m_WindowItem.get(); }

private:
    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<HeroInfoWindowItem> m_WindowItem;
    engine::Ref<engine::SceneObject> m_EmptyArea;
};

}  // namespace TzUI
