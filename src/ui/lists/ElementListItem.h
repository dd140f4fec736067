#pragma once
// TzUI::SlotListItem and TzUI::ElementListItem: one item widget of the item
// lists (rewards, drops, package contents): an item, hero or currency with
// its amount, the icon "icon", the amount "number" and the first-clear mark
// "tag_first".
#include <cstdint>
#include <memory>

#include "data/player/ItemData.h"
#include "data/player/SGetRewardData.h"
#include "engine/Ref.h"
#include "ui/framework/IElement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

// What an item list shows.
enum class EListItemShowType : int32_t {
    eLIT_DropItemList = 0,
    eLTI_StageWindowItemList = 2,
    eLIT_DailyActivityItemList = 3,
    eLIT_Package02ItemList = 5,
    eLIT_Package05ItemList = 7,
    eLIT_WheelItemList = 8,
    eLIT_AbyssDropItemList = 9,
};

// One row of an item list.
struct ListItemData {
    int m_TampleID = 0;  // the row's number, from 1
    std::shared_ptr<::ItemData> m_ItemData;
    ESlotItemContentType m_ContentType = ESlotItemContentType::eSICT_Item;
    int m_ID = 0;  // item, hero or currency id
    int m_Amount = 0;
    bool m_FirstClear = false;
    EListItemShowType m_ShowType = EListItemShowType::eLIT_DropItemList;
};

class SlotListItem : public IElement {
public:
    SlotListItem() = default;
    SlotListItem(const SlotListItem&) = default;

    int ItemTampleID = 0;
    std::shared_ptr<::ItemData> ItemData;
    EListItemShowType ShowType = EListItemShowType::eLIT_DropItemList;
    ESlotItemContentType ContentType = ESlotItemContentType::eSICT_Item;
    int ID = 0;
    int Amount = 0;
    bool FirstClear = false;
    std::string IconName;

    void SetListItemData(const ListItemData& data);
    // Finds the row of the id (false without one) and its icon.
    bool SetData() override;
};

class ElementListItem : public SlotListItem {
public:
    ElementListItem() = default;
    ElementListItem(const ElementListItem&) = default;

    engine::Ref<engine::Image> m_Icon;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void Awake() override;

private:
    engine::Ref<engine::Text> m_Number;
    engine::Ref<engine::SceneObject> m_TagFirst;
};

}  // namespace TzUI
