/*
 * Fills a scrolling grid with the player's items or heroes and opens one detail panel between its
 * rows. Init gets the templates, at once or by callback, then SortRefresh runs Collect to choose
 * and sort the records, Build to make or reuse the icons, and PlaceRows to set positions. A press
 * comes back to OnElementPress with the record's index. m_ClickListID, the row the panel opens
 * under, and m_ExtraHeight, the room added for it, are set through ClickNewListPos and
 * ClickNewContentHeight, which place the rows again.
 */
#include "ui/lists/ItemListContent.h"

#include <algorithm>
#include <cmath>

#include "assets/ILoadAdapter.h"
#include "core/Service.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/EHeroEquipType.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/IAccessoryComposeScreen.h"
#include "ui/lists/IArmyScreen.h"
#include "ui/lists/IHeroAvatarView.h"
#include "ui/lists/IWheelScreen.h"
#include "ui/lists/TriggerItem.h"
#include "ui/lists/TriggerMultiSelectItem.h"
#include "ui/lists/WindowItem.h"

namespace TzUI {

namespace {

// Gives the number to sort by for types 0 and 1. Another type, or an item without a table row
// under type 0, gives 0, and items with equal keys keep their order.
int Key(const ItemData& item, int sortType) {
    switch (sortType) {
        case 0: return item.m_ItemQueryRow ? static_cast<int>(item.m_ItemQueryRow->m_ItemColor) : 0;
        case 1: return item.LV;
        default: return 0;
    }
}

}  // namespace

// Sorts in rising order and, for sequence 1, reverses the whole list, ties included: levels A5,
// B3, C5 become B, A, C, or C, A, B reversed. The pointers must not be null, as the comparison
// reads through them.
void ItemListContent::Sort(std::vector<std::shared_ptr<ItemData>>& items, int sortType, int sequence) {
    auto less = [sortType](const std::shared_ptr<ItemData>& a, const std::shared_ptr<ItemData>& b) {
        if (sortType == 2) {
            const std::string na = a->m_ItemQueryRow ? std::string(a->m_ItemQueryRow->m_Name) : std::string();
            const std::string nb = b->m_ItemQueryRow ? std::string(b->m_ItemQueryRow->m_Name) : std::string();
            return na < nb;
        }
        if (sortType == 3) return a->GetTime < b->GetTime;
        return Key(*a, sortType) < Key(*b, sortType);
    };
    std::stable_sort(items.begin(), items.end(), less);
    if (sequence == 1) std::reverse(items.begin(), items.end());
}

void ItemListContent::SetEmptyHint(engine::SceneObject* hint) {
    m_EmptyHint = engine::Ref<engine::SceneObject>(hint);
    // Until the first Build the hint stays hidden, so an unfilled grid does not pass for an empty
    // one.
    if (hint != nullptr) hint->SetActive(m_Built && m_ItemDatas.empty());
}

engine::RectTransform* ItemListContent::Content() const {
    auto s = gameObject()->GetComponent<engine::ScrollRect>();
    return s ? s->content.get() : nullptr;
}

WindowItem* ItemListContent::GetWindowItem() const {
    engine::Ref<engine::SceneObject> n = gameObject()->FindChild("viewport/content/window_item");
    if (!n) return nullptr;
    return n->GetComponent<WindowItem>().get();
}

void ItemListContent::Init(EItemListType itemListType, EItemSelectMode itemSelectMode, bool isAvatarV2) {
    m_IsAvatarV2 = isAvatarV2;
    m_Type = itemListType;
    m_Mode = itemSelectMode;
    // Templates stay from an earlier Init, so a second one can rebuild at once. The second row
    // template counts for the EquipExp list alone; switching to that type without it goes through
    // the requests.
    if (m_ElementTemplate && m_RowTemplate && (m_Type != EItemListType::eILT_EquipExp || m_RowTemplate2)) {
        SortRefresh();
        return;
    }
    RequestTemplates();
}

void ItemListContent::RequestTemplates() {
    ILoadAdapter* loader = Loader ? Loader : MainUI::CommonLoader();
    if (loader == nullptr) {
        engine::Log::Error("ItemListContent: no loader for the grid templates.");
        return;
    }
    engine::Ref<ItemListContent> self(this);
    // Set to the full number before the first request, so that even a reply from inside RequestUI
    // cannot bring it to zero while another template is still to be asked for.
    m_Waiting = m_Type == EItemListType::eILT_EquipExp ? 3 : 2;
    // Makes one callback per template member. It stores what arrived, null included; Build stops
    // on a missing icon or first row template and does without the second row template.
    auto arrived = [self](ObjectTemplatePtr ItemListContent::*slot) {
        return [self, slot](ObjectTemplatePtr tpl) {
            ItemListContent* c = self.get();
            if (c == nullptr) return;
            c->*slot = std::move(tpl);
            if (--c->m_Waiting == 0) c->SortRefresh();
        };
    };
    loader->RequestUI("element_item", arrived(&ItemListContent::m_ElementTemplate));
    loader->RequestUI("content_itemlist1", arrived(&ItemListContent::m_RowTemplate));
    if (m_Type == EItemListType::eILT_EquipExp)
        loader->RequestUI("content_itemlist2", arrived(&ItemListContent::m_RowTemplate2));
}

bool ItemListContent::IsHeroList() const {
    return m_Type == EItemListType::eILT_Army || m_Type == EItemListType::eILT_AssignedHeroChoose ||
           m_Type == EItemListType::eILT_MainHeroChoose;
}

// Fills m_HeroDatas for a hero list and m_ItemDatas otherwise, leaving the other empty.
// EventItemListContent, when set, filters container and experience items but not the wheel's items
// or the heroes. Null records are left out on each path, because Sort, SortRefresh, Build and
// FillHeroElements read through the pointers without a test.
void ItemListContent::Collect() {
    m_ItemDatas.clear();
    m_HeroDatas.clear();
    DB* db = DB::instance();
    ItemDB* items = db ? db->ItemDB() : nullptr;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    auto pass = [this](const ItemData& item) { return !EventItemListContent || EventItemListContent(item); };
    auto fromContainer = [&](EItemContainerType type) {
        if (items == nullptr) return;
        if (const ItemDB::Container* c = items->Item(type))
            for (const auto& [loc, item] : *c)
                if (item && pass(*item)) m_ItemDatas.push_back(item);
    };
    auto showFilter = [&](int show) {
        // 1 worn only, 2 not worn only, 3 all, 0 none.
        std::erase_if(m_ItemDatas, [show](const std::shared_ptr<ItemData>& i) {
            const bool worn = i->HeroEquipPosHeroID() > 0;
            return show == 0 || (show == 1 && !worn) || (show == 2 && worn);
        });
    };
    switch (m_Type) {
        case EItemListType::eILT_Item:
            fromContainer(EItemContainerType::eICT_Item);
            if (settings) Sort(m_ItemDatas, settings->ItemSortType(), settings->ItemSortSequence());
            break;
        case EItemListType::eILT_Exp:
        case EItemListType::eILT_EquipExp: {
            const EItemType kind = m_Type == EItemListType::eILT_Exp ? EItemType::eIT_HeroExpBook : EItemType::eIT_EquipStrengVolumes;
            if (items == nullptr) break;
            if (m_Type == EItemListType::eILT_EquipExp) {
                // Only for a piece the hero wears.
                const ::HeroDB* heroes = db ? db->HeroDB() : nullptr;
                const std::shared_ptr<HeroData> hero = heroes ? heroes->GetHeroDataByID(HeroID) : nullptr;
                // The break leaves the switch, so without the hero or the piece the list stays
                // empty.
                if (!hero || !hero->GetEquip(static_cast<EHeroEquipType>(EquipPos))) break;
            }
            for (const std::shared_ptr<ItemData>& i : items->GetItems(EItemContainerType::eICT_Item, kind))
                if (i && pass(*i)) m_ItemDatas.push_back(i);
            break;
        }
        case EItemListType::eILT_Gem:
            fromContainer(EItemContainerType::eICT_Gem);
            if (settings) {
                showFilter(settings->GemShowSequenceType());
                Sort(m_ItemDatas, settings->GemSortType(), settings->GemSortSequence());
            }
            break;
        case EItemListType::eILT_Accessory:
        case EItemListType::eILT_AccessoryCompose:
            fromContainer(EItemContainerType::eICT_Trophy);
            if (settings) {
                showFilter(settings->AccessoryShowSequenceType());
                Sort(m_ItemDatas, settings->AccessorySortType(), settings->AccessorySortSequence());
            }
            break;
        case EItemListType::eILT_Spirit:
            fromContainer(EItemContainerType::eICT_Spirit);
            if (settings) Sort(m_ItemDatas, settings->SpiritSortType(), settings->SpiritSortSequence());
            break;
        case EItemListType::eILT_Wheel:
            for (const std::shared_ptr<ItemData>& i : Service<IWheelScreen>::Get().Type2List())
                if (i) m_ItemDatas.push_back(i);
            break;
        case EItemListType::eILT_Army:
        case EItemListType::eILT_AssignedHeroChoose:
        case EItemListType::eILT_MainHeroChoose: {
            const HeroDB* heroes = db ? db->HeroDB() : nullptr;
            if (heroes == nullptr) break;
            const EBioJobType job = Service<IArmyScreen>::Get().ClassSort();
            m_HeroDatas = heroes->GetHeroBySort(job, settings ? settings->HeroSortSequence() : 0,
                                                settings ? settings->HeroSortType() : 0);
            std::erase(m_HeroDatas, nullptr);
            break;
        }
    }
}

void ItemListContent::SortRefresh() {
    // An open panel stays on its item for the experience lists while the
    // item is still in the bag; otherwise it closes.
    WindowItem* panel = GetWindowItem();
    int keepItem = 0, keepLoc = -1;
    const bool expList = m_Type == EItemListType::eILT_Exp || m_Type == EItemListType::eILT_EquipExp;
    if (panel != nullptr && panel->gameObject()->activeSelf() && expList && panel->ItemData) {
        DB* db = DB::instance();
        // The panel's UID is used as a slot id here: it becomes keepLoc, which the loop below
        // compares with LocID.
        if (db && db->ItemDB() && db->ItemDB()->HasItem(EItemContainerType::eICT_Item, panel->UID)) {
            keepItem = panel->ItemData->ItemID();
            keepLoc = panel->UID;
        }
    }
    // Closing comes before Collect and Build, so the new rows are placed without a gap for the
    // panel.
    if (keepLoc < 0) ClosePanel();
    if (m_Mode == EItemSelectMode::eSelect_Multi) TriggerMultiSelectItem::ClearSelected();
    Collect();
    Build();
    // The kept item may have moved, so its index is found again by slot id: when a record before
    // it is used up, index 4 becomes 3. The panel is then filled again with that index.
    if (keepLoc >= 0 && panel != nullptr) {
        for (size_t i = 0; i < m_ItemDatas.size(); ++i)
            if (m_ItemDatas[i]->LocID == keepLoc) m_OpenIndex = static_cast<int>(i);
        panel->SetData(keepItem, m_OpenIndex, keepLoc);
    }
}

// The first row's height stands for all rows, also where two row templates alternate; without rows
// it is 0.
float ItemListContent::RowHeight() const {
    if (!m_Rows.empty() && m_Rows.front())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(m_Rows.front()->transform())) return rt->rect().height;
    return 0.0f;
}

