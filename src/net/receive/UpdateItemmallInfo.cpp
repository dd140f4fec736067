/*
 * Copies mall data from script tables into the ItemmallData store. RegLuaFunction makes the
 * handlers callable by name, and the update handlers run their body inside Guarded, which restores
 * the Lua stack and catches exceptions. A body finds its table as a global or as the last
 * argument, and mall_reader turns it into records through the key tables below. Some handlers
 * clear their part of the store and add records one at a time; others collect everything first and
 * hand it over in one Replace call, which decides what remains if reading fails halfway.
 */
#include "net/receive/UpdateItemmallInfo.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/DB.h"
#include "data/player/GachaInfoData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SAccumulateRec.h"
#include "data/player/SRouletteData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/SWelfareData.h"
#include "data/player/StoreInfoData.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"
#include "net/receive/MallTableReader.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

// The item mall catalogues the scripts hand over, each replacing its part of
// the item mall store whole.

namespace rl = receive_links;
using mall_reader::Cell;
using mall_reader::Field;
using TzUI::ERefresh;

namespace {

// ---- the records' keys ----

const std::vector<Field<StoreInfoData>> kStoreFields = {
    {"Store_Type", [](StoreInfoData& r, const Cell& c) { r.m_nStore_Type = static_cast<EStoreType>(c.I32()); }},
    {"Prefix_ID", [](StoreInfoData& r, const Cell& c) { r.m_nConsumptionRecord = c.U32(); }},
    {"GoodsNameIndex", [](StoreInfoData& r, const Cell& c) { r.m_nGoodsNameIndex = c.U32(); }},
    {"GoodsTextIndex", [](StoreInfoData& r, const Cell& c) { r.m_nGoodsTextIndex = c.U32(); }},
    {"Goods_OrderIndex", [](StoreInfoData& r, const Cell& c) { r.m_nGoods_OrderIndex = c.U32(); }},
    {"LimitedType", [](StoreInfoData& r, const Cell& c) { r.m_nLimitedType = static_cast<EStoreLimitedType>(c.I32()); }},
    {"LimitedVar", [](StoreInfoData& r, const Cell& c) { r.m_nLimitedCount = c.U16(); }},
    {"IsOnSell", [](StoreInfoData& r, const Cell& c) { r.m_nSell = c.I16(); }},
    {"Goods_type", [](StoreInfoData& r, const Cell& c) { r.m_nGoods_type = static_cast<EStoreGoodsType>(c.I32()); }},
    {"Goods_id", [](StoreInfoData& r, const Cell& c) { r.m_nGoods_id = c.U32(); }},
    {"Goods_number", [](StoreInfoData& r, const Cell& c) { r.m_nGoods_number = c.U32(); }},
    {"Goods_PriceUnit", [](StoreInfoData& r, const Cell& c) { r.m_nGoods_PriceUnit = static_cast<ECurrencyType>(c.I32()); }},
    {"GoodsSellTimeBegin", [](StoreInfoData& r, const Cell& c) { r.m_nSellTimeBegin = c.U32(); }},
    {"GoodsSellTimeEnd", [](StoreInfoData& r, const Cell& c) { r.m_nSellTimeEnd = c.U32(); }},
    {"TipTextType", [](StoreInfoData& r, const Cell& c) { r.m_TipTextType = static_cast<EStoreGoodsTipType>(c.I32()); }},
    {"ImageFileName", [](StoreInfoData& r, const Cell& c) { r.m_kImage = c.text; }},
};

// Each row ties a script key to a small function that stores the cell in a member; the accessor,
// such as U16 or U32, sets the type it is read as. Store type and order index together name the
// goods a price belongs to, and lua_UpdateStoreInfo checks that pair against the catalogue.
const std::vector<Field<SStorePriceStep>> kPriceFields = {
    {"Price", [](SStorePriceStep& r, const Cell& c) { r.m_nPrice = c.U16(); }},
    {"Goods_OrderIndex", [](SStorePriceStep& r, const Cell& c) { r.m_nOrder_Index = c.U32(); }},
    {"Store_Type", [](SStorePriceStep& r, const Cell& c) { r.m_nStore_Type = static_cast<EStoreType>(c.I32()); }},
};

// Key spelling differs from the catalogue's: here it is "PreFixNumID" and "LimitType", in
// kStoreFields "Prefix_ID" and "LimitedType". Rows can't be copied from one table to the other
// without checking the scripts' names.
const std::vector<Field<SStoreSoldOutData>> kStoreSoldFields = {
    {"PreFixNumID", [](SStoreSoldOutData& r, const Cell& c) { r.m_nPrefixID = c.U32(); }},
    {"SoldItemCount", [](SStoreSoldOutData& r, const Cell& c) { r.m_nSoldItemCount = c.I32(); }},
    {"LimitType", [](SStoreSoldOutData& r, const Cell& c) { r.m_nLimitType = static_cast<EStoreLimitedType>(c.I32()); }},
    {"SoldLimitResetTime", [](SStoreSoldOutData& r, const Cell& c) { r.m_nSoldOutResetTime = c.U32(); }},
};

using Shelf = SShelvesInfoData;
// Similar keys are not all read alike: Roll_count1 uses U32 and Roll_count2 U16, and the price is
// U32 here but U16 in kPriceFields. The three image keys take the cell's text as it is.
const std::vector<Field<Shelf>> kShelfFields = {
    {"Goods_id", [](Shelf& r, const Cell& c) { r.m_nGoods_id = c.U32(); }},
    {"GoodsNameIndex", [](Shelf& r, const Cell& c) { r.m_nGoodsNameIndex = c.U32(); }},
    {"GoodsTextIndex", [](Shelf& r, const Cell& c) { r.m_nGoodsTextIndex = c.U32(); }},
    {"Goods_Type", [](Shelf& r, const Cell& c) { r.m_nGoods_Type = static_cast<EShelvesGoodsType>(c.I32()); }},
    {"Gacha_type", [](Shelf& r, const Cell& c) { r.m_nGacha_type = static_cast<EShelvesGachaType>(c.I32()); }},
    {"Goods_index", [](Shelf& r, const Cell& c) { r.m_nGoods_index = c.I32(); }},
    {"Goods_PriceUnit", [](Shelf& r, const Cell& c) { r.m_nGoods_PriceUnit = static_cast<ECurrencyType>(c.I32()); }},
    {"Price", [](Shelf& r, const Cell& c) { r.m_nPrice = c.U32(); }},
    {"LimitedType", [](Shelf& r, const Cell& c) { r.m_nLimitedType = static_cast<EStoreLimitedType>(c.I32()); }},
    {"LimitedVariable", [](Shelf& r, const Cell& c) { r.m_nLimitedVariable = c.U16(); }},
    {"LimitLvMin", [](Shelf& r, const Cell& c) { r.m_nLimitLvMin = c.U16(); }},
    {"LimitLvMax", [](Shelf& r, const Cell& c) { r.m_nLimitLvMax = c.U16(); }},
    {"Roll_count1", [](Shelf& r, const Cell& c) { r.m_nRoll_count1 = c.U32(); }},
    {"Point1", [](Shelf& r, const Cell& c) { r.m_nPoint1 = c.U32(); }},
    {"Roll_count2", [](Shelf& r, const Cell& c) { r.m_nRoll_count2 = c.U16(); }},
    {"Point2", [](Shelf& r, const Cell& c) { r.m_nPoint2 = c.U32(); }},
    {"FreeGachaCount", [](Shelf& r, const Cell& c) { r.m_nFreeGachaCount = c.U16(); }},
    {"FreeGachaTime", [](Shelf& r, const Cell& c) { r.m_nFreeGachaTime = c.U32(); }},
    {"SellTimeBegin", [](Shelf& r, const Cell& c) { r.m_nSellTimeBegin = c.U32(); }},
    {"SellTimeEnd", [](Shelf& r, const Cell& c) { r.m_nSellTimeEnd = c.U32(); }},
    {"MainRecommend", [](Shelf& r, const Cell& c) { r.m_nMainRecommend = static_cast<EShelvesRecommendType>(c.I32()); }},
    {"TagDisplayType", [](Shelf& r, const Cell& c) { r.m_nTagDisplayType = static_cast<EStoreGoodsTipType>(c.I32()); }},
    {"GoodsImage", [](Shelf& r, const Cell& c) { r.m_nGoodsImage = c.text; }},
    {"ScrollImage", [](Shelf& r, const Cell& c) { r.m_nScrollImage = c.text; }},
    {"ADImage", [](Shelf& r, const Cell& c) { r.m_nADImage = c.text; }},
    {"GiftPacksGroupIndex", [](Shelf& r, const Cell& c) { r.m_GiftPacksGroupIndex = c.U16(); }},
    {"GiftPacksGroupPrevIndex", [](Shelf& r, const Cell& c) { r.m_GiftPacksGroupPrevIndex = c.U32(); }},
};

// Paid and free purchases have separate counters and times. The server time that comes with these
// records is no key here; lua_UpdateShelvesSoldoutInfo takes it from stack position 1.
const std::vector<Field<SShelvesSoldOutData>> kShelfSoldFields = {
    {"id", [](SShelvesSoldOutData& r, const Cell& c) { r.m_nId = c.U32(); }},
    {"FreePurchasesCoolDown", [](SShelvesSoldOutData& r, const Cell& c) { r.m_nFreePurchasesCoolDown = c.U32(); }},
    {"PurchasesResetTime", [](SShelvesSoldOutData& r, const Cell& c) { r.m_nPurchasesResetTime = c.U32(); }},
    {"PurchasesTimes", [](SShelvesSoldOutData& r, const Cell& c) { r.m_nPurchasesTimes = c.U32(); }},
    {"FreePurchasesTimes", [](SShelvesSoldOutData& r, const Cell& c) { r.m_nFreePurchasesTimes = c.U32(); }},
    {"MonthlyValidPeriodTime", [](SShelvesSoldOutData& r, const Cell& c) { r.m_nMonthlyValidPeriodTime = c.U32(); }},
};

// A gacha content entry with the gacha and group its level names.
struct GachaEntry {
    GachaInfoData data;
    // GachaInfoData is filled without these two, so they travel beside it until
    // lua_UpdateGachaInfo passes them to SetGachaData. Both stay 0 when the script names neither.
    std::uint32_t gacha = 0, group = 0;
};
// The first three keys fill the stored record through r.data; the last two say under which gacha
// and group it is filed.
const std::vector<Field<GachaEntry>> kGachaFields = {
    {"Type", [](GachaEntry& r, const Cell& c) { r.data.item_type = static_cast<ESlotItemContentType>(c.I32()); }},
    {"ItemId", [](GachaEntry& r, const Cell& c) { r.data.item_id = c.U32(); }},
    {"DropCount", [](GachaEntry& r, const Cell& c) { r.data.drop_count = c.U32(); }},
    {"GachaID", [](GachaEntry& r, const Cell& c) { r.gacha = c.U32(); }},
    {"GroupID", [](GachaEntry& r, const Cell& c) { r.group = c.U32(); }},
};

using Wheel = SRouletteData;
// A wheel has two offers with parallel keys, ending in 1 and 2: roll count, price count, discount
// and label. The free roll has its own count, interval and label. A key added for one offer
// usually needs its twin.
const std::vector<Field<Wheel>> kRouletteFields = {
    {"RouletteID", [](Wheel& r, const Cell& c) { r.m_nRouletteID = c.U32(); }},
    {"GoodsNameID", [](Wheel& r, const Cell& c) { r.m_nGoodsNameID = c.U32(); }},
    {"TriggerType", [](Wheel& r, const Cell& c) { r.m_nTriggerType = static_cast<ERouletteTriggerType>(c.I32()); }},
    {"ShowOrder", [](Wheel& r, const Cell& c) { r.m_nShowOrder = c.U16(); }},
    {"UnitPrice", [](Wheel& r, const Cell& c) { r.m_nUnitPrice = static_cast<ECurrencyType>(c.I32()); }},
    {"RouletteCount1", [](Wheel& r, const Cell& c) { r.m_nRouletteCount1 = c.U16(); }},
    {"RoulettePriceCount1", [](Wheel& r, const Cell& c) { r.m_nRoulettePriceCount1 = c.U16(); }},
    {"RouletteDiscount1", [](Wheel& r, const Cell& c) { r.m_nRouletteDiscount1 = c.U16(); }},
    {"RouletteShowTagType1", [](Wheel& r, const Cell& c) { r.m_nRouletteShowTagType1 = static_cast<ERouletteLabelTag>(c.I32()); }},
    {"RouletteCount2", [](Wheel& r, const Cell& c) { r.m_nRouletteCount2 = c.U16(); }},
    {"RoulettePriceCount2", [](Wheel& r, const Cell& c) { r.m_nRoulettePriceCount2 = c.U16(); }},
    {"RouletteDiscount2", [](Wheel& r, const Cell& c) { r.m_nRouletteDiscount2 = c.U16(); }},
    {"RouletteShowTagType2", [](Wheel& r, const Cell& c) { r.m_nRouletteShowTagType2 = static_cast<ERouletteLabelTag>(c.I32()); }},
    {"FreeRouletteNumberTimes", [](Wheel& r, const Cell& c) { r.m_nFreeRouletteNumberTimes = c.U16(); }},
    {"FreeRouletteIntervalTime", [](Wheel& r, const Cell& c) { r.m_nFreeRouletteIntervalTime = c.U32(); }},
    {"FreeRouletteShowTag", [](Wheel& r, const Cell& c) { r.m_nFreeRouletteShowTag = static_cast<ERouletteLabelTag>(c.I32()); }},
    {"CumulativeReachedConsumption", [](Wheel& r, const Cell& c) { r.m_nCumulativeReachedConsumption = c.U32(); }},
    {"CumulativeReachedReward", [](Wheel& r, const Cell& c) { r.m_nCumulativeReachedReward = c.U32(); }},
    {"DupCumulativeReachedTimes", [](Wheel& r, const Cell& c) { r.m_nDupCumulativeReachedTimes = c.U16(); }},
    {"CumulativeReachedActTime", [](Wheel& r, const Cell& c) { r.m_nCumulativeReachedActTime = c.U16(); }},
    {"RouletteADImage", [](Wheel& r, const Cell& c) { r.m_nRouletteADImage = c.text; }},
    {"IsSell", [](Wheel& r, const Cell& c) { r.m_nIsSell = c.U16(); }},
    {"BeginTime", [](Wheel& r, const Cell& c) { r.m_nBeginTime = c.U32(); }},
    {"EndTime", [](Wheel& r, const Cell& c) { r.m_nEndTime = c.U32(); }},
};

// Holds the state of a wheel, apart from its description in kRouletteFields; both carry the
// "RouletteID" key.
const std::vector<Field<SRouletteRec>> kRouletteStatusFields = {
    {"RouletteID", [](SRouletteRec& r, const Cell& c) { r.m_nRouletteID = c.U32(); }},
    {"RouletFreeTimes", [](SRouletteRec& r, const Cell& c) { r.m_nRouletFreeTimes = c.U16(); }},
    {"NextRouletTime", [](SRouletteRec& r, const Cell& c) { r.m_nNextRouletTime = c.U32(); }},
    {"AccumulateRewardGotTimes", [](SRouletteRec& r, const Cell& c) { r.m_nAccumulateRewardGotTimes = c.U16(); }},
    {"FreeRouletResetTime", [](SRouletteRec& r, const Cell& c) { r.m_nFreeRouletResetTime = c.U32(); }},
};

// "DepositType" is cast to ECurrencyType here, while the same key in the welfare tables below is
// cast to EDepositType. The two enums must not be mixed up when rows are copied.
const std::vector<Field<SRouletteAccumulate>> kRouletteSpendFields = {
    {"RouletteID", [](SRouletteAccumulate& r, const Cell& c) { r.m_nRouletteID = c.U32(); }},
    {"DepositType", [](SRouletteAccumulate& r, const Cell& c) { r.m_nRouletteDepositType = static_cast<ECurrencyType>(c.I32()); }},
    {"RouletteAccumulate", [](SRouletteAccumulate& r, const Cell& c) { r.m_nRouletteAccumulate = c.U32(); }},
};

// "ActivityType" decides whether a gift survives: lua_UpdateAllWelfareInfo drops those of type
// eACT_UnKnow. The reward commands have no row here, as they come in a nested table that ReadGifts
// handles.
const std::vector<Field<SWelfareData>> kWelfareFields = {
    {"ID", [](SWelfareData& r, const Cell& c) { r.m_kID = c.U32(); }},
    {"ActivityType", [](SWelfareData& r, const Cell& c) { r.m_nActivityType = static_cast<EActivityType>(c.I32()); }},
    {"ActivityFlag", [](SWelfareData& r, const Cell& c) { r.m_nActivityFlag = static_cast<EActivityFlag>(c.I32()); }},
    {"DepositType", [](SWelfareData& r, const Cell& c) { r.m_nDepositType = static_cast<EDepositType>(c.I32()); }},
    {"IndexID", [](SWelfareData& r, const Cell& c) { r.m_nIndexID = c.U32(); }},
    {"BeginTime", [](SWelfareData& r, const Cell& c) { r.m_nBeginTime = c.U32(); }},
    {"EndTime", [](SWelfareData& r, const Cell& c) { r.m_nEndTime = c.U32(); }},
    {"SortID", [](SWelfareData& r, const Cell& c) { r.m_nSortID = c.U16(); }},
    {"Variable", [](SWelfareData& r, const Cell& c) { r.m_nVariable = c.U16(); }},
    {"ActivityNameID", [](SWelfareData& r, const Cell& c) { r.m_nActivityNameID = c.U32(); }},
    {"ADImageFileName", [](SWelfareData& r, const Cell& c) { r.m_nADImageFileName = c.text; }},
    {"ActivityTip", [](SWelfareData& r, const Cell& c) { r.m_nActivityTip = c.U32(); }},
    {"GroupPrevIndex", [](SWelfareData& r, const Cell& c) { r.m_nGroupPrevIndex = c.U32(); }},
};

// One reward of a gift. "RID" matters most: ReadGifts leaves out a command whose id is 0.
const std::vector<Field<SWelfareCommand>> kGiftCommandFields = {
    {"RID", [](SWelfareCommand& r, const Cell& c) { r.m_nID = c.U32(); }},
    {"RTYPE", [](SWelfareCommand& r, const Cell& c) { r.m_nWelfareCmdType = static_cast<EWelfareCommandType>(c.I32()); }},
    {"RCOUNT", [](SWelfareCommand& r, const Cell& c) { r.m_nCount = c.U32(); }},
};

// IsGotItem is kept as a 16-bit number and not as a bool. Records of type eACT_UnKnow are filtered
// out by lua_UpdateAllWelfareStatusInfo.
const std::vector<Field<SWelfareStatus>> kWelfareStatusFields = {
    {"Type", [](SWelfareStatus& r, const Cell& c) { r.Type = static_cast<EActivityType>(c.I32()); }},
    {"ID", [](SWelfareStatus& r, const Cell& c) { r.ID = c.U32(); }},
    {"NextRewardTime", [](SWelfareStatus& r, const Cell& c) { r.NextRewardTime = c.U32(); }},
    {"IsGotItem", [](SWelfareStatus& r, const Cell& c) { r.IsGotItem = c.I16(); }},
};

// Unlike gifts and statuses, these records are not filtered by activity type before they are
// stored.
const std::vector<Field<SAccumulateRec>> kDepositFields = {
    {"ActivityType", [](SAccumulateRec& r, const Cell& c) { r.m_ActivityType = static_cast<EActivityType>(c.I32()); }},
    {"IndexID", [](SAccumulateRec& r, const Cell& c) { r.m_IndexID = c.U32(); }},
    {"AccumulateCount", [](SAccumulateRec& r, const Cell& c) { r.m_nAccumulateCount = c.U32(); }},
    {"ActivityFlag", [](SAccumulateRec& r, const Cell& c) { r.m_nActivityFlag = static_cast<EActivityFlag>(c.I32()); }},
    {"DepositType", [](SAccumulateRec& r, const Cell& c) { r.m_nDepositType = static_cast<EDepositType>(c.I32()); }},
};

// Null while there is no DB instance; the handlers then leave without storing anything.
ItemmallData* Mall() { return DB::instance() != nullptr ? DB::instance()->ItemmellDB() : nullptr; }

// A global table, or a field of one.
ScriptTable GlobalTable(lua_State* L, const char* name, const char* field = nullptr) {
    // Both the global and its field stay on the stack until Guarded's scope ends, because a
    // ScriptTable does not pop its slot when it is destroyed. If the global is missing, that one
    // error is logged and the field lookup stays silent.
    ScriptTable global = ScriptTable::Global(L, name);
    return field != nullptr ? global.Table(field) : global;
}

// Takes whatever is on top, so it has to run before the handler pushes anything of its own. The
// name serves error lines only.
ScriptTable TopTable(lua_State* L, const char* name) { return ScriptTable::AtStack(L, -1, name); }

// The welfare gifts of a table: a nested table under a text key holds the
// current gift's reward commands; under any other key, further gifts.
std::vector<std::shared_ptr<SWelfareData>> ReadGifts(const ScriptTable& table) {
    std::vector<std::shared_ptr<SWelfareData>> gifts;
    // The callback receives each finished gift. It refers to the local `gifts`, so the reader must
    // not be kept beyond this function.
    mall_reader::Reader<SWelfareData> reader = mall_reader::FieldReader<SWelfareData>(
        kWelfareFields, [&gifts](std::shared_ptr<SWelfareData> gift) { gifts.push_back(std::move(gift)); });
    // The result tells the reader whether the nested table was used up here. Returning false for a
    // key that is not text leaves the table to the reader, which then looks for gifts in it. The
    // type is tested and the key is not converted, so iteration is not disturbed.
    reader.nested = [](std::shared_ptr<SWelfareData>& gift, int keyIdx, const ScriptTable& inner) {
        if (lua_type(inner.State(), keyIdx) != LUA_TSTRING) return false;
        // Lua's order of pairs is not fixed, so the rewards may come before the first plain field
        // of their gift. Creating the gift here gives them a place to go.
        if (!gift) gift = std::make_shared<SWelfareData>();
        // Commands with ids 5 and 0 leave one in the gift, the one with id 5. Several nested
        // tables under text keys add to the same list.
        for (auto& command : mall_reader::ReadAll(inner, kGiftCommandFields))
            if (command->m_nID != 0) gift->m_kRewardCommand.push_back(std::move(command));
        return true;
    };
    reader.Read(table);
    return gifts;
}

// Runs a script function: nothing on an empty stack; an error is logged
// and ends the function (what was stored before it stays).
template <class Body>
int Guarded(const char* name, lua_State* L, Body&& body) {
    // The stack must hold at least one value even for handlers that read a global and ignore their
    // arguments; called with none, they do nothing.
    if (L == nullptr || lua_gettop(L) == 0) return 0;
    try {
        // Declared inside the try block, so the stack is put back before the catch block runs.
        // Tables pushed by the body are invalid once this scope ends.
        LuaStackScope scope(L);
        body();
    } catch (const std::exception& e) {
        // Ending the exception here keeps it from passing through the Lua call that led to this
        // function.
        engine::Log::Error(std::string(name) + ": " + e.what());
    }
    // Tells Lua that no results are returned, on success and on failure alike.
    return 0;
}

}  // namespace

