#pragma once
// TzUI::SocialScreensLink: the receivers' ISocialScreens served by the social
// screens: the friend screen's operations (each only while "ui_friend" is
// open) and the mail window's name search answer.
#include "net/receive/ISocialScreens.h"

namespace TzUI {

class SocialScreensLink : public ISocialScreens {
public:
    void OnFriendInviteAccept(int notificationId) override;
    void RefreshFriendData() override;
    void OnFriendQueryResult(std::shared_ptr<FriendData> card) override;
    void OnFriendQueryResultFailed() override;
    void UpdateContents(EFriendTabType tab) override;
    void SetNowHelloFriendID(int friendId) override;

    void MailSearchResult(int targetId) override;
};

}  // namespace TzUI
