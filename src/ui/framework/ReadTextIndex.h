#pragma once
// A text label's text id, set in its template ("id"). The label shows that
// text when it is created, and screens use the text as the format of the
// values they write into the label (Util::SetReadTextIndexWithFormatText).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace TzUI {

class ReadTextIndex : public engine::Component {
public:
    ReadTextIndex() = default;
    ReadTextIndex(const ReadTextIndex&) = default;

    int id = 0;  // an ETextIndex value

    // The text of the id (empty when the text table or the row is missing).
    std::string GetTextIndex() const;

    void Deserialize(const nlohmann::json& fields) override;

protected:
    // Shows the text on the object's text widget (a missing text leaves the
    // widget as the template wrote it).
    void Awake() override;
};

}  // namespace TzUI

namespace Util {

// When the widget's object carries a ReadTextIndex, the widget shows that
// component's text used as a format filled with the values; otherwise, with
// at least one value, the first value ("{0}"); with none nothing changes.
template <class... Args>
void SetReadTextIndexWithFormatText(engine::Text* text, const Args&... values) {
    if (text == nullptr) return;
    if (engine::Ref<TzUI::ReadTextIndex> format = text->GetComponent<TzUI::ReadTextIndex>()) {
        text->SetText(engine::Format(format->GetTextIndex(), values...));
        return;
    }
    if constexpr (sizeof...(Args) > 0) text->SetText(engine::Format("{0}", values...));
}

}  // namespace Util
