#include "ui/lists/WindowDisplay.h"

namespace TzUI {

namespace {
constexpr const char* kPages[6] = {"page_text",   "page_mail",         "page_treasure",
                                   "page_friend", "page_friendbattle", "page_rank"};
}

void WindowDisplay::GetChilds() {
    for (int i = 0; i < 6; ++i) m_Pages[i] = gameObject()->FindInDescendants(kPages[i]);
}

engine::SceneObject* WindowDisplay::Page(EDisplayCotentType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? m_Pages[i].get() : nullptr;
}

void WindowDisplay::Init() {
    for (int i = 0; i < 6; ++i)
        if (engine::SceneObject* p = m_Pages[i].get()) p->SetActive(i == static_cast<int>(ContenType));
}

}  // namespace TzUI
