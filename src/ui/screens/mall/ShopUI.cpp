/*
 * Turns the store's goods into rows of three product cells for the chosen tab and keeps the
 * balances under them in step. The chosen tab lives in m_ShopSort, which the tab toggles, the
 * opener's callback and the plus buttons set, and which the list reads back from the screen
 * whenever it builds its rows. A tab change goes through SetTabType, which shows the goods already
 * held and then sends a store query. Refresh rebuilds the same tab from the store without sending
 * another query. Awake must have found the nodes before Init or Refresh can fill them.
 */
#include "ui/screens/mall/ShopUI.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "data/player/CharData.h"
#include "data/player/EItemmallQueryType.h"
#include "data/player/ItemmallData.h"
#include "data/tables/UtilTableText.h"
#include "core/LOG.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mall/ElementProduct.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// The position in this array is cast straight to EShopTabType in OnTab, so the names must stay in
// the order of that enum's values.
constexpr const char* kTabNames[ShopUI::kTabCount] = {"tab_package", "tab_currency", "tab_item", "tab_guild",
                                                      "tab_abyss"};

std::string Text(uint32_t id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

// Products into rows of three: a row is closed when it holds three or the
// last product has been placed.
void AppendRows(std::vector<ProductData> products, std::vector<ElementProductData>& rows) {
    constexpr std::size_t kPerRow = ProductItemTableViewController::DF_LINE_ELEMENT_COUNT;
    // Each row is made with room for its three products, and the list with
    // room for its rows: no product is moved again by a growing list.
    rows.reserve(rows.size() + (products.size() + kPerRow - 1) / kPerRow);
    // Seven products give (7 + 2) / 3 = 3 rows holding 3, 3 and 1; an empty list adds no row.
    // Filling always starts on a new row, even if the last row already in the list has room.
    for (std::size_t first = 0; first < products.size(); first += kPerRow) {
        ElementProductData& row = rows.emplace_back();
        const std::size_t end = std::min(products.size(), first + kPerRow);
        row.m_Products.reserve(end - first);
        for (std::size_t k = first; k < end; ++k) row.m_Products.push_back(std::move(products[k]));
    }
}

}  // namespace

// ---------------------------------------------------------------- list

void ProductItemTableViewCell::UpdateContent(ElementProductData row) {
    if (engine::Ref<ElementProduct> element = GetComponent<ElementProduct>()) {
        element->SetProductData(row.m_Products);
        element->Init(nullptr);
    }
}

// The flag reaches UpdateContents inverted: a tab change passes false here and true there, a
// refresh the other way round.
void ProductItemTableViewController::Init(bool isRefresh) {
    m_IsRefresh = isRefresh;
    SetData();
}

void ProductItemTableViewController::SetData() {
    // The tab is not a parameter but is read from the open screen, so m_ShopSort must be set
    // before Init is called. With no screen or no store the rows shown before are left alone.
    ShopUI* shop = MainUI::GetUI<ShopUI>(EUI::ui_shop);
    ItemmallData* store = mall::Store();
    if (shop == nullptr || store == nullptr) return;
    m_tableData = BuildRows(shop->m_ShopSort, *store);
    UpdateContents(!m_IsRefresh);
}

// Currency is the one tab with two sources, shelves goods first and store goods after them. Each
// source starts its own row: four shelves goods and two store goods make rows of 3, 1 and 2. A tab
// without a case gives an empty list.
std::vector<ElementProductData> ProductItemTableViewController::BuildRows(EShopTabType tab, ItemmallData& store) {
    std::vector<ElementProductData> rows;
    switch (tab) {
        case eSTT_Package: SetShelvesItems(store, eSHGT_BuyFukubukuro, rows); break;
        case eSTT_Currency:
            SetShelvesItems(store, eSHGT_BuyGem, rows);
            SetItemMallTab(store, eSTT_Currency, rows);
            break;
        case eSTT_Item:
        case eSTT_Guild:
        case eSTT_Expedition: SetItemMallTab(store, tab, rows); break;
    }
    return rows;
}

