/*
 * Loads the info window through MainUI and fills it once the load callback hands it over. OpenFor
 * stores the title and the text id on the window and calls Init, which writes them into the labels
 * GetChilds found and then fits the window's height to the text.
 */
#include "ui/screens/hero/WindowGemInfo.h"

#include <utility>

#include "core/UtilText.h"
#include "data/tables/UtilTableText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"

namespace TzUI {

void WindowGemInfo::OpenFor(engine::Component* opener, std::string title, ETextIndex text) {
    engine::Ref<engine::Component> self(opener);
    MainUI::LoadWindowUI<WindowGemInfo>(UIName::EUI::window_info, [self, title = std::move(title), text](WindowGemInfo* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->m_titleName = title;
        window->m_textIndex = text;
        // Init reads the two fields set just above, so it has to come after them.
        window->Init();
    });
}

void WindowGemInfo::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Window = root->FindChild("window");
    if (engine::Ref<engine::SceneObject> title = root->FindChild("window/title/txt_title"))
        m_TextTitleText = title->GetComponent<engine::Text>();
    m_TextContent = root->FindChild("window/txt_content");
    if (m_TextContent) m_TextContentText = m_TextContent->GetComponent<engine::Text>();
}

void WindowGemInfo::Init() {
    if (m_TextTitleText) m_TextTitleText->SetText(m_titleName);
    if (!m_TextContentText) return;
    // The text goes in before the measuring below, because the needed height is taken from this
    // label.
    m_TextContentText->SetText(Util::GetTextIndex(m_textIndex));
    auto* content = dynamic_cast<engine::RectTransform*>(m_TextContent->transform());
    auto* window = m_Window ? dynamic_cast<engine::RectTransform*>(m_Window->transform()) : nullptr;
    if (content == nullptr || window == nullptr) return;
    // The window takes the height the text needs over what its label has.
    const float grow = Util::GetHeightOfWord(content) - content->rect().height;
    engine::Vector2 size = window->sizeDelta();
    // A text needing 120 in a label 80 high adds 40; one needing 60 takes 20 away.
    size.y += grow;
    window->SetSizeDelta(size);
}

}  // namespace TzUI
