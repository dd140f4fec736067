#pragma once
// The mail boxes, and the result of a mail action while the server reports it.
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/player/MailData.h"
#include "engine/OrderedMap.h"

class MessageDB {
public:
    using MailList = std::vector<std::shared_ptr<MailData>>;

    // The result of a mail action: the box, the result and the mails it
    // covers. Start, one step per mail id, finish.
    struct ActionResultData {
        // Box eMT_Invalid, result eMAR_Read, no ids.
        void ClearDatas() {
            m_MailType = eMT_Invalid;
            m_ResultType = eMAR_Read;
            m_IDListSize = 0;
            m_MailIDs.clear();
        }

        EMailType m_MailType = eMT_FriendMail;
        EMailActionResult m_ResultType = eMAR_Read;
        int m_IDListSize = 0;
        std::vector<int> m_MailIDs;
    };

    // Boxes in the order their lists were created; a box without a list is empty.
    engine::OrderedMap<EMailType, MailList>& MailDataDic() { return m_MailDatas; }

    int GetMailNum(EMailType mailType) const;
    // Index of the first mail with that id in the box; -1 when none.
    int GetMailDataIndex(EMailType mailType, int mailID) const;
    std::shared_ptr<MailData> GetMailDataByTypeAndID(EMailType mailType, int mailID) const;
    // Sorts the box's own list by mail id, highest first, and returns it;
    // null for a box without a list.
    MailList* GetMailListBySort(EMailType mailType);
    // Replaces the first mail of the box with the same id at its place, else
    // appends (making the box's list). True.
    bool AddMailData(EMailType mailType, std::shared_ptr<MailData> mail);
    // Removes the first mail with that id, boxes in creation order; true when one was removed.
    bool RemoveMailData(int mailID);
    // Moves the first mail with that id found in a box other than the target
    // to the target box; true when one was moved. The mail's current box
    // field is not changed here.
    bool ChangeMailType(int mailID, EMailType targetType);
    // The same for each id in turn (RemoveMailData, ChangeMailType), in one
    // pass over the boxes: the boxes end as the calls one by one leave them.
    void RemoveMailDatas(const std::vector<int>& mailIDs);
    void ChangeMailTypes(const std::vector<int>& mailIDs, EMailType targetType);

    // Friend mails of a sender, in box order.
    MailList GetFriendMailDatasBySenderID(int friendID) const;
    MailList GetFriendMailList(int friendID) const { return GetFriendMailDatasBySenderID(friendID); }
    // Ids of the sender's friend mails still new.
    std::vector<int> GetReadFriendMailIDListBySenderID(int friendID) const;
    // Ids of the recycled mails from the sender that arrived as friend mails.
    std::vector<int> GetRecycleMailIDListBySenderID(int senderID) const;

    ActionResultData TempResultData;

private:
    // Where each id stands in its box (its first place), kept by the filing
    // functions; a box whose size no longer matches its index (changed
    // through MailDataDic) is indexed again on its next look-up.
    using IdIndex = std::unordered_map<int, std::size_t>;
    IdIndex& IndexOf(EMailType mailType, const MailList& box) const;
    // Takes the mails of the ids, each id's first mail still held in a box
    // other than `skip`, in the order of the ids (null where none is left).
    MailList TakeMails(const std::vector<int>& mailIDs, std::optional<EMailType> skip);

    engine::OrderedMap<EMailType, MailList> m_MailDatas;
    mutable std::unordered_map<int, IdIndex> m_Index;
};
