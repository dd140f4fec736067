#pragma once
// What the scene flow asks of the story dialog: that the assets of a dialog
// be queued before the scene shows (DialogUI.preLoad), and that a dialog
// group be shown on the dialog screen ("ui_dialog"), with what to call when
// it ends; and whether a dialog asked for is still on its way (its screen
// loads over some frames, and the stage waits for it as for one shown).
// Reached through Service<IDialogPreload>. Unwired: nothing is queued or
// shown (the end is never called) and no dialog is on its way.
#include <functional>
#include <string_view>

class IDialogPreload {
public:
    static constexpr std::string_view kProvider = "DialogUI, the story dialog (src/ui/screens)";
    virtual ~IDialogPreload() = default;

    virtual void PreLoad(int dialogNo) { (void)dialogNo; }
    virtual void ShowDialog(int dialogNo, std::function<void()> onEnd) {
        (void)dialogNo;
        (void)onEnd;
    }
    virtual bool IsDialogOnItsWay() { return false; }
};
