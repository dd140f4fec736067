#pragma once
// TzUI::MonsterItemTableViewController: the monster list of a stage, every
// distinct creature its monster team and the team's following teams can
// field, the boss first; one ElementMonster row each.
#include "ui/lists/TableViewController.h"
#include "ui/screens/adventure/ElementMonster.h"

namespace TzUI {

struct ElementMonsterData {
    int m_TampleID = 0;  // the creature id
};

class MonsterItemTableViewCell : public TableViewCell<ElementMonsterData> {
public:
    MonsterItemTableViewCell() = default;
    MonsterItemTableViewCell(const MonsterItemTableViewCell&) = default;

    void UpdateContent(ElementMonsterData itemData) override;
};

class MonsterItemTableViewController : public TableViewController<ElementMonsterData> {
public:
    MonsterItemTableViewController() = default;
    MonsterItemTableViewController(const MonsterItemTableViewController&) = default;

    void Init(int sceneID);
    void LoadData(int sceneID);
};

}  // namespace TzUI