void ProductItemTableViewController::SetShelvesItems(ItemmallData& store, EShelvesGachaType gachaType,
                                                     std::vector<ElementProductData>& rows) {
    std::vector<std::shared_ptr<SShelvesInfoData>> list;
    for (auto& [id, good] : store.GetAllShelvesInfo()) {
        (void)id;
        if (!good || good->m_nGacha_type != gachaType) continue;
        switch (good->m_nGoods_Type) {
            // Say package 10 has previous index 0 and package 11 has previous index 10. With
            // nothing sold only 10 is listed, once 10 is sold only 11 is, and when both are sold
            // neither is.
            case eSHT_ContinuousFukubukuro:
                // A chain shows its first package until it is bought, then the next.
                if (!store.GetShelvesItemSoldInfoFromID(good->m_nGoods_id) &&
                    (good->m_GiftPacksGroupPrevIndex == 0 || store.GetShelvesItemSoldInfoFromID(good->m_GiftPacksGroupPrevIndex)))
                    list.push_back(good);
                break;
            // A monthly group keeps its entry with the lowest m_nGoods_index. If 7, 3 and 5 arrive
            // in that order, 7 is added, 3 takes its place and 5 is dropped; on a tie the first
            // one stays.
            case eSHT_MonthlyFukubukuro: {
                const int group = good->m_GiftPacksGroupIndex;
                auto same = std::find_if(list.begin(), list.end(),
                                         [group](const auto& g) { return g->m_GiftPacksGroupIndex == group; });
                if (same == list.end()) list.push_back(good);
                else if (good->m_nGoods_index < (*same)->m_nGoods_index) *same = good;
                break;
            }
            default: list.push_back(good); break;
        }
    }
    // Sorting waits until the list is complete, because a monthly entry may have been swapped in
    // place for one with a lower index. Equal indexes keep the order in which they were collected.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->m_nGoods_index < b->m_nGoods_index; });
    SetIapItems(store, list, rows);
}

// Entries are dereferenced unchecked, so the caller must pass no null ones; SetShelvesItems drops
// them while collecting.
void ProductItemTableViewController::SetIapItems(ItemmallData& store,
                                                 const std::vector<std::shared_ptr<SShelvesInfoData>>& list,
                                                 std::vector<ElementProductData>& rows) {
    std::vector<ProductData> products;
    products.reserve(list.size());
    for (const std::shared_ptr<SShelvesInfoData>& good : list) {
        ProductData product(good);
        product.m_ProductIcon = mall::WithoutPng(good->m_nGoodsImage);
        product.m_ProductPriceType = good->m_nGoods_PriceUnit;
        product.m_ProductName = Text(good->m_nGoodsNameIndex);
        // Goods sold for cash take their price from the IAP lookup by goods id; for other
        // currencies the price stored with the goods is used.
        product.m_ProductPriceNum = good->m_nGoods_PriceUnit == eCI_Cash ? store.GetIapPriceFromGoodsID(good->m_nGoods_id)
                                                                        : static_cast<int>(good->m_nPrice);
        products.push_back(std::move(product));
    }
    AppendRows(std::move(products), rows);
}

void ProductItemTableViewController::SetItemMallTab(ItemmallData& store, EShopTabType tab,
                                                    std::vector<ElementProductData>& rows) {
    // This points at the store's own list, not a copy, so the sort below reorders the store's
    // data. It stays null when the store sets no list for the tab, and then no rows are added.
    ItemmallData::StoreGoodsList* goods = nullptr;
    store.GetStoreItemsFromType(tab, goods);
    if (goods == nullptr) return;
    // The store keeps the goods in that order once sorted: a list already in
    // order is left as it is (what the stable sort would leave).
    const auto byOrder = [](const auto& a, const auto& b) { return a->m_nGoods_OrderIndex < b->m_nGoods_OrderIndex; };
    if (!std::is_sorted(goods->begin(), goods->end(), byOrder)) std::stable_sort(goods->begin(), goods->end(), byOrder);
    std::vector<ProductData> products;
    products.reserve(goods->size());
    for (const std::shared_ptr<StoreInfoData>& good : *goods) {
        if (!good) continue;
        ProductData product(good);
        product.m_ProductPriceNum = store.GetStoreCurrentPrice(*good);
        product.m_ProductIcon = mall::WithoutPng(good->m_kImage);
        product.m_ProductPriceType = good->m_nGoods_PriceUnit;
        product.m_ProductName = Text(good->m_nGoodsNameIndex);
        products.push_back(std::move(product));
    }
    AppendRows(std::move(products), rows);
}

