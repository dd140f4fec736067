/*
 * Runs a prize wheel: it offers free and paid spins, sends the chosen one to the server and plays
 * the result. SetData loads the roulette and fills the score, currency and buttons, while
 * SetBotInfo fills the prize lists below. A click passes through a confirm window to Send, and
 * m_CanGetNewOne stays false until a refresh or the closing of the result window. The prizes in
 * ItemList enter through SetGetItem, which prepares the icons and lets ClickPlay request a spin.
 * From then on Update drives everything: StepMotion starts the spin, StepSpin turns the wheel and
 * opens the result window, and StepReveal brings out the prizes.
 */
#include "ui/screens/mall/WheelUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/ILoadAdapter.h"
#include "data/player/CharData.h"
#include "data/player/EItemMallHandleType.h"
#include "data/player/EItemmallQueryType.h"
#include "data/tables/EItemType.h"
#include "data/player/ItemData.h"
#include "data/player/ItemmallData.h"
#include "data/tables/CurrencyQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweener.h"
#include "net/bridge/SendData.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/framework/WindowCheck.h"
#include "ui/lists/ButtonBinding.h"
#include "ui/lists/ElementItem.h"
#include "ui/lists/ItemListContent.h"
#include "ui/lists/ListItemTableViewController.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/ShopUI.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

constexpr const char* kContent = "page_wheel01/viewport/content";
constexpr const char* kButtons = "page_wheel01/viewport/content/top/area_button";

std::string Text(uint32_t id) { return Util::GetTextIndex(static_cast<ETextIndex>(id)); }

// The wheel has eight sectors of 45 degrees and the fraction is cut off: 44.9 gives 0, 45 gives 1
// and 100 gives 2. Callers pass the normalised value of WheelAngle or an earlier reading of it.
int SectorOf(float angle) { return static_cast<int>(angle) / 45; }

engine::RectTransform* RectOf(const engine::Ref<engine::SceneObject>& node) {
    return node ? dynamic_cast<engine::RectTransform*>(node->transform()) : nullptr;
}

// Changes the height only and works from the present size, so a second call with the same h adds
// it again.
void Grow(const engine::Ref<engine::SceneObject>& node, float h) {
    if (engine::RectTransform* rt = RectOf(node)) rt->SetSizeDelta({rt->sizeDelta().x, rt->sizeDelta().y + h});
}

// Positive y points up here, hence the subtraction. Like Grow, the shift is relative to where the
// node stands now.
void MoveDown(const engine::Ref<engine::SceneObject>& node, float h) {
    if (engine::RectTransform* rt = RectOf(node)) rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y - h});
}

// Year, month and day of 1970-01-01 08:00:00 plus `seconds`.
void DateOf(uint32_t seconds, int& y, int& m, int& d) {
    // Adding 8 hours before the division makes days change at 16:00 UTC: 57599 seconds is still 1
    // January 1970, 57600 is already 2 January. The offset of 719468 moves day zero to 1 March of
    // year 0, which puts a leap day at the end of a counted year and keeps the month formula free
    // of leap cases.
    long long days = (static_cast<long long>(seconds) + 8 * 3600) / 86400 + 719468;
    // An era is 400 years, or 146097 days, after which the Gregorian pattern repeats. For seconds
    // = 0, days is 719468, era is 4 and doe is 135080, which gives yoe 369 and doy 306.
    const long long era = days / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so January is 10 and February 11. With doy 306, mp is 10, d is
    // 1 and m is 1; those two months belong to the next calendar year, so y becomes 369 + 1600 + 1
    // = 1970.
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// Gold and gems get a cost line; another unit gets eCT_None. CostTypeString makes the same split
// for the unit's name, so a new purchasable unit needs a case in both.
WindowCheck::ECostType CostLine(ECurrencyType unit) {
    if (unit == eCI_Gold) return WindowCheck::ECostType::eCT_Money;
    if (mall::IsGem(unit)) return WindowCheck::ECostType::eCT_Diamond;
    return WindowCheck::ECostType::eCT_None;
}

std::string CostTypeString(ECurrencyType unit) {
    if (unit == eCI_Gold) return Util::GetTextIndex(ETextIndex::eTI_278_Gold);
    if (mall::IsGem(unit)) return Util::GetTextIndex(ETextIndex::eTI_279_Diamond);
    return "";
}

// StepReveal compares the result with 0.5 to bring out the next icon and with 1.0 to finish a
// single prize. Returning 1.0 for a missing animator keeps the reveal from waiting on an animation
// that cannot advance.
float ProgressOf(const engine::Ref<engine::Animator>& animator) {
    // An icon without its pop-out counts as played.
    return animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
}

}  // namespace

// ---------------------------------------------------------------- curve

WheelCurve::WheelCurve() {
    // Samples a cubic ease-out at u = 0.00 to 0.99, fast at first and slow towards the end. Half
    // the time already covers 1 - 0.5^3 = 0.875 of the way, and the last key is 0.999999, not
    // quite 1.
    for (int k = 0; k < 100; ++k) {
        const float u = static_cast<float>(k) * 0.01f;
        const float r = 1.0f - u;
        m_Keys[static_cast<std::size_t>(k)] = 1.0f - r * r * r;
    }
}

float WheelCurve::Evaluate(float u) const {
    // Written as a negated comparison so that a NaN also lands on the first key instead of
    // reaching the integer cast below.
    if (!(u > 0.0f)) return m_Keys[0];
    if (u >= 0.99f) return m_Keys[99];
    int k = static_cast<int>(u * 100.0f);
    // The upper bound is 98 because the blend below also reads key k + 1, and 99 is the last one.
    k = std::clamp(k, 0, 98);
    const float p = static_cast<float>(k) * 0.01f, q = static_cast<float>(k + 1) * 0.01f;
    const float s = (u - p) / (q - p);
    const float a = m_Keys[static_cast<std::size_t>(k)], b = m_Keys[static_cast<std::size_t>(k + 1)];
    // Blends two neighbouring keys with a smoothstep weight. For u = 0.505, k is 50 and s about
    // 0.5, so the result lies midway between 0.875 and 0.882351, at about 0.8787.
    return a + (b - a) * (3.0f * s * s - 2.0f * s * s * s);
}

// ---------------------------------------------------------------- creation

void WheelUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    const std::string content = kContent, buttons = kButtons;
    m_Content = mall::Node(root, content);
    m_Bottom = mall::Node(root, content + "/bottom");
    m_Title = mall::Find<engine::Text>(root, content + "/top/wheel_title/txt_wtitle");
    m_AreaScore = mall::Node(root, content + "/top/area_score");
    m_ScoreGot = mall::Node(root, content + "/top/area_score/element_item/effect_get");
    m_NumTime = mall::Find<engine::Text>(root, content + "/top/area_score/num_time");
    m_ScoreSlider = mall::Find<engine::Slider>(root, content + "/top/area_score/slider_number");
    m_ScoreValue = mall::Find<engine::Text>(root, content + "/top/area_score/slider_number/num_value02");
    m_Wheel = mall::Node(root, content + "/top/area_wheel/img_wheel");
    m_WheelImage = mall::Find<engine::Image>(root, content + "/top/area_wheel/img_wheel");
    m_TickTween = mall::Find<engine::UITweener>(root, content + "/top/tweener_achor");
    // Kept off until Tick restarts it, so the pointer does not move before the wheel crosses a
    // sector edge.
    if (m_TickTween) m_TickTween->SetEnabled(false);
    m_Currency = mall::Node(root, content + "/top/currency");
    m_NumCurrency = mall::Find<engine::Text>(root, content + "/top/currency/num_currency");
    m_Plus = mall::Find<engine::Button>(root, content + "/top/currency/btn_plus");
    Show(mall::Node(root, content + "/top/currency/icon_coin"), false);
    m_Buttons = mall::Node(root, buttons);
    // The offer buttons share one child layout, in which num_discount sits below the price label
    // and not directly below the button. The price label's name differs between free, one and ten,
    // so it is passed in.
    const auto offer = [&](const char* name, const char* price) {
        Offer o;
        o.node = mall::Node(root, buttons + "/" + name);
        o.price = mall::Find<engine::Text>(root, buttons + "/" + name + "/" + price);
        o.discount = mall::Find<engine::Text>(root, buttons + "/" + name + "/" + price + "/num_discount");
        o.times = mall::Find<engine::Text>(root, buttons + "/" + name + "/num_times");
        o.time = mall::Find<engine::Text>(root, buttons + "/" + name + "/num_time");
        o.tag = mall::Find<engine::Image>(root, buttons + "/" + name + "/icon_discount");
        return o;
    };
    m_Free = offer("btn_free", "num_free");
    m_One = offer("btn_one", "num_one");
    m_OneDiscount = offer("btn_one_discount", "num_one");
    m_Ten = offer("btn_ten", "num_ten");
    m_TenDiscount = offer("btn_ten_discount", "num_ten");
    BindButton(root, (buttons + "/btn_free").c_str(), this, &WheelUI::ClickBtnGachaFree);
    // The plain and the discounted button share one handler, which picks the price from the
    // roulette data and not from the button that was pressed.
    BindButton(root, (buttons + "/btn_one").c_str(), this, &WheelUI::ClickBtnGachaOne);
    BindButton(root, (buttons + "/btn_one_discount").c_str(), this, &WheelUI::ClickBtnGachaOne);
    BindButton(root, (buttons + "/btn_ten").c_str(), this, &WheelUI::ClickBtnGachaTen);
    BindButton(root, (buttons + "/btn_ten_discount").c_str(), this, &WheelUI::ClickBtnGachaTen);
    m_WindowScore = mall::Node(root, "window_score_get");
    BindButton(root, "window_score_get/btn_confirm", this, &WheelUI::CloseWindowScore);
    m_AreaItem = mall::Node(root, content + "/bottom/area_item");
    m_AreaList = mall::Node(root, content + "/bottom/area_item/area_list");
    m_AreaItem01 = mall::Node(root, content + "/bottom/area_item/area_item01");
    m_AreaRule = mall::Node(root, content + "/bottom/area_rule");
    if (m_AreaList) m_CurrencyList = ListItemTableViewController::AttachTo(*m_AreaList);
    m_ItemGrid = mall::Ensure<ItemListContent>(m_AreaItem01);

    // The result window.
    m_WindowItemGet = mall::Node(root, "window_item_get");
    m_ItemConfirm = mall::Node(root, "window_item_get/area_item/btn_confirm");
    BindButton(root, "window_item_get/area_item/btn_confirm", this, &WheelUI::CloseWindowItemGet);
    m_ItemSpotOne = mall::Node(root, "window_item_get/area_item/item_spot00");
    m_ItemNameOne = mall::Find<engine::Text>(root, "window_item_get/area_item/item_spot00/txt_title");
    // Spots 1 to DF_GET_TEN_GACHA are stored from index 0, so item_spot01 is m_ItemSpots[0]. Names
    // are pushed in the same loop and share that index; item_spot00 is kept apart for a single
    // prize.
    for (int k = 1; k <= DF_GET_TEN_GACHA; ++k) {
        m_ItemSpots.push_back(mall::Node(root, engine::Format("window_item_get/area_item/item_spot{0:D2}", k)));
        m_ItemNames.push_back(mall::Find<engine::Text>(root, engine::Format("window_item_get/area_item/item_spot{0:D2}/txt_title", k)));
    }
    m_ItemTemplate = mall::Node(root, "clone_gameobj/element_item");
    if (m_Wheel)
        if (EventTriggerListener* listener = EventTriggerListener::Get(m_Wheel.get())) {
            // The callback holds a Ref and tests it before use, because the listener sits on the
            // wheel node and not on this object.
            engine::Ref<WheelUI> self(this);
            listener->onDown.Append(EventTriggerListener::VoidDelegate::FromCallable([self](engine::SceneObject*) {
                if (self) self->DownOnWheel();
            }));
        }
    // SetGetItem starts ClickPlay by name through Invoke when the result has a delay, so this
    // string and the one there must match.
    RegisterMethod("ClickPlay", &WheelUI::ClickPlay);
    // Sets the flags without applying them; SetMenuState is left to a later call.
    DefaultMenu(false);
    SetBtnCD(0.5f);
}

bool WheelUI::Init(IRequestAsset& request) {
    (void)request;
    // SetData comes first because SetBotInfo reads the roulette it finds. m_Initialised then stops
    // SetGetItem from running the pair again, which matters because Layout adds to the present
    // sizes and positions.
    SetData();
    SetBotInfo();
    m_Initialised = true;
    return true;
}

void WheelUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_Wheel_SoldOut_refresh) return;
    SetData();
    m_CanGetNewOne = true;
    // A spin the server refused brings the menu back.
    if (!m_isSpinning && !(m_WindowItemGet && m_WindowItemGet->activeSelf())) DefaultMenu(true);
    // A result that SetGetItem had to put off is taken up here once the roulette has arrived.
    // Until then the delay stays stored for a later refresh.
    if (m_PendingDelay && m_RouletteData) {
        const float delay = *m_PendingDelay;
        // Emptied before the call so that the stored result is played once; the next refresh finds
        // no delay.
        m_PendingDelay.reset();
        SetGetItem(delay);
    }
}

void WheelUI::DefaultMenu(bool apply) {
    // Leaves only the back button. With apply false the flags change but the visible menu does
    // not.
    m_MenuTop = m_MenuTopMarquee = m_SceneShow = m_MenuShow = false;
    m_BackShow = true;
    if (apply) SetMenuState();
    if (m_Plus) m_Plus->SetInteractable(true);
}

void WheelUI::HideMenu(bool apply) {
    // Unlike DefaultMenu this takes the back button away too and blocks the plus button, so
    // neither can be used while a spin request or a ticket's wheel is running.
    m_MenuTop = m_MenuTopMarquee = m_SceneShow = m_BackShow = m_MenuShow = false;
    if (apply) SetMenuState();
    if (m_Plus) m_Plus->SetInteractable(false);
}

