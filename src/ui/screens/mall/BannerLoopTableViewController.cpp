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

namespace TzUI {

namespace {

void RemoveAll(std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// A package window, loaded and initialised; destroyed when the banner is
// gone by the time it arrives.
void OpenPackage(engine::Ref<ElementBanner> banner, UIName::EUI window) {
    if (MainUI::IsExistWindowUI(window)) return;
    MainUI::LoadWindowUI<WindowUI>(window, [banner](WindowUI* box) {
        if (box == nullptr) return;
        if (!banner) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->Init();
    });
}

// The gacha screen or the store, loaded without init and pushed. The tab
// it opens on is the screen's own field, set once those screens exist.
void OpenScreen(engine::Ref<ElementBanner> banner, UIName::EUI screen) {
    if (MainUI::IsExistUI(screen)) return;
    MainUI::LoadUI<UI>(screen, false, [banner](UI* ui) {
        if (ui == nullptr) return;
        if (!banner) {
            engine::Object::Destroy(ui->gameObject());
            return;
        }
        MainUI::SetUI(ui);
    });
}

}  // namespace

// ---------------------------------------------------------------- banner

void ElementBanner::Awake() {
    m_Icon = GetComponent<engine::Image>();
    m_Button = GetComponent<engine::Button>();
    if (m_Button) m_Button->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementBanner::ClickBtnBanner));
}

bool ElementBanner::Init() {
    if (m_Data && m_Icon)
        if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(m_Data->m_nScrollImage, m_Icon);
    return true;
}

void ElementBanner::ClickBtnBanner() {
    if (!m_Data) return;
    engine::Ref<ElementBanner> self(this);
    switch (m_Data->m_nGoods_Type) {
        case eSHT_MonthlyFukubukuro: OpenPackage(self, UIName::EUI::window_package04); return;
        case eSHT_LimitedFukubukuro: OpenPackage(self, UIName::EUI::window_package01); return;
        case eSHT_GrowingFukubukuro: OpenPackage(self, UIName::EUI::window_package03); return;
        case eSHT_GeneralFukubukuro: OpenPackage(self, UIName::EUI::window_package02); return;
        case eSHT_HeroGacha:
        case eSHT_TrophyGacha:
        case eSHT_GemGacha: OpenScreen(self, UIName::EUI::ui_gacha); return;
        case eSHT_PayGem: OpenScreen(self, UIName::EUI::ui_shop); return;
        default: return;
    }
}

// ---------------------------------------------------------------- cell

void BannerLoopTableViewCell::UpdateContent(ElementBannerData itemData) {
    if (ElementBanner* banner = GetElement()) {
        banner->m_Data = std::move(itemData.m_BannerData);
        banner->Init();
    }
}

ElementBanner* BannerLoopTableViewCell::GetElement() const { return GetComponent<ElementBanner>().get(); }

// ---------------------------------------------------------------- list

void BannerLoopTableViewController::Init() { SetData(); }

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
            RemoveAll(shelf->m_nScrollImage, ".png");
            m_datas.push_back(shelf);
        }
    }
    std::stable_sort(m_datas.begin(), m_datas.end(),
                     [](const auto& a, const auto& b) { return a->m_nGoods_index < b->m_nGoods_index; });
    for (const std::shared_ptr<SShelvesInfoData>& shelf : m_datas) tableData.push_back(ElementBannerData{shelf});
    UpdateContents();
}

ElementBanner* BannerLoopTableViewController::GetNowData() const {
    TableViewCellBase* cell = GetNowCell();
    return cell != nullptr ? cell->GetComponent<ElementBanner>().get() : nullptr;
}

}  // namespace TzUI