// The strings are the names handed to the bridge for the scripts, so renaming a member does not
// rename its script function. The update handlers repeat their name to Guarded, where it just
// labels error lines.
void UpdateItemmallInfo::RegLuaFunction() {
    NativeBridge::AddScriptFunction("lua_UpdateStoreInfo", &UpdateItemmallInfo::lua_UpdateStoreInfo);
    NativeBridge::AddScriptFunction("lua_ItemmallBuyResult", &UpdateItemmallInfo::lua_ItemmallBuyResult);
    NativeBridge::AddScriptFunction("lua_ItemmallStatusResult", &UpdateItemmallInfo::lua_ItemmallStatusResult);
    NativeBridge::AddScriptFunction("lua_UpdateStoreSoldoutInfo", &UpdateItemmallInfo::lua_UpdateStoreSoldoutInfo);
    NativeBridge::AddScriptFunction("lua_UpdateShelvesSoldoutInfo", &UpdateItemmallInfo::lua_UpdateShelvesSoldoutInfo);
    NativeBridge::AddScriptFunction("lua_UpdateShelvesInfo", &UpdateItemmallInfo::lua_UpdateShelvesInfo);
    NativeBridge::AddScriptFunction("lua_UpdateAllIapInfo", &UpdateItemmallInfo::lua_UpdateAllIapInfo);
    NativeBridge::AddScriptFunction("lua_UpdateIapOrderInfo", &UpdateItemmallInfo::lua_UpdateIapOrderInfo);
    NativeBridge::AddScriptFunction("lua_UpdateGachaInfo", &UpdateItemmallInfo::lua_UpdateGachaInfo);
    NativeBridge::AddScriptFunction("lua_UpdateAllWelfareInfo", &UpdateItemmallInfo::lua_UpdateAllWelfareInfo);
    NativeBridge::AddScriptFunction("lua_UpdateAllRouletteInfo", &UpdateItemmallInfo::lua_UpdateAllRouletteInfo);
    NativeBridge::AddScriptFunction("lua_UpdateAllRouletteStatus", &UpdateItemmallInfo::lua_UpdateAllRouletteStatus);
    NativeBridge::AddScriptFunction("lua_UpdateAllWelfareStatusInfo", &UpdateItemmallInfo::lua_UpdateAllWelfareStatusInfo);
    NativeBridge::AddScriptFunction("lua_IapBuyResult", &UpdateItemmallInfo::lua_IapBuyResult);
    NativeBridge::AddScriptFunction("lua_UpdateAllWelfareAccumulateRecInfo", &UpdateItemmallInfo::lua_UpdateAllWelfareAccumulateRecInfo);
    NativeBridge::AddScriptFunction("lua_UpdateAllRouletteAccumulateInfo", &UpdateItemmallInfo::lua_UpdateAllRouletteAccumulateInfo);
}

