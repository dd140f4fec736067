#pragma once
// TzUI::RaidTableViewController: one page of the friend raid screen, the
// raids still running ("now") or the ended ones ("past") of the friend
// store, every raid of every finder in the store's order (finders as they
// were first filed, each finder's raids likewise), numbered 0, 1, 2 ... and
// unselected; no sorting. Selecting marks every row of one finder.
#include <memory>

#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class FriendBattle;

namespace TzUI {

enum ERaidPageType : int { eRP_Now = 0, eRP_Past = 1 };

struct ElementRaidData {
    int m_TempleID = 0;  // 0-based position in fill order
    std::shared_ptr<FriendBattle> m_FriendBattle;
    ERaidPageType m_PageType = eRP_Now;
    bool m_Select = false;
};

class RaidTableViewCell : public TableViewCell<ElementRaidData> {
public:
    RaidTableViewCell() = default;
    RaidTableViewCell(const RaidTableViewCell&) = default;

    void UpdateContent(ElementRaidData itemData) override;
};

class RaidTableViewController : public TableViewController<ElementRaidData> {
public:
    RaidTableViewController() = default;
    RaidTableViewController(const RaidTableViewController&) = default;

    bool init = false;
    ERaidPageType m_PageType = eRP_Now;

    // The list's one-time start on the first call, then SetData.
    void Init();
    // Refills from the store and goes back to the top.
    void SetData();
    // Marks the rows of that finder selected, all others not; redraws in place.
    void UpdateSelect(int SelectID);
    // Redraws the shown rows in place (times and states).
    void UpdateTime() { UpdateContents(false); }
};

}  // namespace TzUI
