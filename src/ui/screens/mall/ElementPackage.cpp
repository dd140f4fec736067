/*
 * Fills the pages of the package and campaign windows from shelf or welfare records. Awake finds
 * the nodes, SetData writes texts, prices and time left, and LoadData requests the pictures. The
 * base slot's SetData has to succeed first, since the pages then read its current record without a
 * further check. ElementPackage runs the common steps and calls Paths, SetExtra and LoadExtra for
 * what differs by kind, while the monthly card and campaign pages have their own versions of the
 * three steps.
 */
#include "ui/screens/mall/ElementPackage.h"

#include "assets/ILoadAdapter.h"
#include "data/player/CharData.h"
#include "data/player/ItemmallData.h"
#include "data/player/SShelvesInfoData.h"
#include "data/player/SWelfareData.h"
#include "data/tables/UtilTableText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/UtilWindow.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/PackageShelf.h"

namespace TzUI {

namespace {

std::string Text(uint32_t id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

// The caller's loader wins; the common one is the fallback and may itself be null, which Request
// tolerates.
ILoadAdapter* Loader(ILoadAdapter* given) { return given != nullptr ? given : MainUI::CommonLoader(); }

// A missing loader, image or name means no request, so callers need no checks of their own.
void Request(ILoadAdapter* loader, const std::string& name, const engine::Ref<engine::Image>& image) {
    if (loader != nullptr && image && !name.empty()) loader->RequestIcon(name, image);
}

// The entries are positional: main picture, time text, then a node and its number for coins,
// diamonds and cash. The paths start at the page's own object, so a node moved in the layout has
// to be changed here too.
constexpr PagePaths kPage01 = {"product_main",
                               "time",
                               "area_bottom/area_price/spend_coin",
                               "area_bottom/area_price/spend_coin/num_coin",
                               "area_bottom/area_price/spend_diamond",
                               "area_bottom/area_price/spend_diamond/num_coin",
                               "area_bottom/area_price/spend_cash",
                               "area_bottom/area_price/spend_cash/num_cash"};
constexpr PagePaths kPage02 = {"top/product_main",
                               "top/time",
                               "top/area_price/spend_coin",
                               "top/area_price/spend_coin/num_coin",
                               "top/area_price/spend_diamond",
                               "top/area_price/spend_diamond/num_coin",
                               "top/area_price/spend_cash",
                               "top/area_price/spend_cash/num_cash"};
constexpr PagePaths kPage03 = {"top/img_ad",
                               "top/area_info/time",
                               "top/area_info/area_price/spend_coin",
                               "top/area_info/area_price/spend_coin/num_coin",
                               "top/area_info/area_price/spend_diamond",
                               "top/area_info/area_price/spend_diamond/num_coin",
                               "top/area_info/area_price/spend_cash",
                               "top/area_info/area_price/spend_cash/num_cash"};
constexpr PagePaths kPageCount = {"top/product_main", "top/time", "", "", "top/diamond", "top/diamond/num_diamond",
                                  "top/cash", "top/cash/num_cash"};

}  // namespace

// ---------------------------------------------------------------- offer pages

void ElementPackage::Awake() {
    m_Parts.Find(gameObject(), Paths());
    // The name must stay the same as the one SetTimeLeftString passes to CancelInvoke.
    RegisterMethod("SetTimeLeftString", &ElementPackage::SetTimeLeftString);
}

bool ElementPackage::SetData() {
    // On failure the page stops here, before CurrentPackageData is dereferenced, and keeps what it
    // showed.
    if (!SlotPackage::SetData()) return false;
    const SShelvesInfoData& good = *CurrentPackageData;
    m_Ticker.Start(*this, m_Parts, good.m_nSellTimeEnd);
    // The hook runs after the current record is set, so a kind may read it freely.
    SetExtra();
    // The page is filled again for other offers, so the former price is cleared before one is
    // shown. An offer in a currency other than gems, gold or cash ends up with no price.
    m_Parts.ClearPrices();
    if (mall::IsGem(good.m_nGoods_PriceUnit) || good.m_nGoods_PriceUnit == eCI_Gold) {
        m_Parts.ShowPrice(good.m_nGoods_PriceUnit, static_cast<int>(good.m_nPrice));
    } else if (good.m_nGoods_PriceUnit == eCI_Cash) {
        ItemmallData* store = mall::Store();
        // The cash amount comes from the store's purchase data by goods id, not from m_nPrice as
        // for gems and gold; without a store it is 0.
        m_Parts.ShowPrice(eCI_Cash, store != nullptr ? store->GetIapPriceFromGoodsID(good.m_nGoods_id) : 0);
    }
    return true;
}

void ElementPackage::LoadData(ILoadAdapter* loader) {
    // The base gets the loader as given; the fallback applies only to this page's own requests.
    IElement::LoadData(loader);
    Request(Loader(loader), ImageNameMain, m_Parts.m_ImgMain);
    LoadExtra(Loader(loader));
}

void ElementPackage::SetTimeLeftString() {
    // Write returning false ends the repeated call; until then each call rewrites the time left.
    if (!m_Ticker.Write(m_Parts)) CancelInvoke("SetTimeLeftString");
}

void ElementPackage01::Awake() {
    // The base finds the shared parts and registers the timer method, so it must not be dropped
    // from this override.
    ElementPackage::Awake();
    engine::SceneObject* page = gameObject();
    m_ObjTag = mall::Node(page, "img_tag");
    m_ImgItem = mall::Find<engine::Image>(page, "area_bottom/pos_element/element_item/icon");
    m_TxtItem = mall::Find<engine::Text>(page, "area_bottom/txt_item");
    m_TxtItemHint = mall::Find<engine::Text>(page, "area_bottom/area_text/txt_hint");
    BindButton(page, "area_bottom/pos_element/element_item", this, &ElementPackage01::ClickItem);
}

const PagePaths& ElementPackage01::Paths() const { return kPage01; }

void ElementPackage01::SetExtra() {
    const SShelvesInfoData& good = *CurrentPackageData;
    // The tag is set both ways on each fill, so it goes away again when the page moves to an offer
    // that can still be bought.
    Show(m_ObjTag, mall::LimitReached(good));
    mall::SetText(m_TxtItem.get(), Text(good.m_nGoodsNameIndex));
    mall::SetText(m_TxtItemHint.get(), Text(good.m_nGoodsTextIndex));
}

void ElementPackage01::LoadExtra(ILoadAdapter* loader) { Request(loader, IconNameProduct, m_ImgItem); }

void ElementPackage01::ClickItem() {
    // The listener stays bound while the page's offer changes, so the offer is read at the press,
    // and a page without one shows no tip.
    if (!CurrentPackageData) return;
    engine::Ref<engine::SceneObject> icon = mall::Node(gameObject(), "area_bottom/pos_element/element_item");
    // The tip's anchor is the icon's rectangle; it is null when the node is missing or its
    // transform is of another kind.
    engine::Ref<engine::RectTransform> rect(icon ? dynamic_cast<engine::RectTransform*>(icon->transform()) : nullptr);
    Util::ShowTip(engine::Ref<engine::SceneObject>(gameObject()), rect, Text(CurrentPackageData->m_nGoodsNameIndex),
                  Text(CurrentPackageData->m_nGoodsTextIndex), 20.0f, false);
}

// ElementPackage05 inherits these paths, so a change here moves the nodes of both pages.
const PagePaths& ElementPackage02::Paths() const { return kPage02; }

const PagePaths& ElementPackage03::Paths() const { return kPage03; }

// ---------------------------------------------------------------- monthly card page

void ElementPackage04::Awake() {
    m_NumDays = mall::Find<engine::Text>(gameObject(), "top/area_day/num_day");
    m_ImgMain = mall::Find<engine::Image>(gameObject(), "top/img_main");
    m_TxtHint = mall::Find<engine::Text>(gameObject(), "top/area_text/txt_hint");
}

bool ElementPackage04::SetData() {
    if (!SlotPackage::SetData()) return false;
    // The count is worked out when the page is filled; this page has no ticker, so it changes with
    // the next SetData.
    mall::SetText(m_NumDays.get(), std::to_string(GetNowDays()));
    mall::SetText(m_TxtHint.get(), Text(CurrentPackageData->m_nGoodsTextIndex));
    return true;
}

void ElementPackage04::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    // The card's picture is asked for by its name as stored, ".png" and all.
    if (CurrentPackageData) Request(Loader(loader), CurrentPackageData->m_nADImage, m_ImgMain);
}

int ElementPackage04::GetNowDays() const {
    ItemmallData* store = mall::Store();
    if (!CurrentPackageData || store == nullptr) return 0;
    // The record is looked up by the card's group, not by its goods id, so the cards of one group
    // share one count.
    std::shared_ptr<SShelvesSoldOutData> record = store->GetShelvesItemSoldInfoFromID(CurrentPackageData->m_GiftPacksGroupIndex);
    if (!record) return 0;
    std::shared_ptr<CharData> me = mall::Me();
    const int remaining = static_cast<int>(record->m_nMonthlyValidPeriodTime) - (me ? me->CurrentServerTime() : 0);
    // An expired card gives 0 and never a negative count.
    if (remaining <= 0) return 0;
    // 90000 s left is one day and 3600 s, shown as 2. A rest of up to 3 s is dropped: 86403 s
    // gives 1 and 86404 s gives 2, while the last 3 s of a card give 0.
    return remaining / 86400 + (remaining % 86400 > 3 ? 1 : 0);
}

// ---------------------------------------------------------------- deposit campaign page

void ElementPageCount::Awake() {
    m_Parts.Find(gameObject(), kPageCount);
    m_ActTip = mall::Find<engine::Text>(gameObject(), "top/area_info/area_text");
    RegisterMethod("SetTimeLeftString", &ElementPageCount::SetTimeLeftString);
}

bool ElementPageCount::SetData() {
    if (!SlotPageCount::SetData()) return false;
    const SWelfareData& entry = *CurrentWelfareData;
    m_Ticker.Start(*this, m_Parts, entry.m_nEndTime);
    m_Parts.ClearPrices();
    ItemmallData* store = mall::Store();
    // The accumulated amount is kept per deposit type, activity type and entry id; all three must
    // match.
    std::shared_ptr<SAccumulateRec> record =
        store != nullptr ? store->GetWelfareAccumulateRecValue(entry.m_nDepositType, entry.m_nActivityType, entry.m_nIndexID)
                         : nullptr;
    // No record yet counts as nothing accumulated, so the page shows 0 and not an empty price.
    const int amount = record ? static_cast<int>(record->m_nAccumulateCount) : 0;
    // The price fields are used here for the amount accumulated. Another deposit type leaves them
    // cleared.
    if (entry.m_nDepositType == eEDT_Gem) m_Parts.ShowPrice(eCI_PayGem, amount);
    else if (entry.m_nDepositType == eEDT_Cash) m_Parts.ShowPrice(eCI_Cash, amount);
    mall::SetText(m_ActTip.get(), Text(entry.m_nActivityTip));
    return true;
}

void ElementPageCount::LoadData(ILoadAdapter* loader) {
    IElement::LoadData(loader);
    Request(Loader(loader), ImageNameMain, m_Parts.m_ImgMain);
}

void ElementPageCount::SetTimeLeftString() {
    // As on the offer pages, the repeated call is cancelled by its registered name once Write
    // returns false.
    if (!m_Ticker.Write(m_Parts)) CancelInvoke("SetTimeLeftString");
}

}  // namespace TzUI