int UpdateItemmallInfo::lua_UpdateStoreInfo(lua_State* L) {
    return Guarded("lua_UpdateStoreInfo", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "AllStoreData");
        // A missing global was already logged by GlobalTable. Leaving here keeps the former
        // catalogue and version.
        if (mall == nullptr || !data) return;
        // Read as 64 bits and then cut to unsigned 32, because Int stops at 2147483647. A version
        // of 3000000000 fits an unsigned 32-bit value and comes through whole, where Int would log
        // an error and give 0.
        const std::uint32_t version = static_cast<std::uint32_t>(data.Int64("NowTimeVersion"));
        // Optional, so a catalogue without this list logs no error.
        std::vector<std::shared_ptr<StoreInfoData>> goods =
            mall_reader::ReadAll(data.Table("allinfo", ScriptTable::Need::Optional), kStoreFields);
        std::vector<SStorePriceStep> prices;
        for (const auto& step : mall_reader::ReadAll(data.Table("pricelist", ScriptTable::Need::Optional), kPriceFields)) {
            // Steps without a store type are dropped quietly, before the check below could log
            // them.
            if (step->m_nStore_Type == eEST_None) continue;
            // A price for goods this catalogue does not hold is logged and
            // left out; the rest of the catalogue is kept.
            const bool known = std::any_of(goods.begin(), goods.end(), [&](const auto& g) {
                // Both parts have to match: a price for store 2, order 5 belongs to goods (2, 5)
                // and not to goods (1, 5). The goods must therefore be read before the prices.
                return g->m_nStore_Type == step->m_nStore_Type && g->m_nGoods_OrderIndex == step->m_nOrder_Index;
            });
            if (!known) {
                engine::Log::Error(engine::Format("lua_UpdateStoreInfo: a price for goods {0} of store {1}, which the "
                                                  "catalogue does not hold, is left out",
                                                  step->m_nOrder_Index, static_cast<int>(step->m_nStore_Type)));
                continue;
            }
            prices.push_back(*step);
        }
        // The store is first touched here, after both lists are complete, so an exception while
        // reading leaves the former catalogue in place.
        mall->ReplaceStoreData(version, goods, prices);
    });
}

