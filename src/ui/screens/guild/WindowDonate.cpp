/*
 * Fills three donation offers from the member's donation list and the donation table, and sends a
 * donation only after a chain of checks passes. GetChilds finds the widgets; Init reads fresh data
 * into them and leaves m_DonateList, m_LastTime and ParameterLimitTime behind for the clicks. A
 * click runs through ClickDonateBtn, whose three checks return true to go on, or open a box of
 * their own and return false. A gem price stays in m_Spending from the request until Answered
 * reports it.
 */
#include "ui/screens/guild/WindowDonate.h"

#include <string>

#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/GuildDonateQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/EnumNames.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "platform/sdk/CvSDKCall.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"
#include "ui/screens/mall/ShopUI.h"

namespace TzUI {

namespace {

bool IsGemPrice(EItemPrice unit) { return unit == eIP_PayGem || unit == eIP_FreeGem; }

// Adds the seconds elapsed to the server time held by the character, cut to int to match the end
// time given to MinutesLeft.
int Now(const CharData& me) { return static_cast<int>(me.ServerTime() + me.ElapsedSecond()); }

}  // namespace

// Paths use the one-based number, so j = 0 looks under element_donate01 for icon01, while the
// click handler passes the zero-based j that Init also uses as the group.
void WindowDonate::GetChilds() {
    engine::SceneObject* root = gameObject();
    for (int j = 0; j < 3; ++j) {
        const int n = j + 1;
        const std::string at = engine::Format("window/area_charge/element_donate{0:D2}", n);
        Slot& s = m_Slots[static_cast<std::size_t>(j)];
        s.button = mall::Find<engine::Button>(root, at);
        s.icon = mall::Find<engine::Image>(root, engine::Format("{0}/icon{1:D2}", at, n));
        s.number = mall::Find<engine::Text>(root, engine::Format("{0}/number{1:D2}/num_number{1:D2}", at, n));
        s.money = mall::Find<engine::Text>(root, engine::Format("{0}/cost{1:D2}/num_money{1:D2}", at, n));
        s.coin = mall::Find<engine::Image>(root, engine::Format("{0}/cost{1:D2}/icon_coin{1:D2}", at, n));
        s.diamond = mall::Find<engine::Image>(root, engine::Format("{0}/cost{1:D2}/icon_diamond{1:D2}", at, n));
        s.lock = mall::Node(root, engine::Format("{0}/lock{1:D2}", at, n));
        engine::Ref<WindowDonate> self(this);
        if (s.button)
            s.button->onClick.AddListener(engine::UIEvent<void()>::Listener::FromCallable([self, j] {
                if (WindowDonate* w = self.get()) w->ClickDonateBtn(j);
            }));
    }
    m_NumDonate = mall::Find<engine::Text>(root, "window/donate/num_donate");
    m_NumCoin = mall::Find<engine::Text>(root, "window/coin/num_coin");
    m_NumDiamond = mall::Find<engine::Text>(root, "window/diamond/num_diamond");
    m_NumTime = mall::Find<engine::Text>(root, "window/time/num_time");
    m_BtnAdmit = mall::Find<engine::Button>(root, "window/buttons/btn_admit");
    if (m_BtnAdmit) m_BtnAdmit->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowDonate::OpenGuildShop));
}

