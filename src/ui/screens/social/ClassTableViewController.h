#pragma once
// TzUI::ClassTableViewController: the tier screen's reward list, every row
// of the arena tier table in table order except the rows of type 2, with
// its rows (SlotClass / ElementClass): tier icon, point threshold, tier
// name, the place range of the two top tiers and the reward item.
#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class ItemQueryRow;
class PvpQueryRow;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class ElementPvpData {
public:
    const PvpQueryRow* m_PvpData = nullptr;
};

class ClassTableViewController : public TableViewController<ElementPvpData> {
public:
    ClassTableViewController() = default;
    ClassTableViewController(const ClassTableViewController&) = default;

    void Init() { SetData(); }
    void SetData();
};

class SlotClass : public IElement {
public:
    SlotClass() = default;
    SlotClass(const SlotClass&) = default;

    const PvpQueryRow* PvpData = nullptr;
    const ItemQueryRow* ItemData = nullptr;

    bool SetData() override;
};

class ElementClass : public SlotClass {
public:
    ElementClass() = default;
    ElementClass(const ElementClass&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Threshold, m_Name, m_Place, m_Reward, m_Tip;
};

class ClassTableViewCell : public TableViewCell<ElementPvpData> {
public:
    ClassTableViewCell() = default;
    ClassTableViewCell(const ClassTableViewCell&) = default;
    void UpdateContent(ElementPvpData itemData) override;
};

}  // namespace TzUI
