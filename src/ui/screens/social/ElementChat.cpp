/*
 * Draws one chat line on the player's or the other speaker's side, as a text bubble or an emoji
 * picture. The cell stores the line and calls Init; SetData then decides whether the line is an
 * emoji and fills the visible side, and LoadData requests the picture under the name SetData left
 * in EmojiName. A portrait tap goes through a time guard shared by all rows before it opens the
 * speaker's card or asks the server for it.
 */
#include "ui/screens/social/ElementChat.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/FriendData.h"
#include "data/tables/ETextIndex.h"
#include "data/tables/VarDefine.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/profile/ElementUser.h"
#include "ui/screens/profile/WindowUser.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

// The real time of the last portrait tap let through, shared by every chat row.
float& BtnTime() {
    // The initialiser runs once, so the reset callback is registered a single time however often
    // the function is called. The callback puts the time back to 0, which keeps a value from
    // before an application reset from blocking later taps.
    static float* time = [] {
        static float t = 0.0f;
        engine::App::RegisterReset([] { t = 0.0f; });
        return &t;
    }();
    return *time;
}

// Entry i is the text for an age above distime[i], so both arrays must keep the same length and
// order.
constexpr ETextIndex disTextIndex[6] = {ETextIndex::eTI_488_Recent,       ETextIndex::eTI_470_MinutesBefore,
                                        ETextIndex::eTI_471_HoursBefore,  ETextIndex::eTI_472_DaysBefore,
                                        ETextIndex::eTI_473_WeeksBefore,  ETextIndex::eTI_474_MonthBefore};

}  // namespace

void ElementChat::Awake() {
    engine::SceneObject* root = gameObject();
    m_User = root->FindChild("user");
    m_Self = root->FindChild("self");
    m_NameUser = social::Find<engine::Text>(root, "user/txt_id");
    m_NameSelf = social::Find<engine::Text>(root, "self/txt_id");
    m_TimeUser = social::Find<engine::Text>(root, "user/txt_id/txt_time");
    m_TimeSelf = social::Find<engine::Text>(root, "self/txt_id/txt_time");
    m_DialogUser = root->FindChild("user/dialog_user");
    m_DialogSelf = root->FindChild("self/dialog_self");
    m_TextUser = social::Find<engine::Text>(root, "user/dialog_user/txt");
    m_TextSelf = social::Find<engine::Text>(root, "self/dialog_self/txt");
    m_EmojiUser = root->FindChild("user/emoji_user");
    m_EmojiSelf = root->FindChild("self/emoji_self");
    m_EmojiUserImage = social::Find<engine::Image>(root, "user/emoji_user/emoji_user");
    m_EmojiSelfImage = social::Find<engine::Image>(root, "self/emoji_self/emoji_self");
    if (engine::Ref<engine::SceneObject> portrait = root->FindChild("user/element_user")) {
        m_Portrait = social::Ensure<ElementUser>(*portrait);
        // The handler captures a Ref to this row and tests it at tap time instead of holding a
        // bare pointer.
        engine::Ref<ElementChat> self(this);
        EventTriggerListener::Get(portrait.get())->onClick.Append(
            EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (ElementChat* row = self.get()) row->OpenUserData();
            }));
    }
}

bool ElementChat::SetData() {
    // Clears EmojiName first. CheckEmoji only ever sets it, so without this a row given a new line
    // would go on showing the previous line's emoji.
    SlotChat::SetData();
    if (ChatData) CheckEmoji(ChatData->m_ChatContent);
    SetChat();
    return true;
}

void ElementChat::CheckEmoji(const std::string& content) {
    // The whole content must equal an emoji name; a name inside a longer sentence stays ordinary
    // text.
    const auto& names = VarDefine::EMOJINAME;
    if (std::find(names.begin(), names.end(), content) != names.end()) EmojiName = content;
}

