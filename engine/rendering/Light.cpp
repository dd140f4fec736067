/*
 * Fills a light from template fields, keeping the current value for absent or mistyped ones.
 */
#include "engine/rendering/Light.h"

#include <nlohmann/json.hpp>

namespace engine {

void Light::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("intensity"); it != fields.end() && it->is_number()) intensity = it->get<float>();
    if (auto it = fields.find("color"); it != fields.end() && it->is_array() && it->size() >= 3) {
        const auto& c = *it;
        // Checks the entries before assigning, so a bad one leaves the colour unchanged; alpha
        // defaults to 1.
        for (std::size_t i = 0; i < c.size() && i < 4; ++i)
            if (!c[i].is_number()) return;
        color = Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() > 3 ? c[3].get<float>() : 1.0f);
    }
}

}  // namespace engine