float ItemListContent::PanelHeight() const {
    WindowItem* panel = GetWindowItem();
    auto* rt = panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
    return rt ? rt->rect().height : 0.0f;
}

// Sets the old rows aside or destroys them, makes rows until the records run out, then drops what
// is left over and places the rows. For 12 items after 23 in rows of five, rows 0 and 1 are kept
// whole, row 2 keeps two icons and loses three, and rows 3 and 4 are destroyed.
void ItemListContent::Build() {
    // An item grid built again for the same list type and mode takes the rows
    // and icons it already has, in their places, and makes or removes only
    // the difference; a hero list's elements are made anew, as the avatar
    // views dress them.
    const bool heroList = IsHeroList();
    // The mode must match as well, because it decides which trigger component an icon gets.
    // m_Reusable is false until a Build has got past its checks, so a failed one leaves nothing to
    // reuse.
    const bool reuse = m_Reusable && !heroList && m_BuiltType == m_Type && m_BuiltMode == m_Mode;
    std::vector<engine::Ref<engine::SceneObject>> oldRows;
    std::vector<uint8_t> oldKinds;
    std::vector<int> oldColumns;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> oldElements;
    if (reuse) {
        oldRows.swap(m_Rows);
        oldKinds.swap(m_RowKinds);
        oldColumns.swap(m_RowColumns);
        oldElements.swap(m_RowElements);
    } else {
        for (const engine::Ref<engine::SceneObject>& r : m_Rows)
            if (r) engine::Object::Destroy(r.get());
    }
    m_Rows.clear();
    m_RowKinds.clear();
    m_RowColumns.clear();
    m_RowElements.clear();
    m_Items.clear();
    m_Elements.clear();
    m_Reusable = false;
    // Cutting oldRows short also ends reuse from that point, since the loop tests its size. With
    // five old rows, first = 3 destroys rows 3 and 4; first = 7 destroys none, and std::min keeps
    // resize from adding empty rows.
    auto dropOldRowsFrom = [&](size_t first) {
        for (size_t r = first; r < oldRows.size(); ++r)
            if (oldRows[r]) engine::Object::Destroy(oldRows[r].get());
        oldRows.resize(std::min(first, oldRows.size()));
    };
    engine::RectTransform* content = Content();
    if (content == nullptr || !m_ElementTemplate || !m_RowTemplate) {
        dropOldRowsFrom(0);
        engine::Log::Error("ItemListContent: no content or templates for the grid.");
        return;
    }
    m_BuiltType = m_Type;
    m_BuiltMode = m_Mode;
    m_Reusable = !heroList;
    m_Built = true;
    ILoadAdapter* loader = Loader ? Loader : MainUI::CommonLoader();
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    const bool markRead = m_Type == EItemListType::eILT_Accessory || m_Type == EItemListType::eILT_AccessoryCompose;
    const int count = static_cast<int>(heroList ? m_HeroDatas.size() : m_ItemDatas.size());
    int index = 0;
    m_RowOf.clear();
    while (index < count) {
        // The strengthening list takes its rows from the two templates in turn.
        const bool second = m_Type == EItemListType::eILT_EquipExp && m_RowTemplate2 && m_Rows.size() % 2 == 1;
        const size_t at = m_Rows.size();
        engine::Ref<engine::SceneObject> row;
        std::vector<engine::Ref<engine::SceneObject>> kept;
        int keptColumns = 0;
        // An old row serves again just at its old position and for the same template; the first
        // that does not fit ends reuse for the rows after it too.
        if (at < oldRows.size() && oldRows[at] && oldKinds[at] == (second ? 1 : 0)) {
            row = oldRows[at];
            kept.swap(oldElements[at]);
            keptColumns = oldColumns[at];
        } else {
            dropOldRowsFrom(at);
            row = engine::ObjectTemplate::Instantiate(second ? *m_RowTemplate2 : *m_RowTemplate, content, false);
        }
        if (!row) break;
        // The columns of the row's grid layout (a row taken again keeps those
        // it was made with).
        int columns = 1;
        if (keptColumns > 0) {
            columns = keptColumns;
        } else if (auto grid = row->GetComponent<engine::GridLayoutGroup>()) {
            if (grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount) {
                columns = std::max(1, grid->constraintCount);
            } else if (auto* rt = dynamic_cast<engine::RectTransform*>(row->transform())) {
                const float width = rt->rect().width - static_cast<float>(grid->padding.horizontal());
                // Fits n cells with n - 1 gaps, hence one spacing added to the width: 620 wide
                // with cells of 100 and gaps of 10 gives 630 / 110, so 5. At least 1 is needed,
                // since with 0 columns index would not advance and the outer loop would not end.
                columns = std::max(1, static_cast<int>(std::floor((width + grid->spacing.x) / (grid->cellSize.x + grid->spacing.x))));
            }
        }
        if (m_Rows.empty()) m_Columns = columns;
        m_Rows.push_back(row);
        m_RowKinds.push_back(second ? 1 : 0);
        m_RowColumns.push_back(columns);
        std::vector<engine::Ref<engine::SceneObject>>& made = m_RowElements.emplace_back();
        size_t used = 0;
        for (int c = 0; c < columns && index < count; ++c, ++index, ++used) {
            // Kept per record because rows from the two templates can differ in columns: with 5
            // and then 4, index 9 lies in row 2, where dividing by 5 would give 1.
            m_RowOf.push_back(static_cast<int>(m_Rows.size()) - 1);
            const bool again = static_cast<size_t>(c) < kept.size() && kept[static_cast<size_t>(c)];
            engine::Ref<engine::SceneObject> e =
                again ? kept[static_cast<size_t>(c)]
                      : engine::ObjectTemplate::Instantiate(*m_ElementTemplate, row->transform(), false);
            if (!e) continue;
            made.push_back(e);
            if (heroList) {
                m_Elements.push_back(e);
                continue;
            }
            engine::Ref<ElementItem> item = e->GetComponent<ElementItem>();
            if (!item) item = e->AddComponent<ElementItem>();
            if (again) {
                // What the icon showed for its last record goes.
                if (item->Pick) item->SetChecked(false);
                item->ItemData.reset();
                item->m_Star = 0;
            }
            const std::shared_ptr<ItemData>& data = m_ItemDatas[static_cast<size_t>(index)];
            item->InitItem(loader, index, data->UID, data->ItemID(), data->LocID, EItemShowType::eIT_Item, data->Amount(),
                           ESlotItemContentType::eSICT_Item, 0);
            // An item never seen in a list is new; the accessory lists count
            // what they show as seen.
            item->SetNew(settings != nullptr && data->UID > 0 && !settings->IsReadItem(data->UID));
            // Marked after SetNew has read the state, so the item still shows as new this time and
            // as seen in the next build.
            if (settings != nullptr && markRead && data->UID > 0) settings->AddReadItem(data->UID);
            // Copied because index moves on while the delegate stays. A reused icon gets a new
            // delegate too, so its presses report the record it shows now.
            const int at = index;
            engine::Ref<ItemListContent> self(this);
            auto press = [self, at](engine::PointerEventData&) {
                if (ItemListContent* c = self.get()) c->OnElementPress(at);
            };
            if (m_Mode == EItemSelectMode::eSelect_Multi) {
                engine::Ref<TriggerMultiSelectItem> t = e->GetComponent<TriggerMultiSelectItem>();
                if (!t) t = e->AddComponent<TriggerMultiSelectItem>();
                t->m_Element = item;
                t->m_PressDelegate = press;
                // A press taken before the rebuild would otherwise hold up the first press on the
                // reused icon for the rest of the cool-down.
                if (again) t->ResetCoolDown();
            } else {
                engine::Ref<TriggerItem> t = e->GetComponent<TriggerItem>();
                if (!t) t = e->AddComponent<TriggerItem>();
                t->m_PressDelegate = press;
                if (again) t->ResetCoolDown();
                if (WindowItem* panel = GetWindowItem())
                    t->WindowItemTS = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(panel->transform()));
            }
            m_Items.push_back(item);
        }
        // The icons the row no longer needs.
        for (size_t c = used; c < kept.size(); ++c)
            if (kept[c]) engine::Object::Destroy(kept[c].get());
    }
    dropOldRowsFrom(m_Rows.size());
    if (settings != nullptr && markRead) settings->SaveReadItem();
    // Runs after the loop because the avatar view gets the list of all elements with each one.
    if (heroList) FillHeroElements();
    if (m_EmptyHint) m_EmptyHint->SetActive(count == 0);
    PlaceRows();
}

