#pragma once
// TzUI::WindowDisplay: the display window (template "window_display"): one
// page per content type under "window" ("page_text", "page_mail",
// "page_treasure", "page_friend", "page_friendbattle", "page_rank"), the
// title "window/txt_title". Its opener sets the content type and what that
// page shows, then calls Init, which shows the page of ContenType, hides the
// others and fills it:
// - text: the title and the explanation text "txt_content" of
//   TextContenType (the mail kinds: the box's title and the first mail's
//   content);
// - mail: the same texts and the mails' attachments on its list "list_item";
//   the mails still new are reported read ("UIMailAction" eMA_Read, one
//   request per box);
// - treasure: a chest's drops (TreasureDropData: the items, then its gold);
// - friend: the partner list of friends "list_partner" (title 173; the
//   list's toggle group allows all off), "area_empty" when it has no rows;
// - friend raid: title 486, "txt_tip" 487, the friends to give the raid
//   buff to, chosen with SelectID (at most five); closing the window sends
//   the choice when there is one and has the raid pop-up invite friends;
// - rank: the friends' ranking of the tower floor DisplayID (its scene's
//   name as title).
// The partner and friend lists are the friend screens' (IFriendListScreens); without
// them the page shows its empty notice.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/MailData.h"
#include "data/player/SceneTransferData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace engine {
class Text;
}

namespace TzUI {

class ListItemTableViewController;

class WindowDisplay : public WindowUI {
public:
    enum class EDisplayCotentType : int32_t {
        eDCT_Text = 0,
        eDCT_Mail = 1,
        eDCT_Treasue = 2,
        eDCT_Friend = 3,
        eDCT_FriendBattle = 4,
        eDCT_Rank = 5,
    };
    enum class EDisplayTextType : int32_t {
        eDTT_GwarMore = 0,
        eDTT_GwarGift = 1,
        eDTT_GuildRaidMore = 2,
        eDTT_GuildRaidGift = 3,
        eDTT_Pvp = 4,
        eDTT_MailGuildMore = 5,
        eDTT_MailActivityMore = 6,
        eDTT_MailSystemMore = 7,
        eDTT_Unnamed8 = 8,
        eDTT_Rank = 9,
        eDTT_GwarLeaderMore = 10,
        eDTT_AbyssMore = 11,
    };
    // The most friends a raid buff goes to.
    static constexpr int kMaxFriendBattleSelect = 5;

    WindowDisplay() = default;
    WindowDisplay(const WindowDisplay& other) : WindowUI(other) {}

    EDisplayCotentType ContenType = EDisplayCotentType::eDCT_Text;
    EDisplayTextType TextContenType = EDisplayTextType::eDTT_GwarMore;
    int ActivityID = 0;
    int64_t EndTime = 0;
    int DisplayID = 0;
    std::vector<std::shared_ptr<MailData>> m_MailDataList;
    SceneTransferDataDetail TreasureDropData;

    // The page node of a content type, or null.
    engine::SceneObject* Page(EDisplayCotentType type) const;
    // The item list of the mail or treasure page, or null.
    ListItemTableViewController* ItemList(EDisplayCotentType type) const;

    // The friend raid choice: whether a friend is chosen; choosing answers
    // true when the friend is (now) chosen, false when it was let go or when
    // five are chosen already (a message box says so).
    bool IsSelect(int ID) const;
    bool SelectID(int ID, bool isSelect);
    const std::vector<int>& SelectedIDs() const { return m_SelectIDs; }

    void GetChilds() override;
    void Init() override;
    void CloseBtnClick() override;

private:
    void ShowTexts();
    void FillMail();
    void FillTreasure();
    void ShowPartners(EDisplayCotentType type);

    engine::Ref<engine::SceneObject> m_Pages[6];
    engine::Ref<ListItemTableViewController> m_Lists[6];
    engine::Ref<engine::Text> m_TxtTitle;
    std::vector<int> m_SelectIDs;
};

}  // namespace TzUI
