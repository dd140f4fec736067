#pragma once
// TzUI::SlotChat / ElementChat / ChatItemTableViewCell: one line of the chat
// window's list ("element_chat" rows). A line of the player's own is drawn on
// the "self" side with the player's current name, any other on the "user"
// side with the speaker's name and portrait (a tap on it opens the speaker's
// card, at most once in 2 s over all chat rows). A line that is exactly one
// of the emoji names shows that emoji's picture instead of a bubble. The age
// text says how long ago it was said (recent, minutes, hours, days, weeks,
// months; nothing for a line stamped in the future). Names and words are
// shown as plain text.
#include <memory>
#include <string>

#include "data/player/ChatData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementUser;

class ElementChatData {
public:
    std::shared_ptr<ChatData> m_ChatData;
};

class SlotChat : public IElement {
public:
    SlotChat() = default;
    SlotChat(const SlotChat&) = default;

    std::shared_ptr<::ChatData> ChatData;
    std::string EmojiName;

    void Clear() { EmojiName.clear(); }
    bool SetData() override {
        Clear();
        return true;
    }
};

class ElementChat : public SlotChat {
public:
    static constexpr int distime[6] = {0, 180, 3600, 86400, 604800, 2592000};
    static constexpr float kTapGuard = 2.0f;

    ElementChat() = default;
    ElementChat(const ElementChat&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    // The age text of a line said `age` seconds ago.
    static std::string TransTimeString(int age);
    // Whether a portrait tap is let through now (more than 2 s of real time
    // since the last one let through); it is then remembered.
    static bool ButtonReactionTime();
    void OpenUserData();

protected:
    void Awake() override;

private:
    void CheckEmoji(const std::string& content);
    void SetChat();

    engine::Ref<engine::SceneObject> m_User, m_Self, m_DialogUser, m_DialogSelf, m_EmojiUser, m_EmojiSelf;
    engine::Ref<engine::Text> m_NameUser, m_NameSelf, m_TimeUser, m_TimeSelf, m_TextUser, m_TextSelf;
    engine::Ref<engine::Image> m_EmojiUserImage, m_EmojiSelfImage;
    engine::Ref<ElementUser> m_Portrait;
};

class ChatItemTableViewCell : public TableViewCell<ElementChatData> {
public:
    ChatItemTableViewCell() = default;
    ChatItemTableViewCell(const ChatItemTableViewCell&) = default;
    void UpdateContent(ElementChatData itemData) override;
};

}  // namespace TzUI
