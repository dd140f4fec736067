/*
 * Turns the growing gift entries of the store into table rows of up to four rewards and handles
 * the claim of one reward. The controller cuts the entry list into rows, the cell hands a row's
 * data to the element on the same node, and the element fills its blocks from it. Display values
 * are first worked out by SlotPackage03Item::SetData, then drawn by the derived SetData, which
 * also decides whether a reward can be claimed. ShelvesID travels with the data from controller to
 * row, so it has to be set on the controller before the list is built.
 */
#include "ui/screens/mall/Package03ItemTableViewController.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/EItemMallHandleType.h"
#include "data/player/ItemmallData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/lists/ElementItem.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/PackageShelf.h"

namespace TzUI {

// ---------------------------------------------------------------- list

void Package03ItemTableViewController::Init() { SetData(); }

// Rebuilds the table from nothing. With no store or no entries the table stays empty, and
// UpdateContents still runs, so rows of an earlier call do not linger.
void Package03ItemTableViewController::SetData() {
    m_tableData.clear();
    ItemmallData* store = mall::Store();
    ItemmallData::WelfareList* entries = nullptr;
    if (store != nullptr && store->GetWelfareInfoList(eACT_GrowingGift, entries) && entries != nullptr) {
        ElementPackage03ItemData row;
        for (std::size_t k = 0; k < entries->size(); ++k) {
            row.m_WelfareDatas.push_back((*entries)[k]);
            // A row is closed when it holds four entries or when the entries run out. Six entries
            // give a row of four at k = 3 and a row of two at k = 5; eight give two full rows and
            // no empty third.
            if (static_cast<int>(row.m_WelfareDatas.size()) == SlotPackage03Item::DATAS_OF_ROW || k + 1 == entries->size()) {
                row.m_ShelvesID = ShelvesID;
                m_tableData.push_back(std::move(row));
                // The row was moved from, so a fresh one is assigned before more entries are
                // added.
                row = ElementPackage03ItemData();
            }
        }
    }
    UpdateContents(true);
}

engine::Ref<Package03ItemTableViewController> Package03ItemTableViewController::AttachTo(engine::SceneObject& list) {
    engine::Ref<Package03ItemTableViewController> view = mall::Ensure<Package03ItemTableViewController>(engine::Ref<engine::SceneObject>(&list));
    // A list without the row template still gets its controller, but cellBase is then not set
    // here.
    if (engine::Ref<engine::SceneObject> row = list.FindChild("viewport/content/element_package03")) {
        // The cell looks up ElementPackage03Item on its own node, so both components have to sit
        // on the template.
        mall::Ensure<ElementPackage03Item>(row);
        mall::Ensure<Package03ItemTableViewCell>(row);
        view->cellBase = row;
    }
    return view;
}

void Package03ItemTableViewCell::UpdateContent(ElementPackage03ItemData itemData) {
    engine::Ref<ElementPackage03Item> row = gameObject()->GetComponent<ElementPackage03Item>();
    if (!row) return;
    // The bag ID and the entries are stored before Init, so they are in place once the row is
    // initialised.
    row->ShelvesID = itemData.m_ShelvesID;
    row->SetPackage03ItemData(itemData.m_WelfareDatas);
    row->Init(MainUI::CommonLoader());
}

// ---------------------------------------------------------------- row

void SlotPackage03Item::SetPackage03ItemData(const std::vector<std::shared_ptr<SWelfareData>>& datas) {
    // The entries are shared with the store's list and not cloned; just the pointers are replaced.
    WelfareDatalists.clear();
    WelfareDatalists.insert(WelfareDatalists.end(), datas.begin(), datas.end());
}

bool SlotPackage03Item::SetData() {
    // An empty row reports false and leaves Package03Items untouched; the derived SetData then
    // stops as well.
    if (WelfareDatalists.empty()) return false;
    Package03Items.clear();
    const ItemQueryTable* items = QueryDB::Item();
    const CurrencyQueryTable* currencies = QueryDB::Currency();
    for (const std::shared_ptr<SWelfareData>& entry : WelfareDatalists) {
        // Just the first reward command of an entry is displayed. An entry without one produces no
        // view.
        if (!entry || entry->m_kRewardCommand.empty() || !entry->m_kRewardCommand.front()) continue;
        const SWelfareCommand& command = *entry->m_kRewardCommand.front();
        SPackage03Item view;
        const int id = static_cast<int>(command.m_nID);
        // The command type decides which table the ID belongs to: items carry their own name,
        // while a currency's name comes from the text table. Other types and IDs missing from
        // their table are skipped.
        if (command.m_nWelfareCmdType == eWCT_GiveItem) {
            const ItemQueryRow* row = items != nullptr ? items->GetDataByID(id) : nullptr;
            if (row == nullptr) continue;
            view.ItemId = row->m_ID;
            view.ItemName = row->m_Name.str();
            view.ItemType = ESlotItemContentType::eSICT_Item;
        } else if (command.m_nWelfareCmdType == eWCT_GiveCoin) {
            const CurrencyQueryRow* row = currencies != nullptr ? currencies->GetDataByID(id) : nullptr;
            if (row == nullptr) continue;
            view.ItemId = row->m_ID;
            view.ItemName = Util::GetTextIndex(static_cast<ETextIndex>(row->m_CurrencyTextID));
            view.ItemType = ESlotItemContentType::eSICT_Currency;
        } else {
            continue;
        }
        view.ItemAmount = command.m_nCount;
        view.LvLimit = entry->m_nVariable;
        Package03Items.push_back(std::move(view));
    }
    return true;
}

void ElementPackage03Item::Awake() {
    m_Blocks.clear();
    engine::Ref<ElementPackage03Item> self(this);
    for (int b = 1; b <= DATAS_OF_ROW; ++b) {
        const std::string at = engine::Format("block0{0}", b);
        Block block;
        block.node = mall::Node(gameObject(), at);
        block.name = mall::Find<engine::Text>(gameObject(), at + "/txt_id");
        block.amount = mall::Find<engine::Text>(gameObject(), at + "/num_amount");
        block.get = mall::Find<engine::Button>(gameObject(), at + "/btn_get");
        block.level = mall::Find<engine::Text>(gameObject(), at + "/btn_get/txt_get");
        block.done = mall::Node(gameObject(), at + "/done");
        block.item = mall::Ensure<ElementItem>(mall::Node(gameObject(), at + "/pos_item/element_item"));
        // Blocks are numbered from 1 in the scene and rewards from 0 in the list, so the button in
        // block03 claims index 2. The listener checks self, since a click must not reach a row
        // that is gone.
        if (block.get) block.get->onClick.AddListener([self, b] {
            if (self) self->GetReward(b - 1);
        });
        m_Blocks.push_back(std::move(block));
    }
}

bool ElementPackage03Item::SetData() {
    if (!SlotPackage03Item::SetData()) return false;
    // Blocks beyond the row's entries are hidden: with two entries, block03 and block04 disappear.
    for (std::size_t b = 0; b < m_Blocks.size(); ++b) Show(m_Blocks[b].node, b < WelfareDatalists.size());
    const bool bought = mall::Bought(ShelvesID);
    ItemmallData* store = mall::Store();
    std::shared_ptr<CharData> me = mall::Me();
    // Without character data the level counts as 0.
    const int level = me ? me->LV() : 0;
    for (std::size_t i = 0; i < Package03Items.size() && i < m_Blocks.size(); ++i) {
        const SPackage03Item& view = Package03Items[i];
        Block& block = m_Blocks[i];
        mall::SetText(block.name.get(), view.ItemName);
        mall::SetText(block.amount.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_5_SpecialTxt), view.ItemAmount));
        if (block.item)
            block.item->InitItem(nullptr, 0, 0, view.ItemId, -1, EItemShowType::eIT_NoShow, 0, view.ItemType, 0);
        mall::SetText(block.level.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_1184_LevelGet), view.LvLimit));
        // The block starts as locked and unclaimed, so a state left by an earlier fill is cleared
        // even when the loop continues below without judging the entry.
        if (block.get) block.get->SetInteractable(false);
        Show(block.done, false);
        if (!bought || i >= WelfareDatalists.size() || !WelfareDatalists[i]) continue;
        const SWelfareData& entry = *WelfareDatalists[i];
        // With the bag bought, a character of level 30 can press the button of a level 20 reward
        // but not of a level 40 one.
        if (block.get) block.get->SetInteractable(level >= static_cast<int>(entry.m_nVariable));
        // The claimed check comes last because it overrides the level check: a reward already
        // taken shows its mark and its button goes off again.
        if (store != nullptr && store->IsGotWelfareReward(entry.m_nActivityType, entry.m_kID)) {
            Show(block.done, true);
            if (block.get) block.get->SetInteractable(false);
        }
    }
    return true;
}

void ElementPackage03Item::GetReward(int index) {
    ItemmallData* store = mall::Store();
    if (store == nullptr || index < 0 || index >= static_cast<int>(WelfareDatalists.size()) ||
        !WelfareDatalists[static_cast<std::size_t>(index)])
        return;
    // The claim names the entry by its own m_kID, not by its place in the row, together with the
    // welfare list version the client holds.
    SendData::luaBuyItemmall(eIMH_BuyWelfare, static_cast<int>(WelfareDatalists[static_cast<std::size_t>(index)]->m_kID),
                             store->m_nWelfareNowTimeVersion, 0);
}

}  // namespace TzUI
