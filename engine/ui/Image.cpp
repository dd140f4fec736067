/*
 * Sizes an image to its sprite and reads the image fields of a template. The base class reads its
 * own fields first; a missing or wrongly typed field keeps the value already set.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!m_Sprite) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    // Width and height are set one axis at a time, leaving the anchors as they are.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_Sprite->size().x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_Sprite->size().y);
}

void Image::Deserialize(const nlohmann::json& fields) {
    Graphic::Deserialize(fields);
    if (auto it = fields.find("sprite"); it != fields.end() && it->is_string() && !it->get<std::string>().empty())
        m_Sprite = Sprite::Create(it->get<std::string>());
    if (auto it = fields.find("type"); it != fields.end() && it->is_string()) {
        const std::string t = it->get<std::string>();
        // Unlike a missing field, an unknown name resets the type to Simple.
        type = t == "Sliced" ? Type::Sliced : t == "Tiled" ? Type::Tiled : t == "Filled" ? Type::Filled : Type::Simple;
    }
    if (auto it = fields.find("fillAmount"); it != fields.end() && it->is_number())
        fillAmount = Mathf::Clamp01(it->get<float>());
    if (auto it = fields.find("preserveAspect"); it != fields.end() && it->is_boolean())
        preserveAspect = it->get<bool>();
}

}  // namespace engine
