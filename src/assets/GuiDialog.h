#pragma once
// GuiDialog: a two-button dialog drawn with the engine's immediate-mode GUI,
// for the questions asked before any screen framework is loaded (the
// clean-cache question of the full patch). It keeps no visible state: the
// owner calls DoOnGUI in each GUI pass while the dialog is to be shown, and
// closing it is the owner's act. A pressed button runs its action in that
// same pass. Main thread only; the state is process-wide and reset with the
// world (the window rectangle is computed from the screen width at first use).
#include <functional>
#include <memory>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/ui/Rect.h"

class GuiDialog {
public:
    using Action = std::function<void()>;

    static constexpr int kDialogWidth = 640;
    static constexpr int kDialogHeight = 480;
    static constexpr int kButtonWidth = 220;
    static constexpr int kButtonHeight = 90;
    static constexpr int kMargin = 6;

    static void Init(std::string title, std::string content, Action okAction, Action cancelAction);
    // Draws the dialog as GUI window 0.
    static void DoOnGUI();
    // The window's content: the text, "Yes" and "No".
    static void DialogWindow(int windowID);

    static engine::Rect windowRect();
    static engine::Rect windowYesBtnRect();
    static engine::Rect windowNoBtnRect();
};
