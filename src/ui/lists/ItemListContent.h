#pragma once
// TzUI::ItemListContent: the shared item grid, added to the node of a scroll
// view. Init sets the list type and select mode, loads the element and row
// templates ("element_item", "content_itemlist1"; "content_itemlist2" too
// for the equipment strengthening list) through the loader and builds the
// grid: the listed records in rows made from the row template, each row
// holding as many element icons as its grid layout has columns. The detail
// panel "viewport/content/window_item" (a WindowItem) opens under the row of
// a pressed icon and pushes the rows below it down.
//
// Records by list type: the bag (eILT_Item) lists the item container's
// records that pass EventItemListContent, sorted by the item sort setting;
// gems, accessories and spirits their containers' records that pass the
// filter (gems and accessories also their show setting), by their sort
// settings; experience items (eILT_Exp) and strengthening volumes
// (eILT_EquipExp, only while hero HeroID wears a piece at EquipPos, in rows
// made from the two row templates in turn) the item container's records of
// their kind, unsorted; the
// wheel (eILT_Wheel) the wheel screen's second list. The hero lists (the
// roster eILT_Army, the maze group choice eILT_AssignedHeroChoose, the main
// hero choice eILT_MainHeroChoose) list the owned heroes of the roster's job
// filter by the hero sort setting, one element node each, whose avatar view
// the hero screens put on it (IHeroAvatarView). The empty hint
// shows while the grid has no rows. Icons of items never counted as seen
// show the new-item effect; the accessory lists count what they show as
// seen.
//
// Sort keys: 0 quality (m_ItemColor), 1 LV, 2 name (ordinal), 3 time
// obtained; ascending, reversed when the order is 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class HeroData;
class ILoadAdapter;
class ItemData;

namespace engine {
class RectTransform;
}

namespace TzUI {

class ElementItem;
class WindowItem;

enum class EItemListType : int32_t {
    eILT_Item = 0,
    eILT_Exp = 1,
    eILT_Army = 2,
    eILT_AssignedHeroChoose = 3,
    eILT_MainHeroChoose = 4,
    eILT_EquipExp = 5,
    eILT_Accessory = 6,
    eILT_AccessoryCompose = 7,
    eILT_Gem = 8,
    eILT_Wheel = 12,
    eILT_Spirit = 13,
};

enum class EItemSelectMode : int32_t { eSelect_Single = 0, eSelect_Multi = 1 };

class ItemListContent : public engine::Component {
public:
    ItemListContent() = default;
    ItemListContent(const ItemListContent&) = default;

    int HeroID = 0;
    int EquipPos = 0;
    // The item filter: a record in, list it or not out (none: list all).
    std::function<bool(const ItemData&)> EventItemListContent;
    // The loader of the templates and icons (the common loader when null).
    ILoadAdapter* Loader = nullptr;

    void SetEmptyHint(engine::SceneObject* hint);
    void Init(EItemListType itemListType, EItemSelectMode itemSelectMode, bool isAvatarV2);
    // Collects, sorts and rebuilds the grid (see the class comment for what
    // happens to an open panel and to the picks).
    void SortRefresh();
    // Redraws every icon in place.
    void UpdateContents();
    // The row under which the panel is open (-1 none: forgets it).
    void ClickNewListPos(int clickListID);
    // Grows the content by `offset` (the open panel) or, with (0, false),
    // gives it back the rows' height.
    void ClickNewContentHeight(float offset, bool isBack);

    // The icons and the listed records, in grid order.
    std::vector<ElementItem*> Items() const;
    const std::vector<std::shared_ptr<ItemData>>& ItemDatas() const { return m_ItemDatas; }
    // A hero list's heroes and their element nodes, in grid order.
    const std::vector<std::shared_ptr<HeroData>>& HeroDatas() const { return m_HeroDatas; }
    std::vector<engine::SceneObject*> Elements() const;
    bool IsHeroList() const;
    WindowItem* GetWindowItem() const;
    EItemListType ListType() const { return m_Type; }
    // The columns of the first row.
    int Columns() const { return m_Columns; }
    int RowCount() const { return static_cast<int>(m_Rows.size()); }
    // The grid index of the icon the panel is open for (-1 none).
    int OpenIndex() const { return m_OpenIndex; }
    bool IsBuilt() const { return m_Built; }

    // Sorts records by key and order as the lists do.
    static void Sort(std::vector<std::shared_ptr<ItemData>>& items, int sortType, int sequence);

    // A press on the icon at that grid index.
    void OnElementPress(int index);

private:
    void RequestTemplates();
    void Collect();
    void Build();
    void PlaceRows();
    void ClosePanel();
    void FillHeroElements();
    float RowHeight() const;
    float PanelHeight() const;
    engine::RectTransform* Content() const;

    EItemListType m_Type = EItemListType::eILT_Item;
    EItemSelectMode m_Mode = EItemSelectMode::eSelect_Single;
    ObjectTemplatePtr m_ElementTemplate;
    ObjectTemplatePtr m_RowTemplate;
    ObjectTemplatePtr m_RowTemplate2;
    int m_Waiting = 0;
    bool m_Built = false;
    int m_Columns = 1;
    int m_ClickListID = -1;
    int m_OpenIndex = -1;
    float m_ExtraHeight = 0.0f;
    engine::Ref<engine::SceneObject> m_EmptyHint;
    std::vector<std::shared_ptr<ItemData>> m_ItemDatas;
    std::vector<engine::Ref<engine::SceneObject>> m_Rows;
    std::vector<engine::Ref<ElementItem>> m_Items;
    bool m_IsAvatarV2 = false;
    std::vector<int> m_RowOf;  // the row of each element, in grid order
    std::vector<std::shared_ptr<HeroData>> m_HeroDatas;
    std::vector<engine::Ref<engine::SceneObject>> m_Elements;
    // An item grid's rows keep their element nodes for the next build of the
    // same list type and mode: the template each row was made from (1 the
    // second) and the columns it was given, and the element nodes of each row.
    std::vector<uint8_t> m_RowKinds;
    std::vector<int> m_RowColumns;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> m_RowElements;
    bool m_Reusable = false;
    EItemListType m_BuiltType = EItemListType::eILT_Item;
    EItemSelectMode m_BuiltMode = EItemSelectMode::eSelect_Single;
};

}  // namespace TzUI
