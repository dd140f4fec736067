#include "ui/screens/dialog/DialogLinks.h"

#include <utility>

#include "ui/screens/dialog/DialogUI.h"

namespace TzUI {

void DialogPreloadLink::PreLoad(int dialogNo) { DialogUI::preLoad(dialogNo); }

void DialogPreloadLink::ShowDialog(int dialogNo, std::function<void()> onEnd) {
    DialogOpener::ShowDialog(dialogNo, std::move(onEnd));
}

}  // namespace TzUI
