/*
 * Builds, sorts and numbers the rows of the friend list and passes each row's data to its cell.
 * Two card lists are copied from the friend store, friends and requests; the open tab or the
 * select mode decides which becomes the table data. The order is load, fill, sort, renumber, then
 * update the contents, since each step works on the result of the one before.
 */
#include "ui/screens/social/FriendItemTableViewController.h"

#include <algorithm>
#include <tuple>

#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/HeroData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UI.h"
#include "ui/screens/social/ElementFriend.h"
#include "ui/screens/social/WindowFriend.h"

namespace TzUI {

namespace {

::FriendDB* Store() { return DB::instance() != nullptr ? DB::instance()->FriendDB() : nullptr; }

// Folds only A to Z. Going through unsigned char makes bytes above 127 sort after the ASCII
// letters, whether or not char is signed.
unsigned char Fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Below zero when a's name comes before b's, zero for the same name: the
// letters with case folded, then the shorter name, then the bytes.
int NameOrder(const std::string& a, const std::string& b) {
    const auto folded = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Fold(x) == Fold(y); });
    // Both iterators must be short of their end before they are read. "anna" against "Bob" differs
    // at once, a before b, and gives -1.
    if (folded.first != a.end() && folded.second != b.end())
        return Fold(*folded.first) < Fold(*folded.second) ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only when the names differ at most in case: "ANN" comes before "ann" by its bytes.
    // Zero is left for identical strings alone.
    return a.compare(b);
}

// A friend without a main hero counts as 0 here and in HeroClass.
int HeroLevel(const FriendData& f) { return f.MainHero ? f.MainHero->Lv() : 0; }
int HeroClass(const FriendData& f) { return f.MainHero ? static_cast<int>(f.MainHero->JobType) : 0; }

}  // namespace

void FriendItemTableViewCell::UpdateContent(ElementFriendData itemData) {
    engine::Ref<ElementFriend> row = GetComponent<ElementFriend>();
    if (!row) return;
    row->ItemIndex = itemData.m_TampleID;
    row->FriendData = std::move(itemData.m_FriendData);
    row->FriendTabType = UI::m_FriendSort();
    row->FriendShowType = itemData.m_ElementType;
    // Init comes last, after the fields it is to work from have been set.
    row->Init(nullptr);
}

bool FriendItemTableViewController::NameBefore(const std::string& a, const std::string& b) { return NameOrder(a, b) < 0; }

void FriendItemTableViewController::SortRows(std::vector<ElementFriendData>& rows, int typeSort, int sequenceSort) {
    // A sort type outside the range leaves the rows in the order they came in; eWST_HeroMax itself
    // is excluded.
    if (typeSort < eWST_Name || typeSort >= eWST_HeroMax) return;
    const bool down = sequenceSort == 1;
    const auto key = [typeSort](const FriendData& f) {
        switch (typeSort) {
            case eWST_Force: return f.Force;
            case eWST_Level: return f.LV;
            case eWST_LastLoginTime: return f.LastLoginTime;
            case eWST_HeroLevel: return HeroLevel(f);
            case eWST_HeroClass: return HeroClass(f);
            default: return 0;
        }
    };
    std::sort(rows.begin(), rows.end(), [&](const ElementFriendData& r, const ElementFriendData& s) {
        // Descending order swaps the operands instead of negating the result, because a negated
        // comparison would be true for equal rows and break the strict order std::sort requires.
        // The cards are dereferenced untested, so rows must hold no null card; Rows sees to that.
        const FriendData& a = down ? *s.m_FriendData : *r.m_FriendData;
        const FriendData& b = down ? *r.m_FriendData : *s.m_FriendData;
        if (typeSort == eWST_Name) {
            if (const int order = NameOrder(a.Name, b.Name); order != 0) return order < 0;
        } else if (key(a) != key(b)) {
            return key(a) < key(b);
        }
        // The ID settles ties, as std::sort does not keep equal rows in place. It is reversed too:
        // IDs 3 and 7 with equal keys come out as 7, 3 when descending.
        return a.ID < b.ID;
    });
}

