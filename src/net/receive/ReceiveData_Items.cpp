/*
 * Takes item, costume and reward messages that arrive as Lua stack values or script tables, writes
 * them into the player's stores and tells the screens to redraw. The container receivers share one
 * path: copy the record off the stack, find the item store, then build and file an ItemData or
 * remove one. Container and costume lists come one entry per call, with index 0 starting a new
 * list, so entries must arrive in order. ItemHandleResp changes no stored item itself; it turns a
 * result code into refreshes, windows or a gacha start.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "data/player/CharDB.h"
#include "data/player/CostumeData.h"
#include "data/player/DB.h"
#include "data/player/EItemContainerType.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/SGetRewardData.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/IHeroScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"
#include "presentation/staging/shows/GachaController.h"

// The receivers of the item containers, the results of item operations, the
// costume offers and the reward lists.

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;
using TzUI::ERefresh;

namespace {

// The reward window's pages and show types (WindowGet).
constexpr int kPageCompose = 2;     // eWGPT_Compose
constexpr int kShowTreasure = 1;    // eWGST_ShowTreasure

// Null until DB has an instance, so callers test the result before they use it.
ItemDB* Items() { return DB::instance() != nullptr ? DB::instance()->ItemDB() : nullptr; }

// The range is half open: eICT_Item passes and eICT_Max is refused. Callers cast the number to
// EItemContainerType only after this check.
bool ValidContainer(int type) {
    return type >= static_cast<int>(EItemContainerType::eICT_Item) &&
           type < static_cast<int>(EItemContainerType::eICT_Max);
}

// The item of a record, or null (with an error line naming the receiver)
// when its item id has no row of the item table.
std::shared_ptr<ItemData> KnownItem(const ReceiveData::SC_ItemData& record, const char* receiver) {
    // The ItemData is built before the test because the table row is a member of the item, not of
    // the record.
    std::shared_ptr<ItemData> item = record.ToItemData();
    if (item->m_ItemQueryRow == nullptr) {
        engine::Log::Error(engine::Format("{0}: item {1} (slot {2}) has no row in the item table; not filed", receiver,
                                          record.nItemId, record.nLocId));
        return nullptr;
    }
    return item;
}

// The error is logged here, so a receiver that gets false can simply return.
bool CheckContainer(const ReceiveData::SC_ItemData& record, const char* receiver) {
    if (ValidContainer(record.ContainerType)) return true;
    engine::Log::Error(
        engine::Format("{0}: container type {1} is outside 1..8; ignored", receiver, record.ContainerType));
    return false;
}

void LogRecord(const char* label, const ReceiveData::SC_ItemData& r) {
    engine::Log::Warning(std::string(label) + std::to_string(r.ContainerType) + " Container : total: " +
                         std::to_string(r.total) + " index: " + std::to_string(r.index) + " nId: " +
                         std::to_string(r.nLocId) + " nItemId: " + std::to_string(r.nItemId) +
                         " itd.nDurability: " + std::to_string(r.nDurability) + " nGemEmbed " +
                         std::to_string(r.nGemEmbed));
}

}  // namespace

// Stack positions 2 to 18 are the message layout. Each field reads an absolute position, so the
// declaration order of the members does not matter, but a new message field shifts the numbers
// after it.
ReceiveData::SC_ItemData::SC_ItemData(lua_State* L)
    : ContainerType(StackInt(L, 2)),
      total(StackInt(L, 3)),
      index(StackInt(L, 4)),
      nUId(StackInt(L, 5)),
      nLocId(StackInt(L, 6)),
      nItemId(StackInt(L, 7)),
      nDurability(StackInt(L, 8)),
      nBuf1(StackInt(L, 9)),
      nBuf2(StackInt(L, 10)),
      nBuf3(StackInt(L, 11)),
      nBuf4(StackInt(L, 12)),
      nRefineBuf1(StackInt(L, 13)),
      nRefineBuf2(StackInt(L, 14)),
      nRefineBuf3(StackInt(L, 15)),
      nRefineBuf4(StackInt(L, 16)),
      nGemEmbed(StackInt(L, 17)),
      nFlags(StackInt(L, 18)) {}

std::shared_ptr<ItemData> ReceiveData::SC_ItemData::ToItemData() const {
    // The constructor's order differs from the record's: item id and durability come before the
    // slot id. The values are plain ints, so a swapped pair would still compile. ContainerType,
    // total and index are not passed on.
    return std::make_shared<ItemData>(nUId, nItemId, nDurability, nLocId, nBuf1, nBuf2, nBuf3, nBuf4, nRefineBuf1,
                                      nRefineBuf2, nRefineBuf3, nRefineBuf4, nGemEmbed, nFlags);
}

void ReceiveData::RegisterItemReceivers() {
    using F = NetworkStatus::ENetFlow;
    // Ties each network flow to its handler; a flow left out here has no receiver from this group.
    SetReceiver(F::eUpdatePlayerContainer, &ReceiveData::UpdatePlayerContainer);
    SetReceiver(F::eItemHandleResp, &ReceiveData::ItemHandleResp);
    SetReceiver(F::ePlayerContainerAddItems, &ReceiveData::AddItems);
    SetReceiver(F::ePlayerContainerUpdateItem, &ReceiveData::UpdateItem);
    SetReceiver(F::ePlayerContainerRemoveItem, &ReceiveData::RemoveItem);
    SetReceiver(F::eCostumeResult, &ReceiveData::UpdateCostumeResult);
    SetReceiver(F::eShowRwardList, &ReceiveData::OnShowGetRewardList);
}

void ReceiveData::UpdatePlayerContainer(lua_State* L) {
    const SC_ItemData record = PopSC_ItemData(L);
    LogRecord("Update Player ContainerType = ", record);
    ItemDB* items = Items();
    if (items == nullptr || !CheckContainer(record, "UpdatePlayerContainer")) return;
    // The first record of a list empties the container, the later ones add to it. With total 3,
    // index 0 clears and adds, then 1 and 2 add. The clearing comes before the item check, so an
    // unknown first item still starts from an empty container.
    if (record.index == 0) items->CleanItemContainer(static_cast<EItemContainerType>(record.ContainerType));
    if (std::shared_ptr<ItemData> item = KnownItem(record, "UpdatePlayerContainer")) items->AddItem(std::move(item));
}

void ReceiveData::AddItems(lua_State* L) {
    const SC_ItemData record = PopSC_ItemData(L);
    LogRecord("Add Item Container Type = ", record);
    ItemDB* items = Items();
    if (items == nullptr) return;
    if (std::shared_ptr<ItemData> item = KnownItem(record, "AddItems")) items->AddItem(std::move(item));
}

void ReceiveData::UpdateItem(lua_State* L) {
    const SC_ItemData record = PopSC_ItemData(L);
    LogRecord("UpdateItem Container Type = ", record);
    ItemDB* items = Items();
    if (items == nullptr || !CheckContainer(record, "UpdateItem")) return;
    // When the item id is unknown the store is not called, so the entry already filed in that slot
    // stays as it is.
    if (std::shared_ptr<ItemData> item = KnownItem(record, "UpdateItem"))
        items->UpdateItem(static_cast<EItemContainerType>(record.ContainerType), std::move(item));
}

void ReceiveData::RemoveItem(lua_State* L) {
    const SC_ItemData record = PopSC_ItemData(L);
    ItemDB* items = Items();
    if (items == nullptr || !CheckContainer(record, "RemoveItem")) return;
    // Removal goes by container and slot id alone. No ItemData is built, so an item without a
    // table row can be removed too.
    items->RemoveItem(static_cast<EItemContainerType>(record.ContainerType), record.nLocId);
}

// The second and third values change meaning with the type: a level or failure code for
// strengthening, an item id and count for a trophy compose, and the two arguments of the gacha
// controller for a new hero.
void ReceiveData::ItemHandleResp(lua_State* L) {
    const int type = StackInt(L, 2);
    const int level = StackInt(L, 3);
    const int amount = StackInt(L, 4);
    // Without a screen manager nothing below runs, neither the gacha start nor the error line for
    // unknown types.
    if (!rl::HasScreenManager()) return;
    // Needs the hero equip screen to exist. An open upgrade window is refreshed before the result
    // is shown; with show false that refresh is all that happens.
    auto strengthen = [](bool show, EStrengthenResult kind, int resultLevel) {
        if (!rl::IsExistUI(EUI::ui_hero_equip)) return;
        IHeroScreens& heroScreens = Service<IHeroScreens>::Get();
        if (rl::IsExistWindowUI(EUI::window_equip_upgrade)) heroScreens.RefreshEquipUpgrade();
        if (show) heroScreens.ShowStrengthenResult(kind, resultLevel);
    };
    switch (type) {
        case eIRT_UseSuccess:
        case eIRT_SellSucess: rl::Refresh(ERefresh::eER_Item_Change); break;
        case eIRT_LockSuccess:
            rl::Refresh(ERefresh::eER_Gem_Change);
            rl::Refresh(ERefresh::eER_Accessory_Change);
            rl::Refresh(ERefresh::eER_AccessoryCompose_Change);
            break;
        case eIRT_CrushSuccess: rl::Refresh(ERefresh::eER_Gem_Change); break;
        case eIRT_RefineSuccess:
        case eIRT_RefineApplySuccess: rl::Refresh(ERefresh::eER_GemRefine_Change); break;
        // A refused refine or accept gives the refine screen its buttons back.
        case eIRT_RefineFail:
        case eIRT_RefineApplyFail:
            rl::CloseWaitLoading();
            if (rl::IsExistUI(EUI::ui_gem_refine)) Service<IHeroScreens>::Get().GemRefineRefused();
            break;
        case eIRT_EquipmentStrengthenSuccess: strengthen(true, eSER_Success, level); break;
        case eIRT_EquipmentStrengthenFail:
            // For a failure the level doubles as the reason: -1 shows a plain failure, 0 or more
            // shows the limit result with that level, and a lower value such as -2 shows no result
            // and just refreshes the upgrade window.
            if (level == -1) strengthen(true, eSER_Fail, -1);
            else if (level >= 0) strengthen(true, eSER_Limit, level);
            else strengthen(false, eSER_Fail, level);
            break;
        case eIRT_EquipmentEmbedGemSuccess:
        case eIRT_HeroInfo:
            rl::Refresh(ERefresh::eER_Hero_ChangeData);
            rl::Refresh(ERefresh::eER_Gem_Equip);
            rl::Refresh(ERefresh::eER_Gem_Change);
            break;
        case eIRT_TrophyStrengthenSuccess: rl::Refresh(ERefresh::eER_AccessoryCompose_Change); break;
        case eIRT_TrophyEquipmentSuccess:
            rl::Refresh(ERefresh::eER_HeroAccessory_ChangeData);
            rl::Refresh(ERefresh::eER_Accessory_Equip);
            break;
        case eIRT_TrophyLiftingSuccess:
        case eIRT_TrophySellSucess:
            rl::Refresh(ERefresh::eER_Accessory_Change);
            rl::Refresh(ERefresh::eER_AccessoryCompose_Change);
            break;
        case eIRT_TrophyComposeSucess:
            // Here level is the item id and amount its count: 3001 and 2 show two of item 3001. If
            // either is below 1, both the window and the refresh are skipped.
            if (level >= 1 && amount >= 1) {
                rl::ShowRewardWindow(kPageCompose, kShowTreasure,
                                     {SGetRewardData(ESlotItemContentType::eSICT_Item, level, amount)}, false);
                rl::Refresh(ERefresh::eER_Accessory_Change);
            }
            break;
        case eIRT_GotHero:
            GachaController::CreateGachaController(level, amount, false);
            // The check covers a creation that leaves no valid controller; then nothing is
            // started.
            if (GachaController::IsValid()) GachaController::Controller()->WaitAndStartGacha();
            break;
        case eIRT_AstrolabeSublimate:
            if (rl::IsExistUI(EUI::ui_galaxy)) Service<IHeroScreens>::Get().SublimateSuccess(level);
            break;
        case eIRT_SpiritEquip: rl::Refresh(ERefresh::eER_SpiritEquip); break;
        case eIRT_SpiritRemove: rl::Refresh(ERefresh::eER_SpiritRemove); break;
        case eIRT_HeroInfoAwake: rl::Refresh(ERefresh::eER_HeroStartAwake); break;
        default:
            engine::Log::Error(
                engine::Format("ItemHandleResp eRespType:{0}", engine::EnumName(static_cast<EItemRespType>(type))));
            break;
    }
}

void ReceiveData::UpdateCostumeResult(lua_State* L) {
    const int total = StackInt(L, 2);
    const int index = StackInt(L, 3);
    const int itemID = StackInt(L, 4);
    const int price = StackInt(L, 5);
    const int discount = StackInt(L, 6);
    CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    CostumeData* costumes = store != nullptr ? store->CostumeData().get() : nullptr;
    if (costumes == nullptr) return;
    // Index 0 drops the previous offers before the first new one goes in, so that entry must come
    // first or earlier ones are lost.
    if (index == 0) costumes->ClearAll();
    costumes->AddCostumeInfo(itemID, index, price, discount);
    // Screens refresh once, on the last entry: with total 4 that is index 3. Earlier entries
    // change the data silently.
    if (total == index + 1) rl::Refresh(ERefresh::eER_Costume_Change);
}

void ReceiveData::OnShowGetRewardList(lua_State* L) {
    std::vector<SGetRewardData> rewards;
    {
        // The entries are copied into rewards inside this scope, so the window below needs nothing
        // from the Lua stack.
        LuaStackScope scope(L);
        ScriptTable data = ScriptTable::Global(L, "CurrentRewards").Table("Data");
        data.ForEachEntry([&](const ScriptTable& entry) {
            rewards.emplace_back(static_cast<ESlotItemContentType>(entry.Int("RewardType")), entry.Int("RewardID"),
                                 entry.Int("RewardAmount"));
        });
    }
    // The wheel presents its own result.
    if (rl::IsExistUI(EUI::ui_wheel) && rl::IsTopUI(EUI::ui_wheel)) return;
    // Reached also when the wheel exists but lies under another screen. The list is passed on
    // without a check for being empty.
    rl::ShowRewardWindow(-1, kShowTreasure, std::move(rewards), true);
}
