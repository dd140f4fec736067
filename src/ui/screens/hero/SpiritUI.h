#pragma once
// TzUI::SpiritUI: the spirit bag "ui_spirit" of one hero (HeroID), opened
// from the hero screen's spirit. The shared item grid lists the spirits no
// hero wears under six race tabs, with the in-grid panel SpiritWindowItem:
// wear (asking first, text 2982, when the hero wears a spirit already) and
// delete for gold (sent at once). The batch switch turns the grid into a multi-select grid
// whose picks the sell button deletes, one request a spirit.
//
// Redraws: eER_SpiritRemove redraws the labels, the grid and an open panel;
// eER_SpiritEquip (a wear reply) closes the screen; eER_WindowItem_Close
// closes the panel's gap.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/EHeroEquipType.h"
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
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ItemListContent;
class SpiritUI;

class SpiritWindowItem : public WindowItem {
public:
    SpiritWindowItem() = default;
    SpiritWindowItem(const SpiritWindowItem&) = default;

    void SetData(int itemID, int iD, int uID) override;
    void Refresh() override;
    void GetEquipSpirit();
    void SetBuff();
    void ClickDelBtn();
    void ClickUseBtn();
    void EquipSpirit();

    const std::shared_ptr<::ItemData>& EquippedSpirit() const { return m_equipSpiritData; }

protected:
    void GetChilds() override;

private:
    engine::Ref<engine::Text> m_TxtBuff, m_UseText;
    engine::Ref<engine::SceneObject> m_Del, m_Use;
    engine::Ref<SpiritUI> m_SpiritUI;
    std::shared_ptr<::ItemData> m_equipSpiritData;
};

class SpiritUI : public MainMenu, public ISortedScreen {
public:
    enum class ESpiritTabType : int32_t {
        eSTT_All = 0,
        eSTT_Beast = 1,
        eSTT_Elf = 2,
        eSTT_Demon = 3,
        eSTT_Human = 4,
        eSTT_Gods = 5
    };

    SpiritUI() = default;
    SpiritUI(const SpiritUI&) = default;

    int HeroID = 0;
    EHeroEquipType HeroEquipPos = eHET_Spirit;
    ESpiritTabType SpiritTabType = ESpiritTabType::eSTT_All;

    // Loads the bag for the hero and shows it, unless one is on the stack;
    // destroyed instead when the opener is gone by then.
    static void OpenFor(engine::Component* opener, int heroID);

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;
    void UpdateSort() override;

    void SetTabType(ESpiritTabType tabType);
    bool CheckTabType(const ::ItemData& itemData) const;
    void DestoryBtnClick();
    void SellBtnClick();
    void SellSpirit();
    void SortBtnClick();
    void RedrawLabels();

    ItemListContent* List() const { return m_ItemListContent.get(); }
    SpiritWindowItem* Panel() const { return m_WindowItem.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ItemListContent> m_ItemListContent;
    engine::Ref<SpiritWindowItem> m_WindowItem;
    engine::Ref<engine::Toggle> m_BtnDelete;
    engine::Ref<engine::SceneObject> m_BtnSell, m_EmptyArea;
    engine::Ref<engine::Text> m_NumSprit, m_TextMoney;
};

}  // namespace TzUI
