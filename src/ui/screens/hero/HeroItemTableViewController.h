#pragma once
// TzUI::HeroItemTableViewController: the hero list of the team screens: the
// owned heroes of the open team screen's job filter by the saved hero sort
// (on the abyss team screen those without expedition HP last), one record
// each; while a guild war team (7 or 8) is edited the heroes of both war
// teams are left out. HeroItemTableViewCell hands a record to its cell's
// ElementHero.
#include "data/player/TeamDB.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"
#include "ui/screens/hero/ElementHero.h"

namespace TzUI {

class HeroItemTableViewController : public TableViewController<ElementHeroData> {
public:
    HeroItemTableViewController() = default;
    HeroItemTableViewController(const HeroItemTableViewController&) = default;

    ETeamType TeamType = ETeamType::eTT_Invalid;

    void Init() { SetData(); }
    // Rebuilds the records and the visible cells, back at the start.
    void SetData();
};

class HeroItemTableViewCell : public TableViewCell<ElementHeroData> {
public:
    HeroItemTableViewCell() = default;
    HeroItemTableViewCell(const HeroItemTableViewCell&) = default;

    void UpdateContent(ElementHeroData itemData) override;
};

}  // namespace TzUI
