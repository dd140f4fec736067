/*
 * Keeps one list of chat lines per channel, bounded by a limit from the parameter table. The
 * constructor files the three lists, and the methods only look them up, so a channel without a
 * list is skipped on adding and reads as null.
 */
#include "data/player/ChatState.h"

#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"

ChatState::ChatState() {
    m_ChatDatas.try_emplace(EChatChannelType::eCCT_World1);
    m_ChatDatas.try_emplace(EChatChannelType::eCCT_World2);
    m_ChatDatas.try_emplace(EChatChannelType::eCCT_Family);
}

void ChatState::AddChatList(EChatChannelType type, std::shared_ptr<ChatData> chatData) {
    ChatList* list = m_ChatDatas.get(type);
    if (list == nullptr || chatData == nullptr) return;
    const int limit = Util::IntParameter(e443_ChatMsgCount);
    // The empty check matters for a limit of 0 or less, where pop_front would run on an empty
    // list.
    if (!list->empty() && static_cast<int>(list->size()) >= limit) list->pop_front();
    // A line received again (same second, speaker and words) replaces itself;
    // other lines of the same second are all kept.
    for (std::shared_ptr<ChatData>& line : *list) {
        if (line->m_ChatTime == chatData->m_ChatTime && line->m_ChatID == chatData->m_ChatID &&
            line->m_ChatContent == chatData->m_ChatContent) {
            // The move leaves chatData null, so the loop must end here.
            line = std::move(chatData);
            return;
        }
    }
    list->push_back(std::move(chatData));
}

void ChatState::ClearChatList(EChatChannelType type) {
    if (ChatList* list = m_ChatDatas.get(type)) list->clear();
}

const ChatState::ChatList* ChatState::GetChatList(EChatChannelType type) const { return m_ChatDatas.get(type); }
