/*
 * Runs the chat pop-up in group or single mode over one list. GetChilds binds the nodes and
 * listeners; OpenGroup or OpenSingle sets the mode fields and calls Init, which shows that mode's
 * header and fills the list. In group mode a repeating UpdateChat asks the server for lines, and
 * Refresh redraws the list on eER_Chat_Update. Typed lines and emojis both pass CheckTime and end
 * in SendMsg, which stamps the send time and restarts the polling.
 */
#include "ui/screens/social/WindowChat.h"

#include <memory>

#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/UtilTableText.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/social/ChatItemTableViewController.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

namespace {

// A tab's position here is cast to EChatChannelType when it is tapped, so the order must follow
// that enum's values.
constexpr const char* kTabs[] = {"tab_world", "tab_novice", "tab_guild", "tab_vip"};
constexpr const char* kEmojiContent = "window_emoji/area_emoji/scrollview/viewport/content";

int ServerNow() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    return me ? me->CurrentServerTime() : 0;
}

// Appends to the node's click delegate, so handlers already on it stay. A missing node is ignored.
void OnClick(engine::SceneObject* node, std::function<void()> click) {
    if (node == nullptr) return;
    EventTriggerListener::Get(node)->onClick.Append(
        EventTriggerListener::VoidDelegate::FromCallable([click = std::move(click)](engine::SceneObject*) { click(); }));
}

}  // namespace

void WindowChat::GetChilds() {
    engine::SceneObject* root = gameObject();
    // InvokeRepeating finds the method by this string, so the name must match the one used in Init
    // and SendMsg.
    RegisterMethod("UpdateChat", &WindowChat::UpdateChat);
    m_GuildHint = root->FindChild("window/area_tabs/tab_guild/icon_point");
    social::Show(m_GuildHint.get(), false);
    const EventNote::Message<bool> handler(this, &WindowChat::SetChatHint);
    // Removing before adding keeps a single registration if GetChilds runs again.
    EventNote::Remove(EventKeys::CHAT_HINT, handler);
    EventNote::Add(EventKeys::CHAT_HINT, handler);

    using L = engine::UIEvent<void()>::Listener;
    if (engine::Ref<engine::SceneObject> list = root->FindChild("window/scrollview")) {
        m_ItemList = social::Ensure<ChatItemTableViewController>(*list);
        // ResetTabItemList calls SetData without arguments, so the list needs its window before
        // Init first fills it.
        m_ItemList->m_windowChat = engine::Ref<WindowChat>(this);
        if (engine::Ref<engine::SceneObject> cell = list->FindChild("viewport/content/element_chat")) {
            social::Ensure<ChatItemTableViewCell>(*cell);
            social::Ensure<ElementChat>(*cell);
            m_ItemList->cellBase = cell;
        }
    }
    m_TextChat = social::Find<engine::InputField>(root, "window/area_dialog/type");
    // The field holds no more than a line can send.
    if (m_TextChat) m_TextChat->SetCharacterLimit(kMaxText);
    if (auto b = social::Find<engine::Button>(root, "window/area_dialog/btn_emoji")) b->onClick.AddListener(L(this, &WindowChat::EmojiWindowBtn));
    if (auto b = social::Find<engine::Button>(root, "window/area_dialog/btn_send")) b->onClick.AddListener(L(this, &WindowChat::SendChatBtn));
    if (auto b = social::Find<engine::Button>(root, "window/btn_close")) b->onClick.AddListener(L(this, &WindowChat::ClickWindowOutSide));

    m_AreaTabs = root->FindChild("window/area_tabs");
    social::Show(m_AreaTabs.get(), false);
    m_TogglePages.clear();
    engine::Ref<WindowChat> self(this);
    for (int tab = 0; tab < 4; ++tab) {
        engine::Ref<engine::SceneObject> node = root->FindChild(std::string("window/area_tabs/") + kTabs[tab]);
        // A missing tab still adds an empty Ref; skipping it would shift the later toggles down by
        // one and make IsTabEnable test the wrong tab.
        m_TogglePages.push_back(node ? node->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>());
        // Indexes 0 to 2 get a tap handler; tab_vip at index 3 only takes its toggle slot.
        if (tab < 3)
            OnClick(node.get(), [self, tab] {
                if (WindowChat* w = self.get()) w->SetTabType(static_cast<EChatChannelType>(tab));
            });
    }
    m_AreaName = root->FindChild("window/area_name");
    social::Show(m_AreaName.get(), false);
    m_PartnerName = social::Find<engine::Text>(root, "window/area_name/txt_id");

    m_EmojiWindow = root->FindChild("window_emoji");
    OnClick(root->FindChild("window_emoji/space").get(), [self] {
        if (WindowChat* w = self.get()) w->EmojiWindowBtn();
    });
    m_Preview = root->FindChild("window_emoji/area_emoji/preview/element_emoji");
    m_PreviewImage = social::Find<engine::Image>(root, "window_emoji/area_emoji/preview/element_emoji");
    if (m_Preview) social::Ensure<engine::Button>(*m_Preview)->onClick.AddListener(L(this, &WindowChat::ClickSendBtn));
    m_EmojiList.clear();
    if (engine::Ref<engine::SceneObject> content = root->FindChild(kEmojiContent)) {
        const int count = static_cast<int>(content->transform()->childCount());
        for (int n = 1; n <= count; ++n) {
            // Node names count from 01 and the list from 0: n = 1 is element_emoji01 at index 0, n
            // = 12 is element_emoji12 at index 11. A missing number keeps an empty slot, so the
            // later indexes still match their nodes.
            engine::Ref<engine::SceneObject> emoji = content->FindChild(engine::Format("element_emoji{0:00}", n));
            m_EmojiList.push_back(emoji ? emoji->GetComponent<engine::Image>() : engine::Ref<engine::Image>());
            if (!emoji) continue;
            const int index = n - 1;
            social::Ensure<engine::Button>(*emoji)->onClick.AddListener([self, index] {
                if (WindowChat* w = self.get()) w->ClickEmojiBtn(index);
            });
        }
    }
    m_EmojiTween = social::Find<engine::UITweener>(root, "tweener_emoji");
    if (engine::UITweener* tween = m_EmojiTween.get()) {
        // Leaves the tween stopped and facing backward, so the first EmojiWindowBtn call reads
        // forward() as false and plays it open.
        tween->Play(false);
        tween->SetEnabled(false);
        tween->onFinished.AddListener([self] {
            WindowChat* w = self.get();
            // The tween finishes in both directions; only the end of a backward run may hide the
            // panel, or it would vanish as soon as it had opened.
            if (w != nullptr && w->m_EmojiTween && !w->m_EmojiTween->forward()) w->CloseEmoji();
        });
    }
}

