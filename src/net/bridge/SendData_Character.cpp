// Requests about the player's character: name, look, icon, main hero,
// hearts and the closet.
#include <memory>

#include "core/LOG.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/text/Format.h"
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

// Most functions here pass a log label, a UI function name and an ordered argument list to
// Request. The main hero and the closet functions instead log with Debug and call
// NativeBridge::CallLuaScript themselves, because each has a condition to check in between. When
// that condition fails they log an error and make no call.
void SendData::luaCheckName(const std::string& _name) {
    Request("CheckName", "UICheckName", {_name});
}

void SendData::luaCreateCharacter(const std::string& _name, int _Gender, int _FaceStyle, int _EyesColor,
                                  int _HairStyle, int _HairColor) {
    // The arguments are matched by position: the name, then the same five values in the same order
    // as luaChangeStyle. The five are plain ints, so swapping two of them still compiles.
    Request("CreateCharacter", "UICreateCharacter", {_name, _Gender, _FaceStyle, _EyesColor, _HairStyle, _HairColor});
}

void SendData::luaChangeStyle(int _Gender, int _FaceStyle, int _EyesColor, int _HairStyle, int _HairColor) {
    Request("ChangeStyle", "UIChangeStyle", {_Gender, _FaceStyle, _EyesColor, _HairStyle, _HairColor});
}

void SendData::luaChangeCharacterName(const std::string& changedName) {
    Request("luaChangeCharacterName", "UIChangeCharacterName", {changedName});
}

void SendData::luaChangeCharIcon(int iconIndex) {
    Request("ChangeCharIcon", "UIChangeCharIcon", {iconIndex});
}

void SendData::luaSelectMainHero() {
    Debug("lua SelectMainHero");
    ::CharDB* store = DB::instance() != nullptr ? DB::instance()->CharDB() : nullptr;
    // Holding the shared_ptr in a local keeps the record alive until MainHero has been read.
    std::shared_ptr<CharData> me = store != nullptr ? store->CharData() : nullptr;
    // A missing DB, a missing CharDB and a missing record all end up as a null pointer here, so
    // one test covers the three cases.
    if (!me) {
        LOG::logE("SelectMainHero: no character record, nothing sent");
        return;
    }
    NativeBridge::CallLuaScript("UISelectMainHero", {me->MainHero()});
}

void SendData::luaSendHeart(int id) {
    Request("lua SendHeart", "UISendHeart", {id});
}

void SendData::luaChangeCloset(const std::vector<int>& _closetList) {
    Debug("ChangeCloset");
    // The size test has to come before the indexing below, as operator[] does no bounds check. A
    // list of 3 is refused, while a list of 6 passes and its last two entries are dropped.
    if (_closetList.size() < 4) {
        LOG::logE(engine::Format("ChangeCloset: the closet list has {0} slots, four are sent; nothing sent",
                                 _closetList.size()));
        return;
    }
    NativeBridge::CallLuaScript("UIChangeCloset", {_closetList[0], _closetList[1], _closetList[2], _closetList[3]});
}

void SendData::luaQueryCostume() {
    Request("luaQueryCostume", "UIQueryCostume", {0});
}
