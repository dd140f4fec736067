/*
 * Builds numbered row records from a skill type's groups or from a war target's guard abilities,
 * and copies them into the row elements. SetData picks the source by pageType, so pageType, and in
 * the war mode TargetID and CampType, must be set before it runs.
 */
#include "ui/screens/guild/GuildSkillTableViewController.h"

#include <algorithm>

#include "data/player/GuildDB.h"
#include "data/player/GuildData.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/GuildSkillQueryTable.h"
#include "data/tables/QueryDB.h"
#include "ui/screens/guild/ElementGuildSkill.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowTech.h"

namespace TzUI {

// The ids and types are in place before the row's Init. A cell without an ElementGuildSkill stays
// undrawn, which is why GuildSkillUI prepares its cell templates with one.
void GuildSkillTableViewCell::UpdateContent(ElementGuildSkillData itemData) {
    engine::Ref<ElementGuildSkill> row = GetComponent<ElementGuildSkill>();
    if (!row) return;
    row->TempID = itemData.m_TempleID;
    row->GuildSkillID = itemData.m_GroupID;
    row->SkillType = itemData.m_SkillType;
    row->CampType = itemData.m_CampType;
    row->Init(nullptr);
}

std::vector<ElementGuildSkillData> GuildSkillTableViewController::SetGuildSkillList() const {
    std::vector<ElementGuildSkillData> rows;
    const GuildSkillQueryTable* table = QueryDB::GuildSkill();
    const std::vector<int>* groups = table != nullptr ? table->GetGuildGroupSkillByType(pageType) : nullptr;
    if (groups == nullptr) return rows;
    for (int group : *groups) {
        ElementGuildSkillData r;
        // Taken before the push, so the first row gets place 1.
        r.m_TempleID = static_cast<int>(rows.size()) + 1;
        r.m_GroupID = group;
        rows.push_back(r);
    }
    return rows;
}

std::vector<ElementGuildSkillData> GuildSkillTableViewController::SetGWarSkillList() const {
    std::vector<ElementGuildSkillData> rows;
    const GuildGuardQueryTable* guards = QueryDB::GuildGuard();
    const GuildGuardQueryRow* guard = guards != nullptr ? guards->GetDataByID(TargetID) : nullptr;
    if (guard == nullptr) return rows;
    const int candidates[] = {guard->m_Ability1, guard->m_Ability2, guard->m_Ability3,
                              guard->m_Ability4, guard->m_Ability5, guard->m_Ability6};
    GuildDB* store = guild::Store();
    // The enemy side reads the war enemy's data and the army side the player's own guild; any
    // other side gives null and so no rows.
    const ::GuildData* side = store == nullptr                           ? nullptr
                              : CampType == EGWarPageType::eGPT_Enemy ? store->GWarEnemyData().get()
                              : CampType == EGWarPageType::eGPT_Army  ? store->GuildData().get()
                                                                      : nullptr;
    // The cap keeps i inside the six candidates: a count of 3 lists abilities 1 to 3, a count of 8
    // lists six.
    const int n = std::min(side != nullptr ? side->GetGuildWarBuffs() : 0, 6);
    for (int i = 0; i < n; ++i) {
        ElementGuildSkillData r;
        r.m_TempleID = i + 1;
        r.m_GroupID = candidates[i];
        r.m_CampType = CampType;
        r.m_SkillType = EGuildSkillShowType::EGSST_GuardSkill;
        rows.push_back(r);
    }
    return rows;
}

void GuildSkillTableViewController::SetData() {
    m_tableData = pageType == EGK_Gwar ? SetGWarSkillList() : SetGuildSkillList();
    // Skill pages forget the previously tapped row on each rebuild; the war list keeps it.
    if (pageType != EGK_Gwar) preClickListID = -1;
    UpdateContents(false);
}

void GuildSkillTableViewController::SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* cell) {
    engine::Ref<WindowTech> popup = window != nullptr ? window->GetComponent<WindowTech>() : nullptr;
    engine::Ref<ElementGuildSkill> row = cell != nullptr ? cell->GetComponent<ElementGuildSkill>() : nullptr;
    // The pop-up takes the row's record; the guild's record keeps its own group.
    if (!popup || !row || !row->GuildSkillData || popup->m_GuildSkillData == row->GuildSkillData) return;
    popup->m_GuildSkillData = row->GuildSkillData;
    popup->SetData();
}

}  // namespace TzUI
