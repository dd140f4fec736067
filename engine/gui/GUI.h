#pragma once
// engine::GUI: the immediate-mode GUI. A component draws it from its OnGUI,
// which the frame calls once per frame (the GUI pass, after the late
// updates): every call of the pass describes one control, and a button call
// answers whether the player pressed it in this pass. Nothing is kept between
// passes except the skin; what a pass drew is recorded for tests (LastPass).
//
// Coordinates are screen pixels from the top-left corner, y going down. The
// controls drawn inside a window function are placed relative to that
// window's rectangle.
//
// Input: Click(point) queues a press at a screen point; the next pass hands
// it to the first button drawn whose rectangle contains it (that button
// answers true once), and drops it at the end of the pass either way.
//
// Main thread only. The pass, the record and the queued press are reset with
// the world; the skin's styles go back to their defaults.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

struct GUIStyleState {
    Color textColor = Color::black();
};

// How a control's text is drawn. Copies are independent.
class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string styleName, int size = 0) : name(std::move(styleName)), fontSize(size) {}

    std::string name;
    int fontSize = 0;  // 0: the skin's default size
    GUIStyleState normal;
};

// The styles the controls use when none is given.
class GUISkin {
public:
    GUISkin();
    GUIStyle label;
    GUIStyle button;
    GUIStyle window;
    // The style of that name ("label", "button", "window"); null for others.
    const GUIStyle* FindStyle(std::string_view styleName) const;
};

class GUI {
public:
    using WindowFunction = std::function<void(int windowID)>;

    // What one control call of a pass drew.
    enum class ControlKind { Window, Label, Button };
    struct DrawnControl {
        ControlKind kind = ControlKind::Label;
        int windowID = -1;   // the window it is drawn in (its own id for a window); -1 outside windows
        Rect rect;           // on the screen
        std::string text;
        GUIStyle style;
        bool pressed = false;  // a button that answered true
    };

    // The current skin (styles are changed through it).
    static GUISkin& skin();

    // Draws a window: its title, then the window function with the window's
    // id; the controls the function draws are placed inside the rectangle.
    // Gives the window's rectangle (windows are not dragged here).
    static Rect Window(int id, const Rect& clientRect, const WindowFunction& func, std::string_view text);
    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    // True when the queued press lies on this button.
    static bool Button(const Rect& position, std::string_view text);
    static bool Button(const Rect& position, std::string_view text, const GUIStyle& style);

    // ---- the pass and input ----
    // Queues a press at a screen point for the next pass.
    static void Click(const Vector2& screenPoint);
    // Runs one pass: OnGUI of every live, enabled, started component of an
    // active object, in creation order. The frame calls it after the late updates.
    static void RunPass();
    // The controls the last finished pass drew, in call order.
    static const std::vector<DrawnControl>& LastPass();
    // The passes run since the world began.
    static int PassCount();
    // True while a pass runs.
    static bool InPass();
};

}  // namespace engine