// ---------------------------------------------------------------- the roulette

void WheelUI::SetData() {
    ItemmallData* store = mall::Store();
    if (store == nullptr) return;
    // The roulette comes either from the item that opened the screen or from the main menu's
    // current one. For an item a missing status record ends the set-up, while the main menu's
    // roulette carries on without it and SetGachaBtn treats the free spins as unused.
    if (m_IsRouletteFromItem) {
        if (!store->GetRouletteData(m_RouletteFromItemID, m_RouletteData)) {
            InitFailed();
            engine::Log::Error(engine::Format("No RouletteFromItemID:{0}.", m_RouletteFromItemID));
            return;
        }
        m_RouletteRec = store->GetRouletteStatus(m_RouletteData->m_nRouletteID);
        if (!m_RouletteRec) {
            InitFailed();
            engine::Log::Error(engine::Format("No RouletteID:{0}", m_RouletteData->m_nRouletteID));
            return;
        }
    } else {
        if (!store->GetRouletteDataMainUI(m_RouletteData)) {
            m_RouletteData = nullptr;
            InitFailed();
            return;
        }
        m_RouletteRec = store->GetRouletteStatus(m_RouletteData->m_nRouletteID);
        if (!m_RouletteRec) engine::Log::Info(engine::Format("No RouletteID:{0}", m_RouletteData->m_nRouletteID));
    }
    SetCurrency();
    SetTopData();
    SetGachaBtn();
    // Applied after the sections are filled, so a ticket's wheel keeps its menu hidden on every
    // successful SetData, including the one Refresh triggers.
    if (m_IsRouletteFromItem) HideMenu(true);
    // Reached only when the roulette was found; the early returns above send no query.
    SendData::luaQueryItemmall(0, eEQT_Roulette, store->m_nRouletteNowTimeVersion);
}

void WheelUI::InitFailed() {
    engine::Log::Info("No RouletteData use in MainUI.");
    // Hides the parts that need a roulette before the sold-out message is shown. The wheel picture
    // and the lower part are left as they are.
    Show(m_AreaScore, false);
    Show(m_Currency, false);
    Show(m_Buttons, false);
    MainUI::ShowMessageCheckBox(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle),
                                Util::GetTextIndex(ETextIndex::eTI_802_SoldOut), WindowCheck::EBtnType::eBT_Yes);
}

// Walks the whole subtree of the currency line and of the paid buttons, since the icons are found
// by name at any depth. Exactly one of icon_coin and icon_currency is switched on where both
// exist.
void WheelUI::SetCurrencyIcon(bool gold) {
    for (const engine::Ref<engine::SceneObject>& area :
         {m_Currency, m_One.node, m_OneDiscount.node, m_Ten.node, m_TenDiscount.node}) {
        if (!area) continue;
        std::vector<engine::SceneObject*> all{area.get()};
        // The loop uses an index because children are appended to the same vector while it is
        // walked; an iterator would be invalidated when the vector grows.
        for (std::size_t k = 0; k < all.size(); ++k) {
            engine::Transform* t = all[k]->transform();
            for (int c = 0; c < t->childCount(); ++c) {
                engine::SceneObject* child = t->GetChild(c)->gameObject();
                if (child->name() == "icon_coin") child->SetActive(gold);
                else if (child->name() == "icon_currency") child->SetActive(!gold);
                all.push_back(child);
            }
        }
    }
}

void WheelUI::SetCurrency() {
    if (!m_RouletteData) {
        engine::Log::Error("No RouletteData.");
        return;
    }
    Show(m_Currency, true);
    std::shared_ptr<CharData> me = mall::Me();
    const ECurrencyType unit = m_RouletteData->m_nUnitPrice;
    std::string balance;
    bool plus = false;
    // The cash balance is shown as question marks. Gold and gems show the player's amount, or 0
    // without a player, and are the only units that get the plus button's listener.
    if (unit == eCI_Cash) {
        balance = "???";
    } else if (unit == eCI_Gold || mall::IsGem(unit)) {
        balance = std::to_string(me ? (unit == eCI_Gold ? me->Gold() : me->Diamond()) : 0);
        plus = true;
        SetCurrencyIcon(unit == eCI_Gold);
    } else if (me && unit >= eCI_Conquest && unit <= eCI_GemDust) {
        balance = std::to_string(me->Currency[unit]);
    }
    mall::SetText(m_NumCurrency.get(), balance);
    // SetCurrency runs again on each successful SetData, so the flag keeps listeners from piling
    // up; without it one click would call ShopUI::Open several times.
    if (plus && !m_PlusBound && m_Plus) {
        m_PlusBound = true;
        engine::Ref<WheelUI> self(this);
        m_Plus->onClick.AddListener([self] {
            if (self) ShopUI::Open(eSTT_Currency, self);
        });
    }
    // Hidden last, because the line above that shows the area runs for tickets as well.
    if (m_IsRouletteFromItem) Show(m_Currency, false);
}

void WheelUI::SetTopData() {
    if (!m_RouletteData) {
        engine::Log::Error("No RouletteData.");
        return;
    }
    const SRouletteData& wheel = *m_RouletteData;
    mall::SetText(m_Title.get(), Text(wheel.m_nGoodsNameID));
    ILoadAdapter* loader = MainUI::CommonLoader();
    ItemmallData* store = mall::Store();
    if (wheel.m_nCumulativeReachedReward != 0) {
        Show(m_AreaScore, true);
        // This field is a text id and not a time: 0 means no period line, otherwise the text is a
        // format string that takes year, month and day of the beginning and then of the end.
        if (wheel.m_nCumulativeReachedActTime == 0) {
            Show(m_NumTime, false);
        } else {
            Show(m_NumTime, true);
            int y0, m0, d0, y1, m1, d1;
            DateOf(wheel.m_nBeginTime, y0, m0, d0);
            DateOf(wheel.m_nEndTime, y1, m1, d1);
            mall::SetText(m_NumTime.get(), engine::Format(Text(wheel.m_nCumulativeReachedActTime), y0, m0, d0, y1, m1, d1));
        }
        const ItemQueryTable* items = QueryDB::Item();
        const ItemQueryRow* reward = items != nullptr ? items->GetDataByID(static_cast<int>(wheel.m_nCumulativeReachedReward)) : nullptr;
        if (reward != nullptr) {
            if (loader != nullptr)
                if (auto icon = mall::Find<engine::Image>(gameObject(), "window_score_get/element_item/icon"))
                    loader->RequestIcon(reward->m_Icon.str(), icon);
            engine::Ref<ElementItem> view = mall::Ensure<ElementItem>(m_AreaScore ? m_AreaScore->FindChild("element_item") : engine::Ref<engine::SceneObject>());
            if (view) view->InitItem(loader, 0, 0, reward->m_ID, -1, EItemShowType::eIT_ShowOnButtom, 1, ESlotItemContentType::eSICT_Item, 0);
        }
        mall::SetText(mall::Find<engine::Text>(gameObject(), "window_score_get/element_item/number/num_number").get(), "1");
        // The maximum is set before the value further down, so the bar is scaled to this wheel's
        // target when it receives the spending.
        if (m_ScoreSlider) m_ScoreSlider->SetMaxValue(static_cast<float>(wheel.m_nCumulativeReachedConsumption));
        std::shared_ptr<SRouletteAccumulate> spent = store != nullptr ? store->GetRouletteAccumulate(wheel.m_nRouletteID, wheel.m_nUnitPrice) : nullptr;
        std::shared_ptr<SRouletteRec> status = store != nullptr ? store->GetRouletteStatus(wheel.m_nRouletteID) : nullptr;
        PlayerTimes = status ? status->m_nAccumulateRewardGotTimes : 0;
        // While rewards are left, the bar shows the real spending; afterwards it is held at the
        // target and marked as received. With a target of 100 and one reward allowed, a spending
        // of 40 reads 40/100, and after the reward it reads 100/100.
        if (PlayerTimes < static_cast<int>(wheel.m_nDupCumulativeReachedTimes)) {
            PlayerValue = spent ? spent->m_nRouletteAccumulate : 0;
            Show(m_ScoreGot, false);
        } else {
            PlayerValue = wheel.m_nCumulativeReachedConsumption;
            Show(m_ScoreGot, true);
        }
        if (m_ScoreSlider) m_ScoreSlider->SetValue(static_cast<float>(PlayerValue));
        mall::SetText(m_ScoreValue.get(), engine::Format("{0}/{1}", PlayerValue, wheel.m_nCumulativeReachedConsumption));
    } else {
        Show(m_AreaScore, false);
    }
    if (loader != nullptr && m_WheelImage && !wheel.m_nRouletteADImage.empty())
        loader->RequestIcon(mall::WithoutPng(wheel.m_nRouletteADImage), m_WheelImage);
    if (m_IsRouletteFromItem) Show(m_Buttons, false);
}

