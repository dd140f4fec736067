#pragma once
// One line of a public chat channel.
#include <cstdint>
#include <string>
#include <utility>

// Public chat channels.
enum class EChatChannelType : std::int32_t {
    eCCT_World1 = 0,
    eCCT_World2 = 1,
    eCCT_Family = 2,
};

class ChatData {
public:
    ChatData() = default;
    ChatData(int chatid, std::string chatname, std::string chatcontent, int chatlv, int gender, int icon, int chattime)
        : m_ChatID(chatid),
          m_ChatName(std::move(chatname)),
          m_ChatContent(std::move(chatcontent)),
          m_ChatLv(chatlv),
          m_ChatGender(gender),
          m_ChatIcon(icon),
          m_ChatTime(chattime) {}

    int m_ChatID = 0;  // the speaker's character id
    std::string m_ChatName;
    std::string m_ChatContent;
    int m_ChatLv = 0;
    int m_ChatGender = 0;
    int m_ChatIcon = 0;
    int m_ChatTime = 0;  // server time of the line; 0 for ticker lines
};
