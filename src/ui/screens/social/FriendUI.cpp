/*
 * Runs the friend screen: Awake binds the nodes and handlers, Init starts on the friends tab, and
 * SetTabType moves between the two lists. The shared m_FriendSort() says which tab is shown, and
 * the list, count line and empty hints all follow it, so it is written before any of them is
 * refreshed. The empty hints read the list's own copies, so they come after the list's Init.
 * Windows are opened through callbacks, which check that this screen still exists before using it.
 */
#include "ui/screens/social/FriendUI.h"

#include <string>

#include "data/player/DB.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/framework/WindowSort.h"
#include "ui/lists/WindowInput.h"
#include "ui/screens/social/ElementFriend.h"
#include "ui/screens/social/PvpTransitionUI.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {
// The position in this array is cast to EFriendTabType, so the order must match the enum's first
// two values.
constexpr const char* kTabs[] = {"tab_list", "tab_apply"};
}  // namespace

void FriendUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    m_BtnSearch = social::Find<engine::Button>(root, "top/btn_search");
    m_BtnOrganize = social::Find<engine::Button>(root, "top/btn_organize");
    if (m_BtnSearch) m_BtnSearch->onClick.AddListener(L(this, &FriendUI::LoadFriendSearchUI));
    if (m_BtnOrganize) m_BtnOrganize->onClick.AddListener(L(this, &FriendUI::LoadFriendSortUI));
    m_NumFriend = social::Find<engine::Text>(root, "top/number/num_friend");
    if (engine::Ref<engine::SceneObject> list = root->FindChild("bottom/page_list")) {
        // Ensure gives the node its controller before the template and the action window are
        // handed to it; Init builds rows later and needs both in place.
        m_ItemList = social::Ensure<FriendItemTableViewController>(*list);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_friend")) {
            social::Ensure<FriendItemTableViewCell>(*cell);
            social::Ensure<ElementFriend>(*cell);
            m_ItemList->cellBase = cell;
        }
        if (engine::Ref<engine::SceneObject> window = list->FindChild("viewport/content/window_friend")) {
            m_WindowFriend = social::Ensure<WindowFriend>(*window);
            m_ItemList->windowItem = window;
        }
        m_FriendEmptyArea = list->FindChild("area_empty01");
        m_InviteEmptyArea = list->FindChild("area_empty02");
    }
    m_TogglePages.clear();
    for (int tab = 0; tab < 2; ++tab) {
        engine::Ref<engine::SceneObject> node = root->FindChild(std::string("bottom/area_tabs/") + kTabs[tab]);
        // A missing tab still pushes an empty reference, so that an index into m_TogglePages stays
        // equal to the tab's number.
        m_TogglePages.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        if (!node) continue;
        // The handler holds a reference rather than a bare this, and does nothing once the screen
        // is gone.
        engine::Ref<FriendUI> self(this);
        EventTriggerListener::Get(node.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self, tab](engine::SceneObject*) {
                if (FriendUI* screen = self.get()) screen->SetTabType(static_cast<EFriendTabType>(tab));
            }));
    }
    SetMenuShow(false, false, false, true, true);
}

bool FriendUI::Init(IRequestAsset& request) {
    (void)request;
    // Written directly, not through SetTabType, which returns early when the tab is unchanged and
    // would then skip the first fill of the list.
    m_FriendSort() = eFTT_Friend;
    SetNumText();
    CloseWindowFriend();
    if (m_ItemList) m_ItemList->Init();
    SetEmptyHint();
    return true;
}

void FriendUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_PvpMain_Fight)
        PvpTransitionUI::Open(engine::Ref<engine::Component>(this), PvpTransitionUI::EPVPTransitionType::ePVPTT_DuelStart);
}

// Clears both the current and the previous clicked row, so that the next rebuild does not take a
// row of the old list as still open, then hides the window row.
void FriendUI::CloseWindowFriend() {
    if (!m_ItemList || !m_ItemList->windowItem) return;
    m_ItemList->SetClickListID(-1);
    m_ItemList->preClickListID = -1;
    social::Show(m_ItemList->windowItem.get(), false);
}

// Gives the shown count and its limit for a tab. Without a store the count is 0 but the limit is
// still read; a tab other than friends or requests, such as the search, gives 0 and 0.
std::pair<int, int> FriendUI::CountOf(EFriendTabType tab) const {
    ::FriendDB* store = DB::instance() != nullptr ? DB::instance()->FriendDB() : nullptr;
    switch (tab) {
        case eFTT_Friend: return {store ? store->FriendCount() : 0, Util::IntParameter(EParamIndex::e74_MaxFriendCount)};
        case eFTT_Apply:
            return {store ? store->ApplyFriendCount() : 0, Util::IntParameter(EParamIndex::e83_MaxApplyFriendCount)};
        default: return {0, 0};
    }
}

void FriendUI::SetNumText() {
    const auto [count, limit] = CountOf(m_FriendSort());
    social::SetText(m_NumFriend.get(), engine::Format(Util::GetTextIndex(ETextIndex::eTI_324_NumTxtWithFormat), count, limit));
}

