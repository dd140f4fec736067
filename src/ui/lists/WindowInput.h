#pragma once
// TzUI::WindowInput: the input window (template "window_input"): a title, a
// text input line with a character limit, and one page per input type
// ("window/page_search" for EWI_Search, "window/page_type" for EWI_Type;
// the mail pages belong to the mail screens). Init shows the page of
// WindowInputType. The search modes set the title (guild search) or the
// input's hint (friend search); what the search and confirm buttons send
// belongs to the screens that open the window.
//
// Nodes: "window/txt_title", "window/area_input" (with an input field whose
// placeholder shows the hint), "window/page_search", "window/page_type".
#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowInput : public WindowUI {
public:
    enum class EWindowInputType : int32_t { EWI_None = 0, EWI_Search = 1, EWI_Mail = 2, EWI_Type = 3, EWI_MailFromUser = 4 };
    enum class EInputType : int32_t { EIT_GuildAnnounce = 0, EIT_GuildRecruit = 1 };
    enum class EWindowSearchType : int32_t { eWST_None = 0, eWST_Guild = 1, eWST_Friend = 2 };

    WindowInput() = default;
    WindowInput(const WindowInput& other) : WindowUI(other) {}

    EWindowInputType WindowInputType = EWindowInputType::EWI_None;
    EInputType InputType = EInputType::EIT_GuildAnnounce;

    void SetSearchMode(EWindowSearchType searchType);
    EWindowSearchType SearchMode() const { return m_SearchType; }
    // The input line's character limit, and the hint text shown while it is empty.
    void SetCharacterLimit(int limit);
    void SetHint(const std::string& hint);
    engine::InputField* InputField() const { return m_InputField.get(); }

    void GetChilds() override;
    void Init() override;

private:
    EWindowSearchType m_SearchType = EWindowSearchType::eWST_None;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::SceneObject> m_PageSearch;
    engine::Ref<engine::SceneObject> m_PageType;
};

}  // namespace TzUI
