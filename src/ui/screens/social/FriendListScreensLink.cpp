/*
 * Fills lists and rows on nodes that belong to other windows, using the friend screens'
 * controllers. Both list methods take the same path: find the scroll view, ensure the controller
 * and the row template's components, set which rows are wanted, run Init, then return the row
 * count, or 0 where no scroll view exists. The search row instead borrows the open friend screen's
 * template, so it can be created only while that screen's list has one.
 */
#include "ui/screens/social/FriendListScreensLink.h"

#include "data/player/FriendData.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/social/BeFallUI.h"
#include "ui/screens/social/ElementFriend.h"
#include "ui/screens/social/ElementPartner.h"
#include "ui/screens/social/FriendUI.h"
#include "ui/screens/social/PartnerTableViewController.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

int FriendListScreensLink::PartnerListInit(engine::SceneObject& list, EPartnerList kind, int id) {
    engine::Ref<engine::SceneObject> node(&list);
    if (!list.GetComponent<engine::ScrollRect>())
        if (engine::Ref<engine::SceneObject> inner = list.FindChild("list_partner")) node = inner;
    if (!node->GetComponent<engine::ScrollRect>()) return 0;  // a page without its list
    engine::Ref<PartnerTableViewController> partners = social::Ensure<PartnerTableViewController>(*node);
    // The template is wired once; later calls on the same node keep cellBase and only change the
    // kind and id.
    if (!partners->cellBase)
        if (engine::Ref<engine::SceneObject> cell = node->FindChild("viewport/content/element_partner")) {
            social::Ensure<PartnerTableViewCell>(*cell);
            social::Ensure<ElementPartner>(*cell);
            partners->cellBase = cell;
        }
    switch (kind) {
        case EPartnerList::Friend: partners->PartnerShowType = EPartnerShowType::EPST_Friend; break;
        case EPartnerList::TowerRank: partners->PartnerShowType = EPartnerShowType::EPST_TowerRank; break;
        case EPartnerList::EPST_Raid: partners->PartnerShowType = EPartnerShowType::EPST_Raid; break;
    }
    partners->ID = id;
    partners->Init();
    return partners->GetTableDataCount();
}

int FriendListScreensLink::FriendBattleListInit(engine::SceneObject& list, WindowDisplay& window) {
    (void)window;  // the rows find the open display window themselves
    if (!list.GetComponent<engine::ScrollRect>()) return 0;
    engine::Ref<FriendItemTableViewController> friends = social::Ensure<FriendItemTableViewController>(list);
    if (!friends->cellBase)
        if (engine::Ref<engine::SceneObject> cell = list.FindChild("viewport/content/element_friend")) {
            social::Ensure<FriendItemTableViewCell>(*cell);
            social::Ensure<ElementFriend>(*cell);
            friends->cellBase = cell;
        }
    // Set before Init, because the row kind decides which rows the list builds: select rows are
    // friends whatever tab is shown.
    friends->m_ElementType = eEFT_Select;
    friends->Init();
    return friends->GetTableDataCount();
}

void FriendListScreensLink::RaidInviteFriend() {
    BeFallUI* popUp = MainUI::GetUI<BeFallUI>(UIName::EUI::ui_befall);
    if (popUp == nullptr) return;
    popUp->m_PageType = BeFallUI::EBFT_Raid;
    popUp->InviteFriend();
}

void FriendListScreensLink::FriendSearchRow(engine::SceneObject& holder, const std::shared_ptr<FriendData>& player) {
    // Null on the first call; later calls find the earlier copy here and refill it.
    engine::Ref<engine::SceneObject> row = holder.FindChild("element_friend");
    if (!player) {
        Show(row, false);
        return;
    }
    FriendUI* screen = MainUI::GetUI<FriendUI>(UIName::EUI::ui_friend);
    if (!row && screen != nullptr && screen->m_ItemList && screen->m_ItemList->cellBase) {
        engine::SceneObject* original = screen->m_ItemList->cellBase.get();
        row = engine::Object::Instantiate(original, holder.transform());
        // The copy takes the template's own name, which the lookup above relies on; under another
        // name each search would add one more row.
        if (row) row->SetName(original->name());
    }
    engine::Ref<ElementFriend> element = row ? row->GetComponent<ElementFriend>() : nullptr;
    if (!element) return;
    // An earlier call without a player may have hidden this row.
    row->SetActive(true);
    element->ItemIndex = player->ID;
    element->FriendData = player;
    element->FriendTabType = eFTT_FriendSearch;
    element->FriendShowType = eEFT_Normal;
    element->Init(nullptr);
}

}  // namespace TzUI