void WindowDonate::Init() {
    std::shared_ptr<GuildMemberData> m = guild::MyMember();
    std::shared_ptr<CharData> me = guild::Me();
    if (!m || !me) return;
    m_DonateList = m->DonateGroup();
    // With an end time 125 seconds ahead this gives 125 / 60 = 2, plus 1 for the remainder, so 3
    // minutes; the clock text then gets 0 and 3.
    m_LastTime = MinutesLeft(m->DonateTime(), Now(*me));
    const std::string clock = engine::Format(guild::Text(ETextIndex::eTI_440_ClockTime), m_LastTime / 60, m_LastTime % 60);
    // A finished cooldown lifts the limit mark on the member record here, before IsDonateLimit is
    // read below and on a click.
    if (m_LastTime < 1) m->SetIsDonateLimit(false);
    CheckDonateCd();
    const GuildDonateQueryTable* table = QueryDB::GuildDonate();
    for (int j = 0; j < 3; ++j) {
        const int* id = m_DonateList.get(static_cast<EGuildDonateGroup>(j));
        // A group missing from the list leaves its slot as it was.
        if (id == nullptr) continue;
        Slot& s = m_Slots[static_cast<std::size_t>(j)];
        const GuildDonateQueryRow* row = table != nullptr ? table->GetDataByID(*id) : nullptr;
        if (row != nullptr) {
            // The contribution earned doubles as the open flag: a row that earns 0 is shown locked
            // with its button off.
            const bool open = row->m_GetDonate != 0;
            if (s.button) s.button->SetEnabled(open), s.button->SetInteractable(open);
            mall::SetText(s.number.get(), std::to_string(row->m_GetDonate));
            mall::SetText(s.money.get(), std::to_string(row->m_Price));
            Show(s.lock, !open);
            if (IsGemPrice(row->m_PriceUnit)) Show(s.diamond, true), Show(s.coin, false);
            else if (row->m_PriceUnit == eIP_Gold) Show(s.diamond, false), Show(s.coin, true);
        } else {
            if (s.button) s.button->SetEnabled(false), s.button->SetInteractable(false);
            mall::SetText(s.number.get(), "0");
            mall::SetText(s.money.get(), guild::Text(ETextIndex::eTI_950_));
            Show(s.coin, false), Show(s.diamond, false), Show(s.lock, true);
        }
    }
    ParameterLimitTime = Util::IntParameter(EParamIndex::e81_FamilyDonateTimeLimit);
    // The same test as in IsDonateTimeLimit, so the red clock and the refusal agree; a cooldown
    // exactly equal to the limit still allows a donation.
    const bool limited = m->IsDonateLimit() || m_LastTime > ParameterLimitTime;
    mall::SetText(m_NumTime.get(), (limited ? "<color=#CF6D86FF>" : "<color=#524E4DFF>") + clock + "</color>");
    mall::SetText(m_NumDonate.get(), std::to_string(me->Contribution()));
    mall::SetText(m_NumCoin.get(), std::to_string(me->Gold()));
    mall::SetText(m_NumDiamond.get(), std::to_string(me->Diamond()));
}

void WindowDonate::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_GuildDonate_Change) return;
    CheckDonateCd();
    Init();
}

// m_NowDonateCD remembers that a cooldown was seen. If Init reads 30 minutes it becomes 30 and
// stays so while time remains; once m_LastTime reaches 0 the box opens and it drops to 0, so the
// next call just copies 0 and stays quiet.
void WindowDonate::CheckDonateCd() {
    if (m_NowDonateCD < 1) {
        m_NowDonateCD = m_LastTime;
    } else if (m_LastTime <= 0) {
        guild::Open(guild::Box(guild::Text(ETextIndex::eTI_3116_CleanDonateTimeSuccess)), engine::Ref<engine::Component>(this));
        m_NowDonateCD = 0;
    }
}

void WindowDonate::ClickDonateBtn(int group) {
    std::shared_ptr<GuildMemberData> m = guild::MyMember();
    if (!guild::Own() || !m) return;
    if (!IsDonateTimeLimit(m->IsDonateLimit())) return;
    const int* id = m_DonateList.get(static_cast<EGuildDonateGroup>(group));
    if (id == nullptr) return;
    const GuildDonateQueryTable* table = QueryDB::GuildDonate();
    const GuildDonateQueryRow* row = table != nullptr ? table->GetDataByID(*id) : nullptr;
    if (row == nullptr) return;
    if (!IsReachMaxDonateCurrency(row->m_GetDonate)) return;
    if (!IsCurrencyEnough(row->m_PriceUnit, row->m_Price)) return;
    SendData::luaExchangeDonate(group);
    // Only a gem price waits for the answer; a gold donation clears what an earlier gem donation
    // left, so the next answer is not logged with an old price.
    if (IsGemPrice(row->m_PriceUnit)) m_Spending = std::make_pair(row->m_PriceUnit, row->m_Price);
    else m_Spending.reset();
}

