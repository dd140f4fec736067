/*
 * Rebuilds the chat list from the chat window's current mode and hands the rows to the table.
 * Single mode turns the stored personal lines into new ChatData objects, while the other mode
 * shares the channel's own ChatData pointers. The rows later pick a line's side by comparing its
 * speaker ID with the player's, so the ID filled in here decides where a line is drawn.
 */
#include "ui/screens/social/ChatItemTableViewController.h"

#include <memory>

#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/ChatState.h"
#include "ui/screens/social/PersonalChatTimeSort.h"
#include "ui/screens/social/WindowChat.h"

namespace TzUI {

void ChatItemTableViewController::SetData() {
    m_tableData.clear();
    WindowChat* window = m_windowChat.get();
    if (window == nullptr) {
        UpdateContents(true);
        return;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    if (window->ChatType == WindowChat::EChatWindowType::eCWT_Single) {
        GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
        GlobalPlayerSetting::PersonalChatList lines;
        if (settings == nullptr || !settings->GetPersonalChat(window->SingleChatID, lines)) return;
        PersonalChatTimeSort::Sort(lines);
        for (const std::shared_ptr<PersonalChatData>& line : lines) {
            if (!line) continue;
            auto chat = std::make_shared<ChatData>();
            // A partner's line uses the details stored with it, while an own line takes the
            // player's present name, level and icon, so old own lines follow a later change.
            if (line->m_Self != ePCT_Self) {
                *chat = ChatData(line->m_TargetID, line->m_TargetName, line->m_Content, line->m_TargetLv,
                                 line->m_TargetGender, line->m_TargetIcon, line->m_SendTime);
            } else if (me) {
                *chat = ChatData(me->ID(), me->Name(), line->m_Content, me->LV(), me->Gender(), me->Icon(),
                                 line->m_SendTime);
            } else {
                // Without character data there is no speaker to fill in, so only the time and the
                // words are set.
                chat->m_ChatTime = line->m_SendTime;
                chat->m_ChatContent = line->m_Content;
            }
            m_tableData.push_back({std::move(chat)});
        }
    } else {
        // The conditional yields a temporary shared pointer whose life the const reference
        // extends, which keeps the chat state alive while the raw lines pointer is in use.
        const std::shared_ptr<ChatState>& channels = me ? me->GetChatStates() : nullptr;
        const ChatState::ChatList* lines = channels ? channels->GetChatList(window->ChatTabType) : nullptr;
        if (lines == nullptr) return;
        for (const std::shared_ptr<ChatData>& line : *lines) m_tableData.push_back({line});
    }
    UpdateContents(false);
}

}  // namespace TzUI
