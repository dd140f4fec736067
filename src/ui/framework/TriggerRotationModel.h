#pragma once
// TzUI::TriggerRotationModel: dragging across its UI node turns the held model
// about the vertical axis, one degree per pixel of horizontal drag (a drag to
// the right turns it clockwise seen from above). Drags are ignored while the
// awakening stage plays.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace TzUI {

class TriggerRotationModel : public engine::Component, public engine::IDragHandler {
public:
    TriggerRotationModel() = default;
    TriggerRotationModel(const TriggerRotationModel&) = default;

    // The held model, or null. Setting holds a model; a null one is ignored.
    engine::SceneObject* Model() const { return m_Model.get(); }
    void SetModel(engine::SceneObject* model);

    float m_DegreesPerPixel = 1.0f;

    void OnDrag(engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::SceneObject> m_Model;
};

}  // namespace TzUI
