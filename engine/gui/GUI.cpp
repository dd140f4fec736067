/*
 * Records immediate-mode controls instead of painting them. Each control call appends an entry
 * with its screen rectangle, text and style to the list of the running pass, and RunPass clears
 * that list, lets the world call OnGUI, then moves it to the place LastPass reads. A window shifts
 * the offset and id under which the controls of its function are recorded. A queued press becomes
 * the active press of one pass, and buttons compare their rectangles with it in call order.
 */
#include "engine/gui/GUI.h"

#include <optional>

#include "engine/App.h"
#include "engine/World.h"

namespace engine {
namespace {

struct GuiState {
    GUISkin skin;
    std::vector<GUI::DrawnControl> drawing;  // the pass being drawn
    std::vector<GUI::DrawnControl> last;     // the last finished pass
    std::optional<Vector2> press;            // queued for the next pass
    std::optional<Vector2> activePress;      // the press of the running pass, until a button takes it
    Vector2 offset;                          // the window being drawn, on the screen
    int window = -1;
    int passes = 0;
    bool inPass = false;
};

GuiState& State() {
    static GuiState state;
    static const bool registered = [] {
        App::RegisterReset([] { State() = GuiState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

Rect OnScreen(const Rect& r) {
    const GuiState& s = State();
    return {r.x + s.offset.x, r.y + s.offset.y, r.width, r.height};
}

// The reference holds until the next Record, whose push_back may move the entries, so callers set
// their extra fields at once.
GUI::DrawnControl& Record(GUI::ControlKind kind, const Rect& screenRect, std::string_view text, const GUIStyle& style) {
    GuiState& s = State();
    GUI::DrawnControl c;
    c.kind = kind;
    c.windowID = s.window;
    c.rect = screenRect;
    c.text = std::string(text);
    c.style = style;
    s.drawing.push_back(std::move(c));
    return s.drawing.back();
}

}  // namespace

GUISkin::GUISkin() : label("label", 12), button("button", 12), window("window", 12) {
    label.normal.textColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    button.normal.textColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    window.normal.textColor = Color::white();
}

const GUIStyle* GUISkin::FindStyle(std::string_view styleName) const {
    if (styleName == "label") return &label;
    if (styleName == "button") return &button;
    if (styleName == "window") return &window;
    return nullptr;
}

GUISkin& GUI::skin() { return State().skin; }

Rect GUI::Window(int id, const Rect& clientRect, const WindowFunction& func, std::string_view text) {
    GuiState& s = State();
    const Rect screenRect = OnScreen(clientRect);
    // Record fills in the enclosing window's id, as s.window changes further down, so the window's
    // own id is put in here.
    Record(ControlKind::Window, screenRect, text, s.skin.window).windowID = id;
    const Vector2 outerOffset = s.offset;
    const int outerWindow = s.window;
    // Nested windows add up: one at (10, 20) inside one at (100, 50) sets (110, 70), and a label
    // at (5, 5) lands at (115, 75).
    s.offset = {screenRect.x, screenRect.y};
    s.window = id;
    if (func) func(id);
    s.offset = outerOffset;
    s.window = outerWindow;
    return clientRect;
}

void GUI::Label(const Rect& position, std::string_view text) { Label(position, text, skin().label); }

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    Record(ControlKind::Label, OnScreen(position), text, style);
}

bool GUI::Button(const Rect& position, std::string_view text) { return Button(position, text, skin().button); }

bool GUI::Button(const Rect& position, std::string_view text, const GUIStyle& style) {
    GuiState& s = State();
    const Rect screenRect = OnScreen(position);
    DrawnControl& c = Record(ControlKind::Button, screenRect, text, style);
    if (s.activePress && screenRect.Contains(*s.activePress)) {
        // Taking the press here makes a later button under the same point answer false.
        s.activePress.reset();
        c.pressed = true;
        return true;
    }
    return false;
}

void GUI::Click(const Vector2& screenPoint) { State().press = screenPoint; }

void GUI::RunPass() {
    GuiState& s = State();
    // An OnGUI that calls RunPass would otherwise clear the list being filled.
    if (s.inPass) return;
    s.inPass = true;
    s.drawing.clear();
    // Moving the press out first lets a Click made during the pass wait for the next one.
    s.activePress = s.press;
    s.press.reset();
    s.offset = {};
    s.window = -1;
    detail::World::Get().RunOnGUI();
    s.activePress.reset();
    s.last = std::move(s.drawing);
    s.drawing.clear();
    ++s.passes;
    s.inPass = false;
}

const std::vector<GUI::DrawnControl>& GUI::LastPass() { return State().last; }

int GUI::PassCount() { return State().passes; }

bool GUI::InPass() { return State().inPass; }

}  // namespace engine
