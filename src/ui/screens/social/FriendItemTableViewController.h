#pragma once
// TzUI::FriendItemTableViewController: the friend screen's list, with the
// friend action window (WindowFriend) as its in-list window row under the
// opened row. The rows are the friends or the received requests of the tab
// shown (UI::m_FriendSort), or, as select rows of the raid invitation, the
// friends whatever the tab; sorted by the key and order the sort window
// chose (by name, lowest first, until one is confirmed) and numbered 1, 2,
// ... in display order, which the rows' click positions refer to.
//
// The list works on copies of the friend store's two lists, taken anew
// before every rebuild; an invitation the other side accepted is added to
// the store itself (a copy of the request's card) and to the list's copy.
#include <memory>
#include <string>
#include <vector>

#include "data/player/FriendDB.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewWindowController.h"

class FriendData;

namespace TzUI {

// The keys of the friend page of the sort window.
enum EWindowSortType : int {
    eWST_Name = 0,
    eWST_Force = 1,
    eWST_Level = 2,
    eWST_LastLoginTime = 3,
    eWST_HeroLevel = 4,
    eWST_HeroClass = 5,
    eWST_HeroMax = 6,
};

enum EElementFriendType : int { eEFT_Normal = 0, eEFT_Select = 1 };

struct ElementFriendData {
    int m_TampleID = 0;  // 1-based display position
    std::shared_ptr<FriendData> m_FriendData;
    EElementFriendType m_ElementType = eEFT_Normal;
};

class FriendItemTableViewCell : public TableViewCell<ElementFriendData> {
public:
    FriendItemTableViewCell() = default;
    FriendItemTableViewCell(const FriendItemTableViewCell&) = default;

    void UpdateContent(ElementFriendData itemData) override;
};

class FriendItemTableViewController : public TableViewWindowController<ElementFriendData> {
public:
    FriendItemTableViewController() = default;
    FriendItemTableViewController(const FriendItemTableViewController&) = default;

    int m_FriendNum = 0;
    bool bInit = false;
    EWindowSortType m_eTypeSort = eWST_Name;
    int m_SequenceSort = 0;  // ESortSequenceType: 0 up, 1 down
    EElementFriendType m_ElementType = eEFT_Normal;

    const FriendDB::CardList& InviteFriendDataList() const { return m_InviteFriendDataList; }
    const FriendDB::CardList& FriendDataList() const { return m_FriendDataList; }

    void Init();
    void LoadFriendData();
    void SetData();
    void SetListElementByType(EFriendTabType friendTabType);
    void SetBattleFriend();
    void Sort();
    void RefreshTableIndex();
    bool CheckUpdateFriendNum();
    void SetSort(EWindowSortType typeSort, int sequenceSort) {
        m_eTypeSort = typeSort;
        m_SequenceSort = sequenceSort;
    }
    void OnFriendInviteAccept(int friendID);
    void RefreshFriendData() { SetData(); }
    // Reload, rebuild the rows of that tab (only when it is shown), sort and
    // redraw where the list stands.
    void UpdateContentsOf(EFriendTabType friendTabType);

    // Sorts the rows by that key and order: names by one fixed collation
    // (letters without case first, then byte order), every key with ties by
    // player id, so that equal keys keep one order; a friend without a main
    // hero counts as level 0 and class 0. A key outside 0 to 5 keeps the order.
    static void SortRows(std::vector<ElementFriendData>& rows, int typeSort, int sequenceSort);
    // The fixed name collation: true when a comes before b.
    static bool NameBefore(const std::string& a, const std::string& b);

protected:
    void SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* currentCell) override;

private:
    void Rows(const FriendDB::CardList& source);

    FriendDB::CardList m_InviteFriendDataList;
    FriendDB::CardList m_FriendDataList;
};

}  // namespace TzUI
