#pragma once
// One mail of the mail boxes, and the mail enumerations.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EnumNames.h"

class ItemData;

TZ_ENUM(EMailType, std::int32_t,
        (eMT_Invalid, -1),
        (eMT_FriendMail, 0),
        (eMT_GuildMail, 1),
        (eMT_ActivityMail, 2),
        (eMT_SystemMail, 3),
        (eMT_RecycleMail, 4),
        (eMT_FriendInvite, 5))

// What a mail request asks the server to do with the mails it names.
TZ_ENUM(EMailAction, std::int32_t,
        (eMA_None, 0),
        (eMA_Read, 1),
        (eMA_Get, 2),
        (eMA_Accept, 3),
        (eMA_Reject, 4),
        (eMA_Recycle, 5),
        (eMA_Restore, 6),
        (eMA_Remove, 7),
        (eMA_end, 8))

TZ_ENUM(EMailStatusType, std::int32_t,
        (eMS_New, 0),
        (eMS_Read, 1),
        (eMS_Got, 2),
        (eMS_Removing, 3))

TZ_ENUM(EMailItemType, std::int32_t,
        (eMIT_None, -1),
        (eMIT_Item, 0),
        (eMIT_Currency, 1),
        (eMIT_MainKey, 2),
        (eMIT_ActivitiesKey, 3),
        (eMIT_PVPKey, 4),
        (eMIT_End, 5))

TZ_ENUM(EMailActionResult, std::int32_t,
        (eMAR_GetFail, -4),
        (eMAR_NoRead, -3),
        (eMAR_TypeActionError, -2),
        (eMAR_NoMail, -1),
        (eMAR_Read, 0),
        (eMAR_Got, 1),
        (eMAR_Recycle, 2),
        (eMAR_Restore, 3),
        (eMAR_Removed, 4))

class MailData {
public:
    int m_MailID = 0;    // unique within a box
    int m_MailTime = 0;  // seconds since 1970
    int m_SenderID = 0;
    std::string m_SenderName;
    int m_SenderLv = 1;
    int m_SenderGender = 1;
    int m_SenderIcon = -1;
    EMailStatusType m_MailStatus = eMS_New;
    EMailItemType m_MailItemType = eMIT_None;
    std::string m_MailContent;
    EMailType m_OriMailType = eMT_FriendMail;  // the box it arrived in
    EMailType m_NowMailType = eMT_FriendMail;  // the box it is in now
    std::shared_ptr<ItemData> m_ItemData;      // the attached item; null when none
};
