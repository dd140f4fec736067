#pragma once
// The values the camera events of the bus carry (CameraManager).
#include <any>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "presentation/staging/cameras/IKyImageEffect.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine
class SpellQueryRow;

// A camera registered under a tag ("ADD_CAMERA_INFO", shared).
class CameraInfo {
public:
    CameraInfo() = default;
    CameraInfo(std::string tag, engine::Ref<engine::Camera> cam) : m_tag(std::move(tag)), m_camera(std::move(cam)) {}

    std::string m_tag;
    engine::Ref<engine::Camera> m_camera;
};

// "EVENT_SPELL_CAMERA": the spell being cast (may be none) and the caster's node.
struct SpellCamInfo {
    SpellCamInfo() = default;
    SpellCamInfo(const SpellQueryRow* spell, engine::Ref<engine::Transform> parent)
        : m_spell(spell), m_parent(std::move(parent)) {}

    const SpellQueryRow* m_spell = nullptr;
    engine::Ref<engine::Transform> m_parent;
};

// "REGISTER_SCENE_CAMERA": the tag of a registered camera and the object to follow.
struct SceneCamRegisterQuery {
    SceneCamRegisterQuery() = default;
    SceneCamRegisterQuery(std::string bindCamTag, engine::Ref<engine::SceneObject> target)
        : m_bindCamTag(std::move(bindCamTag)), m_target(std::move(target)) {}

    std::string m_bindCamTag;
    engine::Ref<engine::SceneObject> m_target;
};

// "EVENT_ZOOM_IN": the field of view to reach and the node to look at.
struct SZoomINData {
    float m_ZoomInFov = 0.0f;
    engine::Ref<engine::Transform> m_target;
};

// "IMAGE_EFFECT": an image effect to open on the current camera, a sound to
// play with it, and the action called (with the data) when its animation ends.
struct ImageEffectQuery {
    EKyImageEffectType m_imgType = KyIET_SceneBlack;
    std::string m_soundName;
    std::function<void(const std::any&)> m_endCallback;
    std::any m_callbackData;
};
