/*
 * Collects pointer events and key presses in queues and releases them one frame at a time. The
 * feeding calls write only to the queues of one shared state. BeginFrame turns these into the
 * frame's values, which the getters read, so nothing fed shows up before the next input stage.
 * That stage, a hook installed by the first use of the state, then hands the frame's pointer
 * events to the current event system.
 */
#include "engine/ui/InputSource.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct InputState {
    std::vector<InputSource::PointerEvent> pointerQueue;
    std::vector<KeyCode> keyQueue;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> heldQueue;
    std::vector<KeyCode> held;
    bool downThisFrame = false;
    bool upThisFrame = false;
    Vector2 position;
    bool pressed = false;
};

void InputStage();

// The initialiser runs once, on the first call from anywhere, and installs the hook and the reset
// callback along with the state. Feeding or reading input is therefore enough to get the stage
// running.
InputState& State() {
    static InputState state = [] {
        App::RegisterReset([] { InputSource::Reset(); });
        App::SetInputHook("engine.ui.input", &InputStage);
        return InputState{};
    }();
    return state;
}

void InputStage() {
    // Taken before the event system is looked at, so the queues empty and the getters move on even
    // with no active system; that frame's pointer events are then dropped instead of piling up.
    std::vector<InputSource::PointerEvent> events = InputSource::BeginFrame();
    EventSystem* system = EventSystem::current();
    if (system == nullptr || !system->isActiveAndEnabled()) return;
    Canvas::ForceUpdateCanvases();
    system->Process(events);
}

}  // namespace

void InputSource::EnsureInstalled() { (void)State(); }

void InputSource::PointerDown(const Vector2& position) {
    State().pointerQueue.push_back({PointerAction::Down, position});
}
void InputSource::PointerMove(const Vector2& position) {
    State().pointerQueue.push_back({PointerAction::Move, position});
}
void InputSource::PointerUp(const Vector2& position) { State().pointerQueue.push_back({PointerAction::Up, position}); }

void InputSource::Tap(const Vector2& position) {
    // Both events land in the same frame: afterwards pointerPressed() is false while the down and
    // up flags are both true.
    PointerDown(position);
    PointerUp(position);
}

bool InputSource::TapOn(const SceneObject* node) {
    if (node == nullptr) return false;
    const auto* rt = dynamic_cast<const RectTransform*>(node->transform());
    if (rt == nullptr) return false;
    Tap(rt->worldRect().center());
    return true;
}

void InputSource::Drag(const Vector2& from, const Vector2& to, int steps) {
    PointerDown(from);
    // At least one move is fed, even for zero or negative steps. With 4 steps from x 0 to x 100
    // the moves go to 25, 50, 75 and 100, then the release at 100.
    const int n = std::max(1, steps);
    for (int i = 1; i <= n; ++i) PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / n));
    PointerUp(to);
}

void InputSource::PressKey(KeyCode key) { State().keyQueue.push_back(key); }

void InputSource::HoldKey(KeyCode key, bool held) {
    std::vector<KeyCode>& keys = State().heldQueue;
    // Removing the key first keeps it in the list at most once, however often it is held.
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    if (held) keys.push_back(key);
}

bool InputSource::GetKey(KeyCode key) {
    const std::vector<KeyCode>& held = State().held;
    // A key fed by PressKey alone also counts as held, for its one frame.
    return std::find(held.begin(), held.end(), key) != held.end() || GetKeyDown(key);
}

bool InputSource::pointerDownThisFrame() { return State().downThisFrame; }
bool InputSource::pointerUpThisFrame() { return State().upThisFrame; }

bool InputSource::GetKeyDown(KeyCode key) {
    const std::vector<KeyCode>& down = State().keysDown;
    return std::find(down.begin(), down.end(), key) != down.end();
}

Vector2 InputSource::pointerPosition() { return State().position; }
bool InputSource::pointerPressed() { return State().pressed; }

std::vector<InputSource::PointerEvent> InputSource::BeginFrame() {
    InputState& s = State();
    s.keysDown = std::move(s.keyQueue);
    s.keyQueue.clear();
    // Copied, not moved: a held key stays in heldQueue for later frames until HoldKey releases it.
    s.held = s.heldQueue;
    s.downThisFrame = false;
    s.upThisFrame = false;
    std::vector<PointerEvent> events = std::move(s.pointerQueue);
    s.pointerQueue.clear();
    // With several events in a frame the last position and press state win, while the down and up
    // flags record that either happened at all.
    for (const PointerEvent& e : events) {
        s.position = e.position;
        if (e.action == PointerAction::Down) {
            s.pressed = true;
            s.downThisFrame = true;
        } else if (e.action == PointerAction::Up) {
            s.pressed = false;
            s.upThisFrame = true;
        }
    }
    return events;
}

void InputSource::Reset() { State() = InputState{}; }

}  // namespace engine
