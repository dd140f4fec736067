/*
 * Feeds shop shelves to a looping list of banner cells and turns a press on a banner into the
 * matching shop screen. SetData filters and sorts the shelves into m_datas, mirrors them into
 * tableData and asks the list to redraw; a cell then hands its shelf to the ElementBanner on the
 * same object, which requests the picture. The press reads the shelf held at that moment, so a
 * cell can be given another shelf without touching its listener.
 */
#include "ui/screens/mall/BannerLoopTableViewController.h"

#include <algorithm>
#include <string>

#include "assets/ILoadAdapter.h"
#include "data/player/DB.h"
#include "data/player/ItemmallData.h"
#include "data/player/SShelvesInfoData.h"
#include "engine/SceneObject.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/mall/GachaUI.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/ShopUI.h"

namespace TzUI {


// ---------------------------------------------------------------- banner

void ElementBanner::Awake() {
    // Picture and button are looked for on the cell object itself, not on children; the button is
    // optional.
    m_Icon = GetComponent<engine::Image>();
    m_Button = GetComponent<engine::Button>();
    if (m_Button) m_Button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementBanner::ClickBtnBanner));
}

// Called again for each new shelf the cell receives. Without a shelf, a picture or a common loader
// no request is made, and the result is still true.
bool ElementBanner::Init() {
    if (m_Data && m_Icon)
        if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(m_Data->m_nScrollImage, m_Icon);
    return true;
}

void ElementBanner::ClickBtnBanner() {
    if (!m_Data) return;
    // The banner is passed as the owner of whatever window or screen the press opens.
    engine::Ref<engine::Component> self(this);
    // A package window, loaded and initialised unless it is open.
    const auto package = [&self](UIName::EUI window) {
        if (!MainUI::IsExistWindowUI(window)) mall::OpenWindowFor(self, window, [](WindowUI& w) { w.Init(); });
    };
    switch (m_Data->m_nGoods_Type) {
        case eSHT_MonthlyFukubukuro: package(UIName::EUI::window_package04); return;
        case eSHT_LimitedFukubukuro: package(UIName::EUI::window_package01); return;
        case eSHT_GrowingFukubukuro: package(UIName::EUI::window_package03); return;
        case eSHT_GeneralFukubukuro: package(UIName::EUI::window_package02); return;
        case eSHT_HeroGacha: GachaUI::Open(EGachaTabType::eGTT_Hero, self); return;
        case eSHT_TrophyGacha: GachaUI::Open(EGachaTabType::eGTT_Trophy, self); return;
        case eSHT_GemGacha: GachaUI::Open(EGachaTabType::eGTT_Diamond, self); return;
        case eSHT_PayGem: ShopUI::Open(eSTT_Currency, self); return;
        // Goods types not listed above open nothing.
        default: return;
    }
}

// ---------------------------------------------------------------- cell

void BannerLoopTableViewCell::UpdateContent(ElementBannerData itemData) {
    // The shelf must be stored before Init, which reads the picture's name from it. A cell without
    // an ElementBanner ignores the data.
    if (ElementBanner* banner = GetElement()) {
        banner->m_Data = std::move(itemData.m_BannerData);
        banner->Init();
    }
}

ElementBanner* BannerLoopTableViewCell::GetElement() const { return GetComponent<ElementBanner>().get(); }

// ---------------------------------------------------------------- list

engine::Ref<BannerLoopTableViewController> BannerLoopTableViewController::AttachTo(engine::SceneObject* screenRoot) {
    engine::Ref<BannerLoopTableViewController> list =
        mall::Ensure<BannerLoopTableViewController>(mall::Node(screenRoot, "top/element_banner/scroll_banner"));
    engine::Ref<engine::SceneObject> cell = mall::Node(screenRoot, "top/element_banner/scroll_banner/container/cell");
    // Both parts must sit on the same object, since the cell's GetElement looks for the banner on
    // itself.
    mall::Ensure<ElementBanner>(cell);
    mall::Ensure<BannerLoopTableViewCell>(cell);
    if (list && cell) list->m_CellBase = cell;
    return list;
}

void BannerLoopTableViewController::Init() { SetData(); }

// Rebuilds the list from nothing, so it can be called again after the shelves change.
// m_HideGachaAdElement is read only here: set it before the call, or call again after changing it.
// Without a database or store the list is emptied and still redrawn.
void BannerLoopTableViewController::SetData() {
    m_datas.clear();
    tableData.clear();
    DB* db = DB::instance();
    ItemmallData* mall = db != nullptr ? db->ItemmellDB() : nullptr;
    if (mall != nullptr) {
        for (auto& [id, shelf] : mall->GetAllShelvesInfo()) {
            (void)id;
            if (!shelf || shelf->m_nScrollImage.empty()) continue;
            if (m_HideGachaAdElement && shelf->m_nGacha_type != eSHGT_BuyFukubukuro) continue;
            // Works on the name in the shared shelf record, after the empty names have been
            // skipped.
            mall::StripPng(shelf->m_nScrollImage);
            m_datas.push_back(shelf);
        }
    }
    // Shelves with equal places keep the store's order, so the banners do not swap between two
    // rebuilds of the same data.
    std::stable_sort(m_datas.begin(), m_datas.end(),
                     [](const auto& a, const auto& b) { return a->m_nGoods_index < b->m_nGoods_index; });
    // Entry i of tableData is built from entry i of m_datas; keep the two in the same order.
    for (const std::shared_ptr<SShelvesInfoData>& shelf : m_datas) tableData.push_back(ElementBannerData{shelf});
    UpdateContents();
}

// The shelf behind the banner in view is reached through the returned element's m_Data.
ElementBanner* BannerLoopTableViewController::GetNowData() const {
    TableViewCellBase* cell = GetNowCell();
    return cell != nullptr ? cell->GetComponent<ElementBanner>().get() : nullptr;
}

}  // namespace TzUI
