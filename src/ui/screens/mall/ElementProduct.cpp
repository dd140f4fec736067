/*
 * Shows a row of goods and carries a press through to the purchase request. Position i in
 * m_products belongs to slot i, and the slot's button passes that same i. Store goods go through
 * OpenStoreCheck, BtnOK and, after a short delay, CallBuyItemmall; shelf goods go through
 * GoPacakageWindow to a package window or to a message box answered by BtnPackageOK. Both roads
 * must get a yes from the store's BeginPurchase before anything is sent. Windows arrive later than
 * they are asked for, so the chosen goods are held in members or captured pointers.
 */
#include "ui/screens/mall/ElementProduct.h"

#include <optional>
#include <string>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "assets/SetupText.h"
#include "data/player/CharData.h"
#include "data/player/EItemMallHandleType.h"
#include "data/player/ItemmallData.h"
#include "data/player/SIAPItemInfo.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/LoadingRoll.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/WindowPackage.h"
#include "ui/screens/mall/WindowPackage04.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

std::string Text(uint32_t id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

// A plain number cast: it holds only while the currency and cost enums give the same values to the
// same kinds.
WindowCheck::ECostType CostOf(int currency) { return static_cast<WindowCheck::ECostType>(currency); }

// The message box, filled when it arrives for a row that still exists.
void OpenBox(engine::Ref<ElementProduct> row, std::function<void(WindowCheck&)> fill) {
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [row, fill = std::move(fill)](WindowCheck* box) {
        if (box == nullptr) return;
        // The row may be destroyed while the box loads. The box is then closed, not left open and
        // unfilled. Because of this check, a fill function may use the row without testing it
        // again.
        if (!row) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        fill(*box);
    });
}

}  // namespace

// ---------------------------------------------------------------- slot

void SlotProduct::SetProductData(const std::vector<ProductData>& products) {
    m_products.clear();
    for (const ProductData& product : products)
        if (product.m_ProductFullInfo || product.m_ShelvesFullInfo) m_products.push_back(ProductItem{product});
}

// ---------------------------------------------------------------- row

void ElementProduct::Awake() {
    IElement::Awake();
    FindChilds();
    // Invoke finds the method by this name, so the string here and the one in BtnOK must agree.
    RegisterMethod("CallBuyItemmall", &ElementProduct::CallBuyItemmall);
}

void ElementProduct::FindChilds() {
    m_Slots.clear();
    engine::Ref<ElementProduct> self(this);
    for (int i = 0; i < BUTTONS_OF_ROW; ++i) {
        // The nodes are numbered from 01 with two digits: i = 0 gives "element01".
        const std::string at = engine::Format("element{0:D2}", i + 1);
        engine::SceneObject* root = gameObject();
        Slot s;
        s.element = mall::Node(root, at);
        s.button = mall::Find<engine::Button>(root, at);
        s.name = mall::Find<engine::Text>(root, at + "/txt_id");
        s.icon = mall::Find<engine::Image>(root, at + "/icon_shop");
        s.worth = mall::Find<engine::Text>(root, at + "/num_worth");
        s.cash = mall::Node(root, at + "/num_worth/cash");
        s.coin = mall::Node(root, at + "/num_worth/coin");
        s.diamond = mall::Node(root, at + "/num_worth/diamond");
        s.donate = mall::Node(root, at + "/num_worth/donate");
        s.meisen = mall::Node(root, at + "/num_worth/meisen");
        s.areaLimit = mall::Node(root, at + "/area_limit");
        s.textLimit = mall::Find<engine::Text>(root, at + "/area_limit/txt_limit");
        s.areaTag = mall::Node(root, at + "/area_tag");
        s.iconTag = mall::Find<engine::Image>(root, at + "/area_tag/icon_tag");
        s.areaStamp = mall::Node(root, at + "/area_stamp");
        s.iconStamp = mall::Find<engine::Image>(root, at + "/area_stamp/icon_stamp");
        s.areaSold = mall::Node(root, at + "/area_sold");
        if (s.button)
            s.button->onClick.AddListener([self, i] {
                if (self) self->OpenWindowBuyCheck(i);
            });
        m_Slots.push_back(std::move(s));
    }
}