// Stacks the rows downward from the content's top and opens a gap for the panel below row
// m_ClickListID. With rows of 100, a panel of 250 and m_ClickListID 1, rows 0 and 1 sit at 0 and
// -100, the panel at -200 and row 2 at -450; four rows with m_ExtraHeight 250 make the content 650
// high.
void ItemListContent::PlaceRows() {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    const float h = RowHeight();
    const float panel = m_ClickListID >= 0 ? PanelHeight() : 0.0f;
    for (size_t r = 0; r < m_Rows.size(); ++r) {
        auto* rt = m_Rows[r] ? dynamic_cast<engine::RectTransform*>(m_Rows[r]->transform()) : nullptr;
        if (rt == nullptr) continue;
        rt->SetAnchorMin({0.0f, 1.0f});
        rt->SetAnchorMax({0.0f, 1.0f});
        rt->SetPivot({0.0f, 1.0f});
        const float shift = (m_ClickListID >= 0 && static_cast<int>(r) > m_ClickListID) ? panel : 0.0f;
        rt->SetAnchoredPosition({0.0f, -(static_cast<float>(r) * h + shift)});
    }
    if (WindowItem* p = GetWindowItem(); p != nullptr && m_ClickListID >= 0)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(p->transform())) {
            rt->SetAnchorMin({0.0f, 1.0f});
            rt->SetAnchorMax({0.0f, 1.0f});
            rt->SetPivot({0.0f, 1.0f});
            rt->SetAnchoredPosition({0.0f, -(static_cast<float>(m_ClickListID + 1) * h)});
        }
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       static_cast<float>(m_Rows.size()) * h + m_ExtraHeight);
}