int UpdateItemmallInfo::lua_UpdateStoreSoldoutInfo(lua_State* L) {
    return Guarded("lua_UpdateStoreSoldoutInfo", L, [L] {
        ItemmallData* mall = Mall();
        if (mall == nullptr) return;
        // The clear comes before the argument is read, so the old records go even if the argument
        // turns out not to be a table.
        mall->StoreSoldoutDataClear();
        for (auto& record : mall_reader::ReadAll(TopTable(L, "lua_UpdateStoreSoldoutInfo"), kStoreSoldFields))
            mall->SetStoreSoldData(std::move(record));
    });
}

int UpdateItemmallInfo::lua_UpdateShelvesInfo(lua_State* L) {
    return Guarded("lua_UpdateShelvesInfo", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "AllShelvesData");
        if (mall == nullptr || !data) return;
        // The version of the shelves is kept in a member named for the gacha; lua_UpdateGachaInfo
        // does not set it.
        mall->m_nGachaNowTimeVersion = static_cast<std::uint32_t>(data.Int64("NowTimeVersion"));
        // Comes after the check of the global, so a missing table keeps the former shelves. From
        // here on the records are added one by one, and an exception would leave those added so
        // far.
        mall->ClearShelvesData();
        for (auto& shelf : mall_reader::ReadAll(data.Table("info", ScriptTable::Need::Optional), kShelfFields))
            mall->SetShelvesData(std::move(shelf));
    });
}