std::string ElementChat::TransTimeString(int age) {
    // Searches from the longest span down and takes the first limit the age exceeds. An age of
    // 5000 is not above 86400 but is above 3600, so it gives the hours text. The comparison is
    // strict: 180 still counts as recent and 181 gives minutes, while 0 or a negative age gives an
    // empty string.
    for (int i = 5; i >= 0; --i)
        if (age > distime[i]) return UIText::Get(disTextIndex[i]);
    return std::string();
}

void ElementChat::SetChat() {
    if (!ChatData) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Without character data the server time counts as 0, so a line with a positive time stamp
    // gets a negative age and an empty age text.
    const std::string age = TransTimeString((me ? me->CurrentServerTime() : 0) - ChatData->m_ChatTime);
    // Ownership needs character data; without it each line falls on the user side.
    const bool own = me && ChatData->m_ChatID == me->ID();
    social::Show(m_User.get(), !own);
    social::Show(m_Self.get(), own);
    if (own) {
        social::SetText(m_NameSelf.get(), UIText::Plain(me->Name()));
        social::SetText(m_TimeSelf.get(), age);
    } else {
        social::SetText(m_NameUser.get(), UIText::Plain(ChatData->m_ChatName));
        social::SetText(m_TimeUser.get(), age);
        if (ElementUser* portrait = m_Portrait.get()) {
            portrait->UserType = SlotUser::EUserType::eET_Normal;
            portrait->Gender = ChatData->m_ChatGender;
            portrait->Icon = ChatData->m_ChatIcon;
            portrait->Lv = ChatData->m_ChatLv;
            portrait->Init(nullptr);
        }
    }
    // Exactly one of the four panels below is switched on. An emoji from another speaker, for
    // example, shows m_EmojiUser and hides the other three, whatever the row displayed before.
    const bool emoji = !EmojiName.empty();
    social::Show(m_EmojiUser.get(), emoji && !own);
    social::Show(m_EmojiSelf.get(), emoji && own);
    social::Show(m_DialogUser.get(), !emoji && !own);
    social::Show(m_DialogSelf.get(), !emoji && own);
    if (!emoji) social::SetText(own ? m_TextSelf.get() : m_TextUser.get(), UIText::Plain(ChatData->m_ChatContent));
}

void ElementChat::LoadData(ILoadAdapter* loader) {
    SlotChat::LoadData(loader);
    if (EmojiName.empty() || loader == nullptr || !ChatData) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    // Must stay the same test as in SetChat, or the picture would go to the image on the hidden
    // side.
    const bool own = me && ChatData->m_ChatID == me->ID();
    engine::Ref<engine::Image> image = own ? m_EmojiSelfImage : m_EmojiUserImage;
    if (image) loader->RequestIcon(EmojiName, image);
}

bool ElementChat::ButtonReactionTime() {
    const float now = engine::Time::realtimeSinceStartup();
    // A refused tap does not move the stored time, so impatient tapping does not lengthen the
    // wait. After a tap let through at 10.0, taps at 11.5 and 12.0 are refused and one at 12.1
    // passes.
    if (now - BtnTime() <= kTapGuard) return false;
    BtnTime() = now;
    return true;
}

void ElementChat::OpenUserData() {
    // The guard is asked first, so a tap it lets through counts for all rows even when this row
    // has no line.
    if (!ButtonReactionTime() || !ChatData) return;
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    std::shared_ptr<FriendData> card = me ? me->GetOtherPlayerData(ChatData->m_ChatID) : nullptr;
    // With no card at hand this tap only sends the request and opens nothing; a later tap finds
    // the card if it has been stored by then.
    if (!card) {
        SendData::luaChatGetOtherPlayerData(ChatData->m_ChatID);
        return;
    }
    social::OpenUserWindow(engine::Ref<engine::Component>(this), card);
}

void ChatItemTableViewCell::UpdateContent(ElementChatData itemData) {
    engine::Ref<ElementChat> row = gameObject()->GetComponent<ElementChat>();
    if (!row) return;
    row->ChatData = itemData.m_ChatData;
    row->Init(nullptr);
}

}  // namespace TzUI
