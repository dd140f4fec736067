/*
 * Runs the mail screen over five boxes that share one list and one row of buttons. The shared
 * m_MailSort() names the box; SetTabType writes it first, then renews count, buttons, rows and
 * hints from it. Scrolling to the bottom asks the server for more mails, and the answers come back
 * through Refresh, which only starts a timer; Update then rebuilds the rows and restores the
 * scroll position. Batch actions read the list's ticks. Server boxes act by sending requests,
 * while the friend box's conversations are changed in the local store.
 */
#include "ui/screens/social/MailUI.h"

#include <cmath>
#include <memory>
#include <string>
#include <unordered_set>

#include "assets/IWaitIndicator.h"
#include "core/Service.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/MessageDB.h"
#include "data/player/UtilParameter.h"
#include "engine/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/social/ElementMail.h"
#include "ui/screens/social/MailItemTableViewController.h"
#include "ui/screens/social/SocialNodes.h"
#include "ui/screens/social/WindowMail.h"

namespace TzUI {

namespace {

MessageDB* Mails() { return DB::instance() != nullptr ? DB::instance()->MessageDB() : nullptr; }

// The box's mails, or null when the box has none or no list.
MessageDB::MailList* FilledBox(EMailType box) {
    // A missing store, a missing list and an empty list all give null, so callers need one test
    // only.
    MessageDB* mails = Mails();
    MessageDB::MailList* list = mails != nullptr ? mails->GetMailListBySort(box) : nullptr;
    return list != nullptr && !list->empty() ? list : nullptr;
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The position in this array is cast to EMailType, so the order must match the enum. The fifth tab
// has no partner in kEmpty; the bounds check in SetEmptyHint then shows no hint for it.
constexpr const char* kTabs[] = {"tab_friend", "tab_guild", "tab_event", "tab_system", "tab_recover"};
constexpr const char* kEmpty[] = {"area_empty01", "area_empty02", "area_empty03", "area_empty04"};

}  // namespace

void MailUI::Open(EMailType tab) {
    MainUI::LoadUI<MailUI>(UIName::EUI::ui_mail, false, [tab](MailUI* screen) {
        if (screen == nullptr) return;
        MainUI::SetUI(screen);
        // The tab is chosen after SetUI has taken the screen; Awake has put it on the friend box,
        // and asking for that same box changes nothing.
        screen->SetTabType(tab);
    });
}

void MailUI::Awake() {
    MainMenu::Awake();
    GetChilds();
    // The shared value may still hold the box of an earlier visit. Init counts the friend box, so
    // both must start there.
    m_MailSort() = eMT_FriendMail;
    if (m_BtnDeleteAll) m_BtnDeleteAll->SetInteractable(false);
    SetMenuShow(false, false, false, true, true);
}

void MailUI::GetChilds() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    // Looks a button up and binds its click. A missing node gives an empty reference, which is why
    // each later use tests the button first.
    const auto button = [&](const char* path, void (MailUI::*click)()) {
        engine::Ref<engine::Button> b = social::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b;
    };
    m_NumMail = social::Find<engine::Text>(root, "top/num_mail");
    m_BtnSelectAll = button("top/btn_selectall", &MailUI::SelectAll);
    m_BtnCancel = button("top/btn_cancel", &MailUI::CancelSelectAll);
    m_BtnMail = button("top/btn_mail", &MailUI::SendMailBtn);
    m_BtnGet = button("bottom/btn_get", &MailUI::GetMailBtn);
    m_BtnRead = button("bottom/btn_read", &MailUI::SetReadBtn);
    m_BtnDelete = button("bottom/btn_delete", &MailUI::DeleteMailBtn);
    m_BtnDeleteAll = button("bottom/btn_deleteall", &MailUI::ClearRecycleBtn);
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_friend")) {
        m_List = social::Ensure<MailItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_mail")) {
            social::Ensure<MailItemTableViewCell>(*cell);
            social::Ensure<ElementMail>(*cell);
            m_List->cellBase = cell;
        }
        if (engine::ScrollRect* scroll = m_List->CachedScrollRect())
            scroll->onValueChanged.AddListener(engine::UIEvent<void(engine::Vector2)>::Listener(this, &MailUI::CheckScrollBottom));
    }
    m_EmptyAreas.clear();
    for (const char* hint : kEmpty) {
        engine::Ref<engine::SceneObject> node = root->FindChild(std::string("bottom/page_friend/") + hint);
        social::Show(node.get(), false);
        // Missing hints are stored too, as empty references, so that the index stays equal to the
        // box number.
        m_EmptyAreas.push_back(node);
    }
    m_TogglePages.clear();
    for (int tab = 0; tab < 5; ++tab) {
        engine::Ref<engine::SceneObject> node = root->FindChild(std::string("bottom/area_tabs/") + kTabs[tab]);
        m_TogglePages.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        if (!node) continue;
        engine::Ref<MailUI> self(this);
        EventTriggerListener::Get(node.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self, tab](engine::SceneObject*) {
                if (MailUI* screen = self.get()) screen->SetTabType(static_cast<EMailType>(tab));
            }));
    }
}

