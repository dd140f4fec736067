#pragma once
// The rows of the hero collection screen "ui_collect":
// - SlotCollect / ElementCollect / CollectItemTableViewCell: one row of up
//   to three hero buttons (picture, name, role icon, new mark); owned heroes
//   in full colour, missing ones as dark silhouettes. A tap opens the hero's
//   encyclopedia page. A hero the player gained since the last visit shows
//   its new mark ("SETTING_COLLECTION_STATUS": new, then reading on this
//   visit, read once the screen goes).
// - CollectItemTableViewController: the selected group's heroes
//   (UI::m_CollectSort), the owned ones first, in rows of three.
// - SlotCollectGroup / ElementCollectGroup / CollectLoopTableViewCell and
//   CollectLoopTableViewController: the looping carousel over the five groups
//   (name, emblem, owned out of the group's heroes); its middle page is the
//   selected group.
#include <string>
#include <vector>

#include "data/tables/ECollectBelong.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

class HeroQueryRow;

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

// One row of up to three heroes, in display order.
class ElementCollectData {
public:
    std::vector<int> m_TampleID;
    std::vector<bool> m_IsGet;
};

class SlotCollect : public IElement {
public:
    SlotCollect() = default;
    SlotCollect(const SlotCollect&) = default;

    static constexpr const char* m_ClassIconRoles[] = {"role_tank01", "role_melee01", "role_ranger01", "role_healer01"};

    std::vector<int> HeroID;
    std::vector<const HeroQueryRow*> HeroData;
    std::vector<bool> IsGet;
    std::vector<std::string> ClassIconName;
    std::vector<std::string> HeroIconName;

    // The hero rows, role icons and pictures of the ids; false at an id of 0
    // or without a hero row (the row is then not drawn).
    bool SetData() override;
};

class ElementCollect : public SlotCollect {
public:
    static constexpr int ROW_MAX = 3;

    struct CollectBtn {
        engine::Ref<engine::Button> m_button;
        engine::Ref<engine::Image> m_IconHero;
        engine::Ref<engine::Text> m_TxtName;
        engine::Ref<engine::Image> m_IconRole;
        engine::Ref<engine::SceneObject> m_NewIcon;
        engine::Ref<engine::SceneObject> m_ChildrenTS;
    };

    ElementCollect() = default;
    ElementCollect(const ElementCollect& other) : SlotCollect(other) {}

    void LoadData(ILoadAdapter* loader) override;
    // Opens the encyclopedia page of the hero of button i (0-based).
    void OpenUICollection(int i);

    const std::vector<CollectBtn>& CollentBtnList() const { return m_Buttons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Finds the buttons once (a row may be filled before it wakes).
    void Bind();

    bool m_Bound = false;
    std::vector<CollectBtn> m_Buttons;
};

class CollectItemTableViewCell : public TableViewCell<ElementCollectData> {
public:
    CollectItemTableViewCell() = default;
    CollectItemTableViewCell(const CollectItemTableViewCell&) = default;
    void UpdateContent(ElementCollectData itemData) override;
};

class CollectItemTableViewController : public TableViewController<ElementCollectData> {
public:
    CollectItemTableViewController() = default;
    CollectItemTableViewController(const CollectItemTableViewController&) = default;

    bool bInit = false;

    void Init() { SetData(); }
    void SetData();
    // The rows of a group's heroes: the owned ones, then the missing ones,
    // each in table order, three to a row.
    static std::vector<ElementCollectData> GroupRows(const std::vector<const HeroCollectQueryRow*>& rows);
};

// One page of the group carousel.
class ElementCollectGroupData {
public:
    int m_Index = 0;  // the group, 1 to 5
    const CollectGroupData* m_CollectGroupData = nullptr;
};

class SlotCollectGroup : public IElement {
public:
    SlotCollectGroup() = default;
    SlotCollectGroup(const SlotCollectGroup&) = default;

    int Index = 0;
    const CollectGroupData* m_CollectGroupData = nullptr;
    std::string CollectGroupImgName;
    std::string CollectGroupAmount;
    bool IsSelect = false;
};

class ElementCollectGroup : public SlotCollectGroup {
public:
    static constexpr int HERO_GROUP_MAX = 5;

    ElementCollectGroup() = default;
    ElementCollectGroup(const ElementCollectGroup& other) : SlotCollectGroup(other) {}

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    // Opacity, toggle, name and count of the page as selected or not.
    void SetCollect();
    // The page's toggle: switched on, the carousel moves to this group.
    void ClickGroupButton(bool value);

    engine::Toggle* PageToggle() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::Text> m_TxtCollectName, m_NumHeroTitle, m_NumHero;
    engine::Ref<engine::Image> m_ImgCountry;
};

class CollectLoopTableViewCell : public TableViewCell<ElementCollectGroupData> {
public:
    CollectLoopTableViewCell() = default;
    CollectLoopTableViewCell(const CollectLoopTableViewCell&) = default;
    void UpdateContent(ElementCollectGroupData itemData) override;
    ElementCollectGroup* GetElement() const;
};

class CollectLoopTableViewController : public ScrollRectLoop<ElementCollectGroupData> {
public:
    CollectLoopTableViewController() = default;
    CollectLoopTableViewController(const CollectLoopTableViewController&) = default;

    bool bInit = false;

    void Init() { SetData(); }
    void SetData();
    // The group page in the middle, or null.
    ElementCollectGroup* GetNowData() const;
};

}  // namespace TzUI
