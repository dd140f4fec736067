#pragma once
// What the scene flow asks of the story dialog (IDialogPreload): a group's
// assets queued ahead of time, and a group shown on "ui_dialog" with what to
// call when it ends. The shell wires it.
#include "world/IDialogPreload.h"

namespace TzUI {

class DialogPreloadLink : public IDialogPreload {
public:
    void PreLoad(int dialogNo) override;
    void ShowDialog(int dialogNo, std::function<void()> onEnd) override;
};

}  // namespace TzUI
