/*
 * Draws a two-button question from one process-wide state. Init fills in the texts and actions,
 * DoOnGUI submits the window in each GUI pass, and the GUI calls DialogWindow back to draw the
 * content and run the action of a pressed button. Init has to come before the first draw, or the
 * dialog shows empty texts and its buttons do nothing.
 */
#include "assets/GuiDialog.h"

#include <optional>
#include <utility>

#include "core/Resettable.h"
#include "engine/ui/Color.h"
#include "engine/ui/Screen.h"

namespace {

// An empty optional means "not computed yet"; the rectangle and the styles are filled in on first
// use.
struct DialogState {
    std::string m_title;
    std::string m_content;
    GuiDialog::Action m_OkAction;
    GuiDialog::Action m_CancelAction;
    std::optional<engine::Rect> m_windowRect;
    std::optional<engine::GUIStyle> m_LabelStyle;
    std::optional<engine::GUIStyle> m_BtnStyle;
};

// Callers may dereference m_windowRect because it is set here before the state is handed out. A
// screen 1280 wide gives a left edge of (1280 - 640) / 2 = 320.
DialogState& State() {
    DialogState& s = Resettable<DialogState>::Get();
    if (!s.m_windowRect) {
        // The quotient is truncated toward zero (a narrow screen gives a negative left edge).
        const int left = (engine::Screen::width() - GuiDialog::kDialogWidth) / 2;
        s.m_windowRect = engine::Rect(static_cast<float>(left), 160.0f, static_cast<float>(GuiDialog::kDialogWidth),
                                      static_cast<float>(GuiDialog::kDialogHeight));
    }
    return s;
}

// Works on a copy, so the size and colour set here do not alter the shared skin.
engine::GUIStyle StyleFrom(const char* name, int fontSize) {
    const engine::GUIStyle* base = engine::GUI::skin().FindStyle(name);
    engine::GUIStyle style = base != nullptr ? *base : engine::GUIStyle(name);
    style.fontSize = fontSize;
    style.normal.textColor = engine::Color::white();
    return style;
}

}  // namespace

engine::Rect GuiDialog::windowRect() { return *State().m_windowRect; }
// Coordinates are relative to the window. The button ends at 370 + 220 = 590, leaving 50 on the
// right to match the 50 left of "No"; its height is 90 - 6 = 84.
engine::Rect GuiDialog::windowYesBtnRect() {
    return engine::Rect(370.0f, 390.0f, static_cast<float>(kButtonWidth), static_cast<float>(kButtonHeight - kMargin));
}
engine::Rect GuiDialog::windowNoBtnRect() {
    return engine::Rect(50.0f, 390.0f, static_cast<float>(kButtonWidth), static_cast<float>(kButtonHeight - kMargin));
}

void GuiDialog::Init(std::string title, std::string content, Action okAction, Action cancelAction) {
    DialogState& s = State();
    s.m_title = std::move(title);
    s.m_content = std::move(content);
    s.m_OkAction = std::move(okAction);
    s.m_CancelAction = std::move(cancelAction);
    // Dropping the styles makes the next draw rebuild them from the current skin. The window
    // rectangle is kept from the previous dialog.
    s.m_LabelStyle.reset();
    s.m_BtnStyle.reset();
}

void GuiDialog::DoOnGUI() {
    DialogState& s = State();
    s.m_windowRect = engine::GUI::Window(0, *s.m_windowRect, &GuiDialog::DialogWindow, s.m_title);
}

void GuiDialog::DialogWindow(int windowID) {
    (void)windowID;
    DialogState& s = State();
    if (!s.m_LabelStyle) s.m_LabelStyle = StyleFrom("label", 32);
    if (!s.m_BtnStyle) s.m_BtnStyle = StyleFrom("button", 28);
    // With the font size of 32 the label is 38 high.
    const float labelHeight = static_cast<float>(s.m_LabelStyle->fontSize + 6);
    engine::GUI::Label(engine::Rect(55.0f, 120.0f, s.m_windowRect->width, labelHeight), s.m_content, *s.m_LabelStyle);
    // The actions are copied first: one may call Init again.
    if (engine::GUI::Button(windowYesBtnRect(), "Yes", *s.m_BtnStyle)) {
        // Calling the stored function directly would let Init replace it while it is still
        // running.
        Action ok = s.m_OkAction;
        if (ok) ok();
    }
    if (engine::GUI::Button(windowNoBtnRect(), "No", *s.m_BtnStyle)) {
        Action cancel = State().m_CancelAction;
        if (cancel) cancel();
    }
}
