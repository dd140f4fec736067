#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // Entries added by a listener run from the next event on.
    const size_t count = triggers.size();
    for (size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        const UIEvent<void(BaseEventData&)>& callback = triggers[i].callback;
        callback.Invoke(eventData);
    }
}

}  // namespace engine
