#pragma once
// One line of a private conversation, as the player settings keep it.
#include <cstdint>
#include <string>
#include <utility>

enum EPersonalChatType : std::int32_t {
    ePCT_Self = 0,    // the player wrote the line
    ePCT_Target = 1,  // the other party wrote it
};

class PersonalChatData {
public:
    PersonalChatData(int targetID, std::string targetName, int targetLv, int targetGender, int targetIcon,
                     int sendTime, std::string content, int self, int statu)
        : m_TargetID(targetID),
          m_TargetName(std::move(targetName)),
          m_TargetLv(targetLv),
          m_TargetGender(targetGender),
          m_TargetIcon(targetIcon),
          m_SendTime(sendTime),
          m_Content(std::move(content)),
          m_Self(self),
          m_MailStatu(statu) {}

    int m_TargetID = 0;  // the other party's character id
    std::string m_TargetName;
    int m_TargetLv = 0;
    int m_TargetGender = 0;
    int m_TargetIcon = 0;
    int m_SendTime = 0;
    std::string m_Content;
    int m_Self = ePCT_Self;  // an EPersonalChatType value
    int m_MailStatu = 0;     // 0 unread, 1 read
};