int UpdateItemmallInfo::lua_UpdateShelvesSoldoutInfo(lua_State* L) {
    return Guarded("lua_UpdateShelvesSoldoutInfo", L, [L] {
        ItemmallData* mall = Mall();
        if (mall == nullptr) return;
        // The script passes the server time as the first argument and the records as the last one.
        // Position 1 is absolute, so it does not depend on how many values lie above it.
        mall->ServerCurrentTime = mall_reader::ReadCell(L, 1).U32();
        mall->ShelvesSoldoutDataClear();
        for (auto& record : mall_reader::ReadAll(TopTable(L, "lua_UpdateShelvesSoldoutInfo"), kShelfSoldFields))
            mall->SetShelvesSoldData(std::move(record));
        // Refreshes the screens last, so that they find the new records in the store.
        rl::Refresh(ERefresh::eER_Shelves_Update);
    });
}

int UpdateItemmallInfo::lua_UpdateGachaInfo(lua_State* L) {
    return Guarded("lua_UpdateGachaInfo", L, [L] {
        ItemmallData* mall = Mall();
        if (mall == nullptr) return;
        mall->GachaDataClear();
        // Each entry's data is copied into a GachaInfoData of its own, since the store is given
        // that type and not the wrapper with gacha and group.
        for (const auto& entry : mall_reader::ReadAll(TopTable(L, "lua_UpdateGachaInfo"), kGachaFields))
            mall->SetGachaData(entry->gacha, entry->group, std::make_shared<GachaInfoData>(entry->data));
    });
}

