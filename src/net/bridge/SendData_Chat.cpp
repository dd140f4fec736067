// Chat requests: a line to a channel or a player, and the channel updates.
#include "net/bridge/NativeBridge.h"
#include "net/bridge/SendData.h"

void SendData::luaChat(int chatType, int channelType, int targetID, const std::string& message) {
    Debug("lua Chat");
    NativeBridge::CallLuaScript("UIChat", {chatType, channelType, targetID, message});
}

void SendData::luaChatUpdate() {
    Debug("lua ChatUpdate");
    NativeBridge::CallLuaScript("UIChatUpdate", {});
}

void SendData::luaChatGetOtherPlayerData(int otherPlayerID) {
    Debug("lua ChatGetOtherPlayerData");
    NativeBridge::CallLuaScript("UIChatGetOtherPlayerData", {otherPlayerID});
}

void SendData::luaMenuChannelUpdate() {
    Debug("lua MenuChannelUpdate");
    NativeBridge::CallLuaScript("UIMenuChannelUpdate", {});
}

void SendData::luaGuildChannelUpdate() {
    Debug("lua GuildChannelUpdate");
    NativeBridge::CallLuaScript("UIGuildChannelUpdate", {});
}
