#pragma once
// TzUI::WindowPackage04: the monthly card window. The monthly cards come in
// groups of three (week, month, season) sharing a group index; each adds
// days to the group's validity. The groups form a ring paged like the lucky
// bag windows; the page shows the group's days left, the three slots below
// its cards with their days, in-app price and a buy button each, and the
// claim button takes the day's reward of a running card. A card that would
// take the days left past the maximum (e408_MonthlyPackageDaysMax) is not
// sold; the box says so. The maximum gates only the button.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/SShelvesInfoData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ScrollRectLoopPages.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TzUI {

class ElementPackage04;

class WindowPackage04 : public WindowUI {
public:
    static constexpr int DF_PAGE_LIST_AMOUNT = 3;
    static constexpr int DF_PRODUCT_AMOUNT = 3;

    struct Package04InfoNode {
        uint16_t GroupIndex = 0;
        std::vector<std::shared_ptr<SShelvesInfoData>> Infos;
        std::size_t Next = 0;
    };

    WindowPackage04() = default;
    WindowPackage04(const WindowPackage04&) = default;

    int m_NowDataIndex = 0;
    bool m_IsHyperlinks = false;
    int m_BuyIndex = -1;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    bool DirectGoPage(uint16_t group);
    void OnPageChange(int pageTo);
    void SetPageData(int index);
    void SetButtonStatus();
    void CheckAndBuy(int index);
    void BuyPackage();
    void ClickGetBtn();
    // The opener's step for a store row's card: DirectGoPage with its group.
    static void GoPage(WindowUI& window, uint16_t group);

    const Package04InfoNode* CurrentPageData() const { return m_CurrentPageData; }
    const std::vector<Package04InfoNode>& Groups() const { return m_Package04InfoList; }

private:
    // The middle page (entry 1 of the page list), or null.
    ElementPackage04* Middle() const;

    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<ScrollRectLoop<void>> m_ScrollRectLoop;
    engine::Ref<engine::SceneObject> m_PageObj;
    std::vector<engine::Ref<engine::SceneObject>> m_PageList;
    std::vector<engine::Ref<ElementPackage04>> m_ElementPackage04List;
    std::vector<engine::Ref<engine::Text>> m_PackageNameList, m_PackageDaysList, m_PackagePriceList;
    std::vector<engine::Ref<engine::Button>> m_PackageBuyBtnList;
    engine::Ref<engine::Button> m_BtnGet;
    std::vector<Package04InfoNode> m_Package04InfoList;
    const Package04InfoNode* m_CurrentPageData = nullptr;
    ScrollRectLoop<void>::EventPageChange m_Handler;
};

}  // namespace TzUI