int UpdateItemmallInfo::lua_UpdateAllRouletteInfo(lua_State* L) {
    return Guarded("lua_UpdateAllRouletteInfo", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "RouletteInfoList");
        if (mall == nullptr || !data) return;
        {
            // The inner scope pops the version again as soon as it is read. `data` lies below it
            // at an absolute position and stays valid for the read of "allinfo".
            LuaStackScope scope(L);
            lua_getfield(L, data.Index(), "NowTimeVersion");
            // Goes through ReadCell and so converts as the record fields do, where the store,
            // shelf and welfare handlers use Int64 for their version.
            mall->m_nRouletteNowTimeVersion = mall_reader::ReadCell(L, -1).U32();
        }
        // The version is already replaced at this point, so version and wheels both belong to the
        // new table.
        mall->ClearRouletteData();
        for (auto& wheel : mall_reader::ReadAll(data.Table("allinfo", ScriptTable::Need::Optional), kRouletteFields))
            mall->SetRouletteData(std::move(wheel));
    });
}

int UpdateItemmallInfo::lua_UpdateAllRouletteStatus(lua_State* L) {
    return Guarded("lua_UpdateAllRouletteStatus", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "AllRouletteStatus");
        if (mall == nullptr || !data) return;
        mall->ClearRouletteStatus();
        // The global is the list itself: there is no inner "allinfo" and no version to keep.
        for (auto& status : mall_reader::ReadAll(data, kRouletteStatusFields)) mall->SetRouletteStatus(std::move(status));
    });
}

