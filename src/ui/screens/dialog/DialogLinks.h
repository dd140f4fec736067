#pragma once
// What the scene flow asks of the story dialog (IDialogPreload): a group's
// assets queued ahead of time, and a group shown on "ui_dialog" with what to
// call when it ends; a group asked for is on its way until its screen is
// there or it has ended; one that has not come within kDialogLoadSeconds is
// logged and no longer waited for. The shell wires it.
#include <memory>

#include "world/IDialogPreload.h"

namespace TzUI {

class DialogPreloadLink : public IDialogPreload {
public:
    void PreLoad(int dialogNo) override;
    void ShowDialog(int dialogNo, std::function<void()> onEnd) override;
    bool IsDialogOnItsWay() override;

    static constexpr float kDialogLoadSeconds = 5.0f;

private:
    struct Asked {
        int group = 0;  // asked for and not yet there (0: none)
        float at = 0.0f;
    };
    // Shared with the end callback of the dialog, which may outlive the link.
    std::shared_ptr<Asked> m_asked = std::make_shared<Asked>();
};

}  // namespace TzUI
