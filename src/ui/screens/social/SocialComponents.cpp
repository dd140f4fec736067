#include "ui/screens/social/SocialComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/social/AutoChannel.h"
#include "ui/screens/social/AutoUpdateChat.h"
#include "ui/screens/social/ChatItemTableViewController.h"
#include "ui/screens/social/ElementChat.h"
#include "ui/screens/social/ElementMail.h"
#include "ui/screens/social/MailItemTableViewController.h"
#include "ui/screens/social/MailUI.h"
#include "ui/screens/social/WindowChat.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

void RegisterSocialComponents() {
    engine::ComponentRegistry::Register<MailUI>();
    engine::ComponentRegistry::Register<MailItemTableViewController>();
    engine::ComponentRegistry::Register<MailItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementMail>();
    engine::ComponentRegistry::Register<WindowMail>();
    engine::ComponentRegistry::Register<WindowChat>();
    engine::ComponentRegistry::Register<ChatItemTableViewController>();
    engine::ComponentRegistry::Register<ChatItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementChat>();
    engine::ComponentRegistry::Register<AutoChannel>();
    engine::ComponentRegistry::Register<AutoUpdateChat>();
}

}  // namespace TzUI
