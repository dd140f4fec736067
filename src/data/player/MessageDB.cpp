/*
 * Files mails into one list per EMailType and finds them by id through an index of first positions
 * that is built on demand. The lists are the data and m_Index is only a cache, so const look-ups
 * may rebuild it, and each function here that shifts positions drops the box's entry. Look-ups by
 * id go through GetMailDataIndex, which checks a hit against the box before returning it. Single
 * moves and removals search box by box, while the bulk ones share TakeMails, which walks the boxes
 * once however many ids it gets.
 */
#include "data/player/MessageDB.h"

#include <algorithm>

int MessageDB::GetMailNum(EMailType mailType) const {
    const MailList* box = m_MailDatas.get(mailType);
    return box != nullptr ? static_cast<int>(box->size()) : 0;
}

// Comparing sizes is the cheap test for a changed box. Duplicate ids keep the index shorter than
// its box, so such a box is indexed again on each call: ids 7, 5, 7 give two entries, with 7 at
// place 0.
MessageDB::IdIndex& MessageDB::IndexOf(EMailType mailType, const MailList& box) const {
    IdIndex& index = m_Index[static_cast<int>(mailType)];
    if (index.size() != box.size()) {
        index.clear();
        index.reserve(box.size());
        for (std::size_t i = 0; i < box.size(); ++i) index.emplace(box[i]->m_MailID, i);  // the first place stays
    }
    return index;
}

int MessageDB::GetMailDataIndex(EMailType mailType, int mailID) const {
    const MailList* box = m_MailDatas.get(mailType);
    if (box == nullptr) return -1;
    // The first pass may meet an index made before an outside sort, which leaves the size
    // unchanged; the second works on one built anew.
    for (int pass = 0; pass < 2; ++pass) {
        const IdIndex& index = IndexOf(mailType, *box);
        const auto it = index.find(mailID);
        if (it == index.end()) return -1;
        if (it->second < box->size() && (*box)[it->second]->m_MailID == mailID) return static_cast<int>(it->second);
        // The box was reordered from outside: index it again.
        m_Index.erase(static_cast<int>(mailType));
    }
    return -1;
}

std::shared_ptr<MailData> MessageDB::GetMailDataByTypeAndID(EMailType mailType, int mailID) const {
    const int index = GetMailDataIndex(mailType, mailID);
    return index < 0 ? nullptr : (*m_MailDatas.get(mailType))[static_cast<std::size_t>(index)];
}

MessageDB::MailList* MessageDB::GetMailListBySort(EMailType mailType) {
    MailList* box = m_MailDatas.get(mailType);
    if (box == nullptr) return nullptr;
    // Stable, so of two mails with the same id the first stays first, which is the one look-ups
    // return.
    std::stable_sort(box->begin(), box->end(),
                     [](const auto& a, const auto& b) { return a->m_MailID > b->m_MailID; });
    // Sorting changes places but not the size, so the size test in IndexOf would not notice it.
    m_Index.erase(static_cast<int>(mailType));
    return box;
}

bool MessageDB::AddMailData(EMailType mailType, std::shared_ptr<MailData> mail) {
    if (mail == nullptr) return true;
    MailList& box = m_MailDatas[mailType];
    const int at = GetMailDataIndex(mailType, mail->m_MailID);
    if (at >= 0) {
        // The new mail has the same id and place as the old one, so the index still fits.
        box[static_cast<std::size_t>(at)] = std::move(mail);
        return true;
    }
    // The look-up left the index matching the box: the new place is added to
    // it as it stands (asked for after the append, the index would no longer
    // match the box and be made again from the whole box for every mail).
    IdIndex& index = IndexOf(mailType, box);
    // Read before the move below, which leaves mail null.
    const int id = mail->m_MailID;
    box.push_back(std::move(mail));
    // With duplicates in the box the test fails and the index is left for the next look-up to
    // rebuild: three mails with two distinct ids give 2 + 1, not 4.
    if (index.size() + 1 == box.size()) index.emplace(id, box.size() - 1);
    return true;
}

bool MessageDB::RemoveMailData(int mailID) {
    for (auto& [type, box] : m_MailDatas) {
        const int at = GetMailDataIndex(type, mailID);
        if (at < 0) continue;
        box.erase(box.begin() + at);
        m_Index.erase(static_cast<int>(type));
        return true;
    }
    return false;
}

