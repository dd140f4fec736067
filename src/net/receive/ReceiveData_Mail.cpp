/*
 * Files incoming mails, applies the results of mail actions and passes on chat lines. Each
 * receiver branches on the kind at stack position 2, which also decides what the later positions
 * mean. A mail arrives whole in one call, and friend mail is diverted to the personal chat. A mail
 * action spans several calls that share TempResultData in MessageDB: kind 0 opens the batch, kind
 * 1 adds one mail id, kind 2 applies it through OnMailUpdateFinish, so that order has to hold.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/ChatData.h"
#include "data/player/DB.h"
#include "data/player/FriendData.h"
#include "data/player/ItemData.h"
#include "data/player/MailData.h"
#include "data/player/MessageDB.h"
#include "data/player/PersonalChatData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "net/bridge/LuaRead.h"
#include "net/receive/CUpdateFriendInfo.h"
#include "net/receive/IProfileScreens.h"
#include "net/receive/ISocialScreens.h"
#include "net/receive/ReceiveData.h"
#include "net/receive/ReceiveLinks.h"
#include "net/receive/ScriptTable.h"

// The receivers of the mailbox and the chat channels.

namespace rl = receive_links;
using EUI = TzUI::UIName::EUI;
using TzUI::ERefresh;

namespace {

// Message box types (WindowCheck.EWindowType).
constexpr int kWindowMailActionResult = 10;  // eWT_MailActionResult
constexpr int kWindowChatMsg = 11;           // eWT_ChatMsg

MessageDB* Mail() { return DB::instance() != nullptr ? DB::instance()->MessageDB() : nullptr; }

// Addresses the mail screen alone and does nothing while it does not exist, so receivers can call
// it after each change.
void RefreshMailScreen(ERefresh code) {
    if (rl::IsExistUI(EUI::ui_mail)) rl::RefreshUI(EUI::ui_mail, code);
}

// Both ends belong to the range, so a channel added after eCCT_Family is refused until this bound
// moves.
bool ValidChannel(int channel) {
    return channel >= static_cast<int>(EChatChannelType::eCCT_World1) &&
           channel <= static_cast<int>(EChatChannelType::eCCT_Family);
}

void MailNotice(const std::string& title, ETextIndex text) {
    rl::ShowMessageBox(kWindowMailActionResult, title, Util::GetTextIndex(text));
}

}  // namespace

void ReceiveData::RegisterMailReceivers() {
    using F = NetworkStatus::ENetFlow;
    SetReceiver(F::eMailActionResult, &ReceiveData::UpdateMailActionResult);
    SetReceiver(F::eUpdateChat, &ReceiveData::UpdateChat);
    SetReceiver(F::eMailUpdate, &ReceiveData::OnUpdateMail);
}

void ReceiveData::OnUpdateMail(lua_State* L) {
    // Kind 0 carries a mail, 1 the answer to a search and 2 the end of a sync; other kinds are
    // ignored.
    const int kind = StackInt(L, 2);
    if (kind == 1) {
        // Position 3 is the search target here, while for kind 0 the same position holds the mail
        // id.
        const int target = StackInt(L, 3);
        if (rl::IsExistWindowUI(EUI::window_mail)) Service<ISocialScreens>::Get().MailSearchResult(target);
        return;
    }
    if (kind == 2) {
        RefreshMailScreen(ERefresh::eER_Mail_SyncOver);
        return;
    }
    if (kind != 0) return;
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateMail", "eUpdateMail"));
    auto mail = std::make_shared<MailData>();
    mail->m_MailID = StackInt(L, 3);
    mail->m_SenderID = StackInt(L, 4);
    // A missing text becomes an empty string, so the mail is kept even without a sender name or
    // content.
    mail->m_SenderName = StackText(L, 5).value_or(std::string());
    mail->m_SenderLv = StackInt(L, 6);
    mail->m_SenderGender = StackInt(L, 7);
    mail->m_SenderIcon = StackInt(L, 8);
    mail->m_OriMailType = static_cast<EMailType>(StackInt(L, 9));
    mail->m_NowMailType = static_cast<EMailType>(StackInt(L, 10));
    mail->m_MailContent = StackText(L, 11).value_or(std::string());
    mail->m_MailStatus = static_cast<EMailStatusType>(StackInt(L, 12));
    mail->m_MailItemType = static_cast<EMailItemType>(StackInt(L, 13));
    // Held apart from the mail, because an ItemData is made from them only when the checks below
    // pass.
    const int itemID = StackInt(L, 14);
    const int amount = StackInt(L, 15);
    mail->m_MailTime = StackInt(L, 16);

    const EMailType type = mail->m_NowMailType;
    if (type == eMT_GuildMail || type == eMT_ActivityMail || type == eMT_SystemMail) {
        engine::Log::Warning(engine::Format(" var1 {0} var2 {1} var2 {2}", engine::EnumName(mail->m_MailItemType), itemID,
                                            amount));
        const ItemQueryTable* items = QueryDB::Item();
        // An attachment needs a positive id and amount, the item type and a row in the item table.
        // Item 2001 with amount 0 leaves the mail without one. The new ItemData has unique id 0
        // and slot -1, as it lies in no container, and the amount goes where a container record
        // puts its durability.
        if (itemID > 0 && amount > 0 && mail->m_MailItemType == eMIT_Item && items != nullptr &&
            items->GetDataByID(itemID) != nullptr)
            mail->m_ItemData = std::make_shared<ItemData>(0, itemID, amount, -1);
    }
    // This branch returns before the id and box checks below, so a friend mail needs no mail id
    // and takes no place in a box.
    if (type == eMT_FriendMail) {
        // Friend mail becomes a private chat line from the sender.
        if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance())
            settings->AddPersonalChat(std::make_shared<PersonalChatData>(
                mail->m_SenderID, mail->m_SenderName, mail->m_SenderLv, mail->m_SenderGender, mail->m_SenderIcon,
                mail->m_MailTime, mail->m_MailContent, ePCT_Target, static_cast<int>(mail->m_MailStatus)));
        RefreshMailScreen(ERefresh::eER_Mail_Update);
        return;
    }
    // Later lookups and action results find a mail by its id, so one with id 0 could not be
    // addressed.
    if (mail->m_MailID == 0) {
        engine::Log::Error("OnUpdateMail: a mail without its id; not filed");
        return;
    }
    // The box is a raw number cast to the enum, so undefined values are possible. eMT_Invalid is a
    // named value and needs its own test.
    if (!engine::EnumIsDefined(type) || type == eMT_Invalid) {
        engine::Log::Error(engine::Format("OnUpdateMail: mail {0} has the unknown box {1}; not filed", mail->m_MailID,
                                          static_cast<int>(type)));
        return;
    }
    if (MessageDB* mails = Mail()) {
        // A box keeps at most its parameter's mails (86; the recycle box 87):
        // a new mail beyond them is dropped and told.
        const int most = Util::IntParameter(type == eMT_RecycleMail ? EParamIndex::e87_RecycleMailMax
                                                                     : EParamIndex::e86_NormalMailMax);
        // The index lookup lets a mail already in the box through when it is full. With a limit of
        // 100 and 100 mails held, a new id is dropped while a known id still reaches AddMailData.
        // A limit of 0 or less means no limit.
        if (most > 0 && mails->GetMailNum(type) >= most && mails->GetMailDataIndex(type, mail->m_MailID) < 0) {
            engine::Log::Warning(engine::Format("OnUpdateMail: box {0} holds its {1} mails; mail {2} dropped",
                                                static_cast<int>(type), most, mail->m_MailID));
            return;
        }
        mails->AddMailData(type, mail);
    }
    RefreshMailScreen(ERefresh::eER_Mail_Update);
}

void ReceiveData::UpdateMailActionResult(lua_State* L) {
    const int kind = StackInt(L, 2);
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::MailActionResult", "eMailActionResult"));
    MessageDB* mails = Mail();
    if (mails == nullptr) return;
    // The batch is built up over separate calls, so its state lives in MessageDB and not in this
    // method.
    switch (kind) {
        case 0:
            // Kind 2 leaves the batch in place, so it has to be emptied here; otherwise the ids of
            // the last batch would be handled again under the new result type.
            mails->TempResultData.ClearDatas();
            mails->TempResultData.m_MailType = static_cast<EMailType>(StackInt(L, 3));
            mails->TempResultData.m_ResultType = static_cast<EMailActionResult>(StackInt(L, 4));
            break;
        case 1: mails->TempResultData.m_MailIDs.push_back(StackInt(L, 3)); break;
        case 2:
            // The data is changed first and the screen refreshed after it, so the redraw shows the
            // finished state. Position 3 tells whether a message may be shown.
            OnMailUpdateFinish(LuaRead::Bool(L, 3));
            RefreshMailScreen(ERefresh::eER_Mail_Update);
            break;
        default: break;
    }
}

void ReceiveData::OnMailUpdateFinish(bool showNotice) {
    MessageDB* mails = Mail();
    if (mails == nullptr) return;
    // A copy, so the walk does not depend on what happens to TempResultData meanwhile.
    const MessageDB::ActionResultData result = mails->TempResultData;
    const EMailType box = result.m_MailType;
    // Recycled and removed mails leave their boxes together after the walk,
    // in one pass over the boxes.
    std::vector<int> recycled, removed;
    for (int id : result.m_MailIDs) {
        // Null when the box does not hold that id, which is why the cases below test it before
        // writing to it.
        std::shared_ptr<MailData> mail = mails->GetMailDataByTypeAndID(box, id);
        switch (result.m_ResultType) {
            case eMAR_Read:
                if (mail) mail->m_MailStatus = eMS_Read;
                break;
            case eMAR_Got:
                if (mail) {
                    // The attachment has been collected, so it is taken off the mail along with
                    // the status change.
                    mail->m_ItemData = nullptr;
                    mail->m_MailStatus = eMS_Got;
                }
                break;
            case eMAR_Recycle:
                // Only the mail's own fields change here; its place in the boxes changes after the
                // loop. The id is queued even if the mail was not found in the named box.
                if (mail) {
                    mail->m_MailStatus = eMS_Removing;
                    mail->m_NowMailType = eMT_RecycleMail;
                    mail->m_MailTime = static_cast<int>(engine::Clock::UnixSecondsWhole());
                }
                recycled.push_back(id);
                break;
            case eMAR_Restore: {
                EMailType home = eMT_Invalid;
                if (mail) {
                    mail->m_MailStatus = eMS_Read;
                    mail->m_NowMailType = mail->m_OriMailType;
                    mail->m_MailTime = static_cast<int>(engine::Clock::UnixSecondsWhole());
                }
                // The way home is read from the copy in the recycle box, whatever box the batch
                // names. A mail that came from the guild box has eMT_GuildMail as its original
                // type and goes back there. The name recycled hides the vector of that name within
                // this if.
                if (std::shared_ptr<MailData> recycled = mails->GetMailDataByTypeAndID(eMT_RecycleMail, id))
                    home = recycled->m_OriMailType;
                // A mail that is not in the recycle box, or whose original box is the recycle box
                // itself, is not moved.
                if (home != eMT_Invalid && home != eMT_RecycleMail) mails->ChangeMailType(id, home);
                break;
            }
            case eMAR_Removed: removed.push_back(id); break;
            case eMAR_GetFail: break;
            default:
                // A result the client does not handle leaves that mail as it is.
                engine::Log::Error(engine::Format("Error: MailAction Result is Fail! ResultType[{0}].",
                                                  engine::EnumName(result.m_ResultType)));
                break;
        }
    }
    // Must follow the loop: the loop looks mails up by their old box, and moving them earlier
    // would change the boxes while they are still being searched.
    if (!recycled.empty()) mails->ChangeMailTypes(recycled, eMT_RecycleMail);
    if (!removed.empty()) mails->RemoveMailDatas(removed);
    // The data is already changed at this point; the flag only silences the messages.
    if (!showNotice) return;
    const std::string title = Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle);
    // One message stands for the whole batch, however many ids it had. Read and restore results
    // fall to the default and show none.
    switch (result.m_ResultType) {
        case eMAR_Got: RefreshMailScreen(ERefresh::eER_Mail_Update); break;
        case eMAR_Recycle: MailNotice(title, ETextIndex::eTI_3062_MailAllDeleteSuccess); break;
        case eMAR_Removed: MailNotice(std::string(), ETextIndex::eTI_891_ClearRecycleMail); break;
        case eMAR_GetFail: MailNotice(std::string(), ETextIndex::eTI_3059_GetItemErrBagIsFull); break;
        default: break;
    }
}

void ReceiveData::UpdateChat(lua_State* L) {
    const int kind = StackInt(L, 2);
    engine::Log::Info(engine::Format("{0} : {1}.", "NetworkData::UpdateChat", "eUpdateChat"));
    switch (kind) {
        case 0: {
            {
                LuaStackScope scope(L);
                ScriptTable::Global(L, "Messages").Table("Infos").ForEachEntry([](const ScriptTable& e) {
                    const int channel = e.Int("ChannelType");
                    if (!ValidChannel(channel)) {
                        engine::Log::Error(engine::Format("UpdateChat: chat channel {0} is unknown; the line is dropped",
                                                          channel));
                        // Leaves the callback for this one entry, not the receiver.
                        return;
                    }
                    CharacterManager::UpdateChatState(
                        static_cast<EChatChannelType>(channel),
                        std::make_shared<ChatData>(e.Int("ID"), e.Text("Name").value_or(std::string()),
                                                   e.Text("Message").value_or(std::string()), e.Int("LV"),
                                                   e.Int("Gender"), e.Int("Icon"), e.Int("SpeakTime")));
                });
            }
            // Sent once after the whole list, and after the Lua scope has closed, rather than once
            // per line.
            rl::Refresh(ERefresh::eER_Chat_Update);
            break;
        }
        case 1: {
            // The server sends a text index and a number that fills the placeholder: a text "x
            // {0}" with 5 is shown as "x 5".
            const int text = StackInt(L, 3);
            const int number = StackInt(L, 4);
            rl::ShowMessageBox(kWindowChatMsg, Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                               engine::Format(Util::GetTextIndex(static_cast<ETextIndex>(text)), number));
            break;
        }
        case 2: {
            auto card = std::make_shared<FriendData>();
            // The card is filled in place, so on false it may be incomplete and no window is
            // opened.
            if (!CUpdateFriendInfo::GetFriendData(L, *card, 1, CUpdateFriendInfo::eFLT_FriendData)) {
                engine::Log::Error("UpdateChat: the player card is missing from FriendMgr.FriendData");
                break;
            }
            Service<IProfileScreens>::Get().ShowUserWindow(card);
            break;
        }
        case 3: {
            // Declared outside the scope so that the line outlives the Lua stack it is read from.
            std::shared_ptr<PersonalChatData> line;
            {
                LuaStackScope scope(L);
                ScriptTable m = ScriptTable::Global(L, "Messages");
                // Leaves the switch, so without the table nothing is stored or saved.
                if (!m) break;
                line = std::make_shared<PersonalChatData>(m.Int("ID"), m.Text("Name").value_or(std::string()),
                                                          m.Int("LV"), m.Int("Gender"), m.Int("Icon"),
                                                          m.Int("SendTime"), m.Text("Message").value_or(std::string()),
                                                          ePCT_Self, 1);
            }
            if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) {
                // The line is added before the save so that the save includes it. It is marked
                // ePCT_Self, whereas friend mail is filed as ePCT_Target.
                settings->AddPersonalChat(line);
                settings->SavePersonalChat();
            }
            if (rl::IsExistWindowUI(EUI::window_chat)) rl::RefreshUI(EUI::window_chat, ERefresh::eER_Chat_Update);
            break;
        }
        case 4: {
            // These lines go straight to the hub and are not handed to CharacterManager. No
            // channel is read, and the speak time is set to 0.
            LuaStackScope scope(L);
            ScriptTable::Global(L, "Messages").Table("Infos").ForEachEntry([](const ScriptTable& e) {
                auto line = std::make_shared<ChatData>(e.Int("ID"), e.Text("Name").value_or(std::string()),
                                                       e.Text("Message").value_or(std::string()), e.Int("LV"),
                                                       e.Int("Gender"), e.Int("Icon"), 0);
                // Tested for each line; without the menu screen the line is discarded.
                if (rl::IsExistUI(EUI::ui_menu)) rl::HubChannelPushMsg(line);
            });
            break;
        }
        default: break;
    }
}
