#pragma once
// TzUI::GuildSkillTableViewController: a page of guild skills, with the
// technology pop-up (WindowTech) as its in-list window row under the row
// tapped. By pageType it lists the groups of orders or of technologies in
// table order, or, in the war mode, the guard buffs of a war target: the
// guard row's first abilities, as many as the side's war buff count (at most
// six).
#include <vector>

#include "data/tables/EGWarPageType.h"
#include "data/tables/EGuildSkillType.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewWindowController.h"

namespace TzUI {

enum class EGuildSkillShowType : int { EGSST_GuildSkill = 0, EGSST_GuardSkill = 1 };

struct ElementGuildSkillData {
    int m_TempleID = 0;  // 1-based place
    int m_GroupID = 0;   // skill group, or buff id in the war mode
    EGuildSkillShowType m_SkillType = EGuildSkillShowType::EGSST_GuildSkill;
    EGWarPageType m_CampType = EGWarPageType::eGPT_Army;
};

class GuildSkillTableViewCell : public TableViewCell<ElementGuildSkillData> {
public:
    GuildSkillTableViewCell() = default;
    GuildSkillTableViewCell(const GuildSkillTableViewCell&) = default;

    void UpdateContent(ElementGuildSkillData itemData) override;
};

class GuildSkillTableViewController : public TableViewWindowController<ElementGuildSkillData> {
public:
    GuildSkillTableViewController() = default;
    GuildSkillTableViewController(const GuildSkillTableViewController&) = default;

    EGuildSkillType pageType = EGK_Order;
    int TargetID = 0;  // guard row of the war target (war mode)
    EGWarPageType CampType = EGWarPageType::eGPT_Army;

    void Init() { SetData(); }
    void SetData();
    std::vector<ElementGuildSkillData> SetGuildSkillList() const;
    std::vector<ElementGuildSkillData> SetGWarSkillList() const;
    // Redraws the shown rows where they are.
    void Redraw() { UpdateContents(false); }

protected:
    void SetWindowItemIdentification(engine::SceneObject* window, TableViewCellBase* currentCell) override;
};

}  // namespace TzUI
