#pragma once
// The lines of the public chat channels, by channel.
#include <list>
#include <memory>

#include "data/player/ChatData.h"
#include "engine/OrderedMap.h"

class ChatState {
public:
    using ChatList = std::list<std::shared_ptr<ChatData>>;

    // One empty list for each of the three channels.
    ChatState();

    // Adds a line to its channel: when the channel already holds the line
    // limit (parameter 443), its oldest line goes first; a line equal to a
    // kept one in time, speaker and words (received again) replaces it in
    // place, any other is appended, so lines of one second never overwrite
    // each other. A channel without a list is ignored.
    void AddChatList(EChatChannelType type, std::shared_ptr<ChatData> chatData);
    // Empties the channel's list.
    void ClearChatList(EChatChannelType type);

    // The channel's lines, oldest first; null for a channel without a list.
    const ChatList* GetChatList(EChatChannelType type) const;

    engine::OrderedMap<EChatChannelType, ChatList> m_ChatDatas;
};
