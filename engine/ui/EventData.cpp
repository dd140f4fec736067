/*
 * Forwards selection to the event system the data was made for. With no system, the selected
 * object reads as null and setting it does nothing.
 */
#include "engine/ui/EventData.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}

EventSystem* BaseEventData::currentEventSystem() const { return m_EventSystem.get(); }

SceneObject* BaseEventData::selectedObject() const {
    EventSystem* s = m_EventSystem.get();
    return s ? s->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object) {
    if (EventSystem* s = m_EventSystem.get()) s->SetSelectedGameObject(object);
}

}  // namespace engine
