#pragma once
// TzUI::WindowContiuneBattle (template "window_default"): asks after login
// whether to continue a stage node left unfinished; yes and no both answer
// the server (luaContiuneNoDoneNode) and clear the character's flag. Presses
// outside and the base close do not close it.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/battle/WindowMessageNodes.h"

namespace TzUI {

class WindowContiuneBattle : public WindowUI {
public:
    WindowContiuneBattle() = default;
    WindowContiuneBattle(const WindowContiuneBattle&) = delete;

    void GetChilds() override;
    void Init() override;
    void CloseBtnClick() override {}
    void ClickWindowOutSide() override {}
    void OnOk();
    void OnClose();

    const WindowMessageNodes& Nodes() const { return m_Nodes; }

private:
    void Answer(bool isContiune);

    WindowMessageNodes m_Nodes;
};

}  // namespace TzUI
