#pragma once
// TzUI::WindowCount: the accumulated purchase window "window_count". The
// running deposit campaigns (daily, weekly and continuous, counted in cash
// or gems) form a ring of cards paged by the looping carousel; below, the
// selected campaign's reward tiers: the goal, the rewards, and whether the
// tier is out of reach, ready to claim or claimed (claimed ones last). A
// continuous tier opens only after the one before it was claimed and its
// waiting time is over. A claim asks the server (mode 8); the new welfare
// statuses redraw the window. The buy button leads to the store's packages.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/SAccumulateRec.h"
#include "data/player/SWelfareData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ScrollRectLoopPages.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"

namespace engine {
class Text;
}

namespace TzUI {

class ElementPageCount;

struct ElementAccumulateCountData {
    int TampleID = 0;
    std::shared_ptr<SWelfareData> WelfareData;
};

class SlotCount : public IElement {
public:
    SlotCount() = default;
    SlotCount(const SlotCount&) = default;

    std::shared_ptr<SWelfareData> WelfareData;
    bool IsAchieve = false;
    bool IsGot = false;

    bool SetData() override;
};

class ElementCount : public SlotCount {
public:
    ElementCount() = default;
    ElementCount(const ElementCount&) = default;

    void Awake() override;
    bool SetData() override;
    void GetWelfareRewrad();

private:
    engine::Ref<engine::Text> m_TxtID;
    engine::Ref<engine::SceneObject> m_Disable, m_Get, m_Got, m_AreaItem, m_ItemTemplate;
    std::vector<engine::Ref<engine::SceneObject>> m_ElementItems;
};

class AccumulateCountTableViewCell : public TableViewCell<ElementAccumulateCountData> {
public:
    AccumulateCountTableViewCell() = default;
    AccumulateCountTableViewCell(const AccumulateCountTableViewCell&) = default;

    void UpdateContent(ElementAccumulateCountData itemData) override;
};

class AccumulateCountTableViewController : public TableViewController<ElementAccumulateCountData> {
public:
    AccumulateCountTableViewController() = default;
    AccumulateCountTableViewController(const AccumulateCountTableViewController&) = default;

    std::vector<std::shared_ptr<SWelfareData>> AccumulateCountInfos;

    void Init();
    void SetData();
};

class WindowCount : public WindowUI {
public:
    static constexpr int DF_PAGE_LIST_AMOUNT = 3;

    struct AccumulateCountInfoNode {
        SAccumulateCountKey InfosKey;
        std::vector<std::shared_ptr<SWelfareData>> Infos;
        std::size_t Next = 0;
    };

    WindowCount() = default;
    WindowCount(const WindowCount&) = default;

    std::shared_ptr<SWelfareData> CurrentPageData;
    int m_NowDataIndex = 0;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void SetPageData(int index);
    void OnPageChange(int pageTo);
    void GoShop();

    const std::vector<AccumulateCountInfoNode>& Campaigns() const { return m_AccumulateCountInfoList; }
    AccumulateCountTableViewController* RewardList() const { return m_RewardItemList.get(); }

private:
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<ScrollRectLoop<void>> m_ScrollRectLoop;
    engine::Ref<engine::SceneObject> m_PageObj;
    std::vector<engine::Ref<engine::SceneObject>> m_PageList;
    std::vector<engine::Ref<ElementPageCount>> m_ElementPageCountList;
    engine::Ref<AccumulateCountTableViewController> m_RewardItemList;
    std::vector<AccumulateCountInfoNode> m_AccumulateCountInfoList;
    ScrollRectLoop<void>::EventPageChange m_Handler;
};

}  // namespace TzUI
