/*
 * Turns the amount picked in the detail panel into a sell or use request for the shown record.
 * Selling and ordinary use go straight to the server through SendData, with the amount narrowed to
 * 16 bits. Maze maps take another path: no request is sent from here, and the map's slot id is
 * handed to the maze screen, whether that is already open or has yet to be loaded.
 */
#include "ui/lists/ItemWindowItem.h"

#include <algorithm>
#include <cstdint>

#include "core/Service.h"
#include "data/player/DB.h"
#include "data/player/ItemData.h"
#include "data/player/ItemmallData.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/IMazeScreen.h"

namespace TzUI {

namespace {
// Clamps before narrowing: 40000 becomes 32767, where a bare cast would give -25536, and -1
// becomes 0.
std::int16_t Count16(int n) { return static_cast<std::int16_t>(std::clamp(n, 0, 32767)); }
}  // namespace

void ItemWindowItem::GetChilds() {
    WindowItem::GetChilds();
    // Each button is optional; a panel layout without one just lacks that action.
    if (auto n = gameObject()->FindChild("btn_sell"))
        if (auto b = n->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ItemWindowItem::ClickSellBtn));
    if (auto n = gameObject()->FindChild("btn_use"))
        if (auto b = n->GetComponent<engine::Button>())
            b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ItemWindowItem::ClickUseBtn));
}

void ItemWindowItem::ClickSellBtn() {
    if (!ItemData) return;
    SendData::luaHandleItemSell(ItemData->ContainerType, ItemData->LocID, Count16(Number()), ItemData->ItemID());
}

void ItemWindowItem::ClickUseBtn() {
    if (!ItemData) return;
    const ItemQueryRow* row = ItemData->m_ItemQueryRow;
    // Leaves before the use request, so the slider amount plays no part for a maze map.
    if (row != nullptr && row->m_ItemType == EItemType::eIT_MazeMap) {
        UseMapMaze();
        return;
    }
    // The wheel id is stored before the request goes out, so it is already in place when the
    // outcome is handled. Without the database the store is skipped but the item is still used.
    if (row != nullptr && row->m_ItemType == EItemType::eIT_RouletteVolumes)
        if (DB* db = DB::instance(); db != nullptr && db->ItemmellDB() != nullptr)
            db->ItemmellDB()->WheelUseItemID = static_cast<uint32_t>(row->m_ExtVar1);
    SendData::luaHandleItemUse(ItemData->ContainerType, ItemData->LocID, Count16(Number()), ItemData->ItemID(), 0);
}

void ItemWindowItem::UseMapMaze() {
    if (!ItemData) return;
    const ItemQueryRow* row = ItemData->m_ItemQueryRow;
    // True for a map that suits the go page: m_ExtVar1 of 1 gives true, 0 or a missing row gives
    // false.
    const bool go = row != nullptr && row->m_ExtVar1 > 0;
    // The slot id, not the item id, is passed on, which keeps two maps of the same item apart.
    const int loc = ItemData->LocID;
    IMazeScreen& maze = Service<IMazeScreen>::Get();
    // With the maze screen already in the stack, the bag was opened to choose a map for it: its
    // current page decides which slot is filled, and the top screen is then closed to return
    // there. The send page takes any map, the other pages only one with go set.
    if (MainUI::IsExistUI(UIName::EUI::ui_map_maze)) {
        if (maze.GetNowTab() == IMazeScreen::EMazePage::Send) {
            maze.SetSendItemUID(loc);
        } else if (go) {
            maze.SetGoItemUID(loc);
        }
        MainUI::OnDestroyTopUI(false, true);
        return;
    }
    // Without an open maze screen the bag is named for deletion before the load starts, and go
    // tells the maze which kind of map it receives.
    MainUI::SetUIPreDeleteUI(UIName::EUI::ui_item);
    // Find can come back null, in which case the map stays unused and only a warning is logged.
    if (IMazeScreen* open = Service<IMazeScreen>::Find()) open->LoadWithItem(loc, go);
    else engine::Log::Warning("ItemWindowItem: the maze screen is not there to take the map.");
}

}  // namespace TzUI
