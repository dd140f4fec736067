#pragma once
// TzUI::AccessoryUI: the accessory bag "ui_accessory". The shared item grid
// lists the accessory container under five class tabs, with the in-grid
// panel AccessoryWindowItem. From the hub (no hero) the panel composes,
// sells, locks and takes off, or sends the player to the roster to equip;
// opened for a hero's accessory slot (HeroID, HeroEquipPos) it wears, takes
// off and locks, and the grid keeps to what the hero may wear while the hub
// is not at the bottom of the stack. The batch-sale switch turns the grid
// into a multi-select grid whose picks the sell button sells, five places a
// request.
//
// Redraws: eER_BackRefresh and eER_Accessory_Change redraw the labels, the
// grid and an open panel; eER_Accessory_Equip (a wear reply) goes back to
// the hero accessory screen; eER_WindowItem_Close closes the panel's gap;
// eER_PowerUp shows the power change.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/EHeroEquipType.h"
#include "data/player/EItemContainerType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ISortedScreen.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/WindowItem.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ItemData;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ItemListContent;
class AccessoryUI;

// What the accessory and spirit bags share.
namespace gearbag {
int Gold();
// Gold plus `earn` stays within the gold cap.
bool WithinGoldCap(int earn);
// The summed price of the items at these slots of a container.
int PriceOf(EItemContainerType container, const std::vector<int>& locations);
// The panel finished closing: the rows move back.
void CloseGridGap(ItemListContent* grid);
// The gold-limit box (text 3042, yes only).
void ShowGoldLimit(engine::Component* owner);
}  // namespace gearbag

class AccessoryWindowItem : public WindowItem {
public:
    AccessoryWindowItem() = default;
    AccessoryWindowItem(const AccessoryWindowItem&) = default;

    void SetData(int itemID, int iD, int uID) override;
    void Refresh() override;

    void ClickComposeBtn();
    void ClickSaleBtn();
    void ServerSale();
    void ClickRemoveBtn();
    void ClickWearBtn();
    void ClickLockBtn();

    engine::Button* WearButton() const { return m_WearButton.get(); }
    engine::Button* ComposeButton() const { return m_BtnCompose.get(); }
    engine::Toggle* LockToggle() const { return m_BtnLock.get(); }

protected:
    void GetChilds() override;

private:
    bool FitsHero(const ::ItemData& item) const;

    engine::Ref<engine::Button> m_BtnCompose;
    engine::Ref<engine::SceneObject> m_BtnComposeObject, m_BtnSale, m_BtnRemove, m_BtnWear, m_AreaEquip;
    engine::Ref<engine::Text> m_TxtRemove, m_TxtBuff;
    engine::Ref<engine::Button> m_WearButton;
    engine::Ref<engine::Toggle> m_BtnLock;
    engine::Ref<engine::Image> m_IconAvatar, m_ClassImage, m_ClassFrame;
    engine::Ref<AccessoryUI> m_AccessoryUI;
};

class AccessoryUI : public MainMenu, public ISortedScreen {
public:
    enum class EAccessoryTabType : int32_t { eATT_All = 0, eATT_Tank = 1, eATT_Melee = 2, eATT_Ranger = 3, eATT_Healer = 4 };

    AccessoryUI() = default;
    AccessoryUI(const AccessoryUI&) = default;

    int HeroID = 0;
    EHeroEquipType HeroEquipPos = eHET_TrophyLeft;
    EAccessoryTabType AccessoryTabType = EAccessoryTabType::eATT_All;

    // Loads the bag for a hero's accessory slot and shows it (a bag already
    // on the stack is destroyed first); destroyed instead when the opener is
    // gone by then.
    static void OpenFor(engine::Component* opener, int heroID, EHeroEquipType pos);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void UpdateSort() override;

    void SetTabType(EAccessoryTabType tabType);
    bool CheckTabType(const ::ItemData& itemData) const;
    void EquipAccessory(const std::shared_ptr<::ItemData>& item, bool equipAccessory);
    void SaleBtnClick();
    void SellBtnClick();
    void SellAccessory();
    void SortBtnClick();
    void RedrawLabels();

    // Sells the slots in order, five places a request (0 in the places left).
    static void SendBatchSale(const std::vector<int>& locations);

    ItemListContent* List() const { return m_ItemListContent.get(); }
    AccessoryWindowItem* Panel() const { return m_WindowItem.get(); }
    bool MenuBar() const { return m_MenuBar; }

protected:
    void Awake() override;

private:
    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<AccessoryWindowItem> m_WindowItem;
    engine::Ref<engine::SceneObject> m_BtnSell, m_EmptyArea;
    engine::Ref<engine::Toggle> m_BtnSale;
    engine::Ref<engine::Text> m_TextMoney, m_NumAccessory;
    std::string m_bagSize;
    bool m_MenuBar = false;
};

}  // namespace TzUI
