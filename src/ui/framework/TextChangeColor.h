#pragma once
// TzUI::TextChangeColor: the two colours of a text node, its normal colour
// and its warning colour (set in the template).
//
// Template fields: "oriColor", "changeColor" ([r, g, b, a] or "#RRGGBB[AA]").
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace TzUI {

class TextChangeColor : public engine::Component {
public:
    TextChangeColor() = default;
    TextChangeColor(const TextChangeColor&) = default;

    engine::Color oriColor = engine::Color::white();
    engine::Color changeColor = engine::Color::red();

    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace TzUI