void WindowDonate::Answered() {
    if (!m_Spending) return;
    CvSDKCall::API_EventLog_SpentCredits(m_Spending->second, engine::EnumName(m_Spending->first), "eBSL_FamilyExchangeDonate");
    // Emptied after the log, so a second answer reports nothing.
    m_Spending.reset();
}

bool WindowDonate::IsDonateTimeLimit(bool isDonateLimit) {
    if (!isDonateLimit && m_LastTime <= ParameterLimitTime) return true;
    const int cost = Util::IntParameter(EParamIndex::e82_FamilyDonateClearTimeCost);
    std::shared_ptr<CharData> me = guild::Me();
    engine::Ref<WindowDonate> self(this);
    // The limit is held in minutes and the text takes hours, so 240 would be written as 4. The
    // last Cost argument carries whether the character has enough gems.
    guild::Open(guild::Box(engine::Format(guild::Text(ETextIndex::eTI_3029_CleanDonateTime),
                                        Util::IntParameter(EParamIndex::e81_FamilyDonateTimeLimit) / 60, cost)).Type(WindowCheck::EWindowType::eWT_CostGem).Cost(WindowCheck::ECostType::eCT_Diamond, std::to_string(cost), me && me->CheckCurrency(eCI_FreeGem, cost)).Yes([self] { if (WindowDonate* w = self.get()) w->CleanDonateTime(); }),
                self);
    return false;
}

bool WindowDonate::IsReachMaxDonateCurrency(int earn) {
    std::shared_ptr<CharData> me = guild::Me();
    // True lets the donation go on; a missing character record counts as no room and opens the box
    // too.
    if (me && me->CheckMaxCurrency(eCI_Contribution, earn)) return true;
    guild::Open(guild::Box(guild::Text(ETextIndex::eTI_3030_LimitContribute)), engine::Ref<engine::Component>(this));
    return false;
}

bool WindowDonate::IsCurrencyEnough(EItemPrice priceUnit, int price) {
    std::shared_ptr<CharData> me = guild::Me();
    ETextIndex text{};
    WindowCheck::ECostType costType{};
    bool enough = true;
    // Without a character record, enough becomes false for gold and gems alike, so the box opens
    // and no request is sent.
    if (priceUnit == eIP_Gold) {
        enough = me && me->CheckCurrency(eCI_Gold, price);
        text = ETextIndex::eTI_3002_GoldNotEnough, costType = WindowCheck::ECostType::eCT_Money;
    } else if (IsGemPrice(priceUnit)) {
        enough = me && me->CheckCurrency(priceUnit == eIP_PayGem ? eCI_PayGem : eCI_FreeGem, price);
        text = ETextIndex::eTI_3001_DiamondNotEnough, costType = WindowCheck::ECostType::eCT_Diamond;
    }
    if (enough) return true;
    engine::Ref<WindowDonate> self(this);
    guild::Open(guild::Box(engine::Format(guild::Text(text), price)).Cost(costType, std::to_string(price)).Yes([self] { if (WindowDonate* w = self.get()) w->OpenCurrencyShopUI(); }),
                self);
    return false;
}

void WindowDonate::CleanDonateTime() {
    const int cost = Util::IntParameter(EParamIndex::e82_FamilyDonateClearTimeCost);
    std::shared_ptr<CharData> me = guild::Me();
    // Checked again because the balance may have changed while the box was open; on failure the
    // request and the event are both skipped.
    if (!me || !me->CheckCurrency(eCI_FreeGem, cost)) return;
    SendData::luaClearDonateTime();
    CvSDKCall::API_EventLog_SpentCredits(cost, "eCI_FreeGem", "eBSL_FamilyDonateTime");
}

void WindowDonate::OpenGuildShop() {
    ShopUI::Open(eSTT_Guild, nullptr);
    CloseBtnClick();
}

}  // namespace TzUI
