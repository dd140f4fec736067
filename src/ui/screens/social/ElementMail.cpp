/*
 * Draws one mailbox row and carries out its taps. The cell copies a list item into the row and
 * calls Init; SetData picks the sender's name and icon for the box, and the row then shows the
 * buttons for the mail's state and the age. Conversations work from the stored chat lines under
 * the row's id, the other boxes from the mail object. What a tap on the row's open button does is
 * chosen again while a guild, event or system mail is drawn. Ticks go to the mail screen, and
 * collecting or marking as read is sent to the server.
 */
#include "ui/screens/social/ElementMail.h"

#include <algorithm>
#include <vector>

#include "assets/ILoadAdapter.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/CharData.h"
#include "data/player/FriendDB.h"
#include "data/player/FriendData.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIText.h"
#include "ui/lists/WindowDisplay.h"
#include "ui/screens/social/MailItemTableViewController.h"
#include "ui/screens/social/MailUI.h"
#include "ui/screens/social/PersonalChatTimeSort.h"
#include "ui/screens/social/SocialNodes.h"
#include "ui/screens/social/WindowChat.h"

namespace TzUI {

namespace {
constexpr int kSecondsPerDay = 86400;

MailUI* OpenMailScreen() { return MainUI::GetUI<MailUI>(UIName::EUI::ui_mail); }

bool HasAttachment(const MailData& mail, EMailType box) {
    // System mail counts any attachment kind (currency and keys too); the
    // other boxes only an item.
    return box == eMT_SystemMail ? mail.m_MailItemType != eMIT_None : mail.m_ItemData != nullptr;
}
}  // namespace

// ---- the slot ----

bool SlotMail::SetData() {
    GetName();
    return true;
}

void SlotMail::GetName() {
    // A conversation reads its chat data and the other boxes handled here the mail; if the needed
    // one is missing, name and icon stay as they were. The name is stored raw and only escaped
    // when SetMail writes it.
    switch (m_Type) {
        case eMT_FriendMail:
            if (!m_PersonalChatData) return;
            m_SenderName = m_PersonalChatData->m_TargetName;
            m_IconName = CharacterManager::GetCharIcon(m_PersonalChatData->m_TargetIcon, m_PersonalChatData->m_TargetGender);
            break;
        case eMT_GuildMail:
            if (!m_MailData) return;
            // A guild mail without a sender name is shown under the guild staff text.
            m_SenderName = m_MailData->m_SenderName.empty() ? UIText::Get(ETextIndex::eTI_1524_FamilyStaff)
                                                            : m_MailData->m_SenderName;
            m_IconName = CharacterManager::GetCharIcon(m_MailData->m_SenderIcon, m_MailData->m_SenderGender);
            break;
        case eMT_ActivityMail:
            if (!m_MailData) return;
            m_SenderName = UIText::Get(ETextIndex::eTI_468_ActivityStaff);
            m_IconName = "char03";
            break;
        case eMT_SystemMail:
            if (!m_MailData) return;
            m_SenderName = UIText::Get(ETextIndex::eTI_469_SystemStaff);
            m_IconName = "char04";
            break;
        default: break;
    }
}

// ---- the row ----

void ElementMail::Awake() {
    engine::SceneObject* root = gameObject();
    m_Time = social::Find<engine::Text>(root, "num_time");
    m_LevelLabel = root->FindChild("txt_level");
    m_Level = social::Find<engine::Text>(root, "num_level");
    // The same node is kept twice: as an object to show or hide, and below as the toggle that
    // holds the tick.
    m_SelectNode = root->FindChild("select");
    m_Select = social::Find<engine::Toggle>(root, "select");
    m_Gift = root->FindChild("gift");
    m_Icon = social::Find<engine::Image>(root, "element_user/icon_user");
    m_Name = social::Find<engine::Text>(root, "txt_name");
    m_More01 = root->FindChild("btn_more01");
    m_More02 = root->FindChild("btn_more02");
    m_GetOne = root->FindChild("btn_getone");
    m_SelectOpen = social::Find<engine::Button>(root, "select_open");
    using L = engine::UIEvent<void()>::Listener;
    if (auto b = social::Find<engine::Button>(root, "element_user")) b->onClick.AddListener(L(this, &ElementMail::OpenUserData));
    for (const char* more : {"btn_more01", "btn_more02"})
        if (auto b = social::Find<engine::Button>(root, more)) b->onClick.AddListener(L(this, &ElementMail::MailMoreBtn));
    // This is the starting action of the open button; SetTapAction can replace it later.
    if (m_SelectOpen) m_SelectOpen->onClick.AddListener(L(this, &ElementMail::MailMoreBtn));
    if (auto b = social::Find<engine::Button>(root, "btn_getone")) b->onClick.AddListener(L(this, &ElementMail::GetMailBtn));
    if (m_Select)
        m_Select->onValueChanged.AddListener(engine::UIEvent<void(bool)>::Listener(this, &ElementMail::SetMailSelect));
}

bool ElementMail::SetData() {
    SlotMail::SetData();
    // The sender's name and icon are worked out in any case, but the nodes are filled only while
    // the mail screen exists.
    if (MainUI::IsExistUI(UIName::EUI::ui_mail)) SetMail();
    return true;
}

void ElementMail::LoadData(ILoadAdapter* loader) {
    SlotMail::LoadData(loader);
    // The icon name comes from GetName, so SetData has to run before this for the right portrait
    // to be requested.
    if (loader != nullptr && m_Icon && !m_IconName.empty()) loader->RequestIcon(m_IconName, m_Icon);
}

void ElementMail::SetTapAction(void (ElementMail::*action)()) {
    if (!m_SelectOpen) return;
    // Old listeners go first, including the one bound in Awake; otherwise a row drawn several
    // times would run several actions on one tap. A null action leaves the button without any.
    m_SelectOpen->onClick.RemoveAllListeners();
    if (action != nullptr) m_SelectOpen->onClick.AddListener(engine::UIEvent<void()>::Listener(this, action));
}

// Starts from a fixed look, with the tick box and the new-mail button shown and level, gift and
// collect hidden, then changes what the box and state need. Because of this reset, a row drawn
// again keeps no marks of its previous mail.
void ElementMail::SetMail() {
    social::Show(m_LevelLabel.get(), false);
    social::Show(m_Level ? m_Level->gameObject() : nullptr, false);
    social::Show(m_More01.get(), true);
    social::Show(m_More02.get(), false);
    social::Show(m_GetOne.get(), false);
    social::Show(m_SelectNode.get(), true);
    social::Show(m_Gift.get(), false);
    switch (m_Type) {
        case eMT_FriendMail: {
            if (m_PersonalChatData) {
                social::SetText(m_Level.get(), std::to_string(m_PersonalChatData->m_TargetLv));
                social::Show(m_LevelLabel.get(), true);
                social::Show(m_Level ? m_Level->gameObject() : nullptr, true);
            }
            GlobalPlayerSetting::PersonalChatList lines;
            GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
            const bool stored = settings != nullptr && settings->GetPersonalChat(m_TempID, lines);
            // One stored line with status 0 makes the whole conversation unread: statuses 1, 1, 0
            // keep the new look. No stored lines count as read.
            const bool unread = stored && std::any_of(lines.begin(), lines.end(), [](const auto& l) {
                return l && l->m_MailStatu == 0;
            });
            if (!unread) {
                social::Show(m_More01.get(), false);
                social::Show(m_More02.get(), true);
            }
            break;
        }
        case eMT_GuildMail:
        case eMT_ActivityMail:
        case eMT_SystemMail:
            if (!m_MailData) break;
            // The open button is cleared first and gets an action only in the two branches below.
            // A mail in neither branch keeps btn_more01, which has its own listener from Awake.
            SetTapAction(nullptr);
            // The attachment is tested before the read state, so a mail that was read but not
            // collected still shows the gift mark and the collect button. Once collected, it falls
            // to the read look.
            if (HasAttachment(*m_MailData, m_Type) && m_MailData->m_MailStatus != eMS_Got) {
                social::Show(m_More01.get(), false);
                social::Show(m_GetOne.get(), true);
                social::Show(m_Gift.get(), true);
                SetTapAction(&ElementMail::GetMailBtn);
            } else if (m_MailData->m_MailStatus == eMS_Read || m_MailData->m_MailStatus == eMS_Got) {
                social::Show(m_More01.get(), false);
                social::Show(m_More02.get(), true);
                SetTapAction(&ElementMail::MailMoreBtn);
            }
            break;
        case eMT_RecycleMail:
            if (!m_MailData) break;
            // Rows of the recycle box get no tick box and no more-button; SetMailSelect likewise
            // ignores ticks there.
            social::Show(m_SelectNode.get(), false);
            social::Show(m_More01.get(), false);
            break;
        default: break;
    }
    social::SetText(m_Name.get(), UIText::Plain(m_SenderName));
    // The tick follows the value that UpdateContent copied from the list item, not the state the
    // toggle had for the row's last mail.
    if (engine::Toggle* tick = m_Select.get()) tick->SetIsOn(m_IsSelect);
    SetMailTime();
}

std::string ElementMail::MailTimeText(int span) {
    // A span of 5400 seconds gives 1 hour and 30 minutes, 86399 gives 23 and 59, and 90000 gives 1
    // day, as the rest of a day is dropped.
    if (span < kSecondsPerDay)
        return engine::Format(UIText::Get(ETextIndex::eTI_440_ClockTime), span / 3600, span % 3600 / 60);
    return engine::Format(UIText::Get(ETextIndex::eTI_219_Days), span / kSecondsPerDay);
}

void ElementMail::SetMailTime() {
    int reference = 0;
    if (m_Type == eMT_FriendMail) {
        if (!m_PersonalChatData) return;
        GlobalPlayerSetting::PersonalChatList lines;
        GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
        if (settings != nullptr && settings->GetPersonalChat(m_TempID, lines) && !lines.empty()) {
            // Sorted before the last line is read, so the age is taken from the end of the time
            // order and not from the order of storage.
            PersonalChatTimeSort::Sort(lines);
            if (lines.back()) reference = lines.back()->m_SendTime;
        }
    } else {
        if (!m_MailData) return;
        reference = m_MailData->m_MailTime;
    }
    std::shared_ptr<CharData> me = CharacterManager::GetCharData();
    social::SetText(m_Time.get(), MailTimeText((me ? me->CurrentServerTime() : 0) - reference));
}

void ElementMail::MailMoreBtn() {
    if (m_Type == eMT_GuildMail || m_Type == eMT_ActivityMail || m_Type == eMT_SystemMail) {
        if (!m_MailData) return;
        // The window arrives in a callback, and by then the row may have been given another mail.
        // Holding the mail itself keeps the window on the one that was tapped.
        std::shared_ptr<MailData> mail = m_MailData;
        engine::Ref<ElementMail> self(this);
        MainUI::LoadWindowUI<WindowDisplay>(UIName::EUI::window_display, [self, mail](WindowDisplay* window) {
            if (window == nullptr) return;
            // If the row is gone when the window is ready, the window is closed at once instead of
            // being filled.
            if (!self) {
                MainUI::OnDestroyWindowUI(window->gameObject());
                return;
            }
            using T = WindowDisplay::EDisplayTextType;
            // Guild mails open as system mails (no guild title).
            window->TextContenType =
                mail->m_NowMailType == eMT_ActivityMail ? T::eDTT_MailActivityMore : T::eDTT_MailSystemMore;
            // The mail layout is used only for an attached item; a system mail with another kind
            // of attachment opens as text. All three window fields are set before Init.
            window->ContenType = mail->m_ItemData ? WindowDisplay::EDisplayCotentType::eDCT_Mail
                                                  : WindowDisplay::EDisplayCotentType::eDCT_Text;
            window->m_MailDataList = {mail};
            window->Init();
        });
        return;
    }
    if (m_Type != eMT_FriendMail || !m_PersonalChatData) return;
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    GlobalPlayerSetting::PersonalChatList lines;
    // A conversation with no stored lines ends here, so neither a request is sent nor the chat
    // opened.
    if (settings == nullptr || !settings->GetPersonalChat(m_TempID, lines)) return;
    // The first unread line is enough to mark the conversation, and the loop then ends: with
    // statuses 1, 0, 0 one read request is sent, at the second line. If none is unread, no request
    // goes out and the chat just opens.
    for (const std::shared_ptr<PersonalChatData>& line : lines) {
        if (!line || line->m_MailStatu != 0) continue;
        settings->SetPersonalChatWatching(m_TempID);
        SendData::luaMailAction(eMT_FriendMail, {line->m_TargetID}, eMA_Read);
        settings->SavePersonalChat();
        line->m_MailStatu = 1;
        break;
    }
    WindowChat::OpenSingle(m_PersonalChatData->m_TargetID, m_PersonalChatData->m_TargetName);
    // The refresh comes after the marking, so that rows drawn by it can take the read look.
    if (MailUI* screen = OpenMailScreen()) screen->Refresh(ERefresh::eER_Mail_Update);
}

void ElementMail::GetMailBtn() {
    // The collect button is bound in Awake for rows of any box, so boxes without collectable mail
    // are turned away here. The row itself changes nothing; it only sends the request.
    if (m_Type != eMT_GuildMail && m_Type != eMT_ActivityMail && m_Type != eMT_SystemMail) return;
    SendData::luaMailAction(m_Type, {m_TempID}, eMA_Get);
}

void ElementMail::SetMailSelect(bool value) {
    // The test uses the box the screen is showing, not the row's own type.
    if (UI::m_MailSort() == eMT_RecycleMail) return;
    m_IsSelect = value;
    if (MailUI* screen = OpenMailScreen()) {
        // The screen must know the new tick before CheckSelect looks at the selection.
        screen->SetSelect(m_TempID, value);
        screen->CheckSelect();
    }
}

void ElementMail::OpenUserData() {
    std::shared_ptr<FriendData> card;
    if (m_Type == eMT_GuildMail) {
        if (!m_MailData) return;
        std::shared_ptr<CharData> me = CharacterManager::GetCharData();
        card = me ? me->GetOtherPlayerData(m_MailData->m_SenderID) : nullptr;
        // An unknown guild sender is asked for from the server and this tap opens nothing; a later
        // tap finds the card if it has arrived by then.
        if (!card) {
            SendData::luaChatGetOtherPlayerData(m_MailData->m_SenderID);
            return;
        }
    } else if (m_Type == eMT_FriendMail) {
        FriendDB* friends = CharacterManager::GetFriendDB();
        // For a conversation the row's id is the partner's id; a partner who is not in the friend
        // data opens nothing.
        card = friends != nullptr ? friends->GetDataByID(m_TempID) : nullptr;
        if (!card) return;
    } else {
        return;
    }
    social::OpenUserWindow(engine::Ref<engine::Component>(this), card);
}

void MailItemTableViewCell::UpdateContent(ElementMailData itemData) {
    engine::Ref<ElementMail> row = gameObject()->GetComponent<ElementMail>();
    if (!row) return;
    // Every field is overwritten, also with null pointers, before Init, so the row never mixes the
    // data of two list items.
    row->m_TempID = itemData.m_TempID;
    row->m_Type = itemData.m_Type;
    row->m_MailData = itemData.m_TempMailData;
    row->m_PersonalChatData = itemData.m_TempPersonalChatData;
    row->m_IsSelect = itemData.m_IsSelect;
    row->Init(nullptr);
}

}  // namespace TzUI
