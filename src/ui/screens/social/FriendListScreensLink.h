#pragma once
// TzUI::FriendListScreensLink: what the common windows ask of the friend
// screens (IFriendListScreens): the partner lists (a PartnerTableViewController
// on the list node, or on its "list_partner" when the node holds no scroll
// view, over its row "viewport/content/element_partner"), and the input
// window's search result row, a row of the friend search tab copied from the
// friend screen's row template, the display window's friend raid list (the
// friends as select rows, "viewport/content/element_friend" under the list
// node) and, when that window closes, the raid pop-up's invitation.
#include "ui/lists/IFriendListScreens.h"

namespace TzUI {

class FriendListScreensLink : public IFriendListScreens {
public:
    int PartnerListInit(engine::SceneObject& list, EPartnerList kind, int id) override;
    int FriendBattleListInit(engine::SceneObject& list, WindowDisplay& window) override;
    void RaidInviteFriend() override;
    void FriendSearchRow(engine::SceneObject& holder, const std::shared_ptr<FriendData>& player) override;
};

}  // namespace TzUI
