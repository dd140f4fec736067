#pragma once
// TzUI::SlotProduct / ElementProduct: one row of the store's product list,
// up to three products side by side ("element01".."element03"), and the
// store's purchase road.
//
// A store good is confirmed in the message box, with a balance check for
// expedition medals, guild contribution and paid gems; the confirmed
// purchase shows the wait indicator and leaves 0.8 s later as mode 1. A
// shelf package opens its package window by name; any other shelf good is
// confirmed in the message box and bought through its platform item: mode
// 2 for a currency price, mode 4 (an in-app order the server opens) for
// real money. Nothing is deducted or reported as spent here: the server's
// answer updates the player, and the receivers report the spending once it
// is confirmed. Only one purchase waits for its answer at a time.
#include <any>
#include <memory>
#include <vector>

#include "data/player/SShelvesInfoData.h"
#include "data/player/StoreInfoData.h"
#include "engine/Ref.h"
#include "ui/framework/IElement.h"
#include "ui/screens/mall/ShopUI.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotProduct : public IElement {
public:
    static constexpr int BUTTONS_OF_ROW = 3;

    struct ProductItem {
        ProductData productData;
        const std::string& IconName() const { return productData.m_ProductIcon; }
        const std::string& Name() const { return productData.m_ProductName; }
        int PriceType() const { return productData.m_ProductPriceType; }
        int Price() const { return productData.m_ProductPriceNum; }
    };

    SlotProduct() = default;
    SlotProduct(const SlotProduct&) = default;

    void SetProductData(const std::vector<ProductData>& products);
    const std::vector<ProductItem>& Products() const { return m_products; }

protected:
    std::vector<ProductItem> m_products;
};

class ElementProduct : public SlotProduct {
public:
    ElementProduct() = default;
    ElementProduct(const ElementProduct&) = default;

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    void OpenWindowBuyCheck(int i);
    void GoPacakageWindow(EShelvesGoodsType type, int cost);
    void BtnOK(std::any carrier);
    void CallBuyItemmall();
    // The shelf confirmation's handler, shared by every row.
    static void BtnPackageOK(std::any carrier);
    static void GoCurrencyShop(std::any carrier);

    void SetAreaLimit(int i, EStoreLimitedType limitType, int limitPara, int buyTimes);
    void SetAreaStamp(int i, EStoreGoodsTipType stampType);
    static bool IsShelve(const ProductData& product) { return product.m_ShelvesFullInfo && !product.m_ProductFullInfo; }
    static bool IsStore(const ProductData& product) { return product.m_ProductFullInfo && !product.m_ShelvesFullInfo; }
    int CurrentBuyItemStatusReflash() const;
    void Notify();

    std::shared_ptr<StoreInfoData> CurrentBuyItem;
    std::shared_ptr<SShelvesInfoData> CurrentBuyPackage;
    engine::Ref<ProductItemTableViewController> OwnerList;

protected:
    void Awake() override;

private:
    struct Slot {
        engine::Ref<engine::SceneObject> element;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> name, worth;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::SceneObject> cash, coin, diamond, donate, meisen;
        engine::Ref<engine::SceneObject> areaLimit, areaTag, areaStamp, areaSold;
        engine::Ref<engine::Text> textLimit;
        engine::Ref<engine::Image> iconTag, iconStamp;
    };
    void FindChilds();
    void SetShop();
    void OpenStoreCheck();

    std::vector<Slot> m_Slots;
    std::shared_ptr<StoreInfoData> m_BuyItemInfo;
};

}  // namespace TzUI