bool MailUI::Init(IRequestAsset& request) {
    (void)request;
    m_SelectAll = false;
    SetSelectBtnState(false);
    SetMailNumText(eMT_FriendMail);
    // The rows are rebuilt before SetEmptyHint, which judges by the list's row count.
    Redraw();
    SetEmptyHint();
    return true;
}

void MailUI::SetTabType(EMailType tabType) {
    if (tabType == m_MailSort()) return;
    m_MailSort() = tabType;
    const auto i = static_cast<std::size_t>(tabType);
    // The index is checked first, because a box type without a toggle may be passed in.
    if (i < m_TogglePages.size() && m_TogglePages[i]) m_TogglePages[i]->SetIsOn(true);
    SetMailNumText(tabType);
    // A selection does not carry over to another box, so the buttons go back to the unselected
    // state before the new rows are built.
    m_SelectAll = false;
    SetSelectBtnState(false);
    Redraw();
    SetEmptyHint();
    // The finished-sync mark belongs to the box just left; clearing it lets the new box ask the
    // server for more mails.
    m_SyncLock = false;
}

// Rebuilds the rows and, on the recycle box, enables the emptying button only if there is
// something to empty. While the store has no recycle list yet, the button keeps its state, which
// Awake set to disabled.
void MailUI::Redraw() {
    if (!m_List) return;
    m_List->SetData();
    if (m_MailSort() != eMT_RecycleMail || !m_BtnDeleteAll) return;
    MessageDB* mails = Mails();
    if (mails != nullptr && mails->MailDataDic().get(eMT_RecycleMail) != nullptr)
        m_BtnDeleteAll->SetInteractable(m_List->GetTableDataCount() > 0);
}

// The recycle box shows only its emptying button. Elsewhere select-all and cancel replace each
// other, and the three batch buttons need a selection: with one row ticked by hand, select-all
// stays visible and get, read and delete appear.
void MailUI::SetSelectBtnState(bool isAnySelected) {
    if (m_MailSort() == eMT_RecycleMail) {
        for (auto* b : {&m_BtnSelectAll, &m_BtnCancel, &m_BtnGet, &m_BtnRead, &m_BtnDelete}) ShowButton(*b, false);
        ShowButton(m_BtnDeleteAll, true);
        return;
    }
    ShowButton(m_BtnDeleteAll, false);
    ShowButton(m_BtnSelectAll, !m_SelectAll);
    ShowButton(m_BtnCancel, m_SelectAll);
    const bool batch = isAnySelected || m_SelectAll;
    for (auto* b : {&m_BtnGet, &m_BtnRead, &m_BtnDelete}) ShowButton(*b, batch);
}

// The limit depends on the shown box and the count on the argument, so m_MailSort() must already
// be the same box when this is called.
void MailUI::SetMailNumText(EMailType tabType) {
    const int max = Util::IntParameter(m_MailSort() == eMT_RecycleMail ? EParamIndex::e87_RecycleMailMax
                                                                         : EParamIndex::e86_NormalMailMax);
    int count = 0;
    if (tabType == eMT_FriendMail) {
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance())
            count = static_cast<int>(settings->GetPersonalChat().size());
    } else if (MessageDB* mails = Mails()) {
        count = mails->GetMailNum(tabType);
    }
    social::SetText(m_NumMail.get(), engine::Format(UIText::Get(ETextIndex::eTI_324_NumTxtWithFormat), count, max));
}

// Hides all hints first, so the one of the box just left does not stay. A missing list counts as
// empty here.
void MailUI::SetEmptyHint() {
    for (const auto& hint : m_EmptyAreas) social::Show(hint.get(), false);
    const bool empty = !m_List || m_List->GetTableDataCount() == 0;
    if (m_BtnSelectAll) m_BtnSelectAll->SetInteractable(!empty);
    const auto i = static_cast<std::size_t>(m_MailSort());
    if (empty && i < m_EmptyAreas.size()) social::Show(m_EmptyAreas[i].get(), true);
}

