// Chat requests: a line to a channel or a player, and the channel updates.
#include "net/bridge/SendData.h"

void SendData::luaChat(int chatType, int channelType, int targetID, const std::string& message) {
    Request("lua Chat", "UIChat", {chatType, channelType, targetID, message});
}

void SendData::luaChatUpdate() {
    Request("lua ChatUpdate", "UIChatUpdate", {});
}

void SendData::luaChatGetOtherPlayerData(int otherPlayerID) {
    Request("lua ChatGetOtherPlayerData", "UIChatGetOtherPlayerData", {otherPlayerID});
}

void SendData::luaMenuChannelUpdate() {
    Request("lua MenuChannelUpdate", "UIMenuChannelUpdate", {});
}

void SendData::luaGuildChannelUpdate() {
    Request("lua GuildChannelUpdate", "UIGuildChannelUpdate", {});
}
