#pragma once
// TzUI::PersonalChatTimeSort: orders the lines of a private conversation by
// their send time, oldest first (the chat window's single mode, the mail rows'
// age of a conversation). Lines sent in the same second keep no fixed order.
#include <memory>
#include <vector>

#include "data/player/PersonalChatData.h"

namespace TzUI {

class PersonalChatTimeSort {
public:
    // The first line's send time minus the second's.
    static int Compare(const PersonalChatData& x, const PersonalChatData& y) { return x.m_SendTime - y.m_SendTime; }
    bool operator()(const std::shared_ptr<PersonalChatData>& x, const std::shared_ptr<PersonalChatData>& y) const {
        if (!x || !y) return !x && y;  // missing lines first
        return Compare(*x, *y) < 0;
    }
    // Sorts a conversation in place.
    static void Sort(std::vector<std::shared_ptr<PersonalChatData>>& lines);
};

}  // namespace TzUI