bool ElementProduct::SetData() {
    // Texts and prices are filled only while the store screen exists; the result is true either
    // way.
    if (MainUI::IsExistUI(EUI::ui_shop)) SetShop();
    return true;
}

void ElementProduct::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // The common loader stands in when none is given. Icons are requested for slots that have a
    // product, so the loop stops at the shorter of the two lists.
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    for (std::size_t i = 0; i < m_products.size() && i < m_Slots.size(); ++i)
        if (m_Slots[i].icon) loader->RequestIcon(m_products[i].IconName(), m_Slots[i].icon);
}

void ElementProduct::SetShop() {
    ItemmallData* store = mall::Store();
    for (std::size_t i = 0; i < m_products.size() && i < m_Slots.size(); ++i) {
        const ProductItem& product = m_products[i];
        Slot& s = m_Slots[i];
        mall::SetText(s.name.get(), product.Name());
        Show(s.element, true);
        // All marks go off first, so a slot that held goods in another currency does not show two.
        // A currency without a case shows no mark.
        for (const auto* mark : {&s.cash, &s.coin, &s.diamond, &s.donate, &s.meisen}) Show(*mark, false);
        switch (product.PriceType()) {
            case eCI_Cash: Show(s.cash, true); break;
            case eCI_Gold: Show(s.coin, true); break;
            case eCI_PayGem:
            case eCI_FreeGem: Show(s.diamond, true); break;
            case eCI_Contribution: Show(s.donate, true); break;
            case eCI_Expedition: Show(s.meisen, true); break;
            default: break;
        }
        int buyTimes = 0, limitPara = 0;
        EStoreLimitedType limitType = eELT_None;
        if (IsShelve(product.productData)) {
            const SShelvesInfoData& good = *product.productData.m_ShelvesFullInfo;
            // Purchases are counted per goods id for shelf goods, but per consumption record for
            // store goods below. No record means none bought yet.
            if (store != nullptr)
                if (auto record = store->GetShelvesItemSoldInfoFromID(good.m_nGoods_id))
                    buyTimes = static_cast<int>(record->m_nPurchasesTimes);
            limitType = good.m_nLimitedType;
            limitPara = good.m_nLimitedVariable;
            SetAreaLimit(static_cast<int>(i), limitType, limitPara, buyTimes);
            SetAreaStamp(static_cast<int>(i), good.m_nTagDisplayType);
        } else if (IsStore(product.productData)) {
            const StoreInfoData& good = *product.productData.m_ProductFullInfo;
            if (store != nullptr)
                if (auto record = store->GetStoreSoldout(good.m_nConsumptionRecord)) buyTimes = record->m_nSoldItemCount;
            limitType = good.m_nLimitedType;
            limitPara = good.m_nLimitedCount;
            SetAreaLimit(static_cast<int>(i), limitType, limitPara, buyTimes);
            SetAreaStamp(static_cast<int>(i), good.m_TipTextType);
        }
        Show(s.areaSold, false);
        // Only these three kinds make the count matter. Goods of another kind stay on sale even
        // when limitPara is 0.
        const bool limited = limitType == eELT_LifeLong || limitType == eELT_Weelky || limitType == eELT_Daily;
        // With a limit of 3, two purchases leave the goods on sale; the third makes 3 < 3 false,
        // and the slot shows the sold-out text in place of the price and its button goes dead.
        const bool onSale = buyTimes < limitPara || !limited;
        mall::SetText(s.worth.get(), onSale ? std::to_string(product.Price()) : Util::GetTextIndex(ETextIndex::eTI_802_SoldOut));
        if (s.button) s.button->SetInteractable(onSale);
        Show(s.areaSold, !onSale);
    }
    // Slots past the last product are hidden, so a last row that is not full shows no goods from
    // an earlier fill.
    for (std::size_t i = m_products.size(); i < m_Slots.size(); ++i) Show(m_Slots[i].element, false);
}

