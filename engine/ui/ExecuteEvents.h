#pragma once
// engine::ExecuteEvents: delivers one event to the handlers on an object.
//
//   ExecuteEvents::Execute(target, data, ExecuteEvents::pointerClickHandler);
//   SceneObject* h = ExecuteEvents::ExecuteHierarchy(hit, data, ExecuteEvents::pointerDownHandler);
//
// Execute calls every enabled handler component of that kind on the object;
// ExecuteHierarchy walks from the object up its parents and executes on the
// first one that has such a handler. A handler that throws is logged; the
// other handlers still run.
#include <exception>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

namespace ExecuteEvents {

template <class H>
using EventFunction = void (H::*)(PointerEventData&);

inline constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = &IPointerEnterHandler::OnPointerEnter;
inline constexpr EventFunction<IPointerExitHandler> pointerExitHandler = &IPointerExitHandler::OnPointerExit;
inline constexpr EventFunction<IPointerDownHandler> pointerDownHandler = &IPointerDownHandler::OnPointerDown;
inline constexpr EventFunction<IPointerUpHandler> pointerUpHandler = &IPointerUpHandler::OnPointerUp;
inline constexpr EventFunction<IPointerClickHandler> pointerClickHandler = &IPointerClickHandler::OnPointerClick;
inline constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
    &IInitializePotentialDragHandler::OnInitializePotentialDrag;
inline constexpr EventFunction<IBeginDragHandler> beginDragHandler = &IBeginDragHandler::OnBeginDrag;
inline constexpr EventFunction<IDragHandler> dragHandler = &IDragHandler::OnDrag;
inline constexpr EventFunction<IEndDragHandler> endDragHandler = &IEndDragHandler::OnEndDrag;
inline constexpr EventFunction<IDropHandler> dropHandler = &IDropHandler::OnDrop;

// The enabled handler components of kind H on the object.
template <class H>
std::vector<Ref<Component>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Component>> out;
    if (object == nullptr || !object->activeInHierarchy()) return out;
    for (const Ref<Component>& c : object->GetAllComponents()) {
        if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) out.push_back(c);
    }
    return out;
}

template <class H>
bool CanHandleEvent(const SceneObject* object) {
    return !HandlersOn<H>(object).empty();
}

// Calls the handlers of kind H on `target`; false when it has none.
template <class H>
bool Execute(SceneObject* target, PointerEventData& data, EventFunction<H> function) {
    const std::vector<Ref<Component>> handlers = HandlersOn<H>(target);
    for (const Ref<Component>& c : handlers) {
        Component* component = c.get();
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        H* handler = dynamic_cast<H*>(component);
        if (handler == nullptr) continue;
        try {
            (handler->*function)(data);
        } catch (const std::exception& e) {
            Log::Exception(component->GetTypeName() + ": " + e.what());
        }
    }
    return !handlers.empty();
}

// The object itself or its nearest parent that has a handler of kind H.
template <class H>
SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o != nullptr;) {
        if (CanHandleEvent<H>(o)) return o;
        Transform* parent = o->transform()->parent().get();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Executes on GetEventHandler<H>(root); answers the object that handled it.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* root, PointerEventData& data, EventFunction<H> function) {
    SceneObject* handler = GetEventHandler<H>(root);
    if (handler != nullptr) Execute(handler, data, function);
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace engine
