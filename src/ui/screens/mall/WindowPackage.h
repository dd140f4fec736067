#pragma once
// TzUI::WindowPackage: the lucky bag windows, one kind of shelf good each:
// WindowPackage01 the limited bags, 02 the general ones, 03 the growing ones
// (with the reward levels below), 05 the continuous ones (bought offers
// last, each bought once and only after the one before it in its chain).
// The offers form a ring paged by a three-page looping carousel: the middle
// page shows the current offer, its neighbours the ones before and after.
// The buy button buys the shown offer with gold or gems through the server,
// or orders it with real money; 0.8 s pass between the press and the
// request, and nothing is taken from the wallet before the server confirms.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/SShelvesInfoData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIName.h"
#include "ui/framework/WindowUI.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/lists/ScrollRectLoopPages.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TzUI {

class ElementPackage;
class Package03ItemTableViewController;

class WindowPackage : public WindowUI {
public:
    static constexpr int DF_PAGE_LIST_AMOUNT = 3;
    using ENowWindowType = ScrollRectLoop<void>::ENowWindowType;

    // What tells the kinds apart.
    struct Kind {
        UIName::EUI window;
        EShelvesGoodsType goodsType;
        const char* pagePath;  // {0} = 1, 2, 3
        ENowWindowType carousel;
        const char* checkoutLine;
        EListItemShowType listType;  // the contents list (02, 05); the drop list stands for none
        bool chain;                  // 05: bought last, bought once, after the previous one
        bool rewards;                // 03: the growing rewards below
    };
    struct PackageInfoNode {
        std::shared_ptr<SShelvesInfoData> Info;
        std::size_t Next = 0;
    };

    WindowPackage() = default;
    explicit WindowPackage(const Kind& kind) : m_Kind(&kind) {}
    WindowPackage(const WindowPackage&) = default;

    std::shared_ptr<SShelvesInfoData> CurrentPageData;
    int m_NowDataIndex = 0;
    bool m_IsHyperlinks = false;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    bool DirectGoPage(uint32_t packageID);
    void OnPageChange(int pageTo);
    void SetPageData(int index);
    void SetButtonStatus();
    void ClickBuyBtn();
    void BuyPackage();
    // The opener's step for a store row's offer: DirectGoPage on a package
    // window that pages to an offer (not the growing one), then Init.
    static void GoPage(WindowUI& window, uint32_t packageID);

    const std::vector<PackageInfoNode>& Offers() const { return m_PackageInfoList; }
    ScrollRectLoop<void>* Carousel() const { return m_ScrollRectLoop.get(); }
    const Kind& kind() const { return *m_Kind; }

private:
    void OpenShortageBox(const SShelvesInfoData& good);

    const Kind* m_Kind = nullptr;
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<ScrollRectLoop<void>> m_ScrollRectLoop;
    engine::Ref<engine::SceneObject> m_PageObj;
    std::vector<engine::Ref<engine::SceneObject>> m_PageList;
    std::vector<engine::Ref<ElementPackage>> m_ElementPackageList;
    engine::Ref<ListItemTableViewController> m_PackageItemList;
    engine::Ref<Package03ItemTableViewController> m_RewardList;
    engine::Ref<engine::Button> m_BtnBuy;
    std::vector<PackageInfoNode> m_PackageInfoList;
    ScrollRectLoop<void>::EventPageChange m_Handler;
};

class WindowPackage01 : public WindowPackage {
public:
    WindowPackage01();
    WindowPackage01(const WindowPackage01&) = default;
};
class WindowPackage02 : public WindowPackage {
public:
    WindowPackage02();
    WindowPackage02(const WindowPackage02&) = default;
};
class WindowPackage03 : public WindowPackage {
public:
    WindowPackage03();
    WindowPackage03(const WindowPackage03&) = default;
};
class WindowPackage05 : public WindowPackage {
public:
    WindowPackage05();
    WindowPackage05(const WindowPackage05&) = default;
};

}  // namespace TzUI