// The end of a sync sets m_SyncLock, which stops further requests at the bottom until the tab
// changes. An update only starts the delay again, so several updates in quick succession lead to
// one rebuild.
void MailUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_Mail_SyncOver) {
        m_RefreshLock = false;
        m_SyncLock = true;
        Service<IWaitIndicator>::Get().CloseWaitLoading();
    } else if (refreshType == ERefresh::eER_Mail_Update) {
        m_DoRefresh = true;
        m_RefreshTimer = REFRESH_DELAY;
    }
}

// Works in two passes on separate frames: the first rebuilds the rows, the second sets the scroll
// position, once the list has had a frame to take its new size. The timer is below zero by then,
// so the second pass does not wait again.
void MailUI::Update() {
    if (!m_DoRefresh) return;
    if (m_RefreshTimer >= 0.0f) {
        m_RefreshTimer -= engine::Time::deltaTime();
        if (m_RefreshTimer >= 0.0f) return;
    }
    if (!m_Repaint) {
        Redraw();
        CheckSelect();
        SetEmptyHint();
        SetMailNumText(m_MailSort());
        m_Repaint = true;
        return;
    }
    const int rows = m_List ? m_List->GetTableDataCount() : 0;
    if (rows > 0)
        if (engine::ScrollRect* scroll = m_List->CachedScrollRect())
            scroll->SetVerticalNormalizedPosition(1.0f - m_OriDataCount / static_cast<float>(rows));
    // Cleared so that a later update which did not come from a request starts at the top.
    m_OriDataCount = 0.0f;
    Service<IWaitIndicator>::Get().CloseWaitLoading();
    m_RefreshLock = false;
    m_DoRefresh = false;
    m_Repaint = false;
}

void MailUI::CheckScrollBottom(engine::Vector2 value) {
    // One lock is held while a request is running, the other once the server has nothing more;
    // without them each scroll event at the bottom would send another request.
    if (m_RefreshLock || m_SyncLock) return;
    // The vertical position is 0 at the bottom. The small margin absorbs rounding: 0.0005 counts
    // as the bottom, 0.002 does not.
    if (std::fabs(value.y) > 0.001f) return;
    RequestSyncMails(m_MailSort());
    // Held until Refresh reports the end of the sync or Update finishes its second pass; both also
    // close the wait display.
    m_RefreshLock = true;
    Service<IWaitIndicator>::Get().ShowWaitLoading(true);
}

void MailUI::RequestSyncMails(EMailType _mailType) {
    // The row count before the request is what Update later uses to find the old end of the list.
    m_OriDataCount = m_List ? static_cast<float>(m_List->GetTableDataCount()) : 0.0f;
    SendData::luaRequestMail(static_cast<int>(_mailType));
}

// ---- selection ----

void MailUI::SelectAll() {
    m_SelectAll = true;
    if (m_List) m_List->SelectAll();
    SetSelectBtnState(true);
}

void MailUI::CancelSelectAll() {
    m_SelectAll = false;
    if (m_List) m_List->CancelSelectAll();
    SetSelectBtnState(false);
}

// Stores the tick only; the buttons follow when CheckSelect is called.
void MailUI::SetSelect(int mailID, bool isSelect) {
    if (m_List) m_List->SetSelect(mailID, isSelect);
}

// Select-all mode ends only when no tick is left. After selecting all and unticking one of five
// rows, the cancel button therefore stays in place of select-all.
void MailUI::CheckSelect() {
    const bool any = m_List && m_List->CheckSelect();
    if (!any) m_SelectAll = false;
    SetSelectBtnState(any);
}

// ---- batch actions ----

void MailUI::ShowMailNotice(ETextIndex text, bool yesOrNo, std::function<void(std::any)> yes) {
    engine::Ref<MailUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self, text, yesOrNo, yes](WindowCheck* box) {
        if (box == nullptr) return;
        // The emptying question opens whatever became of the screen.
        if (!self && !yesOrNo) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_MailActionResult;
        box->InitWindow(UIText::Get(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        UIText::Get(text), WindowCheck::ECostType::eCT_None, std::string(),
                        yesOrNo ? WindowCheck::EBtnType::eBT_YesOrNo : WindowCheck::EBtnType::eBT_Yes);
        // Without a callback the window's own handler is left as it is.
        if (yes) box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable(yes);
    });
}

void MailUI::GetMailBtn() {
    const EMailType box = m_MailSort();
    // Only these three boxes can hold something to collect; on the others the button does nothing.
    if (box != eMT_GuildMail && box != eMT_ActivityMail && box != eMT_SystemMail) return;
    const std::vector<int> ids = m_List ? m_List->GetIDs() : std::vector<int>();
    if (!ids.empty()) SendData::luaMailAction(box, ids, eMA_Get);
}

