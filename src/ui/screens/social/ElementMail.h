#pragma once
// TzUI::SlotMail / ElementMail / MailItemTableViewCell: one row of the
// mailbox list ("element_mail"): the sender's portrait and name (the box's
// keeper for event and system mail, the partner for a conversation, with
// its level), the mail's age, a tick box for the batch actions, a gift mark
// and a collect button while an attachment waits, and the more-button of a
// new or of a read row. A tap opens the mail's details (a conversation: the
// private chat with the partner, marking it read), collects the attachment,
// or does nothing, by the row's state; a portrait tap opens the sender's
// card (guild senders, friends). Names are shown as plain text.
#include <memory>
#include <string>

#include "data/player/MailData.h"
#include "data/player/PersonalChatData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementMailData;

class SlotMail : public IElement {
public:
    SlotMail() = default;
    SlotMail(const SlotMail&) = default;

    int m_TempID = 0;
    EMailType m_Type = eMT_Invalid;
    std::shared_ptr<MailData> m_MailData;
    std::shared_ptr<PersonalChatData> m_PersonalChatData;
    std::string m_IconName;
    std::string m_SenderName;
    bool m_IsSelect = false;

    bool SetData() override;

private:
    void GetName();
};

class ElementMail : public SlotMail {
public:
    ElementMail() = default;
    ElementMail(const ElementMail&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    void MailMoreBtn();
    void GetMailBtn();
    void SetMailSelect(bool value);
    void OpenUserData();

    // The age text of a span of seconds: hours and minutes under a day, else whole days.
    static std::string MailTimeText(int span);

protected:
    void Awake() override;

private:
    void SetMail();
    void SetMailTime();
    void SetTapAction(void (ElementMail::*action)());

    engine::Ref<engine::Text> m_Time, m_Level, m_Name;
    engine::Ref<engine::SceneObject> m_LevelLabel, m_Gift, m_More01, m_More02, m_GetOne, m_SelectNode;
    engine::Ref<engine::Toggle> m_Select;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Button> m_SelectOpen;
    bool m_Drawing = false;
};

class MailItemTableViewCell : public TableViewCell<ElementMailData> {
public:
    MailItemTableViewCell() = default;
    MailItemTableViewCell(const MailItemTableViewCell&) = default;
    void UpdateContent(ElementMailData itemData) override;
};

}  // namespace TzUI
