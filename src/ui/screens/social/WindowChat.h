#pragma once
// TzUI::WindowChat: the chat pop-up window "window_chat". In group mode it
// shows the three channels (world 1, world 2, guild; the guild tab only in a
// guild) as tabs over the lines the player data keeps, and asks the server for
// new lines every 5 s. In single mode it shows the stored private
// conversation with one partner, oldest line first. The player sends a typed
// line (at most 60 characters, banned words replaced) or an emoji from the
// emoji panel; two messages are at least Parameter 262 seconds apart, over
// all channels and chats. After a send the next poll comes 5 s later.
//
// The guild tab's unread mark copies the hub's when the window sets up; the
// bus key "CHAT_HINT" shows or hides it while the window lives; choosing the
// guild tab clears both marks and records that the guild chat was looked at.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/ChatData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/social/ChatItemTableViewController.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
class UITweener;
}  // namespace engine

namespace TzUI {


class WindowChat : public WindowUI {
public:
    enum class EChatWindowType : int32_t { eCWT_Group = 0, eCWT_Single = 1 };
    // The longest line sent, in characters.
    static constexpr int kMaxText = 60;
    static constexpr float kPollInterval = 5.0f;

    WindowChat() = default;
    WindowChat(const WindowChat&) = default;

    EChatWindowType ChatType = EChatWindowType::eCWT_Group;
    EChatChannelType ChatTabType = EChatChannelType::eCCT_World1;
    int SingleChatID = 0;
    std::string SingleChatName;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;

    // Opens the window in group mode (the hub's chat button).
    static void OpenGroup();
    // Opens the window in single mode with that partner.
    static void OpenSingle(int partnerID, const std::string& partnerName);

    void SetTabType(EChatChannelType tabType);
    bool IsTabEnable(EChatChannelType tabType) const;
    // Shows or hides the guild channel's unread mark.
    void SetChatHint(bool hint);
    bool GetChatHint() const;
    void DisableGuildHit(EChatChannelType tabType);
    void SendChatBtn();
    bool CheckTextSize() const;
    static bool CheckTime();
    void SendMsg(EChatWindowType chatType, EChatChannelType chatTabType, int singleChatID, const std::string& msg);
    void EmojiWindowBtn();
    void ClickEmojiBtn(int emoIndex);
    void ClickSendBtn();
    void CloseEmtionView();
    void CloseEmoji();
    void UpdateChat();
    void InitTabState();
    void ResetTabItemList();

    ChatItemTableViewController* ItemList() const { return m_ItemList.get(); }
    int UseEmojiNum() const { return m_UseEmojiNum; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> m_GuildHint, m_AreaTabs, m_AreaName, m_EmojiWindow, m_Preview;
    engine::Ref<ChatItemTableViewController> m_ItemList;
    engine::Ref<engine::InputField> m_TextChat;
    engine::Ref<engine::Text> m_PartnerName;
    engine::Ref<engine::Image> m_PreviewImage;
    engine::Ref<engine::UITweener> m_EmojiTween;
    std::vector<engine::Ref<engine::Image>> m_EmojiList;
    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    int m_UseEmojiNum = -1;
};

}  // namespace TzUI
