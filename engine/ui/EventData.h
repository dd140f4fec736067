#pragma once
// Event data of the UI event system: what a pointer event handler receives.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace engine {

class EventSystem;

// One UI raycast hit.
struct RaycastResult {
    Ref<SceneObject> gameObject;  // the object of the graphic that was hit
    int sortingOrder = 0;         // of the canvas that draws it
    int depth = 0;                // drawing order within that canvas (higher is in front)
    Vector2 screenPosition;
    int index = 0;                // position in the sorted hit list (0 is front-most)
    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr);
    virtual ~BaseEventData() = default;

    EventSystem* currentEventSystem() const;
    // The event system's selected object (what was last pressed).
    SceneObject* selectedObject() const;
    void SetSelectedObject(SceneObject* object);

    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    Ref<EventSystem> m_EventSystem;
    bool m_Used = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen position now
    Vector2 delta;          // movement since the last event
    Vector2 pressPosition;  // screen position of the press
    float clickTime = 0.0f;
    int clickCount = 0;

    Ref<SceneObject> pointerEnter;     // object the pointer is over (the hit object)
    Ref<SceneObject> pointerPress;     // object that received the press (down or click handler)
    Ref<SceneObject> rawPointerPress;  // object that was hit by the press
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;      // object that receives the drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine
