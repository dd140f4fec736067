/*
 * Turns a source of rewards into numbered rows and has the table view draw them. The rows are
 * either built from query tables and player data, as showType chooses, or handed in whole by
 * SetRewardList; both ways replace the old rows and redraw from the start. Each cell then passes
 * its row to the element component on its own object. The show type and the ids that go with it
 * must be set before Init, which reads them while filling.
 */
#include "ui/lists/ListItemTableViewController.h"

#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/DailyActivityRewardQueryTable.h"
#include "data/tables/DropQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SceneInfoQueryTable.h"
#include "data/tables/SceneQueryTable.h"
#include "data/local/CharacterManager.h"
#include "engine/text/Numbers.h"
#include "engine/Log.h"
#include "ui/framework/MainUI.h"

#include <algorithm>

namespace TzUI {

// Needs an ElementListItem on the same object, which AttachTo puts on the row template; without
// one the row is ignored.
void ListItemTableViewCell::UpdateContent(ListItemData itemData) {
    engine::Ref<ElementListItem> e = gameObject()->GetComponent<ElementListItem>();
    if (!e) return;
    e->SetListItemData(itemData);
    e->Init(MainUI::CommonLoader());
}

// Calling it again after changing showType or an id rebuilds the list, since Fill clears the rows
// first.
void ListItemTableViewController::Init() {
    Fill();
    UpdateContents(true);
}

// Can be called again on the same node: each component is looked up before it is added, so none is
// doubled. If the row template is not found, cellBase keeps its value.
engine::Ref<ListItemTableViewController> ListItemTableViewController::AttachTo(engine::SceneObject& list) {
    engine::Ref<ListItemTableViewController> view = list.GetComponent<ListItemTableViewController>();
    if (!view) view = list.AddComponent<ListItemTableViewController>();
    if (engine::Ref<engine::SceneObject> row = list.FindChild("viewport/content/element_list")) {
        if (!row->GetComponent<ElementListItem>()) row->AddComponent<ElementListItem>();
        if (!row->GetComponent<ListItemTableViewCell>()) row->AddComponent<ListItemTableViewCell>();
        view->cellBase = row;
    }
    return view;
}

// Does no table lookup, so a reward with an unknown id still gets a row, and an empty list clears
// the view. A later Init would replace these rows.
void ListItemTableViewController::SetRewardList(const std::vector<SGetRewardData>& rewards) {
    m_tableData.clear();
    for (const SGetRewardData& r : rewards) {
        ListItemData row;
        row.m_TampleID = static_cast<int>(m_tableData.size()) + 1;
        row.m_ContentType = r.m_RewardType;
        row.m_ID = r.m_RewardID;
        row.m_Amount = r.m_RewardAmount;
        row.m_ShowType = showType;
        m_tableData.push_back(std::move(row));
    }
    UpdateContents(true);
}

// Drops the old rows before any lookup, so a missing table, scene row or shelf leaves the list
// empty rather than stale.
void ListItemTableViewController::Fill() {
    m_tableData.clear();
    const ItemQueryTable* items = QueryDB::Item();
    auto add = [this](ESlotItemContentType type, int id, int amount, std::shared_ptr<::ItemData> data) {
        ListItemData row;
        row.m_TampleID = static_cast<int>(m_tableData.size()) + 1;
        row.m_ContentType = type;
        row.m_ID = id;
        row.m_Amount = amount;
        row.m_ItemData = std::move(data);
        row.m_ShowType = showType;
        m_tableData.push_back(std::move(row));
    };
    // Kinds other than item, hero and currency count as absent, so package entries of such kinds
    // are left out.
    auto exists = [items](ESlotItemContentType type, int id) {
        switch (type) {
            case ESlotItemContentType::eSICT_Item: return items != nullptr && items->GetDataByID(id) != nullptr;
            case ESlotItemContentType::eSICT_Hero: return QueryDB::Hero() != nullptr && QueryDB::Hero()->GetDataByID(id) != nullptr;
            case ESlotItemContentType::eSICT_Currency:
                return QueryDB::Currency() != nullptr && QueryDB::Currency()->GetDataByID(id) != nullptr;
            default: return false;
        }
    };
    switch (showType) {
        case EListItemShowType::eLTI_StageWindowItemList: {
            const SceneInfoQueryTable* scenes = QueryDB::SceneInfo();
            const SceneInfoQueryRow* scene = scenes ? scenes->GetDataByID(SceneID) : nullptr;
            if (scene == nullptr) break;
            for (int id : scene->m_Rewards)
                if (exists(ESlotItemContentType::eSICT_Item, id))
                    add(ESlotItemContentType::eSICT_Item, id, 1, std::make_shared<::ItemData>(0, id, 1, -1));
            break;
        }
        case EListItemShowType::eLIT_DailyActivityItemList: {
            const DailyActivityRewardQueryTable* rewards = QueryDB::DailyActivityReward();
            const DailyActivityRewardQueryRow* reward = rewards ? rewards->GetDataByID(ActivityRewardID) : nullptr;
            if (reward == nullptr) break;
            DB* db = DB::instance();
            const CharData* ch = db && db->CharDB() ? db->CharDB()->CharData().get() : nullptr;
            // Without a character the level is 0, which picks the first bracket whose level is not
            // negative.
            const int level = ch ? ch->LV() : 0;
            for (const DailyActivityRewardData& bracket : reward->m_RewardData) {
                // With brackets 10, 20 and 30 stored in that order, a level 15 player skips 10 and
                // gets 20; above 30 none matches and the list stays empty. Nothing is sorted here,
                // so the stored order decides.
                if (bracket.m_Level < level) continue;
                const DropQueryTable* drops = QueryDB::Drop();
                const DropQueryRow* drop = drops ? drops->GetDataByID(bracket.m_DailyRewardID) : nullptr;
                if (drop != nullptr)
                    for (const auto* list : {&drop->m_Scrop1Drop, &drop->m_ExtDrop})
                        for (const DropData& d : *list)
                            if (exists(ESlotItemContentType::eSICT_Item, d.m_ID))
                                add(ESlotItemContentType::eSICT_Item, d.m_ID, d.m_Count,
                                    std::make_shared<::ItemData>(0, d.m_ID, d.m_Count, -1));
                // Ends the search at the first matching bracket, even one without a drop row;
                // going on would add the rewards of later brackets too.
                break;
            }
            break;
        }
        case EListItemShowType::eLIT_Package02ItemList:
        case EListItemShowType::eLIT_Package05ItemList: {
            const uint32_t shelf = showType == EListItemShowType::eLIT_Package02ItemList ? Package02ShelvesID : Package05ShelvesID;
            DB* db = DB::instance();
            if (shelf == 0 || db == nullptr || db->ItemmellDB() == nullptr) break;
            ItemmallData::GachaList list;
            db->ItemmellDB()->GetMixGroupGachaDataList(shelf, list);
            for (const auto& g : list) {
                if (!g || !exists(g->item_type, static_cast<int>(g->item_id))) continue;
                add(g->item_type, static_cast<int>(g->item_id), static_cast<int>(g->drop_count), nullptr);
            }
            break;
        }
        case EListItemShowType::eLIT_DropItemList: {
            // First-clear items as stored, then the node's drops from the
            // highest item colour down (a stable sort: equal colours keep
            // their order).
            if (const auto* first = CharacterManager::GetFirstDropItemList())
                for (const auto& item : *first) {
                    if (!item || item->m_ItemQueryRow == nullptr) continue;
                    add(ESlotItemContentType::eSICT_Item, item->ItemID(), item->Amount(), item);
                    // The row just pushed by add is the last one, so back() marks this item; the
                    // drops added further down are not marked.
                    m_tableData.back().m_FirstClear = true;
                }
            std::vector<std::shared_ptr<::ItemData>> drops;
            if (const auto* list = CharacterManager::GetDropItemList())
                for (const auto& item : *list)
                    if (item && item->m_ItemQueryRow != nullptr) drops.push_back(item);
            // The comparison reads the colour through m_ItemQueryRow unchecked, which is why the
            // loop above keeps only items that have one. Colours 2, 5, 2 come out as 5, 2, 2.
            std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) {
                return static_cast<int>(a->m_ItemQueryRow->m_ItemColor) > static_cast<int>(b->m_ItemQueryRow->m_ItemColor);
            });
            for (const auto& item : drops) add(ESlotItemContentType::eSICT_Item, item->ItemID(), item->Amount(), item);
            break;
        }
        case EListItemShowType::eLIT_AbyssDropItemList: {
            // The scene row's first variable list names the items, the second
            // their amounts (0 where it has no entry).
            const SceneQueryTable* scenes = QueryDB::Scene();
            const SceneQueryRow* scene = scenes ? scenes->GetDataByID(SceneID) : nullptr;
            if (scene == nullptr) break;
            for (size_t i = 0; i < scene->m_Variable1.size(); ++i) {
                const int id = engine::ParseInt(scene->m_Variable1[i]);
                // Skipping an id does not shift the pairing, as the amount is read at the same
                // index: with ids 101 and 102 and the single amount 5, item 102 gets 0.
                if (!exists(ESlotItemContentType::eSICT_Item, id)) continue;
                const int amount = i < scene->m_Variable2.size() ? engine::ParseInt(scene->m_Variable2[i]) : 0;
                add(ESlotItemContentType::eSICT_Item, id, amount, std::make_shared<::ItemData>(0, id, amount, -1));
            }
            break;
        }
        case EListItemShowType::eLIT_WheelItemList:
            // Unlike package entries, these are not checked against the currency table.
            for (const auto& w : WheelItems)
                if (w) add(ESlotItemContentType::eSICT_Currency, static_cast<int>(w->item_id), static_cast<int>(w->drop_count), nullptr);
            break;
        // The rows are already cleared here, so Init with such a type draws an empty list.
        default:
            engine::Log::Warning(engine::Format("ListItemTableViewController: show type {0} is filled by its screen.",
                                                static_cast<int>(showType)));
            break;
    }
}

}  // namespace TzUI
