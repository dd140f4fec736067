#pragma once
// What the receivers ask of the social screens, reached through
// Service<ISocialScreens>. Each call acts on the screen only when it is open;
// unwired, nothing happens.
#include <memory>
#include <string_view>

#include "data/player/FriendDB.h"

class FriendData;

class ISocialScreens {
public:
    static constexpr std::string_view kProvider = "FriendUI and WindowMail, the social screens (src/ui/screens/social)";
    virtual ~ISocialScreens() = default;

    // ---- the friend screen (FriendUI) ----
    // An invitation the player sent was accepted (FriendUI.OnFriendInviteAccept).
    virtual void OnFriendInviteAccept(int notificationId) { (void)notificationId; }
    // Redraws the friend data (FriendUI.RefreshFriendData).
    virtual void RefreshFriendData() {}
    // A player search found the card / found nobody.
    virtual void OnFriendQueryResult(std::shared_ptr<FriendData> card) { (void)card; }
    virtual void OnFriendQueryResultFailed() {}
    // Redraws one tab (FriendUI.UpdateContents).
    virtual void UpdateContents(EFriendTabType tab) { (void)tab; }
    // The friend just greeted (FriendUI.NowHelloFriendID).
    virtual void SetNowHelloFriendID(int friendId) { (void)friendId; }

    // ---- the mail window (WindowMail) ----
    // A player search of the mail window found the target: it takes the id,
    // switches to its search input and redraws (RefreshMailWindow).
    virtual void MailSearchResult(int targetId) { (void)targetId; }
};
