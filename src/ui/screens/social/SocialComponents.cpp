/*
 * Hands the component types of the social screens to engine::ComponentRegistry in one function,
 * RegisterSocialComponents. The types cover mail, chat, PvP, friends, partners, the abyss
 * expedition and the friend raid, mostly as a screen or window followed by its table controller,
 * cell and row element. Register is a template on the component type, so every type named below
 * has to be declared through the includes. Nothing is returned or stored here; the registry holds
 * the result.
 */
#include "ui/screens/social/SocialComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/social/AbyssLoopTableViewController.h"
#include "ui/screens/social/AbyssTeamUI.h"
#include "ui/screens/social/AbyssUI.h"
#include "ui/screens/social/ElementAbyss.h"
#include "ui/screens/social/ElementFloor.h"
#include "ui/screens/social/AutoChannel.h"
#include "ui/screens/social/BeFallUI.h"
#include "ui/screens/social/ElementRaid.h"
#include "ui/screens/social/RaidTableViewController.h"
#include "ui/screens/social/RaidUI.h"
#include "ui/screens/social/AutoUpdateChat.h"
#include "ui/screens/social/ChatItemTableViewController.h"
#include "ui/screens/social/ElementChat.h"
#include "ui/screens/social/ElementFriend.h"
#include "ui/screens/social/ElementPartner.h"
#include "ui/screens/social/FriendItemTableViewController.h"
#include "ui/screens/social/FriendUI.h"
#include "ui/screens/social/WindowFriend.h"
#include "ui/screens/social/ElementMail.h"
#include "ui/screens/social/MailItemTableViewController.h"
#include "ui/screens/social/MailUI.h"
#include "ui/screens/social/PartnerTableViewController.h"
#include "ui/screens/social/ClassTableViewController.h"
#include "ui/screens/social/ElementPkRank.h"
#include "ui/screens/social/PkRankTableViewController.h"
#include "ui/screens/social/PkReviewTableViewController.h"
#include "ui/screens/social/PvpMainUI.h"
#include "ui/screens/social/PvpRankUI.h"
#include "ui/screens/social/PvpReviewUI.h"
#include "ui/screens/social/PvpRewardUI.h"
#include "ui/screens/social/PvpTransitionUI.h"
#include "ui/screens/social/WindowAbyss.h"
#include "ui/screens/social/WindowChat.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

// A component added to these screens needs its own Register line; registering a controller does
// not bring in its cell or row element. The mail block shows the usual set: the screen MailUI, its
// list controller, the list's cell, the row ElementMail and the pop-up WindowMail.
void RegisterSocialComponents() {
    engine::ComponentRegistry::Register<MailUI>();
    engine::ComponentRegistry::Register<MailItemTableViewController>();
    engine::ComponentRegistry::Register<MailItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementMail>();
    engine::ComponentRegistry::Register<WindowMail>();
    engine::ComponentRegistry::Register<WindowChat>();
    // WindowChat::GetChilds also puts the controller, the cell and ElementChat on its nodes when
    // the template lacks them, so these three types reach the window by either way.
    engine::ComponentRegistry::Register<ChatItemTableViewController>();
    engine::ComponentRegistry::Register<ChatItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementChat>();
    engine::ComponentRegistry::Register<AutoChannel>();
    engine::ComponentRegistry::Register<AutoUpdateChat>();
    engine::ComponentRegistry::Register<PvpMainUI>();
    // AbyssTeamUI is registered here among the PvP types, apart from the abyss group further down.
    engine::ComponentRegistry::Register<AbyssTeamUI>();
    engine::ComponentRegistry::Register<PvpTransitionUI>();
    engine::ComponentRegistry::Register<PvpRankUI>();
    engine::ComponentRegistry::Register<PkRankTableViewController>();
    engine::ComponentRegistry::Register<PkRankTableViewCell>();
    engine::ComponentRegistry::Register<ElementPkRank>();
    engine::ComponentRegistry::Register<PvpRewardUI>();
    engine::ComponentRegistry::Register<ClassTableViewController>();
    engine::ComponentRegistry::Register<ClassTableViewCell>();
    // ElementClass, like ElementPkReview below, has no header of its own name among the includes;
    // its declaration arrives through one of the others, so check for that before removing an
    // include that looks unneeded.
    engine::ComponentRegistry::Register<ElementClass>();
    engine::ComponentRegistry::Register<PvpReviewUI>();
    engine::ComponentRegistry::Register<PkReviewTableViewController>();
    engine::ComponentRegistry::Register<PkReviewTableViewCell>();
    engine::ComponentRegistry::Register<ElementPkReview>();
    engine::ComponentRegistry::Register<FriendUI>();
    engine::ComponentRegistry::Register<FriendItemTableViewController>();
    engine::ComponentRegistry::Register<FriendItemTableViewCell>();
    engine::ComponentRegistry::Register<ElementFriend>();
    engine::ComponentRegistry::Register<WindowFriend>();
    engine::ComponentRegistry::Register<PartnerTableViewController>();
    engine::ComponentRegistry::Register<PartnerTableViewCell>();
    engine::ComponentRegistry::Register<ElementPartner>();
    // the abyss expedition
    engine::ComponentRegistry::Register<AbyssUI>();
    engine::ComponentRegistry::Register<AbyssLoopTableViewController>();
    engine::ComponentRegistry::Register<AbyssLoopTableViewCell>();
    engine::ComponentRegistry::Register<ElementAbyss>();
    engine::ComponentRegistry::Register<ElementFloor>();
    // The ElementCrew that WindowAbyss adds to its team row belongs to the hero screens and is not
    // part of this list.
    engine::ComponentRegistry::Register<WindowAbyss>();
    // the friend raid
    engine::ComponentRegistry::Register<RaidUI>();
    engine::ComponentRegistry::Register<RaidTableViewController>();
    engine::ComponentRegistry::Register<RaidTableViewCell>();
    engine::ComponentRegistry::Register<ElementRaid>();
    engine::ComponentRegistry::Register<BeFallUI>();
}

}  // namespace TzUI