void WheelUI::SetTag(const engine::Ref<engine::Image>& image, ERouletteLabelTag tag) {
    // Entry 0 is an unused placeholder, so the tag value indexes the table directly: 1 gives
    // icon_tag01 and 6 gives icon_stamp01. A new tag needs an entry here and a higher upper bound
    // below.
    static constexpr const char* kIcons[] = {"",           "icon_tag01",   "icon_tag02",   "icon_tag03", "icon_tag04",
                                             "icon_tag05", "icon_stamp01", "icon_stamp02", "icon_stamp03"};
    const int t = static_cast<int>(tag);
    // Tags outside 1 to 8 hide the picture, and the test also keeps the table index in range.
    const bool shown = t >= 1 && t <= 8;
    Show(image, shown);
    if (!shown || !image) return;
    if (ILoadAdapter* loader = MainUI::CommonLoader()) loader->RequestIcon(kIcons[t], image);
}

void WheelUI::SetGachaBtn() {
    // A ticket has already paid for its spin, so the free button is only displayed: it cannot be
    // pressed and the paid offers are hidden.
    if (m_IsRouletteFromItem) {
        Show(m_Free.node, true);
        if (m_Free.node)
            if (auto b = m_Free.node->GetComponent<engine::Button>()) b->SetInteractable(false);
        for (Offer* o : {&m_One, &m_OneDiscount, &m_Ten, &m_TenDiscount}) Show(o->node, false);
        Show(m_Free.time, false);
        Show(m_Free.times, false);
        return;
    }
    if (!m_RouletteData) {
        engine::Log::Info("No RouletteData.");
        return;
    }
    const SRouletteData& wheel = *m_RouletteData;
    const int used = m_RouletteRec ? m_RouletteRec->m_nRouletFreeTimes : 0;
    // Free spins come before paid ones, and the two are not shown together. With 3 free spins and
    // 1 used the line reads 2/3; without a status record used is 0 and the free button is offered.
    if (!m_RouletteRec || used < static_cast<int>(wheel.m_nFreeRouletteNumberTimes)) {
        Show(m_Free.node, true);
        for (Offer* o : {&m_One, &m_OneDiscount, &m_Ten, &m_TenDiscount}) Show(o->node, false);
        mall::SetText(m_Free.times.get(), engine::Format("{0}/{1}", wheel.m_nFreeRouletteNumberTimes - used, wheel.m_nFreeRouletteNumberTimes));
        SetTag(m_Free.tag, wheel.m_nFreeRouletteShowTag);
        Show(m_Free.time, false);
        return;
    }
    Show(m_Free.node, false);
    // Shows at most one button of a pair. A count of 0 withdraws the offer; a discount other than
    // 0 selects the discounted button, which shows both numbers. The discount is the new price and
    // not a reduction: price 100 and discount 80 show 100 and 80, and the click handlers charge
    // 80.
    const auto pair = [](Offer& plain, Offer& discounted, uint16_t count, uint16_t price, uint16_t discount, ERouletteLabelTag tag) {
        if (count == 0) {
            Show(plain.node, false);
            Show(discounted.node, false);
        } else if (discount != 0) {
            Show(discounted.node, true);
            Show(plain.node, false);
            mall::SetText(discounted.price.get(), std::to_string(price));
            mall::SetText(discounted.discount.get(), std::to_string(discount));
            SetTag(discounted.tag, tag);
        } else {
            Show(plain.node, true);
            Show(discounted.node, false);
            mall::SetText(plain.price.get(), std::to_string(price));
            SetTag(plain.tag, tag);
        }
    };
    pair(m_One, m_OneDiscount, wheel.m_nRouletteCount1, wheel.m_nRoulettePriceCount1, wheel.m_nRouletteDiscount1,
         wheel.m_nRouletteShowTagType1);
    pair(m_Ten, m_TenDiscount, wheel.m_nRouletteCount2, wheel.m_nRoulettePriceCount2, wheel.m_nRouletteDiscount2,
         wheel.m_nRouletteShowTagType2);
}

void WheelUI::SetBotInfo() {
    if (!m_RouletteData) {
        InitFailed();
        return;
    }
    ItemmallData* store = mall::Store();
    m_GachaInfoDataGroup1.clear();
    m_GachaInfoDataGroup3.clear();
    if (store != nullptr) {
        store->GetGachaItemTypeDataList(m_RouletteData->m_nRouletteID, ESlotItemContentType::eSICT_Currency, m_GachaInfoDataGroup1);
        store->GetGachaItemTypeDataList(m_RouletteData->m_nRouletteID, ESlotItemContentType::eSICT_Item, m_GachaInfoDataGroup3);
    }
    Type2List.clear();
    // Empty entries are skipped, so Type2List can be shorter than the group it is built from.
    for (const std::shared_ptr<GachaInfoData>& prize : m_GachaInfoDataGroup3)
        if (prize) Type2List.push_back(std::make_shared<ItemData>(0, static_cast<int>(prize->item_id), static_cast<int>(prize->drop_count), -1));
    // Only the currency prizes set the height, because their list is stretched in full and the
    // sections below are moved by the same amount.
    Layout(static_cast<int>(m_GachaInfoDataGroup1.size()));
}

