#pragma once
// TzUI::MailUI: the mailbox screen "ui_mail", a feature screen on the hub's
// menu bar (back and menu buttons only). Five boxes as tabs (friend, guild,
// event, system, recycle) over one list (MailItemTableViewController), the
// number of mails against the box's maximum (Parameters 86, 87), and the
// batch actions: select all, cancel, collect, mark read, recycle, empty the
// recycle box, write a mail. The friend box shows the stored private
// conversations; the others the server's mails, whose next page is asked for
// when the list is scrolled to its end (until the server says the box has no
// more). A mail update redraws the list 0.1 s after the last one, in two
// frames: the rows, then the scroll place that keeps the first new row at
// the view's edge.
//
// Mark read on a server box tells the player it worked right after the
// request, without waiting for the server's answer.
#include <any>
#include <functional>
#include <vector>

#include "data/player/MailData.h"
#include "data/tables/ETextIndex.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/MailItemTableViewController.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {


class MailUI : public MainMenu {
public:
    static constexpr float REFRESH_DELAY = 0.1f;

    MailUI() = default;
    MailUI(const MailUI& other) : MainMenu(other) {}

    // Opens the screen and, once it is pushed and set up, shows that box
    // (the hub's mail buttons: friend 0, guild 1, event 2, system 3).
    static void Open(EMailType tab);

    void OnPreLoad(IAsyncRequestLoad& request) override { (void)request; }
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTabType(EMailType tabType);
    void SelectAll();
    void CancelSelectAll();
    void SetSelect(int mailID, bool isSelect);
    void CheckSelect();
    void GetMailBtn();
    void SetReadBtn();
    void DeleteMailBtn();
    void ClearRecycleBtn();
    void RemoveAllRecycle(std::any carrier_obj);
    void SendMailBtn();
    void RequestSyncMails(EMailType _mailType);
    void CheckScrollBottom(engine::Vector2 value);

    MailItemTableViewController* m_ItemList() const { return m_List.get(); }
    bool SelectAllOn() const { return m_SelectAll; }
    bool RefreshLock() const { return m_RefreshLock; }
    bool SyncLock() const { return m_SyncLock; }

protected:
    void Awake() override;
    void Update() override;

private:
    void GetChilds();
    void SetSelectBtnState(bool isAnySelected);
    void SetMailNumText(EMailType tabType);
    void SetEmptyHint();
    void Redraw();
    void ShowMailNotice(ETextIndex text, bool yesOrNo, std::function<void(std::any)> yes = {});

    bool m_SelectAll = false;
    float m_OriDataCount = 0.0f;
    bool m_RefreshLock = false;
    bool m_SyncLock = false;
    bool m_DoRefresh = false;
    float m_RefreshTimer = 0.0f;
    bool m_Repaint = false;

    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    std::vector<engine::Ref<engine::SceneObject>> m_EmptyAreas;
    engine::Ref<MailItemTableViewController> m_List;
    engine::Ref<engine::Text> m_NumMail;
    engine::Ref<engine::Button> m_BtnSelectAll, m_BtnCancel, m_BtnMail, m_BtnGet, m_BtnRead, m_BtnDelete,
        m_BtnDeleteAll;
};

}  // namespace TzUI
