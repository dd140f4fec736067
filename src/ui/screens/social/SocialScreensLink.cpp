/*
 * Passes the network receivers' calls on to the friend screen and the mail window. It keeps no
 * pointer to either: each call looks its target up afresh, and a call that finds none is dropped.
 */
#include "ui/screens/social/SocialScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/screens/social/FriendUI.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

namespace {
// Gives null when the lookup finds no friend screen, so every caller tests the result first.
FriendUI* Friends() { return MainUI::GetUI<FriendUI>(UIName::EUI::ui_friend); }
}  // namespace

void SocialScreensLink::OnFriendInviteAccept(int notificationId) {
    if (FriendUI* screen = Friends()) screen->OnFriendInviteAccept(notificationId);
}

void SocialScreensLink::RefreshFriendData() {
    if (FriendUI* screen = Friends()) screen->RefreshFriendData();
}

void SocialScreensLink::OnFriendQueryResult(std::shared_ptr<FriendData> card) {
    if (FriendUI* screen = Friends()) screen->OnFriendQueryResult(std::move(card));
}

void SocialScreensLink::OnFriendQueryResultFailed() {
    if (FriendUI* screen = Friends()) screen->OnFriendQueryResultFailed();
}

void SocialScreensLink::UpdateContents(EFriendTabType tab) {
    if (FriendUI* screen = Friends()) screen->UpdateContents(tab);
}

void SocialScreensLink::SetNowHelloFriendID(int friendId) {
    if (FriendUI* screen = Friends()) screen->NowHelloFriendID = friendId;
}

void SocialScreensLink::MailSearchResult(int targetId) {
    WindowMail* window = MainUI::GetWindowUI<WindowMail>(UIName::EUI::window_mail);
    if (window == nullptr) return;
    // The target and the search type are written before RefreshMailWindow, so that the redraw
    // works from the new answer.
    window->TargetID = targetId;
    window->WindowInputType = WindowMail::EWindowInputType::EWI_Search;
    window->RefreshMailWindow();
}

}  // namespace TzUI
