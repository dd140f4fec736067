#pragma once
// TzUI::SocialScreensLink: the receivers' ISocialScreens served by the social
// screens built so far: the mail window's name search answer. The friend
// screen's operations keep the interface's neutral answers until that
// screen is built.
#include "net/receive/ISocialScreens.h"

namespace TzUI {

class SocialScreensLink : public ISocialScreens {
public:
    void MailSearchResult(int targetId) override;
};

}  // namespace TzUI
