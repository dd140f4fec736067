#pragma once
// TzUI::ChatItemTableViewController: the chat window's list of lines: in
// single mode the stored conversation with the partner, oldest first, each
// line on the partner's or the player's side; in group mode the lines of the
// channel shown, as the player data keeps them.
#include "engine/Ref.h"
#include "ui/lists/TableViewController.h"
#include "ui/screens/social/ElementChat.h"

namespace TzUI {

class WindowChat;

class ChatItemTableViewController : public TableViewController<ElementChatData> {
public:
    ChatItemTableViewController() = default;
    ChatItemTableViewController(const ChatItemTableViewController&) = default;

    engine::Ref<WindowChat> m_windowChat;

    void Init() { SetData(); }
    void SetData();
};

}  // namespace TzUI
