#pragma once
// TzUI::WindowFunction: the join setting of the own guild (window
// "window_funtion"): free join or by application, as two toggles. Its admit
// button asks for the setting chosen ("UIAutoJoin") only when it differs
// from the guild's, and closes the window in every case.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowFunction : public WindowUI {
public:
    WindowFunction() = default;
    WindowFunction(const WindowFunction& other) : WindowUI(other) {}

    void GetChilds() override;
    void Init() override;
    void ClickAdmitBtn();

private:
    engine::Ref<engine::Toggle> m_Join, m_Apply;
    engine::Ref<engine::Button> m_BtnAdmit;
    engine::Ref<engine::Text> m_Title;
};

}  // namespace TzUI