void WindowChat::OnDestroy() {
    // The bus must not keep a handler to a destroyed window. The removal relies on a Message built
    // from the same object and method matching the one added.
    EventNote::Remove(EventKeys::CHAT_HINT, EventNote::Message<bool>(this, &WindowChat::SetChatHint));
    MainUI::OnRefresh(ERefresh::eER_Activity_Change);
    WindowUI::OnDestroy();
}

void WindowChat::OpenGroup() {
    MainUI::LoadWindowUI<WindowChat>(UIName::EUI::window_chat, [](WindowChat* window) {
        if (window == nullptr) return;
        window->ChatType = EChatWindowType::eCWT_Group;
        window->Init();
    });
}

void WindowChat::OpenSingle(int partnerID, const std::string& partnerName) {
    MainUI::LoadWindowUI<WindowChat>(UIName::EUI::window_chat, [partnerID, partnerName](WindowChat* window) {
        if (window == nullptr) return;
        // Mode and partner are set before Init, which picks its layout by ChatType.
        window->ChatType = EChatWindowType::eCWT_Single;
        window->SingleChatID = partnerID;
        window->SingleChatName = partnerName;
        window->Init();
    });
}

void WindowChat::Init() {
    if (ChatType == EChatWindowType::eCWT_Single) {
        social::SetText(m_PartnerName.get(), UIText::Plain(SingleChatName));
        social::Show(m_AreaName.get(), true);
    } else {
        social::Show(m_AreaTabs.get(), true);
        InitTabState();
        UpdateChat();
        // The direct call above covers the first interval, so requests go out at 0, 5, 10 seconds
        // and so on. Single mode starts no polling here; its first SendMsg does.
        InvokeRepeating("UpdateChat", kPollInterval, kPollInterval);
    }
    ResetTabItemList();
    if (engine::Image* preview = m_PreviewImage.get()) preview->SetSprite(nullptr);
    social::Show(m_Preview.get(), false);
    social::Show(m_EmojiWindow.get(), false);
    if (MainMenu* hub = MainMenu::Hub()) SetChatHint(hub->GetChatHint());
}

