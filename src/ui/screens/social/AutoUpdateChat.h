#pragma once
// TzUI::AutoUpdateChat: on the hub's chat button. While the player is in a
// guild it asks for the guild channel every 5 s ("UIGuildChannelUpdate"),
// so guild lines (and the unread mark they raise) arrive without the chat
// window; while the chat window is open, the window's own poll takes over.
// Becoming active it asks for the chat once ("UIChatUpdate") in a guild.
#include "engine/Component.h"

namespace TzUI {

class AutoUpdateChat : public engine::Component {
public:
    static constexpr float kNextDelayTime = 5.0f;

    AutoUpdateChat() = default;
    AutoUpdateChat(const AutoUpdateChat&) = default;

    // The scheduled steps.
    void Chat();
    void UpdateChat();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool InGuild();
};

}  // namespace TzUI