void MailUI::SetReadBtn() {
    const EMailType box = m_MailSort();
    const std::vector<int> ticked = m_List ? m_List->GetIDs() : std::vector<int>();
    if (box == eMT_FriendMail) {
        GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
        // Conversations are marked in the local store and saved there, so the delayed redraw is
        // started by hand below instead of waiting for a server update.
        if (settings != nullptr)
            for (int partner : ticked) settings->SetPersonalChatWatching(partner);
        SendData::luaMailAction(eMT_FriendMail, ticked, eMA_Read);
        if (settings != nullptr) settings->SavePersonalChat();
        Refresh(ERefresh::eER_Mail_Update);
        return;
    }
    MessageDB::MailList* mails = FilledBox(box);
    if (mails == nullptr) return;
    // A set keeps the test per mail cheap. Only ticked mails that are still new are sent: with 3,
    // 5 and 8 ticked and only 5 new, the request holds 5 alone. If none is new, neither request
    // nor notice follows.
    const std::unordered_set<int> tickedIds(ticked.begin(), ticked.end());
    std::vector<int> ids;
    for (const std::shared_ptr<MailData>& mail : *mails)
        if (mail && mail->m_MailStatus == eMS_New && tickedIds.count(mail->m_MailID) != 0) ids.push_back(mail->m_MailID);
    if (ids.empty()) return;
    SendData::luaMailAction(box, ids, eMA_Read);
    // Told at once; the server's answer is not waited for.
    ShowMailNotice(ETextIndex::eTI_3060_ReadMailAllSuccess, false);
}

void MailUI::DeleteMailBtn() {
    const EMailType box = m_MailSort();
    const std::vector<int> ticked = m_List ? m_List->GetIDs() : std::vector<int>();
    if (box == eMT_FriendMail) {
        if (ticked.empty()) return;
        // Conversations exist in the local store, so they are removed and saved here without a
        // request, and the list is redrawn at once.
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) {
            for (int partner : ticked) settings->RemovePersonalChat(partner);
            settings->SavePersonalChat();
        }
        Redraw();
        SetEmptyHint();
        return;
    }
    MessageDB::MailList* mails = FilledBox(box);
    if (mails == nullptr) return;
    const std::unordered_set<int> tickedIds(ticked.begin(), ticked.end());
    bool found = false;
    for (const std::shared_ptr<MailData>& mail : *mails) {
        if (!mail || tickedIds.count(mail->m_MailID) == 0) continue;
        // One ticked mail with an item still attached stops the whole batch. The loop sends
        // nothing itself, so no part of the batch has gone out when this returns.
        if (mail->m_ItemData) {
            ShowMailNotice(ETextIndex::eTI_3061_MailHasItemDeleteError, false);
            return;
        }
        found = true;
    }
    if (!found) return;
    SendData::luaMailAction(box, ticked, eMA_Recycle);
    // Asks for the box again after the recycle request, which also saves the row count for the
    // scroll position.
    RequestSyncMails(box);
}

void MailUI::ClearRecycleBtn() {
    engine::Ref<MailUI> self(this);
    // The answer may come after the screen is gone; the reference is then empty and nothing is
    // sent.
    ShowMailNotice(ETextIndex::eTI_892_AskClearRecycleMail, true, [self](std::any carrier) {
        if (MailUI* screen = self.get()) screen->RemoveAllRecycle(std::move(carrier));
    });
}

// Takes the ids from the stored box rather than from ticks, since the recycle box offers no
// selection.
void MailUI::RemoveAllRecycle(std::any carrier_obj) {
    (void)carrier_obj;
    MessageDB::MailList* mails = FilledBox(m_MailSort());
    if (mails == nullptr) return;
    std::vector<int> ids;
    for (const std::shared_ptr<MailData>& mail : *mails)
        if (mail) ids.push_back(mail->m_MailID);
    SendData::luaMailAction(m_MailSort(), ids, eMA_Remove);
}

void MailUI::SendMailBtn() {
    // Captures nothing of this screen, so the callback needs no check that the screen still
    // exists.
    MainUI::LoadWindowUI<WindowMail>(UIName::EUI::window_mail, [](WindowMail* window) {
        if (window == nullptr) return;
        window->WindowInputType = WindowMail::EWindowInputType::EWI_Mail;
        window->Init();
    });
}

}  // namespace TzUI