void WindowChat::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_Chat_Update) ResetTabItemList();
}

void WindowChat::InitTabState() {
    // Everything is switched on first, so a guild tab disabled by an earlier run comes back once
    // the player has a guild.
    for (const auto& toggle : m_TogglePages)
        if (toggle) toggle->SetInteractable(true);
    GuildDB* guilds = CharacterManager::GetGuildDB();
    std::shared_ptr<GuildData> guild = guilds != nullptr ? guilds->GuildData() : nullptr;
    const auto g = static_cast<std::size_t>(EChatChannelType::eCCT_Family);
    if ((!guild || !guild->IsHaveGuild()) && g < m_TogglePages.size() && m_TogglePages[g])
        m_TogglePages[g]->SetInteractable(false);
}

bool WindowChat::IsTabEnable(EChatChannelType tabType) const {
    const auto i = static_cast<std::size_t>(tabType);
    // A negative enum value turns into a huge index in the cast and fails the range check as well.
    return i < m_TogglePages.size() && m_TogglePages[i] && m_TogglePages[i]->interactable();
}

void WindowChat::SetTabType(EChatChannelType tabType) {
    // Choosing the current tab again does nothing, not even clearing the guild mark. A tab whose
    // toggle is off is refused here.
    if (tabType == ChatTabType || !IsTabEnable(tabType)) return;
    DisableGuildHit(tabType);
    ChatTabType = tabType;
    ResetTabItemList();
}

void WindowChat::DisableGuildHit(EChatChannelType tabType) {
    if (tabType != EChatChannelType::eCCT_Family) return;
    if (MainMenu* hub = MainMenu::Hub()) hub->SetChatHint(false);
    SetChatHint(false);
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->SetLookedGuildChat(true);
}

void WindowChat::SetChatHint(bool hint) { social::Show(m_GuildHint.get(), hint); }

bool WindowChat::GetChatHint() const {
    const engine::SceneObject* mark = m_GuildHint.get();
    return mark != nullptr && mark->activeSelf();
}

// The data is set before the scroll and the redraw. Position 0 is the bottom of the list, so a tab
// change or a chat refresh also brings a list that was scrolled up back to its end.
void WindowChat::ResetTabItemList() {
    ChatItemTableViewController* list = m_ItemList.get();
    if (list == nullptr) return;
    list->SetData();
    if (engine::ScrollRect* scroll = list->CachedScrollRect()) scroll->SetVerticalNormalizedPosition(0.0f);
    list->UpdateContents(false);
}

// Only sends the request; the list is redrawn later, through Refresh.
void WindowChat::UpdateChat() { SendData::luaChatUpdate(); }

// ---- sending ----

bool WindowChat::CheckTextSize() const {
    // Counts UTF-16 units: 60 pass and 61 fail, and a character outside the basic plane counts as
    // two.
    return m_TextChat && engine::Utf16Length(m_TextChat->text()) < kMaxText + 1;
}

// With a wait of 10 and a last send at 100, a try at 104 is refused and the message shows 10 + 100
// - 104 = 6 seconds left; from 110 on it passes. Without a character both times are 0.
bool WindowChat::CheckTime() {
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    const int now = ServerNow();
    const int last = me ? me->ChatTime() : 0;
    const int wait = Util::IntParameter(EParamIndex::e262_ChatTextParTime);
    if (now - last >= wait) return true;
    MainUI::ShowMessageCheckBox(UIText::Get(ETextIndex::eTI_3000_SystemTitle),
                                engine::Format(UIText::Get(ETextIndex::eTI_3016_MsgSpeedFast), wait + last - now),
                                WindowCheck::EBtnType::eBT_Yes);
    return false;
}

