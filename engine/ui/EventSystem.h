#pragma once
// engine::EventSystem: routes the pointer to the UI. One is current (the last
// enabled); in the input stage of every frame it brings the canvases up to
// date and delivers the pointer events fed through InputSource.
//
// A pointer event goes to the front-most raycast hit: the graphic hit that is
// drawn last (higher canvas sorting order first, then later root canvases,
// then later in the tree). As on a touch screen, the pointer enters what it
// touches when pressed, enter and exit follow it while pressed, and it exits
// on release. Press: down (to the nearest handler up the tree; the press
// object is that or, without one, the nearest click handler) and the drag
// candidate is prepared. Move while pressed: drag begins past
// `pixelDragThreshold`, then drag; a drag on another object than the pressed
// one cancels the click (up is sent to the pressed object). Release: up to
// the pressed object; click when the pointer is still over the pressed
// object's click handler; otherwise a drop where it is released, when
// dragging; then end drag; then exit.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/InputSource.h"

namespace engine {

class EventSystem : public Component {
public:
    EventSystem() = default;
    // A copy starts with no pointer state.
    EventSystem(const EventSystem& o) : Component(o), pixelDragThreshold(o.pixelDragThreshold) {}

    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    int pixelDragThreshold = 10;

    SceneObject* currentSelectedGameObject() const { return m_Selected.get(); }
    void SetSelectedGameObject(SceneObject* object) { m_Selected = Ref<SceneObject>(object); }

    // Every graphic hit at the pointer's position, front-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;

    // The pointer state (what it is over, pressed, dragging).
    const PointerEventData& pointer() const { return m_Pointer; }
    bool IsPointerOverGameObject() const { return m_Pointer.pointerEnter.get() != nullptr; }

    // Delivers pointer events now (the input stage calls it).
    void Process(const std::vector<InputSource::PointerEvent>& events);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(const Vector2& position);
    void Move(const Vector2& position);
    void Release(const Vector2& position);
    void UpdateRaycast(const Vector2& position);
    void HandleEnterExit(SceneObject* newEnter);

    PointerEventData m_Pointer;
    bool m_Pressed = false;
    Ref<SceneObject> m_Selected;
    std::vector<Ref<SceneObject>> m_Hovered;
};

}  // namespace engine