void WheelUI::Layout(int n) {
    float cell = 0.0f, spacing = 0.0f;
    if (m_AreaList)
        if (engine::Ref<engine::SceneObject> grid = m_AreaList->FindChild("content_item"))
            if (auto layout = grid->GetComponent<engine::GridLayoutGroup>()) {
                cell = layout->cellSize.y;
                spacing = layout->spacing.y;
            }
    // The scene already has room for one row, so only the n - 1 further rows count. With a cell of
    // 100, a spacing of 10 and 3 prizes, h is 220; with one prize or none it is 0.
    const float h = n == 0 ? 0.0f : (cell + spacing) * static_cast<float>(n - 1);
    Grow(m_AreaList, h);
    Grow(m_AreaItem, h);
    if (m_CurrencyList) {
        // Type and prizes are handed over before Init, so that the list is set up with this
        // wheel's data.
        m_CurrencyList->showType = EListItemShowType::eLIT_WheelItemList;
        m_CurrencyList->WheelItems = m_GachaInfoDataGroup1;
        m_CurrencyList->Init();
    }
    // The item grid and the rules lie below the currency list and move down by exactly the height
    // it gained, which keeps the gaps between the sections.
    MoveDown(m_AreaItem01, h);
    if (m_ItemGrid) m_ItemGrid->Init(EItemListType::eILT_Wheel, EItemSelectMode::eSelect_Single, true);
    MoveDown(m_AreaRule, h);
    // The enclosing nodes change by one cell less and one spacing more than the list: in the
    // example with h = 220 that is 220 - 100 + 10 = 130.
    Grow(m_Content, h - cell + spacing);
    Grow(m_Bottom, h - cell + spacing);
}

// ---------------------------------------------------------------- buying

void WheelUI::Confirm(const std::string& title, const std::string& text, int costType, const std::string& cost,
                      void (WheelUI::*ok)()) {
    // The window arrives through a callback, so title, text and price are captured by value, and
    // the screen is held as a Ref that is tested again when the window loads and when the player
    // answers.
    engine::Ref<WheelUI> self(this);
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, title, text, costType, cost, ok](WindowCheck* box) {
        if (box == nullptr) return;
        // If the screen or its roulette has gone in the meantime, the new window is destroyed
        // here, since there is nothing left to confirm.
        if (!self || !self->m_RouletteData) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        box->WindowType = WindowCheck::EWindowType::eWT_BuyShopItemCheck;
        // Runs the handler passed in ok, a pointer to one of the GetGacha methods, so nothing is
        // sent to the server before the player agrees.
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self, ok](std::any) {
            if (self) ((*self).*ok)();
        });
        box->InitWindow(title, WindowCheck::ETextType::eTT_MidText, text, static_cast<WindowCheck::ECostType>(costType), cost,
                        WindowCheck::EBtnType::eBT_YesOrNo);
    });
}

void WheelUI::ClickBtnGachaFree() {
    // m_CanGetNewOne is false from the moment a spin is sent, which keeps a second purchase from
    // starting while the first is being answered or shown.
    if (!UIBtnReaction() || !m_CanGetNewOne || !m_RouletteData) return;
    const std::string title = Text(m_RouletteData->m_nGoodsNameID);
    Confirm(title, engine::Format(Util::GetTextIndex(ETextIndex::eTI_3037_BuyGachaItemFree), title),
            static_cast<int>(WindowCheck::ECostType::eCT_None), "", &WheelUI::GetGachaFree);
}

void WheelUI::ClickBtnGachaOne() {
    if (!UIBtnReaction() || !m_CanGetNewOne || !m_RouletteData) return;
    const SRouletteData& wheel = *m_RouletteData;
    // A discount other than 0 replaces the price entirely. The same value goes to the balance
    // check, the question and the cost line, so all three agree.
    const uint32_t price = wheel.m_nRouletteDiscount1 != 0 ? wheel.m_nRouletteDiscount1 : wheel.m_nRoulettePriceCount1;
    // CheckMoney opens its own window when the balance is too low, so the handler just stops.
    if (!CheckMoney(price)) return;
    const std::string title = Text(wheel.m_nGoodsNameID);
    Confirm(title, engine::Format(Util::GetTextIndex(ETextIndex::eTI_3038_BuyGachaItemCheck), CostTypeString(wheel.m_nUnitPrice), price, title),
            static_cast<int>(CostLine(wheel.m_nUnitPrice)), std::to_string(price), &WheelUI::GetGachaOne);
}

void WheelUI::ClickBtnGachaTen() {
    if (!UIBtnReaction() || !m_CanGetNewOne || !m_RouletteData) return;
    const SRouletteData& wheel = *m_RouletteData;
    const uint32_t price = wheel.m_nRouletteDiscount2 != 0 ? wheel.m_nRouletteDiscount2 : wheel.m_nRoulettePriceCount2;
    if (!CheckMoney(price)) return;
    const std::string title = Text(wheel.m_nGoodsNameID);
    Confirm(title, engine::Format(Util::GetTextIndex(ETextIndex::eTI_3038_BuyGachaItemCheck), CostTypeString(wheel.m_nUnitPrice), price, title),
            static_cast<int>(CostLine(wheel.m_nUnitPrice)), std::to_string(price), &WheelUI::GetGachaTen);
}

bool WheelUI::CheckMoney(uint32_t cost) {
    // Wheels triggered by an item cost no currency and pass. Units other than gold and gems pass
    // too: their balance is not compared on the client.
    if (!m_RouletteData || m_RouletteData->m_nTriggerType == eRTTT_UseItem) return true;
    const ECurrencyType unit = m_RouletteData->m_nUnitPrice;
    if (unit != eCI_Gold && !mall::IsGem(unit)) return true;
    std::shared_ptr<CharData> me = mall::Me();
    const int balance = me ? (unit == eCI_Gold ? me->Gold() : me->Diamond()) : 0;
    // The sign is tested before the cast, because a balance of -1 would otherwise turn into
    // 4294967295 and cover any cost.
    if (balance >= 0 && static_cast<uint32_t>(balance) >= cost) return true;
    const ETextIndex text = unit == eCI_Gold ? ETextIndex::eTI_3002_GoldNotEnough : ETextIndex::eTI_3001_DiamondNotEnough;
    engine::Ref<WheelUI> self(this);
    const WindowCheck::ECostType line = CostLine(unit);
    MainUI::LoadWindowUI<WindowCheck>(EUI::window_default, [self, text, line, cost](WindowCheck* box) {
        if (box == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        // Agreeing to this window leads to the currency shop instead of a spin. False is returned
        // at once, without waiting for the answer.
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([self](std::any carrier) {
            if (self) self->OpenCurrencyShopUI(std::move(carrier));
        });
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        Util::GetTextIndex(text), line, std::to_string(cost), WindowCheck::EBtnType::eBT_YesOrNo);
    });
    return false;
}

