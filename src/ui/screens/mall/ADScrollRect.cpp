/*
 * Turns the page steps of a looping scroller into one selected index and, for the gacha kind, into
 * the advert a click opens. The constructor hooks the scroller and builds the ring once, so
 * shelves the store gains later do not join it. After that OnPageChange alone moves the index, and
 * CurrentNodeData follows it for OnClickShelvesButton. Destroy must run before the object goes,
 * because the hooked handler holds a bare this.
 */
#include "ui/screens/mall/ADScrollRect.h"

#include <algorithm>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "data/player/ItemmallData.h"
#include "data/player/SShelvesInfoData.h"
#include "engine/ui/Image.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/mainmenu/MainMenu.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/ShopUI.h"

namespace TzUI {

ADScrollRect::ADScrollRect(engine::Ref<ScrollRectLoop<void>> scrollRectLoop, engine::Ref<engine::SceneObject> pagePrefab,
                           ILoadAdapter* loader, EAdType adType, bool hideGachaAdElement)
    : m_ScrollRectLoop(std::move(scrollRectLoop)), m_loader(loader), m_adType(adType) {
    if (!m_ScrollRectLoop) return;
    // The handler is kept in a member because Destroy needs the same object again to remove it
    // from the scroller's event.
    m_Handler = ScrollRectLoop<void>::EventPageChange::FromCallable([this](int pageTo) { OnPageChange(pageTo); });
    m_ScrollRectLoop->m_EventPageChange.Append(m_Handler);
    engine::SceneObject* scroller = m_ScrollRectLoop->gameObject();
    // The guild kind has no shelf data: the ring stays empty and CurrentNodeData is not set here,
    // so a shelf click does nothing.
    if (m_adType == eAT_Guild) {
        scroller->SetActive(true);
        m_ScrollRectLoop->SetPageSelection(0);
        return;
    }
    if (ItemmallData* store = mall::Store())
        for (auto& [id, shelf] : store->GetAllShelvesInfo()) {
            (void)id;
            if (!shelf || shelf->m_nScrollImage.empty()) continue;
            if (hideGachaAdElement && shelf->m_nGacha_type != eSHGT_BuyFukubukuro) continue;
            // The call is handed the shelf's own name and its result is not used, so any change
            // lands in the record shared with the store.
            mall::StripPng(shelf->m_nScrollImage);
            m_AD_GachaInfo.push_back({shelf, 0});
        }
    // Stable, so shelves with the same m_nGoods_index keep the order in which the store listed
    // them.
    std::stable_sort(m_AD_GachaInfo.begin(), m_AD_GachaInfo.end(),
                     [](const GachaInfoNode& a, const GachaInfoNode& b) { return a.Info->m_nGoods_index < b.Info->m_nGoods_index; });
    // Closes the ring: three adverts get Next 1, 2, 0, and a single one points to itself.
    for (std::size_t k = 0; k < m_AD_GachaInfo.size(); ++k) m_AD_GachaInfo[k].Next = (k + 1) % m_AD_GachaInfo.size();
    scroller->SetActive(!m_AD_GachaInfo.empty());
    if (m_AD_GachaInfo.empty()) return;
    // The template is itself the first page, so the count starts at 1: three adverts need two
    // copies.
    if (pagePrefab)
        for (std::size_t k = 1; k < m_AD_GachaInfo.size(); ++k)
            if (engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(pagePrefab.get(), pagePrefab->transform()->parent()))
                copy->SetActive(true);
    m_ScrollRectLoop->SetPageSelection(0);
    CurrentNodeData = m_AD_GachaInfo.front().Info;
}

void ADScrollRect::OnPageChange(int pageTo) {
    if (m_adType == eAT_Guild) {
        // pageTo is a step, not a page number. Stepping past either end lands on the opposite end,
        // whatever the step's size: from page 2, +1 gives 0; from page 0, -1 gives 2.
        int index = m_selectIndex + pageTo;
        if (index < 0) index = 2;
        else if (index >= 3) index = 0;
        m_selectIndex = index;
        if (m_ScrollRectLoop) m_ScrollRectLoop->SetPageSelection(index);
        if (OnChangedCall) OnChangedCall(index);
        return;
    }
    const int count = static_cast<int>(m_AD_GachaInfo.size());
    if (count == 0) return;
    int index = m_selectIndex + pageTo;
    if (index < 0) index = count - 1;
    else if (index >= count) index = 0;
    m_selectIndex = index;
    if (m_ScrollRectLoop) {
        // The first page gets the selected advert and the following pages its successors: with
        // four adverts and index 2 they get 2, 3, 0, 1. A null page still uses up its advert, and
        // with more pages than adverts the ring starts over.
        std::size_t node = static_cast<std::size_t>(index);
        for (engine::SceneObject* page : m_ScrollRectLoop->Pages()) {
            engine::Ref<engine::Image> picture = page != nullptr ? page->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
            if (m_loader != nullptr && picture) m_loader->RequestIcon(m_AD_GachaInfo[node].Info->m_nScrollImage, picture);
            node = m_AD_GachaInfo[node].Next;
        }
        m_ScrollRectLoop->SetPageSelection(index);
    }
    CurrentNodeData = m_AD_GachaInfo[static_cast<std::size_t>(index)].Info;
}

void ADScrollRect::OnClickShelvesButton() {
    MainMenu* hub = MainMenu::Hub();
    if (hub == nullptr || !CurrentNodeData) return;
    const engine::Ref<engine::Component> owner(hub);
    // A package window that is already open is left as it is, not loaded a second time.
    const auto package = [&owner](UIName::EUI window) {
        if (!MainUI::IsExistWindowUI(window))
            mall::OpenWindowFor(owner, window, [](WindowUI& w) { w.Init(); });
    };
    switch (CurrentNodeData->m_nGoods_Type) {
        case eSHT_MonthlyFukubukuro: package(UIName::EUI::window_package04); return;
        case eSHT_LimitedFukubukuro: package(UIName::EUI::window_package01); return;
        case eSHT_GrowingFukubukuro: package(UIName::EUI::window_package03); return;
        case eSHT_GeneralFukubukuro: package(UIName::EUI::window_package02); return;
        case eSHT_HeroGacha: hub->HeroGachaBtnClick(); return;
        case eSHT_TrophyGacha: hub->TrophyGachaBtnClick(); return;
        case eSHT_GemGacha: hub->GemGachaBtnClick(); return;
        case eSHT_PayGem: ShopUI::Open(eSTT_Currency, owner); return;
        default: return;
    }
}

// Can run twice, once by the owner and again from the destructor: the emptied reference makes the
// second run do nothing.
void ADScrollRect::Destroy() {
    if (m_ScrollRectLoop) m_ScrollRectLoop->m_EventPageChange.RemoveLast(m_Handler);
    m_ScrollRectLoop = engine::Ref<ScrollRectLoop<void>>();
}

}  // namespace TzUI
