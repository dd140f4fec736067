/*
 * Passes dialog requests on and remembers the latest one until its screen exists, it ends or it
 * times out.
 */
#include "ui/screens/dialog/DialogLinks.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/dialog/DialogUI.h"

namespace TzUI {

void DialogPreloadLink::PreLoad(int dialogNo) { DialogUI::preLoad(dialogNo); }

void DialogPreloadLink::ShowDialog(int dialogNo, std::function<void()> onEnd) {
    *m_asked = {dialogNo, engine::Time::unscaledTime()};
    DialogOpener::ShowDialog(dialogNo, [asked = m_asked, dialogNo, onEnd = std::move(onEnd)] {
        // Cleared only if this group is still the remembered one, and before onEnd runs, so a
        // dialog that onEnd asks for is not wiped.
        if (asked->group == dialogNo) *asked = {};
        if (onEnd) onEnd();
    });
}

bool DialogPreloadLink::IsDialogOnItsWay() {
    Asked& asked = *m_asked;
    if (asked.group == 0) return false;
    if (MainUI::IsExistUI(UIName::EUI::ui_dialog)) {
        asked = {};
        return false;
    }
    // Clearing the record after the timeout means the error is logged once per request.
    if (engine::Time::unscaledTime() - asked.at < kDialogLoadSeconds) return true;
    engine::Log::Error(engine::Format("The dialog {0} did not open", asked.group));
    asked = {};
    return false;
}

}  // namespace TzUI
