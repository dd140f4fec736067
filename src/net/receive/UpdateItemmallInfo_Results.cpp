/*
 * Turns the two mall results that arrive through Lua into changed mall data, screen refreshes and
 * message boxes. Both entry points read their arguments from the Lua stack. A buy result closes
 * the pending purchase and goes straight to a message box, while a status is dispatched by
 * ItemmallStatusUpdate, several of whose cases also read a result table from the top of the stack.
 * Where a status closes a purchase, that step comes first, before any refresh or window, and a
 * confirmed purchase may also be reported to analytics.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/GachaInfoData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SGetRewardData.h"
#include "data/player/SWelfareData.h"
#include "data/tables/UtilTableText.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/IControlScreens.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/IMallScreens.h"
#include "net/receive/MallTableReader.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"
#include "net/receive/UpdateItemmallInfo.h"
#include "platform/sdk/CvSDKCall.h"
#include "presentation/staging/shows/GachaController.h"

// The purchase and status results of the item mall.

namespace rl = receive_links;
using mall_reader::Cell;
using mall_reader::Field;
using TzUI::ERefresh;
using EUI = TzUI::UIName::EUI;

namespace {

// Both reward windows opened here, for welfare and for gacha results, pass this same show type.
constexpr int kRewardShowType = 1;

// Null while the database object does not exist, so callers test the result before touching mall
// data.
ItemmallData* Mall() { return DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr; }

// Index -1 is the last value pushed, so the result table must still be on top of the stack when
// this is called.
ScriptTable TopTable(lua_State* L, const char* name) { return ScriptTable::AtStack(L, -1, name); }

// The names on the left are the keys of a result row, so their spelling belongs to the data
// format, "trophy_startlv" included. A row has two star values: the hero reveal reads hero_star,
// the item reveal and the wheel read star.
const std::vector<Field<GachaResultInfo>> kGachaResultFields = {
    {"itemid", [](GachaResultInfo& r, const Cell& c) { r.item_id = c.U32(); }},
    {"serial", [](GachaResultInfo& r, const Cell& c) { r.item_serial = c.U16(); }},
    {"itemtype", [](GachaResultInfo& r, const Cell& c) { r.item_type = c.U16(); }},
    {"dropcount", [](GachaResultInfo& r, const Cell& c) { r.item_count = c.U32(); }},
    {"buytype", [](GachaResultInfo& r, const Cell& c) { r.buy_type = c.I16(); }},
    {"hero_starlv", [](GachaResultInfo& r, const Cell& c) { r.hero_star = c.U16(); }},
    {"trophy_startlv", [](GachaResultInfo& r, const Cell& c) { r.star = c.U16(); }},
};

// Type is cast to the enum without a range check; ReceivedWelfareRewards copes with unknown values
// by showing them as items.
const std::vector<Field<SWelfareCommand>> kReceivedFields = {
    {"Type", [](SWelfareCommand& r, const Cell& c) { r.m_nWelfareCmdType = static_cast<EWelfareCommandType>(c.I32()); }},
    {"ID", [](SWelfareCommand& r, const Cell& c) { r.m_nID = c.U32(); }},
    {"Count", [](SWelfareCommand& r, const Cell& c) { r.m_nCount = c.U32(); }},
};

// The store result's parameters: "prefixid" and "MainKey" at any level.
void StoreResultParameters(const ScriptTable& table, int depth = 1) {
    // The first call has depth 1 and the limit itself is still read, so nesting stops one level
    // beyond kMaxDepth. This also ends cycles that run through several tables.
    if (!table || depth > mall_reader::kMaxDepth) return;
    lua_State* L = table.State();
    table.Pairs([&](int keyIdx, int valueIdx) {
        const int type = lua_type(L, valueIdx);
        if (type == LUA_TTABLE) {
            // A table that holds itself as a value is skipped here at once instead of being walked
            // again down to the depth limit.
            if (!lua_rawequal(L, valueIdx, table.Index()))
                StoreResultParameters(ScriptTable::AtStack(L, valueIdx, table.Where() + ScriptTable::KeyText(L, keyIdx)),
                                      depth + 1);
            return true;
        }
        // The key type is tested before lua_tostring, because that function turns a number key
        // into a string in place, which confuses a running table traversal.
        if ((type != LUA_TSTRING && type != LUA_TNUMBER) || lua_type(L, keyIdx) != LUA_TSTRING) return true;
        const std::string key = lua_tostring(L, keyIdx);
        const Cell cell = mall_reader::ReadCell(L, valueIdx);
        // If a key occurs more than once among the nested tables, the value visited last wins, and
        // Lua does not define the order of a traversal.
        if (key == "prefixid") {
            if (ItemmallData* mall = Mall()) mall->StoreBuyPrefixID = cell.U32();
        } else if (key == "MainKey") {
            if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) me->SetMainKey(cell.I32());
        }
        return true;
    });
}

void ReceivedWelfareRewards(lua_State* L) {
    ItemmallData* mall = Mall();
    if (mall == nullptr) return;
    // Cleared first, so that the rewards of an earlier welfare purchase are not shown again with
    // the new ones.
    mall->ClearWelfareRewardList();
    for (auto& command : mall_reader::ReadAll(TopTable(L, "lua_ItemmallStatusResult"), kReceivedFields))
        mall->SetWelfareRewardList(std::move(command));
    std::vector<SGetRewardData> rewards;
    // The window is filled from the mall's list, not from the Lua table, so it shows what the mall
    // data now holds.
    for (const auto& command : mall->GetllRecvRewardList()) {
        // Only coins count as currency. A command of type eWCT_GiveCoin with count 500 becomes a
        // currency entry of 500; with another type the same row becomes 500 of an item.
        const ESlotItemContentType type =
            command->m_nWelfareCmdType == eWCT_GiveCoin ? ESlotItemContentType::eSICT_Currency : ESlotItemContentType::eSICT_Item;
        rewards.emplace_back(type, static_cast<int>(command->m_nID), static_cast<int>(command->m_nCount));
    }
    rl::ShowRewardWindow(-1, kRewardShowType, std::move(rewards), false);
}

// Status 19: the accumulated reward of a wheel arrived. The mark is the
// reward item the scripts pass after the status, never the status itself.
void WheelAccumulateReward(lua_State* L) {
    ItemmallData* mall = Mall();
    const int top = lua_gettop(L);
    // Position 1 holds the status, so a reward item needs at least two values. With the status
    // alone top is 1, and the status is not mistaken for an item id. lua_isnumber also accepts a
    // string that converts to a number.
    if (top >= 2 && lua_isnumber(L, top)) {
        if (mall != nullptr) mall->WheelAccumulateRewardItemID = mall_reader::ReadCell(L, top).U32();
        lua_pop(L, 1);
    } else {
        engine::Log::Error("lua_ItemmallStatusResult: an accumulated wheel reward without its reward item");
    }
    // Sent even when the reward item was absent, so the wheel still learns that the reward
    // arrived.
    rl::Refresh(ERefresh::eER_Wheel_GotAccumulateReward);
}

}  // namespace

void UpdateItemmallInfo::EndPurchase(bool confirmed) {
    ItemmallData* mall = Mall();
    if (mall == nullptr) return;
    // Closing the purchase comes before the tests below, so it happens for refused and confirmed
    // purchases alike; the returned copy serves only the analytics event.
    const std::optional<SPendingPurchase> purchase = mall->EndPurchase();
    // No event is sent for a refusal, for a success without a pending purchase, or for a price of
    // 0.
    if (!confirmed || !purchase || purchase->m_Price == 0) return;
    // Only the two gem currencies count as spent credits. A confirmed purchase for 300 of another
    // currency is closed without an event.
    if (purchase->m_Currency == eCI_PayGem || purchase->m_Currency == eCI_FreeGem)
        CvSDKCall::API_EventLog_SpentCredits(static_cast<int>(purchase->m_Price), engine::EnumName(purchase->m_Currency),
                                             std::to_string(purchase->m_GoodsID));
}

int UpdateItemmallInfo::lua_ItemmallBuyResult(lua_State* L) {
    if (L == nullptr || lua_gettop(L) == 0) return 0;
    const int code = StackInt(L, 1);
    const int parameter = StackInt(L, 2);
    // A buy result is the server's refusal (short currency, a full bag): the
    // purchase is settled, the next one may go out.
    EndPurchase(false);
    // The purchase is already closed at this point, so a missing screen manager costs only the
    // message.
    if (rl::HasScreenManager()) OpenWindowBuyResult(code, parameter);
    return 0;
}

int UpdateItemmallInfo::lua_ItemmallStatusResult(lua_State* L) {
    if (L == nullptr || lua_gettop(L) == 0) return 0;
    LuaStackScope scope(L);
    // Lua calls this function, and a C++ exception must not travel through the interpreter's
    // frames, so a standard exception ends here as a log line.
    try {
        const auto type = static_cast<EItemMallResultType>(StackInt(L, 1));
        engine::Log::Warning(engine::Format("lua_ItemmallStatusResult = {0} {1}", engine::EnumName(type),
                                            static_cast<int>(type)));
        if (rl::HasScreenManager()) ItemmallStatusUpdate(L, type);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("lua_ItemmallStatusResult: ") + e.what());
    }
    return 0;
}

void UpdateItemmallInfo::ItemmallStatusUpdate(lua_State* L, EItemMallResultType type) {
    switch (type) {
        case eIMR_StoreNeedFreshData:
            EndPurchase(false);  // a purchase against a stale catalogue is refused with the new one
            rl::Refresh(ERefresh::eER_Shop_Change);
            return;
        // These three refusals share one message: code 21 shows the sold-out text, for an exceeded
        // limit and wrong data too.
        case eIMR_BuyItemFailByOverLimit:
        case eIMR_BuyItemFailBySoldOut:
        case eIMR_BuyItemFailByDataWrong:
            EndPurchase(false);
            OpenWindowBuyResult(21, 0);
            return;
        // Welfare and roulette results never call EndPurchase, so a pending store purchase stays
        // as it is.
        case eIMR_BuyWelfareFail: OpenWindowBuyResult(21, 0); return;
        case eIMR_BuyItemSuccess:
            EndPurchase(true);
            // The parameters are stored before the refresh, so a shop that redraws on it finds the
            // new prefix id and main key.
            StoreResultParameters(TopTable(L, "lua_ItemmallStatusResult"));
            rl::Refresh(ERefresh::eER_Shop_Change);
            return;
        case eIMR_BuyItemSuccessByCloset: rl::Refresh(ERefresh::eER_Costume_Change); return;
        case eIMR_GachaNeedFreshData:
            EndPurchase(false);
            rl::Refresh(ERefresh::eER_Gacha_SoldOut_refresh);
            return;
        case eIMR_BuyGachaSuccess:
        case eIMR_BuyShelvesSuccess:
            EndPurchase(true);
            // The second argument becomes usedItem; the reveal receives its inverse as the again
            // flag.
            OnBuyGachaSuccess(L, LuaRead::Bool(L, 2));
            return;
        case eIMR_RouletteSuccess: OnBuyGachaSuccess(L, LuaRead::Bool(L, 2)); return;
        case eIMR_BuyGachaFail:
        case eIMR_BuyShelvesFail:
            EndPurchase(false);
            OpenWindowBuyResult(20, 0);
            return;
        case eIMR_BuyGachaFailBySoldOut:
            EndPurchase(false);
            rl::Refresh(ERefresh::eER_Gacha_SoldOut_refresh);
            OpenWindowBuyResult(21, 0);
            return;
        case eIMR_BuyGachaFailByCoolDown:
            EndPurchase(false);
            OpenWindowBuyResult(7, 0);
            return;
        case eIMR_RouletteNeedFreshData: rl::Refresh(ERefresh::eER_Wheel_SoldOut_refresh); return;
        case eIMR_RouletteFail:
            rl::Refresh(ERefresh::eER_Wheel_SoldOut_refresh);
            OpenWindowBuyResult(20, 0);
            return;
        case eIMR_RouletteFailBySoldOut:
            OpenWindowBuyResult(21, 0);
            rl::Refresh(ERefresh::eER_Wheel_SoldOut_refresh);
            return;
        case eIMR_RouletteFailByCoolDown:
            OpenWindowBuyResult(7, 0);
            rl::Refresh(ERefresh::eER_Wheel_SoldOut_refresh);
            return;
        case eIMR_RouletteGotAccumulateReward: WheelAccumulateReward(L); return;
        case eIMR_BuyWelfareSuccess: ReceivedWelfareRewards(L); return;
        case eIMR_BuyItemFailByOverMaxAp:
            EndPurchase(false);
            // The second argument is the number for the message text: with 120 there, the box is
            // opened with code 22 and parameter 120.
            OpenWindowBuyResult(22, StackInt(L, 2));
            return;
        case eIMR_OverMaxAp:
            EndPurchase(false);
            OpenWindowBuyResult(23, 0);
            return;
        default: return;  // 0, 20, 23 and unknown values
    }
}

void UpdateItemmallInfo::OnBuyGachaSuccess(lua_State* L, bool usedItem) {
    const std::vector<std::shared_ptr<GachaResultInfo>> results =
        mall_reader::ReadAll(TopTable(L, "lua_ItemmallStatusResult"), kGachaResultFields);
    const bool again = !usedItem;
    // The first row decides for the whole batch. If it is a hero, the remaining rows are treated
    // as heroes without a look at their own item type.
    if (!results.empty() && results[0]->item_type == static_cast<int>(ESlotItemContentType::eSICT_Hero)) {
        std::vector<int> heroes, stars;
        // Both vectors grow together, so one index means the same hero in each. Rows with buy
        // types 3, 2, 3 give two heroes and two star values.
        for (const auto& r : results)
            if (r->buy_type == 3) {
                heroes.push_back(static_cast<int>(r->item_id));
                stars.push_back(r->hero_star);
            }
        GachaController::CreateGachaController(std::move(heroes), std::move(stars), again);
        if (GachaController::IsValid()) GachaController::Controller()->WaitAndStartGacha();
    } else {
        std::vector<int> items, itemStars, wheelItems, wheelStars, wheelCounts;
        bool anyReward = false;
        // Rows are sorted by buy type: 3 goes to the reveal, 2 asks for the reward window, and the
        // rest goes to the wheel.
        for (const auto& r : results) {
            if (r->buy_type == 3) {
                items.push_back(static_cast<int>(r->item_id));
                itemStars.push_back(r->star);
            } else if (r->buy_type == 2) {
                anyReward = true;
            } else {
                wheelItems.push_back(static_cast<int>(r->item_id));
                wheelStars.push_back(r->star);
                wheelCounts.push_back(static_cast<int>(r->item_count));
            }
        }
        // Only one presentation runs, in the order reveal, reward window, wheel. With buy types 3
        // and 2 together, only the row of type 3 is presented.
        if (!items.empty()) {
            GachaController::CreateGachaItemController(std::move(items), std::move(itemStars), again);
            if (GachaController::IsValid()) GachaController::Controller()->WaitAndStartGacha();
        } else if (anyReward) {
            std::vector<SGetRewardData> rewards;
            // The window lists all rows, those collected for the wheel included. Buy types 2 and 1
            // give two entries and no wheel.
            for (const auto& r : results)
                rewards.emplace_back(static_cast<ESlotItemContentType>(r->item_type), static_cast<int>(r->item_id),
                                     static_cast<int>(r->item_count));
            rl::ShowRewardWindow(-1, kRewardShowType, std::move(rewards), false);
        } else if (!wheelItems.empty()) {
            ItemmallData* mall = Mall();
            // An open wheel only spins to the new result; a closed one is opened with the item it
            // uses, or 0 without mall data.
            if (rl::IsExistUI(EUI::ui_wheel))
                Service<IMallScreens>::Get().SpinWheel(std::move(wheelItems), std::move(wheelStars), std::move(wheelCounts));
            else
                Service<IMallScreens>::Get().OpenWheel(std::move(wheelItems), std::move(wheelStars), std::move(wheelCounts),
                                                       mall != nullptr ? mall->WheelUseItemID : 0);
        }
    }
    // Runs after either branch and for an empty result too, so an open gacha screen does not keep
    // its old state.
    if (rl::IsExistUI(EUI::ui_gacha)) Service<IMallScreens>::Get().RefreshGacha();
}

void UpdateItemmallInfo::OpenWindowBuyResult(std::int32_t code, std::int32_t parameter) {
    std::string text;
    // Only the codes listed here have a text; for others the function returns without opening a
    // box. The parameter matters for code 22 alone.
    switch (code) {
        case 5: text = Util::GetTextIndex(ETextIndex::eTI_3001_DiamondNotEnough); break;
        case 7: text = Util::GetTextIndex(ETextIndex::eTI_438_CoolDown); break;
        case 10: text = Util::GetTextIndex(ETextIndex::eTI_3017_NodeItemFull); break;
        case 15: text = Util::GetTextIndex(ETextIndex::eTI_796_NoCurrency); break;
        case 17: text = Util::GetTextIndex(ETextIndex::eTI_3032_ContainerFull); break;
        case 19: text = Util::GetTextIndex(ETextIndex::eTI_800_WarnGoodsPrice); break;
        case 20: text = Util::GetTextIndex(ETextIndex::eTI_801_GoodsNotFound); break;
        case 21: text = Util::GetTextIndex(ETextIndex::eTI_802_SoldOut); break;
        case 22: text = engine::Format(Util::GetTextIndex(ETextIndex::eTI_3149_ExceeMaxAP), parameter); break;
        case 23: text = Util::GetTextIndex(ETextIndex::eTI_3169_MailExceeMaxAP); break;
        default: return;
    }
    Service<IControlScreens>::Get().ShowMessageBox(0, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), text,
                                                   false, nullptr, nullptr);
}
