/*
 * Holds the text of an editable field and keeps its text component and placeholder in step with
 * it. Typing goes through SetText, which applies the limit, refreshes the display and then tells
 * the listeners. A click or a direct call gives focus; typing and ending the edit do nothing
 * without it.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"

namespace engine {

std::string InputField::Limit(const std::string& text) const {
    // The limit counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // uses two. A limit of 0 means none.
    if (m_CharacterLimit <= 0 || Utf16Length(text) <= m_CharacterLimit) return text;
    return Utf16Substring(text, 0, m_CharacterLimit);
}

void InputField::Show() {
    if (Text* t = m_TextComponent.get()) {
        // What the field holds is shown as typed: its tags are text.
        t->supportRichText = false;
        t->SetText(m_Text);
    }
    if (Graphic* p = m_Placeholder.get()) p->SetEnabled(m_Text.empty());
}

void InputField::SetText(const std::string& text) {
    const std::string next = Limit(text);
    // Unchanged text refreshes the display but raises no event, so a listener that sets the same
    // text again does not loop.
    if (next == m_Text) {
        Show();
        return;
    }
    m_Text = next;
    Show();
    onValueChanged.Invoke(m_Text);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit < 0 ? 0 : limit;
    // Runs the held text through the new limit; if that cuts it, onValueChanged is raised.
    SetText(m_Text);
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = Ref<Text>(text);
    Show();
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    m_Focused = true;
}

void InputField::Type(const std::string& typed) {
    if (!m_Focused || typed.empty()) return;
    SetText(m_Text + typed);
}

void InputField::EndEdit() {
    if (!m_Focused) return;
    // Focus is cleared before the listeners run, so a nested EndEdit call returns at once.
    m_Focused = false;
    onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

// Disabling drops the focus without raising onEndEdit.
void InputField::OnDisable() { m_Focused = false; }

void InputField::Deserialize(const nlohmann::json& fields) {
    Selectable::Deserialize(fields);
    if (auto it = fields.find("characterLimit"); it != fields.end() && it->is_number_integer())
        m_CharacterLimit = it->get<int>() < 0 ? 0 : it->get<int>();
    auto node = [&](const char* key) -> Ref<SceneObject> {
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_string()) return {};
        Ref<Transform> t = transform()->Find(it->get<std::string>());
        if (!t) {
            Log::Error("InputField '" + gameObject()->name() + "': no node at '" + it->get<std::string>() + "'.");
            return {};
        }
        return Ref<SceneObject>(t->gameObject());
    };
    if (Ref<SceneObject> o = node("textComponent")) m_TextComponent = o->GetComponent<Text>();
    if (Ref<SceneObject> o = node("placeholder")) m_Placeholder = o->GetComponent<Graphic>();
    // The limit was read above, so it already applies to this text. The member is set directly,
    // and loading raises no onValueChanged.
    if (auto it = fields.find("text"); it != fields.end() && it->is_string()) m_Text = Limit(it->get<std::string>());
    Show();
}

}  // namespace engine
