#pragma once
// A text label's text id, set in its template ("id"). The label shows that
// text when it is created, and screens use the text as the format of the
// values they write into the label (Util::SetReadTextIndexWithFormatText).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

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
