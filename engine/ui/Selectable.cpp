/*
 * Supplies the gate that derived controls test before reacting to input, joining the control's own
 * flag with the canvas groups' answer; being enabled and active is tested separately through
 * IsActive.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::AllowsInteraction(gameObject()); }

RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Selectable::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("interactable"); it != fields.end() && it->is_boolean()) m_Interactable = it->get<bool>();
}

}  // namespace engine
