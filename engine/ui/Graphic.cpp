/*
 * Decides whether a UI element is drawn and where it is hit, and reads its colour and raycast flag
 * from a template. A hit test starts from the drawn test, then narrows by rectangle, by filters on
 * the object and by canvas groups. Nothing is cached: each query looks at the parents again, so
 * reparenting an object or disabling a canvas counts from the next call.
 */
#include "engine/ui/Graphic.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true).get(); }

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    bool anyCanvas = false;
    for (const SceneObject* o = gameObject(); o != nullptr;) {
        if (Ref<Canvas> c = o->GetComponent<Canvas>()) {
            anyCanvas = true;
            // A disabled canvas at any level hides the graphic, not only the nearest one, so the
            // walk goes on to the root after finding an enabled canvas.
            if (!c->enabled()) return false;
        }
        Ref<Transform> parent = o->transform()->parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return anyCanvas;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!raycastTarget || !IsDrawn()) return false;
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || !rt->Contains(screenPoint)) return false;
    // Beyond its transform and this graphic the object may carry a filter.
    if (gameObject()->componentCount() > 2)
        for (const Ref<Component>& c : gameObject()->GetAllComponents()) {
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            // Filters get a null camera here, so an implementation has to cope with one.
            if (filter != nullptr && c->enabled() && !filter->IsRaycastLocationValid(screenPoint, nullptr))
                return false;
        }
    return CanvasGroup::AllowsRaycast(gameObject());
}

void Graphic::Awake() {
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
}

Color Graphic::ReadColor(const nlohmann::json& fields, const char* key, Color fallback) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        for (const auto& v : *it)
            if (!v.is_number()) return fallback;
        // Three numbers give an opaque colour. Values outside 0..1 pass through unclamped.
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
    }
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return fallback;
        // strtol would stop quietly at a bad digit and return a partial value, so every character
        // is checked first.
        for (char ch : s)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return fallback;
        // With "FF800040", byte(0) is 255, byte(2) is 128, byte(4) is 0 and byte(6), the alpha, is
        // 64.
        auto byte = [&](size_t i) { return static_cast<int>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)); };
        return Color::FromBytes(byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 255);
    }
    return fallback;
}

void Graphic::Deserialize(const nlohmann::json& fields) {
    color = ReadColor(fields, "color", color);
    if (auto it = fields.find("raycastTarget"); it != fields.end() && it->is_boolean()) raycastTarget = it->get<bool>();
}

}  // namespace engine
