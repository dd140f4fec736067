#include "ui/screens/social/SocialScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

void SocialScreensLink::MailSearchResult(int targetId) {
    WindowMail* window = MainUI::GetWindowUI<WindowMail>(UIName::EUI::window_mail);
    if (window == nullptr) return;
    window->TargetID = targetId;
    window->WindowInputType = WindowMail::EWindowInputType::EWI_Search;
    window->RefreshMailWindow();
}

}  // namespace TzUI
