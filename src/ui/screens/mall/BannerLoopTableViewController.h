#pragma once
// TzUI::BannerLoopTableViewController: the looping list of shop offer
// banners (the store, the gacha screen and the own profile show one). Init
// lists every shelf good that has a scroll picture, ordered by its place on
// the shelf; with m_HideGachaAdElement (the default) only the lucky bags.
// Its cells (BannerLoopTableViewCell) carry an ElementBanner: the picture
// on the cell and its button, whose click opens what the shelf sells (a
// package window, a gacha tab or the store's currency tab) unless that is
// open already: the gacha screen on the shelf's tab, the store on its
// currency tab; the package windows are asked for by name until they are
// built.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/lists/ScrollRectLoop.h"
#include "ui/lists/TableViewCell.h"

class SShelvesInfoData;

namespace TzUI {

struct ElementBannerData {
    std::shared_ptr<SShelvesInfoData> m_BannerData;
};

class ElementBanner : public engine::Component {
public:
    ElementBanner() = default;
    ElementBanner(const ElementBanner&) = default;

    std::shared_ptr<SShelvesInfoData> m_Data;

    // Requests the shelf's scroll picture into the cell's picture.
    bool Init();
    void ClickBtnBanner();

    engine::Image* Icon() const { return m_Icon.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Button> m_Button;
};

class BannerLoopTableViewCell : public TableViewCell<ElementBannerData> {
public:
    BannerLoopTableViewCell() = default;
    BannerLoopTableViewCell(const BannerLoopTableViewCell&) = default;

    void UpdateContent(ElementBannerData itemData) override;
    ElementBanner* GetElement() const;
};

class BannerLoopTableViewController : public ScrollRectLoop<ElementBannerData> {
public:
    BannerLoopTableViewController() = default;
    BannerLoopTableViewController(const BannerLoopTableViewController&) = default;

    bool bInit = false;
    bool m_HideGachaAdElement = true;

    // The banner list of a screen ("top/element_banner/scroll_banner" with
    // its cell template "container/cell"), its parts added where missing.
    static engine::Ref<BannerLoopTableViewController> AttachTo(engine::SceneObject* screenRoot);

    void Init();
    void SetData();
    // The banner of the middle cell, or null.
    ElementBanner* GetNowData() const;
    const std::vector<std::shared_ptr<SShelvesInfoData>>& Datas() const { return m_datas; }

private:
    std::vector<std::shared_ptr<SShelvesInfoData>> m_datas;
};

}  // namespace TzUI
