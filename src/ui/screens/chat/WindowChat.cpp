/*
 * Ties the guild tab's unread mark to the CHAT_HINT event from GetChilds until OnDestroy.
 */
#include "ui/screens/chat/WindowChat.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"

namespace TzUI {

void WindowChat::GetChilds() {
    m_GuildHint = gameObject()->FindChild("window/area_tabs/tab_guild/icon_point");
    if (engine::SceneObject* mark = m_GuildHint.get()) mark->SetActive(false);
    const EventNote::Message<bool> handler(this, &WindowChat::SetChatHint);
    // Removing the handler first keeps a repeated GetChilds from registering it twice.
    EventNote::Remove(EventKeys::CHAT_HINT, handler);
    EventNote::Add(EventKeys::CHAT_HINT, handler);
}

void WindowChat::OnDestroy() {
    // A new handler with the same object and method matches the one added in GetChilds.
    EventNote::Remove(EventKeys::CHAT_HINT, EventNote::Message<bool>(this, &WindowChat::SetChatHint));
    WindowUI::OnDestroy();
}

void WindowChat::SetChatHint(bool hint) {
    if (engine::SceneObject* mark = m_GuildHint.get()) mark->SetActive(hint);
}

// Also false when the mark was not found.
bool WindowChat::GetChatHint() const {
    const engine::SceneObject* mark = m_GuildHint.get();
    return mark != nullptr && mark->activeSelf();
}

}  // namespace TzUI