// Takes a row number, not a record index; a negative one means no open panel and forgets the open
// record. Opening a panel needs ClickNewContentHeight as well, because the gap and the content
// height are kept apart.
void ItemListContent::ClickNewListPos(int clickListID) {
    m_ClickListID = clickListID;
    if (clickListID < 0) m_OpenIndex = -1;
    PlaceRows();
}

void ItemListContent::ClickNewContentHeight(float offset, bool isBack) {
    (void)isBack;
    // Replaces the extra height rather than adding to it, so moving the panel between rows does
    // not make the content grow.
    m_ExtraHeight = offset;
    PlaceRows();
}

// Resets the gap and the height even when the panel is missing or already hidden, so SortRefresh
// can call it without an open panel.
void ItemListContent::ClosePanel() {
    WindowItem* panel = GetWindowItem();
    if (panel != nullptr && panel->gameObject()->activeSelf()) panel->Close();
    ClickNewListPos(-1);
    ClickNewContentHeight(0.0f, false);
}

// Decides by mode and panel state. In multi mode it just renumbers the picks. Otherwise a press on
// the open record's icon closes the panel, a press with no panel showing goes to the composer if
// that screen is on top, and the remaining presses open the panel or move it to the new row.
void ItemListContent::OnElementPress(int index) {
    if (index < 0 || index >= static_cast<int>(m_Items.size())) return;
    ElementItem* e = m_Items[static_cast<size_t>(index)].get();
    if (e == nullptr) return;
    if (m_Mode == EItemSelectMode::eSelect_Multi) {
        TriggerMultiSelectItem::Renumber(Items());
        return;
    }
    WindowItem* panel = GetWindowItem();
    const bool shown = panel != nullptr && panel->gameObject()->activeSelf();
    if (shown && m_OpenIndex == index) {
        ClosePanel();
        return;
    }
    IAccessoryComposeScreen* composer = shown ? nullptr : Service<IAccessoryComposeScreen>::Find();
    if (composer != nullptr && MainUI::IsTopUI(UIName::EUI::ui_accessory_compose)) {
        e->SetChecked(composer->SetCostCompose(e->LocID));
        return;
    }
    if (panel == nullptr) return;
    m_OpenIndex = index;
    panel->gameObject()->SetActive(true);
    // Dividing by m_Columns, the first row's column count, stands in when the index lies beyond
    // m_RowOf.
    ClickNewListPos(index < static_cast<int>(m_RowOf.size()) ? m_RowOf[static_cast<size_t>(index)] : index / m_Columns);
    ClickNewContentHeight(PanelHeight(), false);
    panel->SetData(e->ItemID, index, e->LocID);
}

