#pragma once
// The views of the costume closet: a page of up to four offers
// (CostumeCrew), the offer element (ElementCostume: icon, owned tint, worn
// and selected marks, discount badge), the page scroll that shows one page
// at a time (CostumeScrollSnapRect), the empty slot SlotCostume, the press
// handler TriggerCostume and the rows of a costume overview list.
#include <memory>
#include <string>
#include <vector>

#include "assets/RequestItem.h"
#include "data/tables/EItemSexuality.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/IElement.h"
#include "ui/lists/ScrollSnapRect.h"
#include "ui/lists/TableViewCell.h"

class CostumeInfo;
class ItemData;
class ItemQueryRow;

namespace TzUI {

class ElementCostume : public IElement {
public:
    ElementCostume() = default;
    ElementCostume(const ElementCostume& other) : IElement(other) {}

    // The icon tint of an offer the player does not own.
    static constexpr float kNotOwnedGrey = 90.0f / 255.0f;

    int m_Discount = 0;
    int m_Price = 0;

    void SetCostumeInfo(std::shared_ptr<CostumeInfo> info) { m_info = std::move(info); }
    const std::shared_ptr<CostumeInfo>& Info() const { return m_info; }

    std::string m_IconName() const;
    std::string m_ModelName() const;
    int m_ItemID() const;
    EItemSexuality m_ItemSex() const;
    const ItemQueryRow* m_ItemQueryRow() const;
    bool Selected() const;
    void SetSelected(bool value);
    bool Own() const;
    bool Equiped() const;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;
    void RefreshData() { SetData(); }
    void ClickItemBtn();

    engine::Image* CostumeIcon() const { return m_CostumeIcon.get(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<CostumeInfo> m_info;
    engine::Ref<engine::SceneObject> m_Icon, m_IconDefault, m_TagEquiped, m_TagSelect, m_DiscountBadge, m_NumDiscountObj;
    engine::Ref<engine::Image> m_CostumeIcon;
    engine::Ref<engine::Text> m_NumDiscount;
};

class CostumeCrew : public IElement {
public:
    static constexpr int PAGE_Costume_NUM = 4;

    CostumeCrew() = default;
    CostumeCrew(const CostumeCrew& other) : IElement(other) {}

    std::vector<std::shared_ptr<CostumeInfo>> CostumeItems;
    ObjectTemplatePtr ElementCostumePrefab;

    void AddCostume(std::shared_ptr<CostumeInfo> costume) { CostumeItems.push_back(std::move(costume)); }
    void ClearCostumes() { CostumeItems.clear(); }
    bool SetData() override;
    void RefreshData();
    void RefreshElement() { RefreshData(); }
    ElementCostume* FindSelected() const;
    const std::vector<engine::Ref<ElementCostume>>& Elements() const { return m_elementCostumeList; }

private:
    std::vector<engine::Ref<ElementCostume>> m_elementCostumeList;
};

// The closet's page scroll: the pages of one tab, one at a time, snapping to
// the nearest; a fast swipe (timed on the unscaled clock) turns one page.
// Unlike the hero team pager it selects nothing when a page shows.
class CostumeScrollSnapRect : public ScrollSnapRect {
public:
    CostumeScrollSnapRect() = default;
    CostumeScrollSnapRect(const CostumeScrollSnapRect&) = default;

    void Awake() override;

protected:
    void ShowPage(int page) override { (void)page; }
};

class SlotCostume : public IElement {
public:
    SlotCostume() = default;
    SlotCostume(const SlotCostume& other) : IElement(other) {}
    bool SetData() override { return true; }
};

class TriggerCostume : public engine::Component,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    TriggerCostume() = default;
    TriggerCostume(const TriggerCostume&) = default;

    float interval = 0.1f;
    bool isPointDown = false;
    float lastInvokeTime = 0.0f;
    int TriggerItemNum = 0;
    engine::Ref<ElementCostume> elementcostume;
    engine::Ref<engine::SceneObject> TriggerWindow;

    void OnPointerClick(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override { (void)eventData; }
};

// ---- costume overview rows ----

class SlotCosOverview : public IElement {
public:
    SlotCosOverview() = default;
    SlotCosOverview(const SlotCosOverview& other) : IElement(other) {}

    std::shared_ptr<::ItemData> ItemData;
    int ItemBuffCount = 0;

    std::string IconName() const;
    void Clear();
    void SetItemData(std::shared_ptr<::ItemData> data) { ItemData = std::move(data); }
    bool SetData() override;
};

class ElementCosOverview : public SlotCosOverview {
public:
    ElementCosOverview() = default;
    ElementCosOverview(const ElementCosOverview& other) : SlotCosOverview(other) {}

    engine::Ref<engine::Image> m_Icon;
    std::vector<engine::Ref<engine::SceneObject>> m_Buff;
    std::vector<engine::Ref<engine::Text>> m_BuffText;

    bool SetData() override;
    void SetCostume();
    void LoadData(ILoadAdapter* loader) override;
};

struct ElementCosOverviewData {
    std::shared_ptr<::ItemData> m_ItemData;
};

class CosOverviewItemTableViewCell : public TableViewCell<ElementCosOverviewData> {
public:
    CosOverviewItemTableViewCell() = default;
    CosOverviewItemTableViewCell(const CosOverviewItemTableViewCell&) = default;
    void UpdateContent(ElementCosOverviewData itemData) override;
};

}  // namespace TzUI