void ElementProduct::SetAreaLimit(int i, EStoreLimitedType limitType, int limitPara, int buyTimes) {
    if (i < 0 || i >= static_cast<int>(m_Slots.size())) return;
    Slot& s = m_Slots[static_cast<std::size_t>(i)];
    // Hidden first, because a kind without a limit returns from the switch below and must leave no
    // old line showing.
    Show(s.areaLimit, false);
    ETextIndex line;
    switch (limitType) {
        case eELT_LifeLong: line = ETextIndex::eTI_990_WholeLifeBuyLimit; break;
        case eELT_Weelky: line = ETextIndex::eTI_991_EveryWeekBuyLimit; break;
        case eELT_Daily: line = ETextIndex::eTI_992_EveryDayBuyLimit; break;
        default: return;
    }
    Show(s.areaLimit, true);
    // The table text takes the purchases made as its first value and the limit as its second.
    mall::SetText(s.textLimit.get(), engine::Format(Util::GetTextIndex(line), buyTimes, limitPara));
}

void ElementProduct::SetAreaStamp(int i, EStoreGoodsTipType stampType) {
    if (i < 0 || i >= static_cast<int>(m_Slots.size())) return;
    Slot& s = m_Slots[static_cast<std::size_t>(i)];
    const int type = static_cast<int>(stampType);
    ILoadAdapter* loader = MainUI::CommonLoader();
    // One number picks both the area and the picture: 1 to 5 are tags, 6 to 8 are stamps counted
    // from 1 again. Type 3 requests "icon_tag03", type 7 requests "icon_stamp02".
    if (type >= 1 && type <= 5) {
        Show(s.areaTag, true);
        if (loader != nullptr && s.iconTag) loader->RequestIcon(engine::Format("icon_tag{0:D2}", type), s.iconTag);
    } else if (type >= 6 && type <= 8) {
        Show(s.areaStamp, true);
        if (loader != nullptr && s.iconStamp) loader->RequestIcon(engine::Format("icon_stamp{0:D2}", type - 5), s.iconStamp);
    } else {
        Show(s.areaTag, false);
        Show(s.areaStamp, false);
    }
}

int ElementProduct::CurrentBuyItemStatusReflash() const {
    ItemmallData* store = mall::Store();
    // -1 means that no price can be told; OpenStoreCheck tests for it before it shows a cost.
    if (!CurrentBuyItem || store == nullptr) return -1;
    return store->GetStoreCurrentPrice(*CurrentBuyItem);
}

void ElementProduct::Notify() {
    if (OwnerList) OwnerList->UpdateContents(false);
}

// ---------------------------------------------------------------- purchase road

void ElementProduct::OpenWindowBuyCheck(int i) {
    // A slot without a product has an index past the end of m_products and is ignored.
    if (i < 0 || i >= static_cast<int>(m_products.size())) return;
    const ProductItem& product = m_products[static_cast<std::size_t>(i)];
    if (IsShelve(product.productData)) {
        // The shared pointer is kept apart from m_products, so refilling the row while a window
        // loads does not take the goods away.
        CurrentBuyPackage = product.productData.m_ShelvesFullInfo;
        GoPacakageWindow(CurrentBuyPackage->m_nGoods_Type, product.Price());
    } else if (IsStore(product.productData)) {
        CurrentBuyItem = product.productData.m_ProductFullInfo;
        OpenStoreCheck();
    }
}