// ---------------------------------------------------------------- screen

void ShopUI::Open(EShopTabType tab, engine::Ref<engine::Component> requester) {
    mall::OpenScreenFor(std::move(requester), EUI::ui_shop, [tab](UI& screen) { SetShopSort(screen, tab); });
}

void ShopUI::SetShopSort(UI& screen, int tab) {
    // A screen of another type is ignored. The number is not range-checked here; SetTogglePages
    // and SetTabType check it before indexing the toggles.
    if (auto* shop = dynamic_cast<ShopUI*>(&screen)) shop->m_ShopSort = static_cast<EShopTabType>(tab);
}

void ShopUI::Awake() {
    MainMenu::Awake();
    FindChilds();
    FindTabs();
    FindButtonEvent();
    SetMenuShow(false, false, false, true, true);
}

void ShopUI::FindChilds() {
    engine::SceneObject* root = gameObject();
    m_Coin = mall::Node(root, "bottom/page_currency/coin");
    m_NumCoin = mall::Find<engine::Text>(root, "bottom/page_currency/coin/num_coin");
    m_Diamond = mall::Node(root, "bottom/page_currency/diamond");
    m_NumDiamond = mall::Find<engine::Text>(root, "bottom/page_currency/diamond/num_diamond");
    m_Donate = mall::Node(root, "bottom/page_currency/donate");
    m_NumDonate = mall::Find<engine::Text>(root, "bottom/page_currency/donate/num_donate");
    m_Meisen = mall::Node(root, "bottom/page_currency/meisen");
    m_NumMeisen = mall::Find<engine::Text>(root, "bottom/page_currency/meisen/num_meisen");
    m_ItemList = mall::Ensure<ProductItemTableViewController>(mall::Node(root, "bottom/page_currency/scrollview"));
    m_ElementProduct = mall::Node(root, "bottom/page_currency/scrollview/viewport/content/element_product");
    // Both components must sit on the same node, since the cell finds its ElementProduct with
    // GetComponent on itself.
    mall::Ensure<ElementProduct>(m_ElementProduct);
    mall::Ensure<ProductItemTableViewCell>(m_ElementProduct);
    if (m_ItemList && m_ElementProduct) m_ItemList->cellBase = m_ElementProduct;
    m_BannerLoop = BannerLoopTableViewController::AttachTo(root);
}

void ShopUI::FindTabs() {
    m_TogglePages.clear();
    engine::Ref<ShopUI> self(this);
    for (int tab = 0; tab < kTabCount; ++tab) {
        engine::Ref<engine::Toggle> toggle =
            mall::Find<engine::Toggle>(gameObject(), std::string("bottom/area_tabs/") + kTabNames[tab]);
        if (toggle)
            toggle->onValueChanged.AddListener([self, tab](bool on) {
                if (self) self->OnTab(tab, on);
            });
        // A toggle that was not found is stored as null all the same, so that the index still
        // equals the tab number.
        m_TogglePages.push_back(toggle);
    }
}

void ShopUI::FindButtonEvent() {
    engine::Ref<ShopUI> self(this);
    for (const char* path : {"bottom/page_currency/coin/btn_plus", "bottom/page_currency/diamond/btn_plus"})
        if (engine::Ref<engine::Button> plus = mall::Find<engine::Button>(gameObject(), path))
            plus->onClick.AddListener([self] {
                if (self) self->GetCurrencyPage();
            });
}