// At most one hint shows, since each needs its own tab. Without a list neither shows, because an
// absent list does not count as empty.
void FriendUI::SetEmptyHint() {
    const EFriendTabType tab = m_FriendSort();
    const bool noFriends = m_ItemList && m_ItemList->FriendDataList().empty();
    const bool noRequests = m_ItemList && m_ItemList->InviteFriendDataList().empty();
    social::Show(m_FriendEmptyArea.get(), tab == eFTT_Friend && noFriends);
    social::Show(m_InviteEmptyArea.get(), tab == eFTT_Apply && noRequests);
}

void FriendUI::SetTabType(EFriendTabType tabType) {
    if (tabType == m_FriendSort()) return;
    // The action window belongs to a row of the old tab, so it is closed before the rows are
    // replaced.
    CloseWindowFriend();
    m_FriendSort() = tabType;
    if (tabType == eFTT_Friend || tabType == eFTT_Apply)
        for (size_t i = 0; i < m_TogglePages.size(); ++i)
            if (m_TogglePages[i]) m_TogglePages[i]->SetIsOnWithoutNotify(static_cast<int>(i) == tabType);
    if (m_ItemList) {
        m_ItemList->Init();
        // A normalized position of 1 is the top; the new list does not keep the old one's scroll
        // offset.
        if (engine::ScrollRect* scroll = m_ItemList->CachedScrollRect()) scroll->SetVerticalNormalizedPosition(1.0f);
    }
    SetNumText();
    SetEmptyHint();
}

void FriendUI::SetTabType(UI& screen, EFriendTabType tabType) {
    if (auto* friends = dynamic_cast<FriendUI*>(&screen)) friends->SetTabType(tabType);
}

// Only stores the choice and drops the clicked row; the rows are not reordered here. UpdateSort
// does that through UpdateContents, so it has to follow this call.
void FriendUI::SetSortData(int classSort, int sequenceSort, int typeSort) {
    m_ClassSort() = static_cast<EBioJobType>(classSort);
    m_SequenceSort() = static_cast<ESortSequenceType>(sequenceSort);
    m_eTypeSort = static_cast<EWindowSortType>(typeSort);
    if (!m_ItemList) return;
    m_ItemList->SetClickListID(-1);
    m_ItemList->SetSort(m_eTypeSort, sequenceSort);
}

void FriendUI::UpdateContents(EFriendTabType friendTabType) {
    if (m_ItemList) m_ItemList->UpdateContentsOf(friendTabType);
}

void FriendUI::RefreshFriendData() {
    CloseWindowFriend();
    if (m_ItemList) {
        // The list's copies are renewed before SetData builds rows, as the receivers have changed
        // the store, not the copies.
        m_ItemList->LoadFriendData();
        m_ItemList->SetData();
    }
    SetNumText();
    if (m_WindowFriend) social::Show(m_WindowFriend->gameObject(), false);
}

void FriendUI::OnFriendInviteAccept(int friendID) {
    if (m_ItemList) m_ItemList->OnFriendInviteAccept(friendID);
}

// The found card goes to the input window; if that window has been closed meanwhile, the result is
// dropped.
void FriendUI::OnFriendQueryResult(std::shared_ptr<FriendData> card) {
    if (WindowInput* input = MainUI::GetWindowUI<WindowInput>(EUI::window_input)) input->SetSearchFriendData(std::move(card));
}

void FriendUI::OnFriendQueryResultFailed() {
    engine::Ref<FriendUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self](WindowCheck* box) {
        if (box == nullptr) return;
        // The window may finish loading after the screen was destroyed; it is then removed again
        // instead of being left open without an owner.
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_None;
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_947_FriendSearch), WindowCheck::ETextType::eTT_MidText,
                        Util::GetTextIndex(ETextIndex::eTI_3025_FriendNotFound), WindowCheck::ECostType::eCT_None,
                        std::string(), WindowCheck::EBtnType::eBT_Yes);
        // Takes the previous search's card out of the input window, so that it does not stand
        // beside the not-found message.
        if (WindowInput* input = MainUI::GetWindowUI<WindowInput>(EUI::window_input)) input->ClearSearchFriendData();
    });
}

void FriendUI::LoadFriendSearchUI() {
    engine::Ref<FriendUI> self(this);
    MainUI::LoadWindowUI<WindowInput>(EUI::window_input, [self](WindowInput* input) {
        if (input == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(input->gameObject());
            return;
        }
        // The input type is set before Init and the search mode after it; keep this order when
        // adding settings.
        input->WindowInputType = WindowInput::EWindowInputType::EWI_Search;
        input->Init();
        input->SetSearchMode(WindowInput::EWindowSearchType::eWST_Friend);
    });
}

void FriendUI::LoadFriendSortUI() {
    engine::Log::Info(gameObject()->name() + ":排列介面.");
    engine::Ref<FriendUI> self(this);
    MainUI::LoadWindowUI<WindowSort>(EUI::window_organize, [self](WindowSort* sort) {
        if (sort == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(sort->gameObject());
            return;
        }
        // The sort window gets the current choice before its Init. Class and order come from the
        // shared UI state, the key from this screen, which is why self must still be valid here.
        sort->LinkUIType = EUI::ui_friend;
        sort->ClassSort = static_cast<int>(m_ClassSort());
        sort->SequenceSort = static_cast<int>(m_SequenceSort());
        sort->TypeSort = self->m_eTypeSort;
        sort->Init();
    });
}

}  // namespace TzUI
