#pragma once
// TzUI::Package03ItemTableViewController: the growing bag's reward levels
// below the growing bag window, four to a row. Every growing gift entry is a
// reward claimed at a character level once the bag shown (ShelvesID) is
// bought; a claimed one shows its taken mark. A claim asks the server
// (mode 8); the window rebuilds the list when the welfare statuses return.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/SWelfareData.h"
#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/lists/SlotItem.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TzUI {

class ElementItem;

struct ElementPackage03ItemData {
    uint32_t m_ShelvesID = 0;
    std::vector<std::shared_ptr<SWelfareData>> m_WelfareDatas;
};

struct SPackage03Item {
    int ItemId = 0;
    std::string ItemName;
    uint32_t ItemAmount = 0;
    uint16_t LvLimit = 0;
    ESlotItemContentType ItemType = ESlotItemContentType::eSICT_Item;
};

class SlotPackage03Item : public IElement {
public:
    static constexpr int DATAS_OF_ROW = 4;
    SlotPackage03Item() = default;
    SlotPackage03Item(const SlotPackage03Item&) = default;

    uint32_t ShelvesID = 0;
    std::vector<std::shared_ptr<SWelfareData>> WelfareDatalists;
    std::vector<SPackage03Item> Package03Items;

    void SetPackage03ItemData(const std::vector<std::shared_ptr<SWelfareData>>& datas);
    bool SetData() override;
};

class ElementPackage03Item : public SlotPackage03Item {
public:
    ElementPackage03Item() = default;
    ElementPackage03Item(const ElementPackage03Item&) = default;

    void Awake() override;
    bool SetData() override;
    void GetReward(int index);

    struct Block {
        engine::Ref<engine::SceneObject> node, done;
        engine::Ref<engine::Text> name, amount, level;
        engine::Ref<engine::Button> get;
        engine::Ref<ElementItem> item;
    };
    const std::vector<Block>& Blocks() const { return m_Blocks; }

private:
    std::vector<Block> m_Blocks;
};

class Package03ItemTableViewCell : public TableViewCell<ElementPackage03ItemData> {
public:
    Package03ItemTableViewCell() = default;
    Package03ItemTableViewCell(const Package03ItemTableViewCell&) = default;

    void UpdateContent(ElementPackage03ItemData itemData) override;
};

class Package03ItemTableViewController : public TableViewController<ElementPackage03ItemData> {
public:
    Package03ItemTableViewController() = default;
    Package03ItemTableViewController(const Package03ItemTableViewController&) = default;

    bool bInit = false;
    uint32_t ShelvesID = 0;

    void Init();
    void SetData();
    // The list on a scroll view node (added when missing), with the row view
    // and its cell put on its row template "viewport/content/element_package03".
    static engine::Ref<Package03ItemTableViewController> AttachTo(engine::SceneObject& list);
};

}  // namespace TzUI
