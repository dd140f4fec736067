#include "data/player/MessageDB.h"

#include <algorithm>

int MessageDB::GetMailNum(EMailType mailType) const {
    const MailList* box = m_MailDatas.get(mailType);
    return box != nullptr ? static_cast<int>(box->size()) : 0;
}

int MessageDB::GetMailDataIndex(EMailType mailType, int mailID) const {
    const MailList* box = m_MailDatas.get(mailType);
    if (box == nullptr) return -1;
    for (std::size_t i = 0; i < box->size(); ++i)
        if ((*box)[i]->m_MailID == mailID) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<MailData> MessageDB::GetMailDataByTypeAndID(EMailType mailType, int mailID) const {
    const int index = GetMailDataIndex(mailType, mailID);
    return index < 0 ? nullptr : (*m_MailDatas.get(mailType))[static_cast<std::size_t>(index)];
}

MessageDB::MailList* MessageDB::GetMailListBySort(EMailType mailType) {
    MailList* box = m_MailDatas.get(mailType);
    if (box == nullptr) return nullptr;
    std::stable_sort(box->begin(), box->end(),
                     [](const auto& a, const auto& b) { return a->m_MailID > b->m_MailID; });
    return box;
}

bool MessageDB::AddMailData(EMailType mailType, std::shared_ptr<MailData> mail) {
    if (mail == nullptr) return true;
    MailList& box = m_MailDatas[mailType];
    for (std::shared_ptr<MailData>& held : box) {
        if (held->m_MailID == mail->m_MailID) {
            held = std::move(mail);
            return true;
        }
    }
    box.push_back(std::move(mail));
    return true;
}

bool MessageDB::RemoveMailData(int mailID) {
    for (auto& [type, box] : m_MailDatas) {
        const auto it = std::find_if(box.begin(), box.end(), [&](const auto& mail) { return mail->m_MailID == mailID; });
        if (it != box.end()) {
            box.erase(it);
            return true;
        }
    }
    return false;
}

bool MessageDB::ChangeMailType(int mailID, EMailType targetType) {
    for (auto& [type, box] : m_MailDatas) {
        if (type == targetType) continue;
        const auto it = std::find_if(box.begin(), box.end(), [&](const auto& mail) { return mail->m_MailID == mailID; });
        if (it == box.end()) continue;
        std::shared_ptr<MailData> mail = *it;
        box.erase(it);
        AddMailData(targetType, std::move(mail));
        return true;
    }
    return false;
}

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