// A free spin uses the same request as a single paid one, so the message itself does not mark it
// as free.
void WheelUI::GetGachaFree() { GetGachaOne(); }

void WheelUI::GetGachaOne() {
    // The conditions are tested again because the confirm window may have stood open while a
    // refresh or another spin changed them.
    if (!UIBtnReaction() || !m_CanGetNewOne || !m_RouletteData) return;
    Send(eIMH_RouletteOne);
    m_CanGetNewOne = false;
}

void WheelUI::GetGachaTen() {
    if (!UIBtnReaction() || !m_CanGetNewOne || !m_RouletteData) return;
    Send(eIMH_RouletteTen);
    m_CanGetNewOne = false;
}

void WheelUI::Send(int mode) {
    ItemmallData* store = mall::Store();
    if (!m_RouletteData || store == nullptr) return;
    // The menu goes away as soon as the request leaves. If the server refuses, Refresh brings it
    // back; after a spin CloseWindowItemGet does.
    HideMenu(true);
    engine::Log::Warning(std::string(mode == eIMH_RouletteTen ? "BtnGachaTenOK info.m_GachaID " : "BtnGachaOneOK info.m_GachaID ") +
                         std::to_string(m_RouletteData->m_nRouletteID));
    SendData::luaBuyItemmall(mode, static_cast<int>(m_RouletteData->m_nRouletteID), store->m_nGachaNowTimeVersion, 0);
}

// ---------------------------------------------------------------- results

void WheelUI::SetGetItem(float delayTime) {
    ItemmallData* store = mall::Store();
    if (store == nullptr) return;
    // The screen's roulette first; a ticket's roulette the client does not
    // know yet keeps the result until the roulette arrives.
    if (m_IsRouletteFromItem && !m_RouletteData) {
        std::shared_ptr<SRouletteData> known;
        // A ticket's result can arrive before its roulette. Both the data and the status record
        // must be known, otherwise the delay is stored, the roulettes are queried and Refresh
        // calls this method again.
        if (!store->GetRouletteData(m_RouletteFromItemID, known) || !store->GetRouletteStatus(known->m_nRouletteID)) {
            m_PendingDelay = delayTime;
            HideMenu(true);
            SendData::luaQueryItemmall(0, eEQT_Roulette, store->m_nRouletteNowTimeVersion);
            return;
        }
    }
    // The result may come before Init has run, so the set-up is done here and marked as done.
    if (!m_Initialised) {
        SetData();
        SetBotInfo();
        m_Initialised = true;
    }
    // Has to follow the set-up above, because the winning sector is looked up through
    // m_RouletteData. The SetData after it brings the free count, balance and score up to date
    // with the spin.
    SetGachaItemData();
    SetData();
    // When the spin also earned the accumulated reward, its window comes first and the wheel waits
    // until CloseWindowScore calls ClickPlay. The id is set back to 0 so that the window opens
    // once per reward.
    if (store->WheelAccumulateRewardItemID == 0) {
        // A delay of practically 0 skips the timer and requests the spin directly.
        if (std::fabs(delayTime) < 1e-4f) ClickPlay();
        else Invoke("ClickPlay", delayTime);
    } else {
        Show(m_WindowScore, true);
        store->WheelAccumulateRewardItemID = 0;
    }
}

void WheelUI::ClickPlay() {
    // Only raises a request; StepMotion starts the spin in an Update. Clearing deltaRotation stops
    // any coasting left over from a drag.
    m_isClickPlay = true;
    deltaRotation = 0.0f;
    if (m_WindowScore && m_WindowScore->activeSelf()) Show(m_WindowScore, false);
}

void WheelUI::CloseWindowScore() { ClickPlay(); }

bool WheelUI::IsRare(int id) const {
    // Ids below 12 are currencies, as in SetGachaItemData, and are not rare. Otherwise an item
    // counts as rare if it is a gem whose m_ExtVar1 reaches DF_GACHA_RARE_LV; an unknown id does
    // not.
    if (id < 12) return false;
    const ItemQueryTable* items = QueryDB::Item();
    const ItemQueryRow* row = items != nullptr ? items->GetDataByID(id) : nullptr;
    return row != nullptr && row->m_ItemType == EItemType::eIT_Gem && row->m_ExtVar1 >= DF_GACHA_RARE_LV;
}

void WheelUI::SetGachaItemData() {
    ItemmallData* store = mall::Store();
    // The group of the first prize decides the sector where the wheel stops, even when several
    // prizes were won.
    if (!ItemList.empty() && store != nullptr && m_RouletteData)
        itemNumber = static_cast<int>(store->GetGachaGroupByItemID(m_RouletteData->m_nRouletteID, ItemList.front()));
    if (ItemList.size() > static_cast<std::size_t>(DF_GET_TEN_GACHA))
        engine::Log::Warning(engine::Format("The wheel's result holds {0} prizes; those past {1} have no slot and are not shown",
                                            ItemList.size(), DF_GET_TEN_GACHA));
    const ItemQueryTable* items = QueryDB::Item();
    const CurrencyQueryTable* currencies = QueryDB::Currency();
    // The name of a prize: false when its row is unknown (a currency keeps the name it had).
    const auto nameOf = [&](int id, engine::Text* name) {
        if (id < 12) {
            const CurrencyQueryRow* row = currencies != nullptr ? currencies->GetDataByID(id) : nullptr;
            if (row != nullptr) mall::SetText(name, Text(static_cast<uint32_t>(row->m_CurrencyTextID)));
            return true;
        }
        const ItemQueryRow* row = items != nullptr ? items->GetDataByID(id) : nullptr;
        if (row == nullptr) return false;
        mall::SetText(name, row->m_Name.str());
        return true;
    };
    if (ItemList.size() > 1) {
        // Icons of the previous result are destroyed before the lists are cleared, since these
        // Refs are the way to reach them.
        for (std::size_t k = 0; k < m_ItemElements.size(); ++k) {
            if (k < m_ItemNames.size()) mall::SetText(m_ItemNames[k].get(), "");
            if (m_ItemElements[k]) engine::Object::Destroy(m_ItemElements[k].get());
        }
        Show(m_ItemSpotOne, false);
        m_ItemElements.clear();
        // Elements, animators and m_IconPrize are parallel lists with one entry per filled slot,
        // so they are cleared and filled together.
        m_ItemPopOutAnimators.clear();
        m_IconPrize.clear();
        m_PlayCount = 0;
        m_RareItemList.clear();
        for (const engine::Ref<engine::SceneObject>& spot : m_ItemSpots) Show(spot, false);
        std::size_t k = 0;
        // i counts prizes and k counts slots; an unknown prize is skipped without leaving a gap.
        // If the second of three prizes is unknown, slots 0 and 1 are filled and m_IconPrize holds
        // 0 and 2.
        for (std::size_t i = 0; i < ItemList.size() && k < m_ItemSpots.size(); ++i) {
            engine::Text* name = k < m_ItemNames.size() ? m_ItemNames[k].get() : nullptr;
            if (!nameOf(ItemList[i], name)) {
                engine::Log::Warning(engine::Format("The wheel's prize {0} is in no table; it is not shown", ItemList[i]));
                continue;
            }
            Show(name, false);
            engine::Ref<engine::SceneObject> icon =
                m_ItemTemplate ? engine::Object::Instantiate(m_ItemTemplate.get(), m_ItemTemplate->transform()->parent())
                               : engine::Ref<engine::SceneObject>();
            // The copy stays inactive under the template's parent until ShowGachaItemElements
            // switches it on and moves it to its spot.
            if (icon) icon->SetActive(false);
            // An empty entry is pushed when there is no animator, so the index still matches the
            // slot; ProgressOf then counts it as played.
            m_ItemPopOutAnimators.push_back(icon ? icon->GetComponent<engine::Animator>() : engine::Ref<engine::Animator>());
            m_ItemElements.push_back(icon);
            m_IconPrize.push_back(static_cast<int>(i));
            ++k;
        }
        return;
    }
    // An empty result changes nothing further, and the icons of the previous one remain.
    if (ItemList.size() != 1) return;
    for (const engine::Ref<engine::SceneObject>& spot : m_ItemSpots) Show(spot, false);
    if (m_ItemElementOne) engine::Object::Destroy(m_ItemElementOne.get());
    // Emptied right after the destruction, because the returns below can leave before a new icon
    // is made; StepReveal then finds none and does nothing.
    m_ItemElementOne = engine::Ref<engine::SceneObject>();
    mall::SetText(m_ItemNameOne.get(), "");
    m_IsItemOnePlayed = false;
    const int id = ItemList.front();
    if (!nameOf(id, m_ItemNameOne.get())) return;
    Show(m_ItemSpotOne, true);
    if (!m_ItemTemplate || !m_ItemSpotOne) return;
    m_ItemElementOne = engine::Object::Instantiate(m_ItemTemplate.get(), m_ItemSpotOne->transform());
    if (!m_ItemElementOne) return;
    m_ItemElementOne->SetActive(true);
    engine::Ref<ElementItem> view = mall::Ensure<ElementItem>(m_ItemElementOne);
    if (view) {
        // The star and number lists may be empty, in which case 0 is used.
        view->m_Star = ItemStarList.empty() ? 0 : ItemStarList.front();
        view->InitItem(MainUI::CommonLoader(), 0, 0, id, -1, EItemShowType::eIT_Item, ItemNums.empty() ? 0 : ItemNums.front(),
                       id < 12 ? ESlotItemContentType::eSICT_Currency : ESlotItemContentType::eSICT_Item, 0);
    }
}

