#pragma once
// engine::Graphics: full-screen copies between pictures. A blit without a
// material copies the picture; with one it also records a pass of the
// material's shader and its property values as they are now.
#include "engine/rendering/RenderTexture.h"

namespace engine {

class Material;

class Graphics {
public:
    static void Blit(const RenderTexture& source, RenderTexture& destination);
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material& material);
};

}  // namespace engine
