/*
 * Sets up two skill lists, one per tab, each with its own cell template and pop-up row. Awake must
 * finish this wiring before Init chooses what each list shows and fills it; Refresh then rebuilds
 * both lists when guild skills change.
 */
#include "ui/screens/guild/GuildSkillUI.h"

#include <string>

#include "ui/framework/Show.h"
#include "ui/screens/guild/ElementGuildSkill.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

void GuildSkillUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_Pages[0] = mall::Node(root, "bottom/page_pve");
    m_Pages[1] = mall::Node(root, "bottom/page_pvp");
    m_TogglePages[0] = mall::Find<engine::Toggle>(root, "top/area_tabs/tab_pve");
    m_TogglePages[1] = mall::Find<engine::Toggle>(root, "top/area_tabs/tab_pvp");
    PveSkillPage = mall::Ensure<GuildSkillTableViewController>(m_Pages[0]);
    PvpSkillPage = mall::Ensure<GuildSkillTableViewController>(m_Pages[1]);
    PveWindowTech = mall::Ensure<WindowTech>(mall::Node(root, "bottom/page_pve/viewport/content/window_tech"));
    // The pop-up node is named element_tech on this page but window_tech on the other, so the two
    // paths cannot be built from one pattern.
    PvpWindowTech = mall::Ensure<WindowTech>(mall::Node(root, "bottom/page_pvp/viewport/content/element_tech"));
    // Each page's rows are made from its cell "element_guildskill".
    const char* pages[] = {"bottom/page_pve", "bottom/page_pvp"};
    GuildSkillTableViewController* lists[] = {PveSkillPage.get(), PvpSkillPage.get()};
    for (int k = 0; k < 2; ++k) {
        engine::Ref<engine::SceneObject> cell = mall::Node(root, std::string(pages[k]) + "/viewport/content/element_guildskill");
        mall::Ensure<GuildSkillTableViewCell>(cell);
        mall::Ensure<ElementGuildSkill>(cell);
        // The cell gets its components before the list takes it as the template for its rows.
        if (lists[k] != nullptr && cell) lists[k]->cellBase = cell;
    }
    // A tab shows its page.
    for (int k = 0; k < 2; ++k)
        if (m_TogglePages[k]) {
            engine::Ref<GuildSkillUI> self(this);
            m_TogglePages[k]->onValueChanged.AddListener([self, k](bool on) {
                if (self) Show(self->m_Pages[k], on);
            });
        }
    // Each page's pop-up is its list's window row.
    if (PveSkillPage && PveWindowTech) PveSkillPage->windowItem = PveWindowTech->gameObject();
    if (PvpSkillPage && PvpWindowTech) PvpSkillPage->windowItem = PvpWindowTech->gameObject();
    SetMenuShow(false, false, false, true, true);
}

bool GuildSkillUI::Init(IRequestAsset& request) {
    (void)request;
    // Matched by position with the lists below: the pve page shows orders, the pvp page
    // technologies.
    const EGuildSkillType types[] = {EGK_Order, EGK_Technology};
    GuildSkillTableViewController* lists[] = {PveSkillPage.get(), PvpSkillPage.get()};
    for (int k = 0; k < 2; ++k) {
        if (lists[k] == nullptr) continue;
        // Must be set before Init, which reads pageType to choose the rows.
        lists[k]->pageType = types[k];
        // With -1 no row counts as tapped, so a selection from an earlier opening does not carry
        // over.
        lists[k]->SetClickListID(-1);
        lists[k]->preClickListID = -1;
        lists[k]->Init();
    }
    for (int k = 0; k < 2; ++k) Show(m_Pages[k], m_TogglePages[k] && m_TogglePages[k]->isOn());
    // Both pop-ups start hidden, since no row is selected yet.
    ShowOf(PveWindowTech, false);
    ShowOf(PvpWindowTech, false);
    return true;
}

void GuildSkillUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_GuildSkill_Change) return;
    // Init rebuilds the rows from the tables with the pageType already set; the clicked row is not
    // reset here as it is on opening.
    if (PveSkillPage) PveSkillPage->Init();
    if (PvpSkillPage) PvpSkillPage->Init();
}

}  // namespace TzUI
