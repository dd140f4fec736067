/*
 * Turns Lua stack values into the cells and key names that the header's Reader works with.
 */
#include "net/receive/MallTableReader.h"

#include <cmath>

#include "engine/text/Numbers.h"
#include "net/bridge/LuaRead.h"

namespace mall_reader {

Cell ReadCell(lua_State* L, int idx) {
    Cell cell;
    if (lua_isnumber(L, idx)) cell.n = engine::SaturateToInt64(std::trunc(lua_tonumber(L, idx)));
    cell.text = LuaRead::Text(L, idx).value_or(std::string());
    return cell;
}

std::optional<std::string> KeyName(lua_State* L, int keyIdx) {
    // A key of another type, such as a boolean, gives nullopt, and Reader::Read skips its pair.
    const int type = lua_type(L, keyIdx);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return std::nullopt;
    return LuaRead::Text(L, keyIdx);
}

}  // namespace mall_reader
