#pragma once
// engine::Camera: a camera's settings (field of view, culling mask, depth,
// clear flags, background colour) and the record of its last picture.
//
// After the late updates of every frame each camera that is enabled on an
// active object renders, in depth order (ties in creation order): the scene
// as its settings see it goes through the image effects on its object
// (engine/rendering/ImageEffect.h) and the result is kept as lastFrame().
// main() is the first such camera whose object is tagged "MainCamera".
//
// A camera is perspective (its vertical field of view) or orthographic (a
// view orthographicSize units high from the centre to the top edge).
//
// Template fields: "fieldOfView", "orthographic", "orthographicSize",
// "nearClipPlane", "farClipPlane", "cullingMask" (a number, or a list of
// layer names), "depth", "clearFlags" ("Skybox", "SolidColor", "Depth",
// "Nothing"), "backgroundColor" ([r, g, b, a]).
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ComponentRegistry.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Color.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr int kEverything = -1;
    static constexpr FrameList kFrameList = FrameList::Cameras;

    void Deserialize(const nlohmann::json& fields) override;

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    int cullingMask = kEverything;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);

    // Whether objects on that layer (0..31) are drawn.
    bool DrawsLayer(int layer) const;

    // Renders now: the picture through the image effects, kept as lastFrame().
    void Render();
    const RenderTexture& lastFrame() const { return m_LastFrame; }
    // Frame count of the last render, -1 before the first.
    int lastRenderFrame() const { return m_LastRenderFrame; }

    static Ref<Camera> main();
    // A world point on the screen: x, y in pixels from the bottom left of the
    // Screen, z its depth in front of the camera (0 or less: not in front). The
    // perspective has the camera's vertical field of view over the Screen; an
    // orthographic camera maps its size to half the Screen's height.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The cameras that render, in the order they render.
    static std::vector<Ref<Camera>> allCameras();
    // The render stage of a frame: every camera of allCameras() renders (the
    // frame calls it only while there is a camera).
    static void RenderAll();
    // The component types for object templates: engine.Camera, engine.Animator,
    // engine.Light.
    static void RegisterComponents();

private:
    RenderTexture m_LastFrame;
    int m_LastRenderFrame = -1;
};

}  // namespace engine
