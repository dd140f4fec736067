/*
 * Turns the stored mails or conversations of the shown box into list rows and keeps the tick of
 * each row. SetData reads the shared UI::m_MailSort(), so the tab must be set before it is called.
 * The select methods change only the rows' flags, and CheckSelect and GetIDs read them back for
 * the screen's buttons and batch actions.
 */
#include "ui/screens/social/MailItemTableViewController.h"

#include <algorithm>
#include <map>

#include "data/local/GlobalPlayerSetting.h"
#include "data/player/DB.h"
#include "data/player/MessageDB.h"
#include "ui/framework/UI.h"

namespace TzUI {

std::vector<PersonalChatSortData> MailItemTableViewController::GetTimeSortedPersonalChats() {
    std::vector<PersonalChatSortData> sorted;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    if (settings == nullptr) return sorted;
    for (const auto& [partner, lines] : settings->GetPersonalChat()) {
        // The sort key is the last line's time, so a conversation without a last line cannot be
        // placed and gets no row.
        if (lines.empty() || !lines.back()) continue;
        sorted.emplace_back(lines.back()->m_SendTime, std::make_shared<PersonalChatSortData::ChatList>(lines));
    }
    // Newest first; of equal keys the one met first in the store stays first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PersonalChatSortData& a, const PersonalChatSortData& b) { return a.SortKey() > b.SortKey(); });
    return sorted;
}

void MailItemTableViewController::SetData() {
    // Ticks are saved before the rows are cleared. If row 7 was ticked and the new box holds 9 and
    // 7, row 9 starts unticked and row 7 stays ticked.
    std::map<int, bool> ticks;
    for (const ElementMailData& row : m_tableData) ticks[row.m_TempID] = row.m_IsSelect;
    const auto ticked = [&ticks](int id) {
        auto it = ticks.find(id);
        return it != ticks.end() && it->second;
    };
    m_tableData.clear();
    const EMailType tab = UI::m_MailSort();
    if (tab != eMT_FriendMail) {
        MessageDB* mails = DB::instance() != nullptr ? DB::instance()->MessageDB() : nullptr;
        MessageDB::MailList* box = mails != nullptr ? mails->GetMailListBySort(tab) : nullptr;
        if (box != nullptr)
            for (const std::shared_ptr<MailData>& mail : *box)
                if (mail) m_tableData.push_back({mail->m_MailID, tab, mail, nullptr, ticked(mail->m_MailID)});
    } else {
        for (const PersonalChatSortData& chat : GetTimeSortedPersonalChats()) {
            const auto& lines = *chat.ChatDatas();
            if (lines.empty() || !lines.front()) continue;
            // The first line's target id serves as the row id, while the last line is what the row
            // shows.
            const int partner = lines.front()->m_TargetID;
            m_tableData.push_back({partner, eMT_FriendMail, nullptr, lines.back(), ticked(partner)});
        }
    }
    UpdateContents(true);
}

void MailItemTableViewController::SetAllSelect(bool isSelect) {
    for (ElementMailData& row : m_tableData) row.m_IsSelect = isSelect;
    UpdateContents(false);
}

void MailItemTableViewController::SelectAll() { SetAllSelect(true); }
void MailItemTableViewController::CancelSelectAll() { SetAllSelect(false); }

// Changes the row's flag without redrawing the list; false means no row has that id.
bool MailItemTableViewController::SetSelect(int mailID, bool isSelect) {
    for (ElementMailData& row : m_tableData) {
        if (row.m_TempID != mailID) continue;
        row.m_IsSelect = isSelect;
        return true;
    }
    return false;
}

bool MailItemTableViewController::CheckSelect() const {
    return std::any_of(m_tableData.begin(), m_tableData.end(), [](const ElementMailData& r) { return r.m_IsSelect; });
}

// Ids come in display order; on the friend box they are partner ids, not mail ids.
std::vector<int> MailItemTableViewController::GetIDs() const {
    std::vector<int> ids;
    for (const ElementMailData& row : m_tableData)
        if (row.m_IsSelect) ids.push_back(row.m_TempID);
    return ids;
}

}  // namespace TzUI
