#include "ui/screens/chat/WindowChat.h"

namespace TzUI {

void WindowChat::GetChilds() {
    m_GuildHint = gameObject()->FindChild("window/area_tabs/tab_guild/icon_point");
    if (engine::SceneObject* mark = m_GuildHint.get()) mark->SetActive(false);
}

void WindowChat::SetChatHint(bool hint) {
    if (engine::SceneObject* mark = m_GuildHint.get()) mark->SetActive(hint);
}

bool WindowChat::GetChatHint() const {
    const engine::SceneObject* mark = m_GuildHint.get();
    return mark != nullptr && mark->activeSelf();
}

}  // namespace TzUI
