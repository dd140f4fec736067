#pragma once
// TzUI::WindowBattleInfo (template "window_list"): the field stage's bag: the
// gold and items gathered in the stage and the gem-paid stage items (heal the
// living heroes, revive the fallen ones; the trap reveal stays hidden), each
// opening its confirmation (WindowBattleItem). It redraws on the item refresh
// codes; a revealed trap closes it. Closing it lets the field run again
// ("CHANGE_STATE" eSS_InScene). The team row (ElementCrew) shows the stage
// team's hit points and redraws after a heal or a revival.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/battle/WindowBattleItem.h"
#include "ui/screens/hero/ElementCrew.h"

namespace TzUI {

class ListItemTableViewController;

class WindowBattleInfo : public WindowUI {
public:
    WindowBattleInfo() = default;
    WindowBattleInfo(const WindowBattleInfo&) = delete;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void CloseBtnClick() override;

    void OnTrap() { OpenItem(WindowBattleItem::EUseType::eUT_ShowTrap); }
    void OnRecover() { OpenItem(WindowBattleItem::EUseType::eUT_Recover); }
    void OnRevival() { OpenItem(WindowBattleItem::EUseType::eUT_Revival); }
    void SetButtonInteractable();

    engine::Button* BtnTrap() const { return m_btnTrap.get(); }
    engine::Button* BtnRecover() const { return m_btnRecover.get(); }
    engine::Button* BtnRevival() const { return m_btnRevival.get(); }
    engine::Text* Money() const { return m_Money.get(); }
    ElementCrew* Crew() const { return m_erlementCrew.get(); }

private:
    void OpenItem(WindowBattleItem::EUseType type);

    engine::Ref<engine::Text> m_Money;
    engine::Ref<engine::SceneObject> m_TeamPos;
    engine::Ref<ListItemTableViewController> m_ListItemTableViewController;
    engine::Ref<engine::SceneObject> m_AreaEmpty;
    engine::Ref<engine::Button> m_btnTrap, m_btnRecover, m_btnRevival;
    engine::Ref<engine::SceneObject> m_ElementCrewPrefab, m_ElementAvatarPrefab;
    engine::Ref<ElementCrew> m_erlementCrew;
};

}  // namespace TzUI