int UpdateItemmallInfo::lua_UpdateAllRouletteAccumulateInfo(lua_State* L) {
    return Guarded("lua_UpdateAllRouletteAccumulateInfo", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "RouletteAccumulateList");
        if (mall == nullptr || !data) return;
        // The list is read in full before the call is made, so a failed read keeps the former
        // sums.
        mall->ReplaceRouletteAccumulate(mall_reader::ReadAll(data, kRouletteSpendFields));
    });
}

int UpdateItemmallInfo::lua_UpdateAllWelfareInfo(lua_State* L) {
    return Guarded("lua_UpdateAllWelfareInfo", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "AllWelfareData");
        if (mall == nullptr || !data) return;
        std::vector<std::shared_ptr<SWelfareData>> gifts;
        // Gifts still at eACT_UnKnow are dropped without an error; the others are moved on
        // together with their reward commands.
        for (auto& gift : ReadGifts(data.Table("allinfo", ScriptTable::Need::Optional)))
            if (gift->m_nActivityType != eACT_UnKnow) gifts.push_back(std::move(gift));
        // Version and gifts go in together after everything was read, so the store does not get a
        // new version with old gifts if reading the list throws.
        mall->ReplaceWelfareData(static_cast<std::uint32_t>(data.Int64("NowTimeVersion")), gifts);
    });
}

