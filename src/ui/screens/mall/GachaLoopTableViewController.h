#pragma once
// TzUI::SlotGacha / ElementGacha: one offer row of the gacha carousel (name,
// picture, one-draw price, time left of a sale with an end, the details
// button); GachaLoopTableViewController: the looping carousel of the current
// tab's offers, whose middle row is the gacha screen's current offer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"
#include "ui/screens/mall/GachaData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotGacha : public IElement {
public:
    SlotGacha() = default;
    SlotGacha(const SlotGacha&) = default;

    std::shared_ptr<GachaData> Data;
    uint32_t TempleID = 0;
    std::string GachaName;
    std::string GachaIconName;
    uint16_t CostType = 0;
    uint32_t CostNum = 0;
    int TimeDay = 365;
    int TimeHour = 24;
    int TimeMin = 60;
    bool SellTimeForEver = false;
};

class ElementGacha : public SlotGacha {
public:
    ElementGacha() = default;
    ElementGacha(const ElementGacha&) = default;

    void InitGachaData(std::shared_ptr<GachaData> offer);
    // Fills the row only while the gacha screen is open.
    bool SetData() override;
    void SetGacha();
    void UpdateGachaRemainTime(double remainSeconds);
    void OpenGachaContentList();
    engine::Image* MainIcon() const { return m_Picture.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_Title, m_TimeText, m_NumCoin, m_NumDiamond;
    engine::Ref<engine::SceneObject> m_Time, m_SpendCoin, m_SpendDiamond;
    engine::Ref<engine::Image> m_Picture;
};

class GachaLoopTableViewCell : public TableViewCell<ElementGachaData> {
public:
    GachaLoopTableViewCell() = default;
    GachaLoopTableViewCell(const GachaLoopTableViewCell&) = default;
    void UpdateContent(ElementGachaData record) override;
    ElementGacha* GetElement() const;
};

class GachaLoopTableViewController : public ScrollRectLoop<ElementGachaData> {
public:
    GachaLoopTableViewController() = default;
    GachaLoopTableViewController(const GachaLoopTableViewController&) = default;

    std::vector<std::shared_ptr<GachaData>> m_Datas;
    bool bInit = false;

    void Init() { SetData(); }
    void SetData();
    // The row of the current (middle) cell, or null.
    ElementGacha* GetNowData() const;
};

}  // namespace TzUI
