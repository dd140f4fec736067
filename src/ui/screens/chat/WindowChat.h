#pragma once
// TzUI::WindowChat: the chat pop-up window "window_chat". This part holds the
// unread mark of the guild channel.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowChat : public WindowUI {
public:
    WindowChat() = default;
    WindowChat(const WindowChat&) = default;

    // Finds the guild tab's unread mark "window/area_tabs/tab_guild/icon_point"
    // and hides it; while the window lives the bus key "CHAT_HINT" shows or
    // hides it.
    void GetChilds() override;
    // Shows or hides the guild channel's unread mark.
    void SetChatHint(bool hint);
    bool GetChatHint() const;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> m_GuildHint;
};

}  // namespace TzUI
