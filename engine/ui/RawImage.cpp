/*
 * Reads a raw image's texture name and shown part from template fields, after the ones Graphic
 * reads; a missing or malformed field leaves the current value.
 */
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

namespace engine {

void RawImage::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    if (auto it = fields.find("texture"); it != fields.end() && it->is_string()) texture = it->get<std::string>();
    if (auto it = fields.find("uvRect"); it != fields.end() && it->is_array() && it->size() == 4) {
        // One entry that is not a number rejects the whole array.
        bool numbers = true;
        for (const auto& v : *it) numbers = numbers && v.is_number();
        if (numbers)
            uvRect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    }
}

}  // namespace engine