void ElementProduct::OpenStoreCheck() {
    engine::Ref<ElementProduct> self(this);
    OpenBox(self, [self](WindowCheck& box) {
        // The goods are read when the box arrives, not when it was asked for, so a later press on
        // the same row decides what is shown.
        std::shared_ptr<StoreInfoData> good = self->CurrentBuyItem;
        if (!good) {
            MainUI::OnDestroyWindowUI(box.gameObject());
            return;
        }
        box.WindowType = WindowCheck::EWindowType::eWT_BuyShopItemCheck;
        // This handler runs only when the box is answered, long after the check in OpenBox, so it
        // tests the row again.
        box.m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self](std::any carrier) {
            if (self) self->BtnOK(std::move(carrier));
        });
        const ECurrencyType kind = good->m_nGoods_PriceUnit;
        const int price = self->CurrentBuyItemStatusReflash();
        if (price == -1) {
            engine::Log::Error("OpenWindowBuyCheck cost = -1");
            MainUI::OnDestroyWindowUI(box.gameObject());
            return;
        }
        const std::string title = Text(good->m_nGoodsNameIndex);
        const std::string cost = std::to_string(price);
        if (std::shared_ptr<CharData> me = mall::Me()) {
            // Expedition, contribution and pay gem balances are compared here. For the other
            // currencies the box goes straight to the purchase question.
            std::optional<ETextIndex> shortage;
            if (kind == eCI_Expedition && me->Expedition() < price) shortage = ETextIndex::eTI_1576_ExpedtionNotEnough;
            else if (kind == eCI_Contribution && me->Contribution() < price)
                shortage = ETextIndex::eTI_3003_ContributionNotEnough;
            else if (kind == eCI_PayGem && me->Diamond() < price) shortage = ETextIndex::eTI_3001_DiamondNotEnough;
            if (shortage) {
                // With a price of 300 and 120 diamonds the box shows the shortage and its one
                // button leads to the currency tab. For the other two kinds the handler is
                // replaced by an empty one, so that the button cannot start the purchase set up
                // above.
                box.m_EventTriggerCheck = kind == eCI_PayGem ? WindowCheck::EventTriggerCheck::FromCallable(&ElementProduct::GoCurrencyShop)
                                                             : WindowCheck::EventTriggerCheck();
                box.InitWindow(title, WindowCheck::ETextType::eTT_MidText, Util::GetTextIndex(*shortage), CostOf(kind), cost,
                               WindowCheck::EBtnType::eBT_Yes);
                return;
            }
        }
        box.InitWindow(title, WindowCheck::ETextType::eTT_MidText, Text(good->m_nGoodsTextIndex), CostOf(kind), cost,
                       WindowCheck::EBtnType::eBT_YesOrNo);
        // BtnOK casts the carrier back to exactly this shared pointer type; passing another type
        // would leave it without goods.
        box.SetCarrierObject(good);
        // The checkout is logged when the question is shown, before the player has answered, and
        // for cash goods only.
        if (kind == eCI_Cash)
            CvSDKCall::API_EventLog_purchase_checkout(static_cast<float>(price), std::to_string(good->m_nGoods_id),
                                                      SetupText::GetPurchaseCurrency());
    });
}

void ElementProduct::BtnOK(std::any carrier) {
    if (!carrier.has_value()) return;
    // The pointer form of any_cast gives null on another type instead of throwing. The goods are
    // stored in m_BuyItemInfo because the delayed call takes no arguments.
    auto* good = std::any_cast<std::shared_ptr<StoreInfoData>>(&carrier);
    m_BuyItemInfo = good != nullptr ? *good : nullptr;
    ItemmallData* store = mall::Store();
    // Tested before the waiting screen goes up, so a refused press leaves no screen behind.
    if (store != nullptr && store->HasPendingPurchase()) {
        engine::Log::Warning("A purchase still waits for the server's answer; this one is not sent");
        return;
    }
    LoadingRoll::ShowWaitLoading(true);
    // The request follows 0.8 s after the waiting screen is shown.
    Invoke("CallBuyItemmall", 0.8f);
}

void ElementProduct::CallBuyItemmall() {
    ItemmallData* store = mall::Store();
    if (!m_BuyItemInfo || store == nullptr) return;
    // The price is read again at sending time, since it may differ from the one shown in the box.
    const int price = store->GetStoreCurrentPrice(*m_BuyItemInfo);
    // The purchase is entered in the store before the request goes out. The amount is unsigned, so
    // a price of -1 is entered as 0; cast directly it would become 4294967295.
    if (!store->BeginPurchase({eIMH_BuyItemMall, m_BuyItemInfo->m_nGoods_id, m_BuyItemInfo->m_nGoods_PriceUnit,
                               static_cast<uint32_t>(price < 0 ? 0 : price)})) {
        // Takes down the waiting screen that BtnOK raised, as no request follows.
        LoadingRoll::CloseWaitLoading();
        return;
    }
    // The server is given the consumption record and the store list's version, not the goods id.
    SendData::luaBuyItemmall(eIMH_BuyItemMall, static_cast<int>(m_BuyItemInfo->m_nConsumptionRecord),
                             store->m_nStoreNowTimeVersion, 0);
}

