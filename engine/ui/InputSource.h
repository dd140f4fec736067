#pragma once
// engine::InputSource: the player's input as the client's script or a test
// feeds it: one pointer (a finger) and the device keys. What is fed between
// frames is taken in the input stage of the next frame (App::Step), in the
// order fed: pointer events go to the current UI event system, key presses
// read as "down" for that frame.
//
//   InputSource::Tap({640, 360});            // press and release there
//   InputSource::TapOn(button->gameObject()); // at the centre of a UI node
//   InputSource::PressKey(KeyCode::Escape);   // the device back key
//   App::Step(1.0f / 30);
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

class SceneObject;

enum class KeyCode { Escape, S };

class InputSource {
public:
    enum class PointerAction { Down, Move, Up };
    struct PointerEvent {
        PointerAction action;
        Vector2 position;
    };

    static void PointerDown(const Vector2& position);
    static void PointerMove(const Vector2& position);
    static void PointerUp(const Vector2& position);
    static void Tap(const Vector2& position);
    // A tap at the centre of a node's rectangle; false (nothing fed) when it
    // has none.
    static bool TapOn(const SceneObject* node);
    // Press, `steps` moves evenly to `to`, release there.
    static void Drag(const Vector2& from, const Vector2& to, int steps = 4);
    static void PressKey(KeyCode key);
    // Holds a key down (from the next frame on) until released.
    static void HoldKey(KeyCode key, bool held);

    // ---- read by the game ----
    // The key was pressed in this frame.
    static bool GetKeyDown(KeyCode key);
    // The key is held in this frame.
    static bool GetKey(KeyCode key);
    // The pointer went down / up in this frame.
    static bool pointerDownThisFrame();
    static bool pointerUpThisFrame();
    static Vector2 pointerPosition();
    static bool pointerPressed();

    // Takes what was fed for this frame: the key presses become this frame's
    // "down" keys, the pointer events are returned (called by the input
    // stage).
    static std::vector<PointerEvent> BeginFrame();
    // Makes sure the input stage hook is installed.
    static void EnsureInstalled();
    static void Reset();
};

}  // namespace engine
