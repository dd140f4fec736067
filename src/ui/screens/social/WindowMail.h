#pragma once
// TzUI::WindowMail: the window "window_mail" in which the player writes a
// private mail. Opened from the mail screen (EWI_Mail) it waits for a
// recipient: the player searches a character name on the server and may
// write once the server has named one. Opened for a known player
// (EWI_MailFromUser, then SetSendTargetInfo) the recipient is fixed and the
// text can be written at once. Sending closes the window; without a
// recipient nothing is sent and the window closes all the same.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/WindowInput.h"
#include "data/tables/ETextIndex.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace TzUI {

class WindowMail : public WindowUI {
public:
    using EWindowInputType = WindowInput::EWindowInputType;

    WindowMail() = default;
    WindowMail(const WindowMail&) = default;

    int TargetID = 0;
    std::string TargetName;
    int Lv = 0;
    int Gender = 0;
    int Icon = 0;
    EWindowInputType WindowInputType = EWindowInputType::EWI_None;

    void GetChilds() override;
    void Init() override;
    void SetSendTargetInfo(int id, const std::string& name, int lv, int gender, int icon);
    void RefreshMailWindow();
    void ClickConfirmBtn();
    void ClickMailSearchBtn();

    // Sets the window up addressed to that player, as a window that already
    // knows the recipient does: EWI_MailFromUser, Init, SetSendTargetInfo.
    void AddressTo(int id, const std::string& name, int lv, int gender, int icon);

private:
    void SetHint(const std::string& colour, ETextIndex text);

    engine::Ref<engine::Text> m_Title, m_Hint;
    engine::Ref<engine::SceneObject> m_PageMail;
    engine::Ref<engine::Button> m_BtnConfirm, m_BtnSearch;
    engine::Ref<engine::InputField> m_AreaID, m_AreaText;
};

}  // namespace TzUI
