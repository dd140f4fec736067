/*
 * Turns a list of pointer events into enter, exit, down, up, click and drag calls on scene
 * objects. One pointer is tracked: m_Pointer carries its state from press to release, m_Pressed
 * tells whether it is down, and m_Hovered lists the objects that were entered. Each step raycasts
 * the canvases, updates the hover state from the front-most hit, and then serves the press or drag
 * targets fixed at the press. Handlers can change this state while they run, so targets are often
 * read again after a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

Ref<EventSystem>& Current() {
    static Ref<EventSystem> current = [] {
        // Registered once, on the first call; the callback runs later, when the static is already
        // initialised.
        App::RegisterReset([] { Current() = nullptr; });
        return Ref<EventSystem>();
    }();
    return current;
}

// A hit with the position of its root canvas in the search, needed for sorting but not part of the
// public result.
struct Hit {
    RaycastResult result;
    int rootIndex;
};

// Depth-first over a canvas tree (active nodes only), numbering the drawn
// graphics in drawing order.
void CollectHits(const Transform* t, const Vector2& point, int rootIndex, int& depth, std::vector<Hit>& hits) {
    const SceneObject* o = t->gameObject();
    if (!o->activeInHierarchy()) return;
    for (const Ref<Graphic>& g : o->GetComponents<Graphic>()) {
        if (!g) continue;
        // Counts graphics that are not hit too, so depth is the place in the drawing order of the
        // whole root canvas. Children come after their parent and so lie in front of it.
        ++depth;
        if (!g->Raycast(point)) continue;
        Hit h;
        h.result.gameObject = Ref<SceneObject>(g->gameObject());
        Canvas* c = g->canvas();
        h.result.sortingOrder = c ? c->effectiveSortingOrder() : 0;
        h.result.depth = depth;
        h.result.screenPosition = point;
        h.rootIndex = rootIndex;
        hits.push_back(h);
    }
    for (const Ref<Transform>& child : t->children())
        if (child) CollectHits(child.get(), point, rootIndex, depth, hits);
}

// The object itself or its nearest parent with a control that takes clicks.
SceneObject* NearestControl(SceneObject* go) {
    for (SceneObject* o = go; o != nullptr;) {
        // Interactability is not tested here: an enabled but non-interactable button still takes
        // the press, and its own click handler ignores the click.
        if (o->activeInHierarchy())
            for (const Ref<Selectable>& s : o->GetComponents<Selectable>())
                if (s && s->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(s.get()) != nullptr) return o;
        Transform* parent = o->transform()->parent().get();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

// `a` is a descendant of `b`.
bool IsBelow(const SceneObject* a, const SceneObject* b) {
    // Starts at the parent, so an object is not below itself.
    for (const Transform* t = a->transform()->parent().get(); t != nullptr; t = t->parent().get())
        if (t->gameObject() == b) return true;
    return false;
}

// The nearest object that is on both parent chains, which can be a or b itself; null when the two
// are in separate trees or one is null.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* t1 = a->transform(); t1 != nullptr; t1 = t1->parent().get())
        for (Transform* t2 = b->transform(); t2 != nullptr; t2 = t2->parent().get())
            if (t1 == t2) return t1->gameObject();
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() { return Current().get(); }
void EventSystem::SetCurrent(EventSystem* system) { Current() = Ref<EventSystem>(system); }

void EventSystem::OnEnable() {
    InputSource::EnsureInstalled();
    m_Pointer = PointerEventData(this);
    SetCurrent(this);
}

void EventSystem::OnDisable() {
    // Sends the exits before the pointer data is replaced, so the handlers still see the old
    // state.
    HandleEnterExit(nullptr);
    m_Pressed = false;
    m_Pointer = PointerEventData(this);
    // Another system may have become current since; its claim is left in place.
    if (Current().get() == this) Current() = nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<Hit> hits;
    int rootIndex = 0;
    for (const Ref<Canvas>& c : Object::FindObjectsOfType<Canvas>()) {
        if (!c || !c->isRootCanvas()) continue;
        int depth = 0;
        CollectHits(c->transform(), data.position, rootIndex++, depth, hits);
    }
    // Front-most first: higher sorting order, then the root canvas found later, then the greater
    // depth. A hit with order 1 and depth 2 comes before one with order 0 and depth 9.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.rootIndex != b.rootIndex) return a.rootIndex > b.rootIndex;
        return a.result.depth > b.result.depth;
    });
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].result.index = static_cast<int>(i);
        results.push_back(hits[i].result);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    // The cast is needed because event data holds a non-const system. The temporary data leaves
    // the tracked pointer untouched.
    PointerEventData data(const_cast<EventSystem*>(this));
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

void EventSystem::UpdateRaycast(const Vector2& position) {
    // Must come before the position is overwritten. A second call with the same position gives a
    // zero delta.
    m_Pointer.delta = position - m_Pointer.position;
    m_Pointer.position = position;
    std::vector<RaycastResult> results;
    RaycastAll(m_Pointer, results);
    m_Pointer.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

// Moves the hover from the old object to the new one, with events for the parents as well. Objects
// above both keep their hover: from one child to its sibling, the first gets an exit, the second
// an enter, and their parent nothing. Null ends the hover altogether.
void EventSystem::HandleEnterExit(SceneObject* newEnter) {
    PointerEventData& d = m_Pointer;
    if (newEnter == nullptr || d.pointerEnter.get() == nullptr) {
        // Works on a copy with the member already cleared, so a handler that changes the hover
        // cannot disturb the loop.
        const std::vector<Ref<SceneObject>> hovered = m_Hovered;
        m_Hovered.clear();
        for (const Ref<SceneObject>& h : hovered)
            if (h) ExecuteEvents::Execute(h.get(), d, ExecuteEvents::pointerExitHandler);
        if (newEnter == nullptr) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter) return;
    SceneObject* common = FindCommonRoot(d.pointerEnter.get(), newEnter);
    if (SceneObject* old = d.pointerEnter.get()) {
        for (Transform* t = old->transform(); t != nullptr; t = t->parent().get()) {
            // The common root and everything above it stay entered, so the exits stop here.
            if (common != nullptr && common->transform() == t) break;
            ExecuteEvents::Execute(t->gameObject(), d, ExecuteEvents::pointerExitHandler);
            SceneObject* go = t->gameObject();
            // Also drops references that have become null.
            m_Hovered.erase(std::remove_if(m_Hovered.begin(), m_Hovered.end(),
                                           [go](const Ref<SceneObject>& r) { return !r || r.get() == go; }),
                            m_Hovered.end());
        }
    }
    d.pointerEnter = Ref<SceneObject>(newEnter);
    // Enters run from the new object upwards and stop below the common root. Moving from a child
    // to its parent makes the parent the common root, so no enter is sent.
    for (Transform* t = newEnter->transform(); t != nullptr && t->gameObject() != common; t = t->parent().get()) {
        ExecuteEvents::Execute(t->gameObject(), d, ExecuteEvents::pointerEnterHandler);
        m_Hovered.emplace_back(t->gameObject());
    }
}

// Starts a press: hover first, then the press target, then the drag target. The press and drag
// targets are looked up separately from the same hit, so a button inside a scrolling list can take
// the press while the list takes the drag.
void EventSystem::Press(const Vector2& position) {
    PointerEventData& d = m_Pointer;
    d.position = position;
    UpdateRaycast(position);
    d.delta = Vector2::zero();
    SceneObject* go = d.pointerCurrentRaycast.gameObject.get();
    HandleEnterExit(go);
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // A control (button, toggle, ...) handles its own presses: it takes the
    // press before a pointer-down handler further up, such as a screen-wide
    // event trigger on the control's parent.
    SceneObject* pressed = nullptr;
    SceneObject* control = NearestControl(go);
    SceneObject* down = ExecuteEvents::GetEventHandler<IPointerDownHandler>(go);
    // With a button inside a panel that handles pointer-down, control is the button and down is
    // the panel, so the button takes the press and the panel gets no pointer-down. When the
    // control is itself the down handler, or the handler lies below it, the other branch sends the
    // event.
    if (control != nullptr && (down == nullptr || (control != down && IsBelow(control, down)))) {
        pressed = control;
    } else {
        pressed = ExecuteEvents::ExecuteHierarchy(go, d, ExecuteEvents::pointerDownHandler);
        // Nothing handled the pointer-down, so a click handler can still claim the press.
        if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    }
    const float now = Time::unscaledTime();
    // A repeated press on the same object within 0.3 seconds of the previous press raises the
    // count: presses at 1.0, 1.2 and 1.4 give 1, 2 and 3.
    if (pressed != nullptr && pressed == d.lastPress.get() && now - d.clickTime < 0.3f) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = Ref<SceneObject>(pressed);
    d.rawPointerPress = Ref<SceneObject>(go);
    // Pressing where nothing takes the press clears the selection.
    m_Selected = Ref<SceneObject>(pressed);

    d.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(go));
    // Sent after useDragThreshold was set back to true, so the handler can turn it off for this
    // press.
    if (SceneObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute(drag, d, ExecuteEvents::initializePotentialDrag);
    m_Pressed = true;
}

void EventSystem::Move(const Vector2& position) {
    PointerEventData& d = m_Pointer;
    // With the pointer up, only the position is tracked; no raycast is made and no hover events
    // are sent.
    if (!m_Pressed) {
        d.delta = position - d.position;
        d.position = position;
        return;
    }
    UpdateRaycast(position);
    HandleEnterExit(d.pointerCurrentRaycast.gameObject.get());
    SceneObject* drag = d.pointerDrag.get();
    if (drag == nullptr) return;
    if (!d.dragging) {
        // Squared lengths avoid a square root. With a threshold of 10, a move by (6, 8) gives 36 +
        // 64 = 100 and starts the drag.
        const float threshold = static_cast<float>(pixelDragThreshold);
        const bool start =
            !d.useDragThreshold || (d.pressPosition - d.position).SqrMagnitude() >= threshold * threshold;
        if (!start) return;
        ExecuteEvents::Execute(drag, d, ExecuteEvents::beginDragHandler);
        d.dragging = true;
    }
    // A drag by another object takes the press over: the pressed object gets its pointer-up now
    // and the click is lost. When one object has both roles, its press stays and can still end in
    // a click.
    if (d.pointerPress.get() != nullptr && d.pointerPress.get() != d.pointerDrag.get()) {
        ExecuteEvents::Execute(d.pointerPress.get(), d, ExecuteEvents::pointerUpHandler);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have cleared the target.
    if (SceneObject* target = d.pointerDrag.get()) ExecuteEvents::Execute(target, d, ExecuteEvents::dragHandler);
}

// Ends the press in a fixed order: last movement, pointer-up, click or drop, end of drag, exits.
// Does nothing when no press is running.
void EventSystem::Release(const Vector2& position) {
    PointerEventData& d = m_Pointer;
    if (!m_Pressed) return;
    // Delivers the last stretch as a move, so a drag handler sees the final position and a fast
    // swipe can still start a drag.
    if (position != d.position) Move(position);
    UpdateRaycast(position);
    SceneObject* go = d.pointerCurrentRaycast.gameObject.get();

    if (SceneObject* pressed = d.pointerPress.get())
        ExecuteEvents::Execute(pressed, d, ExecuteEvents::pointerUpHandler);
    // Looked up from the hit object upwards, so releasing over a button's label still clicks the
    // button. Sliding off to another control gives a different handler and no click.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    if (d.pointerPress.get() != nullptr && d.pointerPress.get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute(clickHandler, d, ExecuteEvents::pointerClickHandler);
    else if (d.pointerDrag.get() != nullptr && d.dragging)
        ExecuteEvents::ExecuteHierarchy(go, d, ExecuteEvents::dropHandler);

    d.eligibleForClick = false;
    // Saved before the press is cleared, as the next press compares against it to count clicks. It
    // is null when a drag took the press over, so the count starts again at 1.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // Comes after the drop, so the drop target has acted before the dragged object finishes.
    if (SceneObject* drag = d.pointerDrag.get(); drag != nullptr && d.dragging)
        ExecuteEvents::Execute(drag, d, ExecuteEvents::endDragHandler);
    d.dragging = false;
    d.pointerDrag = nullptr;
    // The hover lasts no longer than the press, as with a finger leaving a touch screen.
    HandleEnterExit(nullptr);
    m_Pressed = false;
}

void EventSystem::Process(const std::vector<InputSource::PointerEvent>& events) {
    for (const InputSource::PointerEvent& e : events) {
        switch (e.action) {
            case InputSource::PointerAction::Down:
                // A second down without an up first finishes the running press at its last
                // position, so its targets still get their pointer-up and end-drag.
                if (m_Pressed) Release(m_Pointer.position);
                Press(e.position);
                break;
            case InputSource::PointerAction::Move:
                Move(e.position);
                break;
            case InputSource::PointerAction::Up:
                Release(e.position);
                break;
        }
    }
}

}  // namespace engine
