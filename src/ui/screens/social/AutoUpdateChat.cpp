/*
 * Polls through a Chat step that schedules itself again, whether or not a request was sent, so
 * joining a guild or closing the chat window takes effect at the next tick without restarting
 * anything.
 */
#include "ui/screens/social/AutoUpdateChat.h"

#include <memory>

#include "data/local/CharacterManager.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIName.h"

namespace TzUI {

void AutoUpdateChat::Awake() { RegisterMethod("Chat", &AutoUpdateChat::Chat); }

// A missing guild record counts as no guild.
bool AutoUpdateChat::InGuild() {
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    return guild && guild->IsHaveGuild();
}

void AutoUpdateChat::OnEnable() {
    if (InGuild()) SendData::luaChatUpdate();
    Invoke("Chat", kNextDelayTime);
}

// Ends the chain; otherwise the pending step would run beside the one the next OnEnable starts.
void AutoUpdateChat::OnDisable() { CancelInvoke(); }

void AutoUpdateChat::Chat() {
    UpdateChat();
    Invoke("Chat", kNextDelayTime);
}

void AutoUpdateChat::UpdateChat() {
    if (InGuild() && !MainUI::IsExistWindowUI(UIName::EUI::window_chat)) SendData::luaGuildChannelUpdate();
}

}  // namespace TzUI
