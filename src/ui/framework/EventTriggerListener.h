#pragma once
// TzUI::EventTriggerListener: the pointer-event forwarder of a node. Get adds
// it when the node has none; its delegates get the node when it is tapped
// (onClick), pressed (onDown), released (onUp) and when the pointer enters or
// leaves it. It is an event trigger, so code that runs a node's event
// triggers reaches these delegates too. A copied node's forwarder starts with
// no delegates.
#include "engine/Delegate.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class SceneObject;
}

namespace TzUI {

class EventTriggerListener : public engine::EventTrigger {
public:
    using VoidDelegate = engine::Delegate<void(engine::SceneObject*)>;
    using VoidDelegateChain = engine::DelegateChain<void(engine::SceneObject*)>;

    EventTriggerListener() = default;
    EventTriggerListener(const EventTriggerListener& other) : engine::EventTrigger(other) {}

    // The node's forwarder, added when missing; null for a null node.
    static EventTriggerListener* Get(engine::SceneObject* go);

    VoidDelegateChain onClick;
    VoidDelegateChain onDown;
    VoidDelegateChain onUp;
    VoidDelegateChain onEnter;
    VoidDelegateChain onExit;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace TzUI
