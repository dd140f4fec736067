#include "net/receive/UpdateItemmallInfo.h"

#include <string>
#include <string_view>

#include "core/Service.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/IControlScreens.h"
#include "net/bridge/NativeBridge.h"

namespace {

// The receivers behind these functions are built with their own screens;
// until then a call is only logged.
int NotBuilt(std::string_view name) {
    engine::Log::Info(std::string("UpdateItemmallInfo.") + std::string(name) + ": no receiver yet");
    return 0;
}

}  // namespace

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

int UpdateItemmallInfo::lua_UpdateStoreInfo(lua_State*) { return NotBuilt("lua_UpdateStoreInfo"); }
int UpdateItemmallInfo::lua_ItemmallBuyResult(lua_State*) { return NotBuilt("lua_ItemmallBuyResult"); }
int UpdateItemmallInfo::lua_ItemmallStatusResult(lua_State*) { return NotBuilt("lua_ItemmallStatusResult"); }
int UpdateItemmallInfo::lua_UpdateStoreSoldoutInfo(lua_State*) { return NotBuilt("lua_UpdateStoreSoldoutInfo"); }
int UpdateItemmallInfo::lua_UpdateShelvesSoldoutInfo(lua_State*) { return NotBuilt("lua_UpdateShelvesSoldoutInfo"); }
int UpdateItemmallInfo::lua_UpdateShelvesInfo(lua_State*) { return NotBuilt("lua_UpdateShelvesInfo"); }
int UpdateItemmallInfo::lua_UpdateAllIapInfo(lua_State*) { return NotBuilt("lua_UpdateAllIapInfo"); }
int UpdateItemmallInfo::lua_UpdateIapOrderInfo(lua_State*) { return NotBuilt("lua_UpdateIapOrderInfo"); }
int UpdateItemmallInfo::lua_UpdateGachaInfo(lua_State*) { return NotBuilt("lua_UpdateGachaInfo"); }
int UpdateItemmallInfo::lua_UpdateAllWelfareInfo(lua_State*) { return NotBuilt("lua_UpdateAllWelfareInfo"); }
int UpdateItemmallInfo::lua_UpdateAllRouletteInfo(lua_State*) { return NotBuilt("lua_UpdateAllRouletteInfo"); }
int UpdateItemmallInfo::lua_UpdateAllRouletteStatus(lua_State*) { return NotBuilt("lua_UpdateAllRouletteStatus"); }
int UpdateItemmallInfo::lua_UpdateAllWelfareStatusInfo(lua_State*) { return NotBuilt("lua_UpdateAllWelfareStatusInfo"); }
int UpdateItemmallInfo::lua_IapBuyResult(lua_State*) { return NotBuilt("lua_IapBuyResult"); }
int UpdateItemmallInfo::lua_UpdateAllWelfareAccumulateRecInfo(lua_State*) { return NotBuilt("lua_UpdateAllWelfareAccumulateRecInfo"); }
int UpdateItemmallInfo::lua_UpdateAllRouletteAccumulateInfo(lua_State*) { return NotBuilt("lua_UpdateAllRouletteAccumulateInfo"); }

void UpdateItemmallInfo::OpenWindowBuyResult(std::int32_t code, std::int32_t parameter) {
    std::string text;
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