void FriendItemTableViewController::Init() {
    if (!bInit) {
        StartOnce();
        bInit = true;
    }
    LoadFriendData();
    SetData();
}

void FriendItemTableViewController::LoadFriendData() {
    ::FriendDB* store = Store();
    // Without a store both lists become empty instead of keeping old cards.
    m_InviteFriendDataList = store != nullptr ? store->ApplyFriendList() : FriendDB::CardList();
    m_FriendDataList = store != nullptr ? store->FriendList() : FriendDB::CardList();
}

void FriendItemTableViewController::Rows(const FriendDB::CardList& source) {
    m_tableData.clear();
    // Null cards are skipped, and the place is counted from the rows already stored, so three
    // cards with the second null get places 1 and 2.
    for (const std::shared_ptr<FriendData>& card : source)
        if (card) m_tableData.push_back({static_cast<int>(m_tableData.size()) + 1, card, m_ElementType});
}

void FriendItemTableViewController::SetListElementByType(EFriendTabType friendTabType) {
    // A request for a tab that is not open changes nothing, so the rows on display stay.
    if (friendTabType != UI::m_FriendSort()) return;
    Rows(friendTabType == eFTT_Apply ? m_InviteFriendDataList : m_FriendDataList);
}

void FriendItemTableViewController::SetBattleFriend() { Rows(m_FriendDataList); }

void FriendItemTableViewController::Sort() {
    // Sorting carries the old places along with the rows, so they are numbered again afterwards.
    SortRows(m_tableData, m_eTypeSort, m_SequenceSort);
    RefreshTableIndex();
}

void FriendItemTableViewController::RefreshTableIndex() {
    int place = 0;
    for (ElementFriendData& row : m_tableData) row.m_TampleID = ++place;
}

// Compares with the count of the last call and stores the new one, so it must run after the rows
// are filled, and a second call in a row returns false.
bool FriendItemTableViewController::CheckUpdateFriendNum() {
    const int count = GetTableDataCount();
    if (count == m_FriendNum) return false;
    m_FriendNum = count;
    return true;
}

void FriendItemTableViewController::SetData() {
    if (m_ElementType == eEFT_Select) SetBattleFriend();
    else SetListElementByType(UI::m_FriendSort());
    Sort();
    preClickListID = -1;
    UpdateContents(CheckUpdateFriendNum());
}

// Reloads from the store but, unlike SetData, keeps preClickListID and the remembered count, so
// the next SetData can still notice a changed number of rows.
void FriendItemTableViewController::UpdateContentsOf(EFriendTabType friendTabType) {
    LoadFriendData();
    if (m_ElementType == eEFT_Select) SetBattleFriend();
    else SetListElementByType(friendTabType);
    Sort();
    UpdateContents(false);
}

void FriendItemTableViewController::OnFriendInviteAccept(int friendID) {
    const auto has = [friendID](const FriendDB::CardList& list) {
        return std::find_if(list.begin(), list.end(), [friendID](const auto& c) { return c && c->ID == friendID; });
    };
    // An ID already among the friends, or one without a request, ends here, so repeated accepts
    // add no second card.
    if (has(m_FriendDataList) != m_FriendDataList.end()) return;
    const auto request = has(m_InviteFriendDataList);
    if (request == m_InviteFriendDataList.end()) return;
    auto copy = std::make_shared<FriendData>(**request);
    // The store and the local list share this one copy, separate from the request's card. It is
    // passed to the store before the move below empties the pointer. The table rows are not
    // rebuilt here.
    if (::FriendDB* store = Store(); store != nullptr && !store->IsFriend(friendID)) store->AddFriendData(eFTT_Friend, copy);
    m_FriendDataList.push_back(std::move(copy));
}

void FriendItemTableViewController::SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* cell) {
    engine::Ref<WindowFriend> actions = window != nullptr ? window->GetComponent<WindowFriend>() : nullptr;
    engine::Ref<ElementFriend> row = cell != nullptr ? cell->GetComponent<ElementFriend>() : nullptr;
    if (actions && row && row->FriendData) actions->FriendID = row->FriendData->ID;
}

}  // namespace TzUI
