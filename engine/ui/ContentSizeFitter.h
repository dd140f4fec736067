#pragma once
// engine::ContentSizeFitter: sizes its node to the preferred size of its
// content (its layout group or its text) on the axes set to PreferredSize.
//
// Template fields: "horizontalFit", "verticalFit" ("Unconstrained" or
// "PreferredSize").
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    static constexpr FrameList kFrameList = FrameList::SizeFitters;

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now.
    void SetLayout();

    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