void WindowChat::SendChatBtn() {
    if (!m_TextChat || m_TextChat->text().empty()) return;
    // The length is tested first, so a line that is too long never brings up the wait message.
    if (!CheckTextSize() || !CheckTime()) return;
    // Without the banned-word table nothing is left to send (logged there); the line stays.
    const std::string fixed = Util::FixTextLimit(m_TextChat->text());
    if (fixed.empty()) return;
    m_TextChat->SetText(fixed);
    SendMsg(EChatWindowType::eCWT_Group, EChatChannelType::eCCT_World1, 0, m_TextChat->text());
}

void WindowChat::SendMsg(EChatWindowType chatType, EChatChannelType chatTabType, int singleChatID, const std::string& msg) {
    // The callers' values stand for the window's own: the line goes where the window is.
    (void)chatType, (void)chatTabType, (void)singleChatID;
    SendData::luaChat(static_cast<int>(ChatType), static_cast<int>(ChatTabType), SingleChatID, msg);
    if (m_TextChat) m_TextChat->SetText(std::string());
    // The stamp lives in the player's data and not in the window, so closing and reopening the
    // chat does not shorten the wait.
    if (std::shared_ptr<CharData> me = CharacterManager::GetCharData()) me->SetChatTime(ServerNow());
    // Without the cancel, the old repeat would go on beside the new one and the requests would
    // double.
    CancelInvoke();
    InvokeRepeating("UpdateChat", kPollInterval, kPollInterval);
}

// ---- the emoji panel ----

void WindowChat::EmojiWindowBtn() {
    if (engine::Image* preview = m_PreviewImage.get()) preview->SetSprite(nullptr);
    social::Show(m_Preview.get(), false);
    m_UseEmojiNum = 0;
    // Shown on closing too, since the panel has to stay visible until the backward run ends.
    // Presses alternate: forward() false plays it open, the next press finds it true and plays it
    // back, and onFinished then hides it.
    social::Show(m_EmojiWindow.get(), true);
    if (engine::UITweener* tween = m_EmojiTween.get()) tween->Play(!tween->forward());
}

void WindowChat::ClickEmojiBtn(int emoIndex) {
    // A tap on the emoji that m_UseEmojiNum already holds sends it; another one only moves the
    // preview and the choice.
    if (emoIndex == m_UseEmojiNum) {
        ClickSendBtn();
        return;
    }
    if (emoIndex < 0 || emoIndex >= static_cast<int>(m_EmojiList.size())) return;
    if (engine::Image* preview = m_PreviewImage.get())
        preview->SetSprite(m_EmojiList[static_cast<std::size_t>(emoIndex)]
                               ? m_EmojiList[static_cast<std::size_t>(emoIndex)]->sprite()
                               : nullptr);
    social::Show(m_Preview.get(), true);
    m_UseEmojiNum = emoIndex;
}

void WindowChat::ClickSendBtn() {
    // Checked before anything closes, so a refused send leaves the panel and the choice as they
    // were.
    if (!CheckTime()) return;
    CloseEmtionView();
    // CloseEmtionView leaves m_UseEmojiNum alone, so the choice can still be read here; -1, its
    // value before the panel is first used, stops the send.
    if (m_UseEmojiNum < 0 || m_UseEmojiNum >= static_cast<int>(m_EmojiList.size())) return;
    const engine::Ref<engine::Image>& emoji = m_EmojiList[static_cast<std::size_t>(m_UseEmojiNum)];
    // An emoji travels as ordinary message text, namely the name of its sprite.
    SendMsg(EChatWindowType::eCWT_Group, EChatChannelType::eCCT_World1, 0, emoji ? emoji->spriteName() : std::string());
}

// Shuts the panel at once, without the closing animation. The position and the tween go back to
// their start and the direction to backward, so the next EmojiWindowBtn call opens the panel
// again.
void WindowChat::CloseEmtionView() {
    social::Show(m_EmojiWindow.get(), false);
    engine::UITweener* tween = m_EmojiTween.get();
    if (tween == nullptr) return;
    if (engine::SceneObject* panel = m_EmojiWindow.get()) panel->transform()->SetLocalPosition({0.0f, -1420.0f, 0.0f});
    const bool wasOn = tween->enabled();
    tween->Sample(0.0f);
    tween->Play(false);
    // Puts back the enabled state saved before Sample and Play, so resetting the tween does not
    // leave it running.
    tween->SetEnabled(wasOn);
}

void WindowChat::CloseEmoji() { social::Show(m_EmojiWindow.get(), false); }

}  // namespace TzUI