void WheelUI::ShowGachaItemElements() {
    const int k = m_PlayCount;
    // Past the last icon only the counter moves, so a caller that loops on m_PlayCount still comes
    // to an end.
    if (k < 0 || k >= static_cast<int>(m_ItemElements.size())) {
        ++m_PlayCount;
        return;
    }
    const std::size_t at = static_cast<std::size_t>(k);
    // Slot and prize index differ once an unknown prize was skipped, so id, stars and number are
    // read through m_IconPrize, while spots, names and icons use the slot.
    const std::size_t prize = static_cast<std::size_t>(m_IconPrize[at]);
    const int id = ItemList[prize];
    if (at < m_ItemSpots.size()) Show(m_ItemSpots[at], true);
    if (at < m_ItemNames.size()) Show(m_ItemNames[at], true);
    engine::Ref<engine::SceneObject> icon = m_ItemElements[at];
    if (icon) {
        icon->SetActive(true);
        engine::Ref<ElementItem> view = mall::Ensure<ElementItem>(icon);
        if (view) {
            view->m_Star = prize < ItemStarList.size() ? ItemStarList[prize] : 0;
            view->InitItem(MainUI::CommonLoader(), 0, 0, id, -1, EItemShowType::eIT_Item,
                           prize < ItemNums.size() ? ItemNums[prize] : 0,
                           id < 12 ? ESlotItemContentType::eSICT_Currency : ESlotItemContentType::eSICT_Item, 0);
        }
        if (at < m_ItemSpots.size() && m_ItemSpots[at]) icon->transform()->SetParent(m_ItemSpots[at]->transform(), false);
    }
    // Stores the slot and not the prize index, because StepReveal uses it to reach into
    // m_ItemElements.
    if (IsRare(id)) m_RareItemList.push_back(k);
    ++m_PlayCount;
}

void WheelUI::OpenWindowItemGet() {
    Show(m_WindowItemGet, true);
    Show(m_ItemConfirm, true);
    m_MenuTop = m_MenuTopMarquee = m_SceneShow = m_BackShow = m_MenuShow = false;
    SetMenuState();
}

void WheelUI::CloseWindowItemGet() {
    Show(m_WindowItemGet, false);
    // The round ends here: the next spin is allowed again and the back button returns.
    m_CanGetNewOne = true;
    DefaultMenu(true);
    SetMenuState();
}

// ---------------------------------------------------------------- the wheel's motion