void ElementProduct::GoPacakageWindow(EShelvesGoodsType type, int cost) {
    engine::Ref<ElementProduct> self(this);
    // window_default doubles as the mark for "no package window": a type without a case keeps it
    // and falls through to the message box.
    UIName::EUI window = EUI::window_default;
    switch (type) {
        case eSHT_MonthlyFukubukuro: window = EUI::window_package04; break;
        case eSHT_LimitedFukubukuro: window = EUI::window_package01; break;
        case eSHT_GrowingFukubukuro: window = EUI::window_package03; break;
        case eSHT_GeneralFukubukuro: window = EUI::window_package02; break;
        case eSHT_ContinuousFukubukuro: window = EUI::window_package05; break;
        default: break;
    }
    if (window != EUI::window_default) {
        // The window opens on the row's offer (a monthly card: on its group).
        std::shared_ptr<SShelvesInfoData> good = CurrentBuyPackage;
        mall::OpenWindowFor(self, window, [good](WindowUI& w) {
            // The page has to be chosen before Init runs. Monthly cards are found by group, other
            // offers by goods id.
            if (good) {
                if (good->m_nGoods_Type == eSHT_MonthlyFukubukuro) WindowPackage04::GoPage(w, good->m_GiftPacksGroupIndex);
                else WindowPackage::GoPage(w, good->m_nGoods_id);
            }
            w.Init();
        });
        return;
    }
    OpenBox(self, [self, cost](WindowCheck& box) {
        std::shared_ptr<SShelvesInfoData> good = self->CurrentBuyPackage;
        if (!good) {
            MainUI::OnDestroyWindowUI(box.gameObject());
            return;
        }
        box.WindowType = WindowCheck::EWindowType::eWT_BuyShopItemCheck;
        // The handler takes no row: it works from the carrier alone, so the answer counts even if
        // the row is gone by then.
        box.m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable(&ElementProduct::BtnPackageOK);
        box.InitWindow(Text(good->m_nGoodsNameIndex), WindowCheck::ETextType::eTT_MidText, Text(good->m_nGoodsTextIndex),
                       CostOf(good->m_nGoods_PriceUnit), std::to_string(cost), WindowCheck::EBtnType::eBT_YesOrNo);
        box.SetCarrierObject(good);
    });
}

void ElementProduct::BtnPackageOK(std::any carrier) {
    auto* held = std::any_cast<std::shared_ptr<SShelvesInfoData>>(&carrier);
    ItemmallData* store = mall::Store();
    // Two different failures: held is null when the carrier has another type, *held when it
    // carries an empty pointer.
    if (held == nullptr || !*held || store == nullptr) return;
    const SShelvesInfoData& good = **held;
    std::shared_ptr<SIAPItemInfo> item = store->GetIapDataFromGachaID(good.m_nGoods_id);
    // Looked up before BeginPurchase, so goods without a platform item leave no pending purchase
    // behind.
    if (!item) {
        engine::Log::Warning(engine::Format("Shelf goods {0} has no platform item; nothing is bought", good.m_nGoods_id));
        return;
    }
    const bool cash = good.m_nGoods_PriceUnit == eCI_Cash;
    // Shelf goods paid in cash and in other currencies go through the same request; the mode tells
    // them apart.
    const EItemMallHandleType mode = cash ? eIMH_GachaIap : eIMH_GachaOne;
    // A refusal returns before the waiting screen is raised, so there is nothing to take down.
    if (!store->BeginPurchase({mode, good.m_nGoods_id, good.m_nGoods_PriceUnit, good.m_nPrice})) return;
    // Both ids are cleared before the request, so that none from an earlier purchase is taken for
    // this one.
    store->IapID = 0;
    store->PayloadID = 0;
    LoadingRoll::ShowWaitLoading(true);
    // Here the server gets the platform item's id, and the gacha list's version where store goods
    // send the store's.
    SendData::luaBuyItemmall(mode, static_cast<int>(item->m_nId), store->m_nGachaNowTimeVersion, 0);
    if (cash)
        CvSDKCall::API_EventLog_purchase_checkout(static_cast<float>(good.m_nPrice), std::to_string(item->m_nId),
                                                  SetupText::GetPurchaseCurrency());
}

void ElementProduct::GoCurrencyShop(std::any carrier) {
    (void)carrier;
    if (ShopUI* shop = MainUI::GetUI<ShopUI>(EUI::ui_shop)) {
        // The tab is set before Refresh, which redraws the store on it. With the store screen
        // closed nothing happens.
        shop->m_ShopSort = eSTT_Currency;
        shop->Refresh(ERefresh::eER_Shop_Change);
    }
}

}  // namespace TzUI
