#pragma once
// TzUI::WindowEnd (template "window_end"): asks whether to leave: leaving a
// field stage, leaving a running battle (the pause button), the team's
// defeat (with a restart for gems where the scene allows items) and a lost
// abyss or expedition fight. The opener sets EndType before Init. OK and
// cancel ignore presses within 2 s of real time of the last accepted one.
#include <cstdint>

#include "data/local/IBattleEndWindow.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class ListItemTableViewController;

class WindowEnd : public WindowUI {
public:
    // The pages, shared with the stage flow that opens them.
    using EEndType = EWindowEndType;

    WindowEnd();
    WindowEnd(const WindowEnd&) = delete;

    void GetChilds() override;
    void Init() override;
    // OK.
    void CloseBtnClick() override;
    // Cancel and acknowledge.
    void OnCancel();

    EEndType EndType = EEndType::eET_Leave;
    bool IsDiamondEnough() const { return m_bIsDiamondEnough; }

    engine::Text* Title() const { return m_Title.get(); }
    engine::Text* Leave() const { return m_Leave.get(); }
    engine::Text* Death() const { return m_Death.get(); }
    engine::SceneObject* Proscons() const { return m_Proscons.get(); }
    engine::Button* BtnOk() const { return m_BtnOk.get(); }
    engine::Button* BtnCancel() const { return m_BtnCancel.get(); }
    engine::Button* BtnAdmit() const { return m_BtnAdmit.get(); }
    engine::Text* BtnOkTxt() const { return m_BtnOkTxt.get(); }
    engine::Text* BtnCancelTxt() const { return m_BtnCancelTxt.get(); }
    engine::SceneObject* AreaCost() const { return m_AreaCost.get(); }
    engine::Text* TxtDiamond() const { return m_TxtDiamond.get(); }

    // The cost of a restart after a defeat (parameter 204).
    static int RestartCost();

private:
    void ShowBattleLeaveTexts();

    engine::Ref<engine::Text> m_Title, m_Leave, m_Death;
    engine::Ref<engine::SceneObject> m_Proscons;
    engine::Ref<engine::Button> m_BtnCancel, m_BtnOk, m_BtnAdmit;
    engine::Ref<engine::Text> m_BtnCancelTxt, m_BtnOkTxt;
    engine::Ref<engine::SceneObject> m_EmptyArea;
    engine::Ref<ListItemTableViewController> m_ListItemTableViewController;
    engine::Ref<engine::SceneObject> m_AreaCost;
    engine::Ref<engine::Text> m_TxtDiamond;
    bool m_bIsDiamondEnough = false;
};

}  // namespace TzUI
