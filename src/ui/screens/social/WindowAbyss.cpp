/*
 * Fills the abyss rival pop-up. GetChilds finds the list, the team position and the two prefabs
 * and wires the button; Init then builds one crew row and the drop list from them. The opener has
 * to set m_SceneID before Init, since the drop list takes its scene from there.
 */
#include "ui/screens/social/WindowAbyss.h"

#include "core/UtilScene.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/hero/ElementCrew.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

void WindowAbyss::GetChilds() {
    engine::SceneObject* root = gameObject();
    if (engine::Ref<engine::SceneObject> list = root->FindChild("window/scrollview"))
        m_DropList = ListItemTableViewController::AttachTo(*list);
    m_TeamPos = root->FindChild("window/team_pos");
    m_ElementCrewPrefab = root->FindChild("window/clone_gameobj/element_crew");
    m_ElementAvatarPrefab = Util::GetNowGameObject(root->transform(), "window/clone_gameobj/element_avatar", true);
    social::Show(root->FindChild("window/buttons/area_proscons").get(), false);
    if (engine::Ref<engine::Button> admit = social::Find<engine::Button>(root, "window/buttons/btn_admit"))
        admit->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowAbyss::CloseBtn));
}

// Meant for one run per window: each call instantiates another row under m_TeamPos. A missing
// prefab or position skips the row but still fills the drops.
void WindowAbyss::Init() {
    if (m_ElementCrewPrefab && m_TeamPos) {
        engine::Ref<engine::SceneObject> row = engine::Object::Instantiate(m_ElementCrewPrefab.get(), m_TeamPos->transform());
        if (row) {
            row->SetActive(true);
            m_erlementCrew = social::Ensure<ElementCrew>(*row);
            // The team, avatar prefab and show types must all be set before the row's own Init
            // call below.
            m_erlementCrew->TeamID = 0;
            m_erlementCrew->ElementAvatarPrefab = m_ElementAvatarPrefab;
            m_erlementCrew->AvatarShowType = EAvatarShowType::eAST_Hp;
            m_erlementCrew->TeamShowType = ETeamShowType::eTST_AbyssEnemy;
            m_erlementCrew->Init();
        }
    }
    if (m_DropList) {
        m_DropList->showType = EListItemShowType::eLIT_AbyssDropItemList;
        m_DropList->SceneID = m_SceneID;
        m_DropList->Init();
    }
}

void WindowAbyss::CloseBtn() { MainUI::OnDestroyWindowUI(gameObject()); }

}  // namespace TzUI
