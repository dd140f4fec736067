#pragma once
// engine::InputField: an editable text line. A click focuses it; typed text
// (Type) is appended while it is focused; EndEdit reports the text and drops
// the focus. With a character limit above 0 the text never holds more than
// that many UTF-16 code units, whether typed or set from code (a character
// that does not fit whole is left out). The change listeners run when the
// text changes. The text component shows the text as typed: rich-text tags
// in it are drawn as the characters they are (its rich text is turned off).
//
// Template fields (besides Selectable's): "text", "characterLimit",
// "textComponent" and "placeholder" (paths from this node to the Text that
// shows the text and to the graphic shown while it is empty).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField&) = default;

    UIEvent<void(const std::string&)> onValueChanged;
    UIEvent<void(const std::string&)> onEndEdit;

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& text);
    int characterLimit() const { return m_CharacterLimit; }
    // Applies to the current text at once.
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return m_TextComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_Placeholder.get(); }

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    // Appends typed characters while focused (nothing otherwise).
    void Type(const std::string& typed);
    // Drops the focus and runs the end-edit listeners (nothing when not focused).
    void EndEdit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    std::string Limit(const std::string& text) const;
    void Show();

    std::string m_Text;
    int m_CharacterLimit = 0;
    bool m_Focused = false;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
};

}  // namespace engine
