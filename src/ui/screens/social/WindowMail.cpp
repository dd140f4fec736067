/*
 * Takes a mail from choosing the recipient to sending it. GetChilds must run before Init, which
 * locks or fills the fields by WindowInputType. SetSendTargetInfo then stores the recipient, and
 * RefreshMailWindow opens the text and the confirm button for it. AddressTo runs this whole
 * sequence for a known player.
 */
#include "ui/screens/social/WindowMail.h"

#include "data/player/UtilParameter.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

void WindowMail::GetChilds() {
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    m_Title = social::Find<engine::Text>(root, "window/txt_title");
    m_PageMail = root->FindChild("window/page_mail");
    // The page stays hidden until Init meets one of the two mail types.
    social::Show(m_PageMail.get(), false);
    m_BtnConfirm = social::Find<engine::Button>(root, "window/btn_confirm");
    if (m_BtnConfirm) m_BtnConfirm->onClick.AddListener(L(this, &WindowMail::ClickConfirmBtn));
    m_AreaID = social::Find<engine::InputField>(root, "window/page_mail/area_input/area_id");
    m_BtnSearch = social::Find<engine::Button>(root, "window/page_mail/area_input/btn_search");
    if (m_BtnSearch) m_BtnSearch->onClick.AddListener(L(this, &WindowMail::ClickMailSearchBtn));
    m_AreaText = social::Find<engine::InputField>(root, "window/page_mail/area_text");
    m_Hint = social::Find<engine::Text>(root, "window/page_mail/area_text/txt_hint");
}

void WindowMail::Init() {
    if (WindowInputType == EWindowInputType::EWI_MailFromUser) {
        // The recipient is already known, so searching and editing the name are both switched off.
        if (m_BtnSearch) m_BtnSearch->SetInteractable(false);
        if (m_AreaID) {
            m_AreaID->SetInteractable(false);
            m_AreaID->SetText(TargetName);
        }
        social::Show(m_PageMail.get(), true);
        social::SetText(m_Title.get(), UIText::Get(ETextIndex::eTI_180_SendMail));
    } else if (WindowInputType == EWindowInputType::EWI_Mail) {
        social::Show(m_PageMail.get(), true);
        // Confirm and the text field stay locked until RefreshMailWindow runs with a nonzero
        // TargetID.
        if (m_BtnConfirm) m_BtnConfirm->SetInteractable(false);
        social::SetText(m_Title.get(), UIText::Get(ETextIndex::eTI_180_SendMail));
        if (m_AreaText) m_AreaText->SetInteractable(false);
    } else {
        return;
    }
    if (m_AreaText) m_AreaText->SetCharacterLimit(Util::IntParameter(EParamIndex::e95_FriendMailTextLimit));
    // Both mail types start with the waiting hint; under AddressTo, RefreshMailWindow replaces it
    // at once.
    social::SetText(m_Hint.get(), UIText::Get(ETextIndex::eTI_894_MailWaitFriendName));
}

void WindowMail::SetSendTargetInfo(int id, const std::string& name, int lv, int gender, int icon) {
    TargetID = id;
    TargetName = name;
    Lv = lv;
    Gender = gender;
    Icon = icon;
    // The name must reach the field itself, because ClickConfirmBtn checks the field's text and
    // not TargetName.
    if (m_AreaID) m_AreaID->SetText(name);
    RefreshMailWindow();
}

void WindowMail::SetHint(const std::string& colour, ETextIndex text) {
    // The colour is put into the tag as it stands, so callers pass it with its leading #.
    social::SetText(m_Hint.get(), "<color=" + colour + "> " + UIText::Get(text) + " </color>");
}

void WindowMail::RefreshMailWindow() {
    // Id 0 means no such player. Only the hint changes, so after a failed search the name can
    // still be edited and searched again.
    if (TargetID == 0) {
        SetHint("#CF6D86FF", ETextIndex::eTI_895_MailSearchFriendNameError);
        return;
    }
    if (m_AreaText) m_AreaText->SetInteractable(true);
    SetHint("#89A6DE", ETextIndex::eTI_500_MailInputHint);
    // The name is locked once found, so what is displayed cannot drift from TargetID, which is
    // what the mail is sent to.
    if (m_AreaID) m_AreaID->SetInteractable(false);
    if (m_BtnConfirm) m_BtnConfirm->SetInteractable(true);
}

void WindowMail::ClickMailSearchBtn() { SendData::luaMailSearchName(m_AreaID ? m_AreaID->text() : std::string()); }

void WindowMail::ClickConfirmBtn() {
    const std::string name = m_AreaID ? m_AreaID->text() : std::string();
    const std::string text = m_AreaText ? m_AreaText->text() : std::string();
    // An empty name or text keeps the window open, so the player can complete the mail.
    if (name.empty() || text.empty()) {
        engine::Log::Info("m_MailAreaID or m_MailAreaText is Empty");
        return;
    }
    // Without a recipient nothing is sent; the window closes all the same.
    if (TargetID != 0) SendData::luaSendPersonalMail(TargetID, text);
    ClickWindowOutSide();
}

void WindowMail::AddressTo(int id, const std::string& name, int lv, int gender, int icon) {
    // Type and name are set before Init, which branches on the one and writes the other into the
    // field.
    WindowInputType = EWindowInputType::EWI_MailFromUser;
    TargetName = name;
    Init();
    SetSendTargetInfo(id, name, lv, gender, icon);
}

}  // namespace TzUI
