#pragma once
// engine::RawImage: a graphic showing a whole texture (a picture or a camera's
// render target), named, with the part of it shown (`uvRect`).
//
// Template fields (besides Graphic's): "texture" (a texture name), "uvRect"
// ([x, y, w, h]).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
