/*
 * Shows who takes part in the guild war and switches the list between attack and defence teams.
 * Awake binds the list and its cell, SetData fills the count and the list, and SetBtnSwitch
 * applies the toggle to the rows. Whatever rebuilds or updates the rows on a Refresh is followed
 * by SetBtnSwitch, so that they match the toggle again.
 */
#include "ui/screens/guild/GWarMemberUI.h"

#include "core/UtilScene.h"
#include "engine/text/Format.h"
#include "engine/ui/EventTrigger.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/ElementMember.h"
#include "ui/screens/guild/GWarCommon.h"
#include "ui/screens/guild/GWarMainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

void GWarMemberUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_NumMeber = mall::Find<engine::Text>(root, "top/num_ member");
    m_BtnSwitch = mall::Find<engine::Toggle>(root, "top/btn_switch");
    m_List = mall::Ensure<GuildMemberTableViewController>(mall::Node(root, "bottom/scrollview"));
    if (m_List) {
        m_List->ElementAvatarPrefab = Util::GetNowGameObject(transform(), "clone_gameobj/element_avatar", true);
        m_List->ElementCrewPerfab = mall::Node(root, "clone_gameobj/element_crew");
        engine::Ref<engine::SceneObject> cell = mall::Node(root, "bottom/scrollview/viewport/content/element_member");
        // The cell template gets its components before it is handed to the list as cellBase, so
        // that rows made from it carry them.
        mall::Ensure<GuildMemberTableViewCell>(cell);
        mall::Ensure<ElementMember>(cell);
        if (cell) m_List->cellBase = cell;
    }
    if (m_BtnSwitch) {
        engine::Ref<engine::EventTrigger> trigger = mall::Ensure<engine::EventTrigger>(m_BtnSwitch->gameObject());
        engine::Ref<GWarMemberUI> self(this);
        trigger->Add(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData&) {
            if (self) self->SetBtnSwitch();
        });
    }
    SetMenuShow(false, false, false, true, true);
}

bool GWarMemberUI::Init(IRequestAsset& request) {
    (void)request;
    SetData();
    return true;
}

void GWarMemberUI::SetData() {
    std::shared_ptr<::GuildData> own = guild::Own();
    if (!own) return;
    mall::SetText(m_NumMeber.get(), engine::Format("{0}/{1}", own->GetJoinWarMembers(), gwar::Capacity(own->Lv())));
    if (!m_List) return;
    // The mode is set before Init, which builds the list for it.
    m_List->MemberType = EMemberShowType::EMST_Playerwar;
    m_List->Init();
}

// Reads the toggle's current state instead of flipping a stored one, so it can be called after a
// click or a refresh alike.
void GWarMemberUI::SetBtnSwitch() {
    if (!m_List || !m_BtnSwitch) return;
    m_List->SetAllState(m_BtnSwitch->isOn() ? EGWarTeamType::eGTT_Attack : EGWarTeamType::eGTT_Defence);
}

// A team change updates the existing rows; a member change also redraws the count, starts the list
// anew and passes the message to the hub if it is open.
void GWarMemberUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_GWarMemberTeam_Change) {
        if (m_List) m_List->UpdateContents(false);
        SetBtnSwitch();
    } else if (refreshType == ERefresh::eER_GWarMember_Change) {
        SetData();
        SetBtnSwitch();
        if (GWarMainUI* hub = MainUI::GetUI<GWarMainUI>(UIName::EUI::ui_gwar_main))
            hub->Refresh(ERefresh::eER_GWarMember_Change);
    }
}

}  // namespace TzUI
