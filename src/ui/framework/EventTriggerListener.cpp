#include "ui/framework/EventTriggerListener.h"

#include "engine/SceneObject.h"

namespace TzUI {

EventTriggerListener* EventTriggerListener::Get(engine::SceneObject* go) {
    if (go == nullptr) return nullptr;
    engine::Ref<EventTriggerListener> listener = go->GetComponent<EventTriggerListener>();
    if (!listener) listener = go->AddComponent<EventTriggerListener>();
    return listener.get();
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData&) { onClick(gameObject()); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) { onDown(gameObject()); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) { onUp(gameObject()); }
void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { onEnter(gameObject()); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { onExit(gameObject()); }

}  // namespace TzUI
