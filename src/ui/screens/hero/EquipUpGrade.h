#pragma once
// TzUI::EquipUpGrade: the strengthen window "window_equip_upgrade" of the
// hero gear screen. Its grid lists the strengthening materials of the bag
// while the hero wears a piece at HeroEquipPos; a tapped material opens the
// panel EquipUpgradeWindowItem with the whole stack chosen, minus, plus and
// use. Use sends "UIHandleItemEquipment"(1, hero, piece, material, amount)
// and, beforehand, stores the stack count and the material on the gear
// screen; the reply's refresh turns that into the amount used
// (SetUseItemAmount). The use button is enabled only while the piece's
// level is below the hero's.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/WindowItem.h"

namespace TzUI {

class EquipUpGrade;

class EquipUpgradeWindowItem : public WindowItem {
public:
    EquipUpgradeWindowItem() = default;
    EquipUpgradeWindowItem(const EquipUpgradeWindowItem&) = default;

    void SetData(int itemID, int iD, int uID) override;
    void SetNumber() override;
    void UseItem();

    engine::Button* UseButton() const { return m_UseBtn.get(); }

protected:
    void GetChilds() override;

private:
    void ServerUseItem();
    EquipUpGrade* Window() const;

    engine::Ref<engine::Button> m_UseBtn;
};

class EquipUpGrade : public WindowUI {
public:
    EquipUpGrade() = default;
    EquipUpGrade(const EquipUpGrade&) = default;

    int HeroID = 0;
    int HeroEquipPos = 0;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    // After a strengthen reply: the gear screen's stored stack count becomes
    // the amount used (the count before minus the count now); a stack used
    // up leaves the whole count.
    void SetUseItemAmount();

    // The receivers' RefreshEquipUpgrade: the open window is refreshed with
    // eER_Equip_Change and sets the amount used; nothing without it.
    static void RefreshOpenWindow();

    ItemListContent* Grid() const { return m_ItemListContent.get(); }
    EquipUpgradeWindowItem* Panel() const { return m_WindowItem.get(); }

private:
    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<EquipUpgradeWindowItem> m_WindowItem;
    engine::Ref<engine::SceneObject> m_EmptyArea;
};

}  // namespace TzUI
