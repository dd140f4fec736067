#pragma once
// TzUI::WindowAbyss: the rival pop-up "window_abyss" of the abyss screen:
// the four heroes of the selected stage's rival with their hit points, and
// the stage's drops. Its button closes it at once.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/hero/ElementCrew.h"

namespace TzUI {

class WindowAbyss : public WindowUI {
public:
    WindowAbyss() = default;
    WindowAbyss(const WindowAbyss& other) : WindowUI(other) {}

    int m_SceneID = 0;

    void GetChilds() override;
    void Init() override;
    void CloseBtn();

    ElementCrew* Crew() const { return m_erlementCrew.get(); }

private:
    engine::Ref<ElementCrew> m_erlementCrew;
    engine::Ref<ListItemTableViewController> m_DropList;
    engine::Ref<engine::SceneObject> m_TeamPos, m_ElementCrewPrefab, m_ElementAvatarPrefab;
};

}  // namespace TzUI