int UpdateItemmallInfo::lua_UpdateAllWelfareStatusInfo(lua_State* L) {
    return Guarded("lua_UpdateAllWelfareStatusInfo", L, [L] {
        ItemmallData* mall = Mall();
        ScriptTable data = GlobalTable(L, "WelfareStatusList");
        if (mall == nullptr || !data) return;
        std::vector<std::shared_ptr<SWelfareStatus>> statuses;
        // Applies the same rule as for gifts: a status without a known activity type is not
        // stored.
        for (auto& status : mall_reader::ReadAll(data, kWelfareStatusFields))
            if (status->Type != eACT_UnKnow) statuses.push_back(std::move(status));
        mall->ReplaceWelfareStatus(statuses);
        // Has to follow the replacement, or the welfare screens would be refreshed with the former
        // statuses.
        rl::Refresh(ERefresh::eER_Welfare);
    });
}

int UpdateItemmallInfo::lua_UpdateAllWelfareAccumulateRecInfo(lua_State* L) {
    return Guarded("lua_UpdateAllWelfareAccumulateRecInfo", L, [L] {
        ItemmallData* mall = Mall();
        // The list is a field of PlayerInfoData, not a global of its own. If either is missing,
        // one error is logged and the former records stay.
        ScriptTable data = GlobalTable(L, "PlayerInfoData", "AllWelfareAccumulateData");
        if (mall == nullptr || !data) return;
        // Without this clear, records the new list no longer contains would stay in the store.
        mall->ClearWelfareAccumulateRecTable();
        for (auto& record : mall_reader::ReadAll(data, kDepositFields)) mall->SetWelfareAccumulateRecTable(std::move(record));
    });
}
