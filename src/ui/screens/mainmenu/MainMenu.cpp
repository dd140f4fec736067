#include "ui/screens/mainmenu/MainMenu.h"

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "core/Resettable.h"
#include "engine/App.h"

namespace TzUI {

namespace {
struct ChatMark {
    engine::Ref<engine::SceneObject> mark;
};
}  // namespace

engine::Ref<engine::SceneObject>& MainMenu::m_IconPoint() { return Resettable<ChatMark>::Get().mark; }

void MainMenu::FindChatIconPoint() {
    m_IconPoint() = gameObject()->FindChild("btn_chat/icon_point");
    if (engine::SceneObject* mark = m_IconPoint().get()) mark->SetActive(false);
    const EventNote::Message<bool> handler(&MainMenu::OnChatHint);
    EventNote::Remove(EventKeys::CHAT_HINT, handler);
    EventNote::Add(EventKeys::CHAT_HINT, handler);
}

void MainMenu::OnChatHint(bool hint) {
    if (engine::SceneObject* mark = m_IconPoint().get()) mark->SetActive(hint);
}

void MainMenu::SetChatHint(bool hint) {
    if (engine::SceneObject* mark = m_IconPoint().get()) mark->SetActive(hint);
}

bool MainMenu::GetChatHint() const {
    const engine::SceneObject* mark = m_IconPoint().get();
    return mark != nullptr && mark->activeSelf();
}

}  // namespace TzUI