float WheelUI::WheelAngle() const {
    if (!m_Wheel) return 0.0f;
    // fmod keeps the sign of its input, so negative angles are lifted by one turn: -30 becomes
    // 330. The sector arithmetic depends on this.
    float a = std::fmod(m_Wheel->transform()->localEulerAngles().z, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

void WheelUI::SetWheelAngle(float degrees) {
    if (m_Wheel) m_Wheel->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Returns the direction from the first point to the second in degrees, counter-clockwise from the
// positive x axis. From (0, 0) to (0, -5) acos gives 90, and the negative dy turns it into 270.
float WheelUI::AngleBetweenPoints(const engine::Vector2& position1, const engine::Vector2& position2) {
    const float dx = position2.x - position1.x, dy = position2.y - position1.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction; 0 is returned before the division by the length.
    if (length == 0.0f) return 0.0f;
    // Rounding can push the quotient slightly beyond 1, where acos would yield NaN, hence the
    // clamp.
    float angle = std::acos(std::clamp(dx / length, -1.0f, 1.0f)) * 57.29578f;
    if (dy < 0.0f) angle = 360.0f - angle;
    return angle;
}

// Returns the centre and writes the pointer to the parameter. Both are used together in
// AngleBetweenPoints, so they must be in the same coordinate space.
engine::Vector2 WheelUI::WheelCentreAndPointer(engine::Vector2& pointer) const {
    pointer = engine::InputSource::pointerPosition();
    if (!m_Wheel) return {};
    const engine::Vector3 c = m_Wheel->transform()->position();
    return {c.x, c.y};
}

void WheelUI::DownOnWheel() {
    // A running spin cannot be grabbed. Otherwise the press stops the coasting and notes the
    // pointer's angle, so the first drag step starts from 0 and the wheel does not jump.
    if (m_isSpinning) return;
    m_isMouseDrag = true;
    deltaRotation = 0.0f;
    engine::Vector2 pointer;
    const engine::Vector2 centre = WheelCentreAndPointer(pointer);
    previousRotation = AngleBetweenPoints(centre, pointer);
}

void WheelUI::Tick() {
    // Counted before the test, so m_Ticks advances even on a wheel without the pointer animation.
    ++m_Ticks;
    if (!m_TickTween) return;
    m_TickTween->ResetToBeginning();
    m_TickTween->SetEnabled(true);
}

void WheelUI::SpinWheel(float time, float maxAngle, bool openGet) {
    Spin s;
    s.duration = time;
    s.openGet = openGet;
    m_isSpinning = true;
    // Takes the request back, otherwise StepMotion would start another spin as soon as this one
    // ended.
    m_isClickPlay = false;
    s.elapsed = 0.0f;
    s.start = WheelAngle();
    // maxAngle is the absolute end angle and not a distance. From 100 to -920 the total is -1020,
    // so the wheel turns towards smaller angles.
    s.total = maxAngle - s.start;
    s.previous = s.start;
    m_Spin = s;
    StepSpin();
}

void WheelUI::StepSpin() {
    if (!m_Spin) return;
    Spin& s = *m_Spin;
    if (s.elapsed < s.duration) {
        const int sector = SectorOf(s.previous);
        // Computed from the start and the elapsed share of the time, not added to the last angle,
        // so frame rate and rounding do not build up an error.
        SetWheelAngle(s.start + s.total * m_Curve.Evaluate(s.elapsed / s.duration));
        s.elapsed += engine::Time::deltaTime();
        const float now = WheelAngle();
        if (now > static_cast<float>(45 * sector + 45)) Tick();
        s.previous = now;
        return;
    }
    // The curve ends just below 1, so the exact end angle is written here.
    SetWheelAngle(s.start + s.total);
    m_isSpinning = false;
    // s refers to the contents of m_Spin, so it must not be used after this reset.
    m_Spin.reset();
    OpenWindowItemGet();
}

void WheelUI::StepMotion() {
    if (m_isSpinning) return;
    if (m_isClickPlay) {
        randomTime = engine::Random::Range(3, 5);
        const int offset = engine::Random::Range(5, 40);
        // Sector n spans 225 - 45n to 270 - 45n degrees, and the offset keeps the stop at least 5
        // degrees from its edges. With 3 turns, offset 20 and itemNumber 2 the target is 270 - 20
        // - 1080 - 90 = -920, which equals 160 and lies between 135 and 180.
        SpinWheel(4.0f, static_cast<float>(270 - offset - 360 * randomTime - 45 * itemNumber), false);
        return;
    }
    if (m_isMouseDrag) {
        // Also ends the drag when the release itself was missed but the pointer is no longer
        // pressed. deltaRotation keeps the last step, with which the wheel coasts on.
        if (engine::InputSource::pointerUpThisFrame() || !engine::InputSource::pointerPressed()) {
            m_isMouseDrag = false;
            return;
        }
        engine::Vector2 pointer;
        const engine::Vector2 centre = WheelCentreAndPointer(pointer);
        currentRotation = AngleBetweenPoints(centre, pointer);
        // Brought into the range above -180 up to 180 so that crossing the 0 line is no jump: from
        // 350 to 10 the raw step is 340 and becomes -20, and subtracting it turns the wheel
        // forward by 20.
        float step = previousRotation - currentRotation;
        while (step > 180.0f) step -= 360.0f;
        while (step <= -180.0f) step += 360.0f;
        // Caps one frame's turn at deltaLimit in either direction, which also limits the speed at
        // which the wheel can start coasting.
        if (std::fabs(step) > deltaLimit) step = step > 0.0f ? deltaLimit : -deltaLimit;
        deltaRotation = step;
        // Follows the real pointer even after a capped step, so the wheel does not catch up on the
        // rest later.
        previousRotation = currentRotation;
        const int before = SectorOf(WheelAngle());
        SetWheelAngle(WheelAngle() - step);
        const int after = SectorOf(WheelAngle());
        engine::Log::Info(engine::Format("before:{0}   after:{1}", before, after));
        if (before != after) Tick();
        return;
    }
    if (deltaRotation == 0.0f) return;
    const int before = SectorOf(WheelAngle());
    SetWheelAngle(WheelAngle() - deltaRotation);
    // The loss grows with the frame time; if the product is 0.1, a step of 10 becomes 9. The min
    // keeps the factor from going below 0 in a long frame, which would turn the wheel back.
    deltaRotation *= 1.0f - std::min(1.0f, deltaReduce * engine::Time::deltaTime());
    if (SectorOf(WheelAngle()) != before) Tick();
}

void WheelUI::StepReveal() {
    const int built = static_cast<int>(m_ItemElements.size());
    // m_PlayCount is the state of the reveal: 0 means nothing is shown, 1 to built is the number
    // of icons out, and built + 1 means finished, which this condition then shuts out.
    if (ItemList.size() > 1 && built > 0 && m_PlayCount <= built) {
        const bool press = engine::InputSource::pointerDownThisFrame();
        // A press brings out all remaining icons at once. Once they are all out it has no effect,
        // and the closing step below still waits for the last animation.
        if (press && m_PlayCount <= built - 1) {
            while (m_PlayCount < built) ShowGachaItemElements();
            return;
        }
        if (m_PlayCount == 0) {
            ShowGachaItemElements();
            return;
        }
        // The next icon starts when the latest one is half through its animation. m_PlayCount is
        // between 1 and built here, so the index is valid.
        if (ProgressOf(m_ItemPopOutAnimators[static_cast<std::size_t>(m_PlayCount - 1)]) < 0.5f) return;
        if (m_PlayCount == built) {
            // The effects of the rare prizes come on together, after the last icon is half out and
            // not one by one.
            for (int k : m_RareItemList)
                if (k >= 0 && k < built && m_ItemElements[static_cast<std::size_t>(k)])
                    Show(m_ItemElements[static_cast<std::size_t>(k)]->FindChild("effect_special"), true);
            m_RareItemList.clear();
            m_PlayCount = built + 1;
        } else {
            ShowGachaItemElements();
        }
        return;
    }
    if (ItemList.size() == 1 && !m_IsItemOnePlayed && m_ItemElementOne) {
        // A single prize waits for its whole animation before its effect and the confirm button
        // are shown; the flag keeps this from repeating in later frames.
        if (ProgressOf(m_ItemElementOne->GetComponent<engine::Animator>()) < 1.0f) return;
        if (IsRare(ItemList.front())) Show(m_ItemElementOne->FindChild("effect_special"), true);
        m_IsItemOnePlayed = true;
        Show(m_ItemConfirm, true);
    }
}

void WheelUI::Update() {
    MainMenu::Update();
    // The state is read once before the steps. A spin that ends in StepSpin therefore does not run
    // StepMotion in the same frame, and one started by StepMotion, which has already taken its
    // first step, is not advanced twice.
    const bool spinning = m_isSpinning;
    if (spinning) StepSpin();
    if (!spinning) StepMotion();
    // Called whether or not the wheel turns; its pace comes from the icons' animators and the
    // pointer.
    StepReveal();
}

}  // namespace TzUI
