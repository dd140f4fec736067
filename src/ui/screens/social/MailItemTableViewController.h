#pragma once
// TzUI::MailItemTableViewController: the mail screen's one list, rebuilt for
// the box shown (UI::m_MailSort): a server box's mails, highest id first, or
// on the friend box one row per stored conversation, newest first. Ticks are
// carried into every rebuild by row id.
#include <memory>
#include <vector>

#include "data/player/MailData.h"
#include "data/player/PersonalChatData.h"
#include "data/player/PersonalChatSortData.h"
#include "ui/lists/TableViewController.h"

namespace TzUI {

class ElementMailData {
public:
    int m_TempID = 0;  // the mail id; on the friend box the partner's character id
    EMailType m_Type = eMT_Invalid;
    std::shared_ptr<MailData> m_TempMailData;
    std::shared_ptr<PersonalChatData> m_TempPersonalChatData;  // the conversation's newest line
    bool m_IsSelect = false;
};

class MailItemTableViewController : public TableViewController<ElementMailData> {
public:
    MailItemTableViewController() = default;
    MailItemTableViewController(const MailItemTableViewController&) = default;

    void Init() { SetData(); }
    void SetData();
    // The stored conversations that hold lines, newest last line first (of
    // equal times the one stored first stays first).
    static std::vector<PersonalChatSortData> GetTimeSortedPersonalChats();

    void SelectAll();
    void CancelSelectAll();
    bool SetSelect(int mailID, bool isSelect);
    bool CheckSelect() const;
    std::vector<int> GetIDs() const;

private:
    void SetAllSelect(bool isSelect);
};

}  // namespace TzUI
