/*
 * Isolates the cutscene's actors by moving them to one layer and limiting the director camera to
 * it. Enter saves the camera settings and the actors' layers before overwriting them, and Exit
 * writes them back. The saved layers are matched to the groups by position, so the order of the
 * groups must not change in between.
 */
#include "presentation/staging/cutscenes/KyCulling.h"

#include <nlohmann/json.hpp>

#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

namespace {

// Recurses through the transform children; a null object is accepted, so callers can pass a
// group's missing actor.
void SetLayerDeep(engine::SceneObject* object, int layer) {
    if (object == nullptr) return;
    object->SetLayer(layer);
    for (int i = 0; i < object->transform()->childCount(); ++i)
        SetLayerDeep(object->transform()->GetChild(i)->gameObject(), layer);
}

}  // namespace

void KyCulling::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
    if (auto it = f.find("m_clearFlag"); it != f.end() && it->is_number_integer())
        m_clearFlag = static_cast<engine::CameraClearFlags>(it->get<int>());
    if (auto it = f.find("m_backgroundColor"); it != f.end() && it->is_array() && it->size() == 4)
        m_backgroundColor = engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                          (*it)[3].get<float>());
}

void KyCulling::Enter() {
    engine::Cutscene* root = cutscene();
    if (root == nullptr) return;
    const int layer = engine::Layers::NameToLayer(CUTSCENE_LAYER);
    // Each value is saved just before it is replaced. Without a director camera this block is
    // skipped and m_Culled stays as it was, but the actors are still moved.
    if (engine::Camera* camera = root->currentDirectorCamera()) {
        m_oriClearFlag = camera->clearFlags;
        camera->clearFlags = m_clearFlag;
        m_oriBackgroundColor = camera->backgroundColor;
        camera->backgroundColor = m_backgroundColor;
        m_oriCamCullingMask = camera->cullingMask;
        // The mask has one bit per layer, so layer 8 gives 256. An unknown layer gives 0, a mask
        // with no layer in it.
        camera->cullingMask = layer >= 0 ? (1 << layer) : 0;
        m_Culled = true;
    }
    m_oriActorLayer.clear();
    for (const auto& group : root->groups()) {
        engine::SceneObject* actor = group->actor();
        // A group without an actor still adds an entry, which keeps the index in step with the
        // groups.
        m_oriActorLayer.push_back(actor != nullptr ? actor->layer() : 0);
        if (layer >= 0) SetLayerDeep(actor, layer);
    }
}

void KyCulling::Exit() {
    engine::Cutscene* root = cutscene();
    if (root == nullptr) return;
    // The camera is restored only if Enter changed it; otherwise the saved values would be mere
    // defaults.
    if (engine::Camera* camera = root->currentDirectorCamera(); camera != nullptr && m_Culled) {
        camera->clearFlags = m_oriClearFlag;
        camera->backgroundColor = m_oriBackgroundColor;
        camera->cullingMask = m_oriCamCullingMask;
    }
    m_Culled = false;
    const auto& groups = root->groups();
    // The second bound covers an exit with no saved layers, or with more groups than were saved.
    for (std::size_t i = 0; i < groups.size() && i < m_oriActorLayer.size(); ++i)
        SetLayerDeep(groups[i]->actor(), m_oriActorLayer[i]);
}