bool MessageDB::ChangeMailType(int mailID, EMailType targetType) {
    for (auto& [type, box] : m_MailDatas) {
        if (type == targetType) continue;
        const int at = GetMailDataIndex(type, mailID);
        if (at < 0) continue;
        std::shared_ptr<MailData> mail = box[static_cast<std::size_t>(at)];
        box.erase(box.begin() + at);
        m_Index.erase(static_cast<int>(type));
        AddMailData(targetType, std::move(mail));
        // Filing may have added the target's box to the map being walked, so the loop must end
        // here.
        return true;
    }
    return false;
}

MessageDB::MailList MessageDB::TakeMails(const std::vector<int>& mailIDs, std::optional<EMailType> skip) {
    // How many of the ids name each id, then those first places, box by box
    // in box order, as the calls one by one would find them. The mails taken
    // of one id are chained in the order taken, and the ids take them off the
    // chain's head in their own order.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct Wanted {
        std::size_t count = 0;
        std::size_t head = kNone;
        std::size_t tail = kNone;
    };
    // Example: ids {7, 9, 7}, with a mail 7 in each of two boxes and no 9. Both mails land in
    // taken, next becomes {1, kNone}, and the result is the first box's 7, null, then the second
    // box's 7.
    std::unordered_map<int, Wanted> wanted;
    wanted.reserve(mailIDs.size());
    for (int id : mailIDs) ++wanted[id].count;
    MailList taken;
    std::vector<std::size_t> next;  // the next mail taken of the same id
    taken.reserve(mailIDs.size());
    next.reserve(mailIDs.size());
    for (auto& [type, box] : m_MailDatas) {
        if (skip && type == *skip) continue;
        std::size_t kept = 0;
        for (std::size_t read = 0; read < box.size(); ++read) {
            std::shared_ptr<MailData>& mail = box[read];
            const auto it = wanted.find(mail->m_MailID);
            // Once an id's count is used up, its further duplicates stay in their box.
            if (it != wanted.end() && it->second.count > 0) {
                Wanted& want = it->second;
                --want.count;
                const std::size_t at = taken.size();
                taken.push_back(std::move(mail));
                next.push_back(kNone);
                if (want.head == kNone) want.head = at;
                else next[want.tail] = at;
                want.tail = at;
            } else {
                if (kept != read) box[kept] = std::move(mail);
                ++kept;
            }
        }
        // The kept mails were moved forward in order; the tail holds only moved-out slots.
        if (kept != box.size()) {
            box.erase(box.begin() + static_cast<std::ptrdiff_t>(kept), box.end());
            m_Index.erase(static_cast<int>(type));
        }
    }
    MailList out;
    out.reserve(mailIDs.size());
    for (int id : mailIDs) {
        Wanted& want = wanted.find(id)->second;
        if (want.head == kNone) {
            out.push_back(nullptr);
            continue;
        }
        out.push_back(std::move(taken[want.head]));
        want.head = next[want.head];
    }
    return out;
}

void MessageDB::RemoveMailDatas(const std::vector<int>& mailIDs) { TakeMails(mailIDs, std::nullopt); }

void MessageDB::ChangeMailTypes(const std::vector<int>& mailIDs, EMailType targetType) {
    // TakeMails has finished its walk before the first mail is filed, so a target box created here
    // cannot disturb it.
    for (std::shared_ptr<MailData>& mail : TakeMails(mailIDs, targetType))
        if (mail) AddMailData(targetType, std::move(mail));
}

// The list is new but its entries are the stored mails themselves, so a change made through one
// shows in the box.
MessageDB::MailList MessageDB::GetFriendMailDatasBySenderID(int friendID) const {
    MailList mails;
    if (const MailList* box = m_MailDatas.get(eMT_FriendMail))
        for (const auto& mail : *box)
            if (mail->m_SenderID == friendID) mails.push_back(mail);
    return mails;
}

std::vector<int> MessageDB::GetReadFriendMailIDListBySenderID(int friendID) const {
    std::vector<int> ids;
    for (const auto& mail : GetFriendMailDatasBySenderID(friendID))
        if (mail->m_MailStatus == eMS_New) ids.push_back(mail->m_MailID);
    return ids;
}

std::vector<int> MessageDB::GetRecycleMailIDListBySenderID(int senderID) const {
    std::vector<int> ids;
    if (const MailList* box = m_MailDatas.get(eMT_RecycleMail))
        for (const auto& mail : *box)
            if (mail->m_SenderID == senderID && mail->m_OriMailType == eMT_FriendMail) ids.push_back(mail->m_MailID);
    return ids;
}
