/*
 * Loads the two colours from the template fields, handing ReadColor the current value of each
 * along with its key.
 */
#include "ui/framework/TextChangeColor.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"

namespace TzUI {

void TextChangeColor::Deserialize(const nlohmann::json& fields) {
    oriColor = engine::Graphic::ReadColor(fields, "oriColor", oriColor);
    changeColor = engine::Graphic::ReadColor(fields, "changeColor", changeColor);
}

}  // namespace TzUI
