#pragma once
// One private conversation prepared for sorting by the mail screen.
#include <memory>
#include <utility>
#include <vector>

#include "data/player/PersonalChatData.h"

class PersonalChatSortData {
public:
    using ChatList = std::vector<std::shared_ptr<PersonalChatData>>;

    // Keeps the given list itself.
    PersonalChatSortData(int _sortKey, std::shared_ptr<ChatList> _chatDatas)
        : m_SortKey(_sortKey), m_ChatDatas(std::move(_chatDatas)) {}

    int SortKey() const { return m_SortKey; }
    void SetSortKey(int value) { m_SortKey = value; }
    const std::shared_ptr<ChatList>& ChatDatas() const { return m_ChatDatas; }
    void SetChatDatas(std::shared_ptr<ChatList> value) { m_ChatDatas = std::move(value); }

private:
    int m_SortKey = 0;
    std::shared_ptr<ChatList> m_ChatDatas;
};
