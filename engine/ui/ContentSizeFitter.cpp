/*
 * Sets the node's size from its preferred size on the chosen axes, and reports a layout change
 * when its fields are loaded.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutGroup::PreferredSizeOf(*rt).x);
    // The preferred size is asked for again after the width is set, so a height that depends on
    // the width, as with wrapped text, can use the new one.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutGroup::PreferredSizeOf(*rt).y);
}

void ContentSizeFitter::Deserialize(const nlohmann::json& fields) {
    detail::LayoutChanged();
    auto mode = [&](const char* key, FitMode& out) {
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_string()) return;
        // An unknown string means Unconstrained; a missing key or a non-string leaves the mode
        // alone.
        out = it->get<std::string>() == "PreferredSize" ? FitMode::PreferredSize : FitMode::Unconstrained;
    };
    mode("horizontalFit", horizontalFit);
    mode("verticalFit", verticalFit);
}

}  // namespace engine
