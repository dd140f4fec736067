/*
 * Keeps rendering as records: a camera writes down what it would draw, passes that record through
 * its image effects and stores the result as its last frame. Graphics::Blit is how an effect
 * carries the record on, adding a pass when a material is used. RenderAll takes the enabled
 * cameras in depth order, the same order in which main looks for its tag. Registered shaders and
 * the image effect switch share one state, which a world reset returns to its defaults.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/rendering/Light.h"
#include "engine/ui/Screen.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"

namespace engine {
namespace {

struct RenderState {
    std::vector<std::shared_ptr<Shader>> shaders;
    bool supportsImageEffects = true;
};

RenderState& State() {
    static RenderState state = [] {
        // Registered once, on first use of the state. A reset forgets the registered shaders and
        // turns image effect support back on.
        App::RegisterReset([] { State() = RenderState{}; });
        return RenderState{};
    }();
    return state;
}

}  // namespace

// ---------------------------------------------------------------- camera

void Camera::Deserialize(const nlohmann::json& fields) {
    // Here and below, a field that is missing or of another type leaves the member's value as it
    // was.
    if (auto it = fields.find("fieldOfView"); it != fields.end() && it->is_number()) fieldOfView = it->get<float>();
    if (auto it = fields.find("orthographic"); it != fields.end() && it->is_boolean()) orthographic = it->get<bool>();
    if (auto it = fields.find("orthographicSize"); it != fields.end() && it->is_number())
        orthographicSize = it->get<float>();
    if (auto it = fields.find("nearClipPlane"); it != fields.end() && it->is_number())
        nearClipPlane = it->get<float>();
    if (auto it = fields.find("farClipPlane"); it != fields.end() && it->is_number()) farClipPlane = it->get<float>();
    if (auto it = fields.find("depth"); it != fields.end() && it->is_number()) depth = it->get<float>();
    if (auto it = fields.find("cullingMask"); it != fields.end()) {
        if (it->is_number_integer()) {
            cullingMask = it->get<int>();
        } else if (it->is_array()) {
            // A list of names replaces the mask, so an empty list draws no layer. Names for layers
            // 0 and 5 give 1 | 32 = 33; an unknown name is logged and skipped.
            cullingMask = 0;
            for (const auto& n : *it) {
                if (!n.is_string()) continue;
                const int layer = Layers::NameToLayer(n.get<std::string>());
                if (layer < 0) Log::Error("Camera: unknown layer \"" + n.get<std::string>() + "\"");
                else cullingMask |= 1 << layer;
            }
        }
    }
    if (auto it = fields.find("clearFlags"); it != fields.end() && it->is_string()) {
        const std::string f = it->get<std::string>();
        // Any other string, "Skybox" included, selects Skybox.
        clearFlags = f == "SolidColor" ? CameraClearFlags::SolidColor
                     : f == "Depth"    ? CameraClearFlags::Depth
                     : f == "Nothing"  ? CameraClearFlags::Nothing
                                       : CameraClearFlags::Skybox;
    }
    if (auto it = fields.find("backgroundColor"); it != fields.end() && it->is_array() && it->size() >= 3) {
        const auto& c = *it;
        // Alpha is optional and defaults to 1, fully opaque.
        backgroundColor = Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                c.size() > 3 ? c[3].get<float>() : 1.0f);
    }
}

bool Camera::DrawsLayer(int layer) const {
    // Keeps the shift below within the 32 bits of the mask. With mask 5 (binary 101), layers 0 and
    // 2 are drawn and layer 1 is not.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

void Camera::Render() {
    RenderTexture picture;
    picture.drawn = true;
    picture.camera = gameObject() ? gameObject()->name() : std::string();
    picture.cullingMask = cullingMask;
    picture.clearFlags = clearFlags;
    picture.backgroundColor = backgroundColor;
    for (const Ref<ImageEffect>& effect : GetComponents<ImageEffect>()) {
        if (!effect || !effect->isActiveAndEnabled()) continue;
        // Each effect writes to a fresh record, so one that throws leaves picture untouched for
        // the next effect. Otherwise whatever it left in next becomes the picture, so an effect
        // has to fill it even when it changes nothing.
        RenderTexture next;
        try {
            effect->OnRenderImage(picture, next);
        } catch (const std::exception& e) {
            Log::Exception(effect->GetTypeName() + ".OnRenderImage: " + e.what());
            continue;
        }
        picture = std::move(next);
    }
    m_LastFrame = std::move(picture);
    m_LastRenderFrame = Time::frameCount();
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 p = transform()->InverseTransformPoint(world);
    const float halfHeight = static_cast<float>(Screen::height()) * 0.5f;
    const float halfWidth = static_cast<float>(Screen::width()) * 0.5f;
    if (orthographic) {
        // Pixels per world unit: a screen 600 high with orthographicSize 5 gives 300 / 5 = 60, so
        // a point 2 units to the right lands 120 pixels right of the centre.
        const float scale = orthographicSize > 0.0f ? halfHeight / orthographicSize : 0.0f;
        return {halfWidth + p.x * scale, halfHeight + p.y * scale, p.z};
    }
    // A point level with or behind the camera has no projection and the division by p.z would fail
    // or mirror it. It gets the screen centre, and callers can tell by z being 0 or less.
    if (p.z <= 0.0f) return {halfWidth, halfHeight, p.z};
    // Distance in pixels at which the screen fills the field of view: 600 high at 60 degrees gives
    // 300 / tan(30°), about 520. A point 1 right and 2 deep then lies about 260 pixels from the
    // centre.
    const float focal = halfHeight / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfWidth + p.x * focal / p.z, halfHeight + p.y * focal / p.z, p.z};
}

Ref<Camera> Camera::main() {
    // With several tagged cameras, the one of lowest depth wins.
    for (const Ref<Camera>& c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    // The cast is unchecked, so this list must hold nothing but cameras.
    for (Component* c : detail::World::Get().Loaded(FrameList::Cameras))
        if (c->isActiveAndEnabled()) out.emplace_back(static_cast<Camera*>(c));
    // Cameras of equal depth compare as neither before the other, and the stable sort keeps them
    // in the order they were listed.
    const auto byDepth = [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; };
    // Already in depth order (the usual frame), the sort would change nothing.
    if (!std::is_sorted(out.begin(), out.end(), byDepth)) std::stable_sort(out.begin(), out.end(), byDepth);
    return out;
}

void Camera::RenderAll() {
    // Tested again because an effect run by an earlier camera may have destroyed or disabled this
    // one.
    for (const Ref<Camera>& c : allCameras())
        if (c && c->isActiveAndEnabled()) c->Render();
}

void Camera::RegisterComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<Light>();
}

// ---------------------------------------------------------------- shaders, materials, blits

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    for (const auto& s : State().shaders)
        if (s->name() == name) return s;
    return nullptr;
}

void Shader::Register(std::string name) {
    // Registering a name twice keeps the first Shader, so pointers already handed out by Find stay
    // the current ones.
    if (name.empty() || Find(name)) return;
    State().shaders.push_back(std::make_shared<Shader>(std::move(name)));
}

bool SystemInfo::supportsImageEffects() { return State().supportsImageEffects; }
void SystemInfo::SetSupportsImageEffects(bool supported) { State().supportsImageEffects = supported; }

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination) { destination = source; }

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material& material) {
    RenderPass pass;
    pass.shader = material.shaderName();
    pass.floats = material.floats();
    pass.vectors = material.vectors();
    pass.textures = material.textures();
    // Built in a local copy, so source and destination may be the same record. Earlier passes are
    // kept, and the passes end up in the order they were applied.
    RenderTexture out = source;
    out.passes.push_back(std::move(pass));
    destination = std::move(out);
}

}  // namespace engine
