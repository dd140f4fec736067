/*
 * Turns the held model by adding each drag event's yaw to its current rotation, so successive
 * drags accumulate.
 */
#include "ui/framework/TriggerRotationModel.h"

#include "engine/Quaternion.h"
#include "engine/ui/EventData.h"
#include "presentation/staging/shows/AwakeController.h"

namespace TzUI {

void TriggerRotationModel::SetModel(engine::SceneObject* model) {
    if (model != nullptr) m_Model = engine::Ref<engine::SceneObject>(model);
}

void TriggerRotationModel::OnDrag(engine::PointerEventData& eventData) {
    if (AwakeController::IsValid()) return;
    engine::SceneObject* model = m_Model.get();
    if (model == nullptr) return;
    engine::Transform* t = model->transform();
    // With the yaw on the left, a tilted model still turns about the fixed vertical axis; a
    // delta.x of 10 at the default scale gives -10 degrees.
    t->SetRotation(engine::Quaternion::Euler(0.0f, -eventData.delta.x * m_DegreesPerPixel, 0.0f) * t->rotation());
}

}  // namespace TzUI
