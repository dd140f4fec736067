/*
 * Feeds an in-app purchase from script verdicts to the platform SDK. Lua pushes the purchasable
 * items and the current order (IapID and PayloadID) into the ItemmallData held by DB, and a later
 * verdict enters through lua_IapBuyResult, which IapPurchaseStatusUpdate routes to a start, a
 * finish or a failure. The order has to be stored before the start verdict, because
 * OnIapOrderSucess takes no ids and reads them from that store. Finished payloads are remembered
 * separately, only to log a repeat.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/IMainMenuEffects.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/player/SIAPItemInfo.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "native/scripthost/Int64Reader.h"
#include "net/bridge/IHintPopup.h"
#include "net/receive/MallTableReader.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"
#include "net/receive/UpdateItemmallInfo.h"
#include "platform/sdk/CvSDKCall.h"

// The client's side of an in-app purchase: the purchasable items, the
// current order, and the verdicts that start and finish the platform order.

namespace rl = receive_links;
using mall_reader::Cell;
using mall_reader::Field;
using EUI = TzUI::UIName::EUI;

namespace {

// Payloads of the orders finished in this run, so that a repeated verdict
// is told in the log.
struct Finished {
    // OnIapExchangeOK adds a payload here once its item is found; a failed insert is how it
    // recognises a repeat.
    std::set<std::int64_t> payloads;
};
Finished& FinishedOrders() { return Resettable<Finished>::Get(); }

constexpr double kExactPayload = 9007199254740992.0;  // 2^53

// Null while there is no DB, so callers test the result before touching the store.
ItemmallData* Mall() { return DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr; }

// Each row ties a script key to the setter that converts its cell, so the key text must match the
// script's spelling. A further item field needs its own row here.
const std::vector<Field<SIAPItemInfo>> kIapFields = {
    {"ID", [](SIAPItemInfo& r, const Cell& c) { r.m_nId = c.U32(); }},
    {"PlatformID", [](SIAPItemInfo& r, const Cell& c) { r.m_nPlatform_id = static_cast<EPlatform>(c.I32()); }},
    {"IapBundleName", [](SIAPItemInfo& r, const Cell& c) { r.m_nIap_name = c.text; }},
    {"GoodsGroup", [](SIAPItemInfo& r, const Cell& c) { r.m_nGoods_group = c.U16(); }},
    {"GoodsNum", [](SIAPItemInfo& r, const Cell& c) { r.m_nGoods_num = c.U32(); }},
    {"FreeGoodsNum", [](SIAPItemInfo& r, const Cell& c) { r.m_nFreeGoods_num = c.U32(); }},
    {"GoodsPrice", [](SIAPItemInfo& r, const Cell& c) { r.m_nPrice = c.U32(); }},
    {"GoodsCurrency", [](SIAPItemInfo& r, const Cell& c) { r.m_nCurrency = c.text; }},
    {"GoodsGachaID", [](SIAPItemInfo& r, const Cell& c) { r.m_nGachaID = c.U32(); }},
};

// A payload: decimal text keeps every digit; a number is truncated toward
// zero (one beyond 2^53 may have lost digits already and is logged).
std::int64_t ReadPayload(lua_State* L, int idx) {
    // The raw type is tested because lua_isnumber also accepts numeric text, and reading such text
    // as a double could cost digits.
    const int type = lua_type(L, idx);
    if (type == LUA_TSTRING) {
        std::int64_t value = 0;
        if (!native::ReadInt64(L, idx, value))
            engine::Log::Error("payload_number \"" + std::string(lua_tostring(L, idx)) + "\" is no integer; it reads 0");
        return value;
    }
    // Nil, a boolean or a table reads as 0, which OnIapOrderSucess refuses to start and
    // OnIapExchangeOK replaces with the current payload.
    if (type != LUA_TNUMBER) return 0;
    const double n = lua_tonumber(L, idx);
    // Above 2^53 doubles are at least 2 apart: 9007199254740995 becomes 9007199254740996, and the
    // platform would be given another order's number.
    if (std::fabs(n) > kExactPayload)
        engine::Log::Warning("payload_number arrived as a number beyond 2^53; its last digits may be lost");
    return mall_reader::ReadCell(L, idx).n;
}

}  // namespace

int UpdateItemmallInfo::lua_UpdateAllIapInfo(lua_State* L) {
    if (L == nullptr || lua_gettop(L) == 0) return 0;
    LuaStackScope scope(L);
    ItemmallData* mall = Mall();
    if (mall == nullptr) return 0;
    // Cleared only after the store is known to exist; items missing from the new table therefore
    // disappear instead of lingering beside the new ones.
    mall->ClearIapData();
    for (auto& item : mall_reader::ReadAll(ScriptTable::AtStack(L, -1, "lua_UpdateAllIapInfo"), kIapFields))
        mall->SetIapData(std::move(item));
    return 0;
}

int UpdateItemmallInfo::lua_UpdateIapOrderInfo(lua_State* L) {
    if (L == nullptr || lua_gettop(L) == 0) return 0;
    LuaStackScope scope(L);
    ItemmallData* mall = Mall();
    ScriptTable order = ScriptTable::Global(L, "AllIApInfoList");
    // Without the global table the previous order stays current, both ids untouched.
    if (mall == nullptr || !order) return 0;
    mall->IapID = static_cast<std::uint32_t>(order.Int64("iap_id"));
    // Pushed raw instead of read through ScriptTable, so that ReadPayload can still tell text from
    // a number; the value lies on top, hence lua_gettop as its index.
    lua_getfield(L, order.Index(), "payload_number");
    mall->PayloadID = ReadPayload(L, lua_gettop(L));
    return 0;
}

int UpdateItemmallInfo::lua_IapBuyResult(lua_State* L) {
    if (L == nullptr || lua_gettop(L) == 0) return 0;
    LuaStackScope scope(L);
    // The cast accepts any integer; IapPurchaseStatusUpdate sorts out values the enum does not
    // define.
    const auto type = static_cast<EIAPReturnType>(StackInt(L, 1));
    // A verdict may name its order (purchase id, payload); 0 names the current one.
    const std::uint32_t iapid = lua_gettop(L) >= 2 ? mall_reader::ReadCell(L, 2).U32() : 0;
    const std::int64_t payload = lua_gettop(L) >= 3 ? ReadPayload(L, 3) : 0;
    if (rl::HasScreenManager()) IapPurchaseStatusUpdate(type, iapid, payload);
    return 0;
}

void UpdateItemmallInfo::IapPurchaseStatusUpdate(EIAPReturnType type, std::uint32_t iapid, std::int64_t payloadid) {
    if (type == eIAPRT_GetList) return;
    // eIAPRT_None is a defined member, so it needs its own test beside EnumIsDefined. A code such
    // as 17, past the last member, also ends as a failure.
    if (!engine::EnumIsDefined(type) || type == eIAPRT_None) {
        engine::Log::Info("EIAPReturnType: unknow!!!");
        OnIapOrderFail();
        return;
    }
    engine::Log::Info("EIAPReturnType: " + engine::EnumName(type));
    switch (type) {
        case eIAPRT_OrderSucess: OnIapOrderSucess(); return;
        case eIAPRT_ExchangeOK: OnIapExchangeOK(iapid, payloadid); return;
        // These two verdicts are only logged: no hint, no EndPurchase and no return to the home
        // view.
        case eIAPRT_HttpAgentReturnKillSave:
        case eIAPRT_MonthlyFeeNotExpire: return;
        // The remaining codes are failures, for example 7 (eIAPRT_GemExceedLimit); a newly added
        // enum member lands here too unless it gets a case.
        default: OnIapOrderFail(); return;
    }
}

void UpdateItemmallInfo::OnIapOrderSucess() {
    ItemmallData* mall = Mall();
    if (mall == nullptr) return;
    // An order that cannot start settles its purchase.
    if (mall->IapID == 0 || mall->PayloadID == 0) {
        engine::Log::Info(engine::Format("[IAP] Buy IAP receive iapid:{0} payloadid:{1}", mall->IapID, mall->PayloadID));
        EndPurchase(false);
        return;
    }
    // The platform is addressed by product name, which only the item list holds, so that list must
    // have arrived before the order starts.
    std::shared_ptr<SIAPItemInfo> item = mall->GetIapDataFromIapID(mall->IapID);
    if (!item) {
        engine::Log::Info(engine::Format("[IAP] SIAPItemInfo info is null for iapid:{0}", mall->IapID));
        EndPurchase(false);
        return;
    }
    engine::Log::Info(engine::Format("[IAP] start iapid:{0} payloadid:{1} product:{2}", mall->IapID, mall->PayloadID,
                                     item->m_nIap_name));
    mall->PurchaseWithPlatform(true);
    // A started order is not settled here: EndPurchase waits for a later verdict, with true from
    // OnIapExchangeOK or false from OnIapOrderFail.
    CvSDKCall::API_IAP_OrderStart(item->m_nIap_name, mall->PayloadID);
}

void UpdateItemmallInfo::OnIapExchangeOK(std::uint32_t iapid, std::int64_t payloadid) {
    ItemmallData* mall = Mall();
    if (mall == nullptr) return;
    // Each id falls back on its own: a verdict naming purchase 12 without a payload finishes item
    // 12 with the current PayloadID.
    if (iapid == 0) iapid = mall->IapID;
    if (payloadid == 0) payloadid = mall->PayloadID;
    // Looked up before the payload is recorded, so a verdict whose item is unknown does not make a
    // later one count as a repeat.
    std::shared_ptr<SIAPItemInfo> item = mall->GetIapDataFromIapID(iapid);
    if (!item) {
        engine::Log::Info(engine::Format("[IAP] SIAPItemInfo info is null for iapid:{0}", iapid));
        return;
    }
    // The store knows which orders are still open: a repeated finish is
    // passed on (a consumed order is refused there), so an order whose
    // consume went unanswered is finished when the store delivers it again.
    if (!FinishedOrders().payloads.insert(payloadid).second)
        engine::Log::Warning(engine::Format("[IAP] order {0} was finished before; the store is asked again", payloadid));
    engine::Log::Info("Exec OnIapExchangeOK ....");
    EndPurchase(true);
    CvSDKCall::API_IAP_OrderFinish(item->m_nIap_name, payloadid);
}

void UpdateItemmallInfo::OnIapOrderFail() {
    // Settled first and outside the try, so a popup that throws cannot leave the purchase waiting.
    EndPurchase(false);
    try {
        Service<IHintPopup>::Get().CallHintUI("OnIapOrderFail");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("OnIapOrderFail: ") + e.what());
    }
    // Still reached after a logged popup error; the screen manager is tested first, and the home
    // view is opened only if the menu exists.
    if (rl::HasScreenManager() && rl::IsExistUI(EUI::ui_menu)) Service<IMainMenuEffects>::Get().HomeBtnClick();
}
