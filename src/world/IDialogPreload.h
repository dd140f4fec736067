#pragma once
// What the pre-loading of battles and scenes asks of the story dialog: that
// the assets of a dialog be queued before the scene shows (DialogUI.preLoad).
// Reached through Service<IDialogPreload>. Unwired: nothing is queued.
#include <string_view>

class IDialogPreload {
public:
    static constexpr std::string_view kProvider = "DialogUI, the story dialog (src/ui/screens)";
    virtual ~IDialogPreload() = default;

    virtual void PreLoad(int dialogNo) { (void)dialogNo; }
};