// Pairs m_Elements with m_HeroDatas by index and stops at the shorter list. Without a registered
// view the elements stay as they were made.
void ItemListContent::FillHeroElements() {
    IHeroAvatarView* view = Service<IHeroAvatarView>::Find();
    if (view == nullptr) return;
    const std::vector<engine::SceneObject*> all = Elements();
    for (size_t i = 0; i < m_Elements.size() && i < m_HeroDatas.size(); ++i)
        if (engine::SceneObject* e = m_Elements[i].get())
            view->HeroListElement(*e, m_Type, m_HeroDatas[i]->GetHeroID(), m_IsAvatarV2, all);
}

// Leaves out elements that are gone, so a position here need not match a hero's index.
std::vector<engine::SceneObject*> ItemListContent::Elements() const {
    std::vector<engine::SceneObject*> out;
    for (const engine::Ref<engine::SceneObject>& e : m_Elements)
        if (e) out.push_back(e.get());
    return out;
}

// Redraws the icons already there without collecting again; records that came, went or changed
// order need SortRefresh.
void ItemListContent::UpdateContents() {
    if (IsHeroList()) {
        FillHeroElements();
        return;
    }
    ILoadAdapter* loader = Loader ? Loader : MainUI::CommonLoader();
    for (const engine::Ref<ElementItem>& e : m_Items)
        if (e) e->Init(loader);
}

// Keeps null entries, unlike Elements, so positions match those in m_Items.
std::vector<ElementItem*> ItemListContent::Items() const {
    std::vector<ElementItem*> out;
    for (const engine::Ref<ElementItem>& e : m_Items) out.push_back(e.get());
    return out;
}

}  // namespace TzUI
