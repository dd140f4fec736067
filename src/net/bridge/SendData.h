#pragma once
// SendData: the request facade. Each method turns its arguments into one call
// of a global function of the protocol scripts (NativeBridge::CallLuaScript),
// returns nothing and keeps no state; the answer, if any, arrives later as
// server events. Most methods first write one line to the engine's debug log.
#include <cstdint>

enum class ENoviceType : std::int32_t;
enum EItemmallQueryType : std::int32_t;
enum EPlayerUpdateFlag : std::uint32_t;

class SendData {
public:
    // ---- notice points, update flags, tutorials ----
    // "UIPoint"(type): asks the server to raise a notice of that type. Callers
    // go through PointManager::AskPoint, which sends nothing while a notice of
    // that type is pending.
    static void luaPoint(int type);
    // "UIPointBeSee"(id): the notice was seen.
    static void luaPointBeSee(int id);
    // "UIPlayerUpdateFlagManager"(type): answers one of the server's update flags.
    static void luaPlayerUpdateFlagManager(EPlayerUpdateFlag type);
    // "UINoviceLooked"(type): the tutorial of that type was seen.
    static void luaNoviceLooked(ENoviceType type);

    // ---- item mall ----
    // "UIQueryItemmall"(mode, version, catalogue kind), all as 32-bit
    // integers: asks for a catalogue, sending back the version the client holds.
    static void luaQueryItemmall(int mode, EItemmallQueryType _typeid, std::uint32_t _timeversion);
    // "UIBuyItemmall"(mode, version, goods key, payload as decimal text):
    // mode 1 store good, 2 one draw or a currency pack, 3 ten draws, 4 in-app
    // package, 5 and 6 roulette spins, 7 closet good, 8 welfare claim.
    static void luaBuyItemmall(int mode, int prefix_id, std::uint32_t _timeversion, std::int64_t _payload);
};
