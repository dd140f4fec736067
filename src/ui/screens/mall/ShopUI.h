#pragma once
// TzUI::ShopUI: the store "ui_shop", a feature screen on the hub's menu bar
// (back and menu buttons). From the top: the shelf banners, five tabs
// (packages, currency, items, guild, expedition; tab t shows store type
// t + 1), a currency header for the tab and the product list in rows of
// three (ElementProduct, which carries the purchase road).
//
// Openers load it uninitialised, set m_ShopSort (Open does both) and push
// it; Init then selects that tab and asks for the store catalogue. The
// server's answers reach it as eER_Shop_Change and eER_Shelves_Update, which
// redraw it in place and end the wait indicator a purchase showed.
#include <memory>
#include <string>
#include <vector>

#include "data/player/SShelvesInfoData.h"
#include "data/player/StoreInfoData.h"
#include "engine/Ref.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"
#include "ui/screens/mall/BannerLoopTableViewController.h"
#include "ui/screens/mainmenu/MainMenu.h"

class ItemmallData;

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace TzUI {

class ElementProduct;

// One product: a store good or a shelf good (exactly one is set).
struct ProductData {
    std::string m_ProductName;
    int m_ProductPriceType = 0;  // ECurrencyType
    int m_ProductPriceNum = 0;
    std::string m_ProductIcon;
    std::shared_ptr<StoreInfoData> m_ProductFullInfo;
    std::shared_ptr<SShelvesInfoData> m_ShelvesFullInfo;

    ProductData() = default;
    explicit ProductData(std::shared_ptr<StoreInfoData> good) : m_ProductFullInfo(std::move(good)) {}
    explicit ProductData(std::shared_ptr<SShelvesInfoData> good) : m_ShelvesFullInfo(std::move(good)) {}
};

// One row: up to three products.
struct ElementProductData {
    std::vector<ProductData> m_Products;
};

class ProductItemTableViewCell : public TableViewCell<ElementProductData> {
public:
    ProductItemTableViewCell() = default;
    ProductItemTableViewCell(const ProductItemTableViewCell&) = default;
    void UpdateContent(ElementProductData row) override;
};

class ProductItemTableViewController : public TableViewController<ElementProductData> {
public:
    static constexpr int DF_LINE_ELEMENT_COUNT = 3;

    ProductItemTableViewController() = default;
    ProductItemTableViewController(const ProductItemTableViewController&) = default;

    bool init = false;
    bool m_IsRefresh = false;

    // Rebuilds the rows from the item-mall store for the open store's tab;
    // with isRefresh the list keeps its place, else it goes back to the start.
    void Init(bool isRefresh);
    void SetData();

    // The rows of a tab: the gem packs first on the currency tab, then the
    // tab's store goods (sorted in place by order index), three to a row.
    static std::vector<ElementProductData> BuildRows(EShopTabType tab, ItemmallData& store);
    static void SetShelvesItems(ItemmallData& store, EShelvesGachaType gachaType, std::vector<ElementProductData>& rows);
    static void SetIapItems(ItemmallData& store, const std::vector<std::shared_ptr<SShelvesInfoData>>& list,
                            std::vector<ElementProductData>& rows);
    static void SetItemMallTab(ItemmallData& store, EShopTabType tab, std::vector<ElementProductData>& rows);
};

class ShopUI : public MainMenu {
public:
    static constexpr int kTabCount = 5;

    ShopUI() = default;
    ShopUI(const ShopUI&) = default;

    EShopTabType m_ShopSort = eSTT_Package;

    // Opens the store on that tab unless it is open; `requester` (may be
    // null) is the object it opens for: when it is gone by the time the store
    // arrives, the store is destroyed unopened.
    static void Open(EShopTabType tab, engine::Ref<engine::Component> requester);
    // The field an opener sets on an arriving store (nothing on another screen).
    static void SetShopSort(UI& screen, int tab);

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetTabType(EShopTabType tabType, bool isInit);
    void SetTogglePages();
    void UpdateCurrency();
    void GetCurrencyPage();

    ProductItemTableViewController* ItemList() const { return m_ItemList.get(); }
    BannerLoopTableViewController* BannerLoop() const { return m_BannerLoop.get(); }

protected:
    void Awake() override;

private:
    void FindChilds();
    void FindTabs();
    void FindButtonEvent();
    void OnTab(int tab, bool on);

    std::vector<engine::Ref<engine::Toggle>> m_TogglePages;
    engine::Ref<ProductItemTableViewController> m_ItemList;
    engine::Ref<engine::SceneObject> m_Coin, m_Diamond, m_Donate, m_Meisen;
    engine::Ref<engine::Text> m_NumCoin, m_NumDiamond, m_NumDonate, m_NumMeisen;
    engine::Ref<engine::SceneObject> m_ElementProduct;
    engine::Ref<BannerLoopTableViewController> m_BannerLoop;
};

}  // namespace TzUI
