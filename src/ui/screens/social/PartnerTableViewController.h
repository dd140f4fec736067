#pragma once
// TzUI::PartnerTableViewController: a recycling list of other players in one
// of three ways (PartnerShowType): the guild raid damage ranking (EPST_Raid:
// the guild store's member damages in their order, ranked 1, 2, ...), the
// partners whose main hero can be borrowed for the next stage (EPST_Friend:
// at most three passers-by first, then every friend; never one without a
// main hero, one borrowed within parameter 350 hours, or one listed
// already; the row of CharData::NodeFriendID starts selected), and the
// friends' ranking of one tower level (EPST_TowerRank, level ID). Every
// fill rebuilds the rows and returns the list to the top.
#include <memory>

#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class FriendData;

namespace TzUI {

enum class EPartnerShowType : int { EPST_Raid = 0, EPST_Friend = 1, EPST_TowerRank = 2 };

struct ElementPartnerData {
    int m_TempleID = 0;  // the raid rank, the tower list position, or the partner's player id
    std::shared_ptr<FriendData> m_FriendData;
    EPartnerShowType m_PartnerShowType = EPartnerShowType::EPST_Friend;
    int m_Rank = 0;
    int m_RaidValue = 0;
    bool m_bSelect = false;
};

class PartnerTableViewCell : public TableViewCell<ElementPartnerData> {
public:
    PartnerTableViewCell() = default;
    PartnerTableViewCell(const PartnerTableViewCell&) = default;

    void UpdateContent(ElementPartnerData itemData) override;
};

class PartnerTableViewController : public TableViewController<ElementPartnerData> {
public:
    PartnerTableViewController() = default;
    PartnerTableViewController(const PartnerTableViewController&) = default;

    bool bInit = false;
    EPartnerShowType PartnerShowType = EPartnerShowType::EPST_Friend;
    int ID = 0;  // the tower level of the ranking

    void Init();
    void SetData();
    // Adds the partner row of that player when he may be borrowed.
    bool SetHelper(const std::shared_ptr<FriendData>& helperData);
    // The player's hero was borrowed less than parameter 350 hours ago.
    static bool IsCoolDown(int lastUseTime);

private:
    void SetRaid();
    void SetRank();
    void SetFriend();
    void Add(ElementPartnerData row);
};

}  // namespace TzUI
