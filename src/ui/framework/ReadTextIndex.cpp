/*
 * Resolves the id read from the template into text through the text table and writes it to the
 * text widget on the same object.
 */
#include "ui/framework/ReadTextIndex.h"

#include <nlohmann/json.hpp>

#include "data/tables/UtilTableText.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TzUI {

std::string ReadTextIndex::GetTextIndex() const { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

void ReadTextIndex::Deserialize(const nlohmann::json& fields) {
    auto it = fields.find("id");
    // A missing or non-integer "id", such as 12.0 or a quoted "12", leaves the current value in
    // place.
    if (it != fields.end() && it->is_number_integer()) id = it->get<int>();
}

void ReadTextIndex::Awake() {
    engine::Ref<engine::Text> label = GetComponent<engine::Text>();
    if (!label) return;
    std::string text = GetTextIndex();
    if (!text.empty()) label->SetText(std::move(text));
}

}  // namespace TzUI
