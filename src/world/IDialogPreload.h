#pragma once
// What the scene flow asks of the story dialog: that the assets of a dialog
// be queued before the scene shows (DialogUI.preLoad), and that a dialog
// group be shown on the dialog screen ("ui_dialog"), with what to call when
// it ends. Reached through Service<IDialogPreload>. Unwired: nothing is
// queued or shown (and the end is never called).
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
};