void ShopUI::OnTab(int tab, bool on) {
    // Switching tabs can also report the old toggle going off; only the one going on selects a
    // tab.
    if (on) SetTabType(static_cast<EShopTabType>(tab), false);
}

bool ShopUI::Init(IRequestAsset& request) {
    (void)request;
    SetTogglePages();
    if (m_BannerLoop) m_BannerLoop->Init();
    // SetTabType updates the balances too, but it returns early when the tab's toggle is not
    // interactable; this call fills them in that case as well.
    UpdateCurrency();
    // The opener has already stored the tab in m_ShopSort, so without the true flag SetTabType
    // would see no change and leave the list unfilled.
    SetTabType(m_ShopSort, true);
    CvSDKCall::API_IAP_OrderRetry();
    return true;
}

void ShopUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_BackRefresh && refreshType != ERefresh::eER_Shop_Change &&
        refreshType != ERefresh::eER_Shelves_Update)
        return;
    SetTogglePages();
    UpdateCurrency();
    // Goes to the list directly: SetTabType would return at once for the current tab, or, if
    // forced, send the store query again.
    if (m_ItemList) m_ItemList->Init(true);
    LoadingRoll::CloseWaitLoading();
}

void ShopUI::SetTabType(EShopTabType tabType, bool isInit) {
    const int tab = static_cast<int>(tabType);
    if (tabType == m_ShopSort && !isInit) return;
    // The range is tested before the index is used. A toggle that is present but not interactable
    // blocks the change, while a missing one does not.
    if (tab >= 0 && tab < static_cast<int>(m_TogglePages.size()) && m_TogglePages[static_cast<std::size_t>(tab)] &&
        !m_TogglePages[static_cast<std::size_t>(tab)]->interactable())
        return;
    // Must come before the two calls below, as both the balances and the list read the tab from
    // this field.
    m_ShopSort = tabType;
    UpdateCurrency();
    if (m_ItemList) m_ItemList->Init(false);
    ItemmallData* store = mall::Store();
    SendData::luaQueryItemmall(0, eEQT_Store, store != nullptr ? store->m_nStoreNowTimeVersion : 0);
    CvSDKCall::API_EventLog_purchase_showlist(std::string(UIName::GetUIName(EUI::ui_shop)));
}

void ShopUI::SetTogglePages() {
    const int tab = static_cast<int>(m_ShopSort);
    if (tab < 0 || tab >= static_cast<int>(m_TogglePages.size())) return;
    // Setting the toggles without notification keeps OnTab from running while they are brought in
    // line with m_ShopSort.
    for (int i = 0; i < static_cast<int>(m_TogglePages.size()); ++i)
        if (engine::Toggle* toggle = m_TogglePages[static_cast<std::size_t>(i)].get()) toggle->SetIsOnWithoutNotify(i == tab);
}

void ShopUI::UpdateCurrency() {
    std::shared_ptr<CharData> me = mall::Me();
    const bool guild = m_ShopSort == eSTT_Guild;
    const bool expedition = m_ShopSort == eSTT_Expedition;
    // The guild tab shows only the donate balance, the expedition tab only meisen, and the other
    // tabs coin and diamond. Visibility is set before the player check, so without player data the
    // right nodes still show, with their earlier numbers.
    Show(m_Donate, guild);
    Show(m_Meisen, expedition);
    Show(m_Coin, !guild && !expedition);
    Show(m_Diamond, !guild && !expedition);
    if (!me) return;
    if (guild) mall::SetText(m_NumDonate.get(), std::to_string(me->Contribution()));
    else if (expedition) mall::SetText(m_NumMeisen.get(), std::to_string(me->Expedition()));
    else {
        mall::SetText(m_NumCoin.get(), std::to_string(me->Gold()));
        mall::SetText(m_NumDiamond.get(), std::to_string(me->Diamond()));
    }
}

void ShopUI::GetCurrencyPage() {
    LOG::logD("跳到商店介面:購買貨幣");
    // Passing false makes a press on the currency tab itself do nothing, so no second query is
    // sent.
    SetTabType(eSTT_Currency, false);
}

}  // namespace TzUI
