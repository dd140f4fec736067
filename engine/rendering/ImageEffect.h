#pragma once
// engine::ImageEffect: base of components that change a camera's picture.
// After the frame's late updates each camera renders; every enabled image
// effect on the camera's object, in component order, gets the picture so far
// and writes the next one (engine/rendering/Camera.h). An effect that writes
// nothing into its destination leaves an empty picture.
#include "engine/Component.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {

class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
