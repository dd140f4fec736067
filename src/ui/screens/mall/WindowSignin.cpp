/*
 * Shows the seven sign-in days with their rewards and sends a claim when a claimable day is
 * tapped. ShowFromServer initialises an open window again or loads a new one, and Init reads the
 * reward group and login count and hands the count to InitDailyItems, which draws each day. The
 * login count and the claimed-day mask come from the player's CharData, and both the drawing and
 * CheckGetDailyReward derive a day's state from them. GetChilds must run before Init, because it
 * creates the seven day entries that the other methods index.
 */
#include "ui/screens/mall/WindowSignin.h"

#include <utility>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "core/EventKeys.h"
#include "core/EventNote.h"
#include "data/player/CharData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/ItemQueryTable.h"
#include "data/tables/LoginRewardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/bridge/SendData.h"
#include "presentation/actors/EffectManager.h"
#include "ui/framework/EventTriggerListener.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

void WindowSignin::SetGroup(WindowUI& window, int group) {
    if (auto* signin = dynamic_cast<WindowSignin*>(&window)) signin->SetGroupID(group);
}

void WindowSignin::ShowFromServer(int group) {
    if (auto* open = MainUI::GetWindowUI<WindowSignin>(EUI::window_signin)) {
        open->Init();
        return;
    }
    MainUI::LoadWindowUI<WindowSignin>(EUI::window_signin, [group](WindowSignin* window) {
        if (window == nullptr) return;
        window->SetGroupID(group);
        // Set before Init, so that a window opened by the server's event does not raise
        // CHECK_LOGIN_REWARD in turn.
        window->m_IsCheck = true;
        window->Init();
    });
}

void WindowSignin::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Daily = mall::Node(root, "window/area_daily");
    m_NumDays = mall::Find<engine::Text>(root, "window/area_daily/area_days/num_days");
    // Fresh entries drop the earlier bindings and fix the size at seven, which Init and
    // GetDailyReward rely on when they index without a size check.
    m_Days.assign(kDays, Day());
    engine::Ref<WindowSignin> self(this);
    for (int k = 0; k < kDays; ++k) {
        // The day number is one-based and padded to two digits, while k stays zero-based: k = 0
        // binds day01 and its label day01/txt_day01.
        const std::string at = engine::Format("window/area_daily/day{0:D2}", k + 1);
        Day& d = m_Days[static_cast<std::size_t>(k)];
        d.toggle = mall::Find<engine::Toggle>(root, at);
        d.got = mall::Node(root, at + "/img_get");
        d.reached = mall::Node(root, at + "/off/on");
        d.icon = mall::Find<engine::Image>(root, at + "/icon");
        d.amount = mall::Find<engine::Text>(root, at + "/num_number");
        d.name = mall::Find<engine::Text>(root, at + "/txt_name");
        d.shineAnchor = mall::Node(root, at + "/effect_shine");
        d.label = mall::Find<engine::Text>(root, engine::Format("{0}/txt_day{1:D2}", at, k + 1));
        if (engine::Ref<engine::SceneObject> node = mall::Node(root, at))
            if (EventTriggerListener* listener = EventTriggerListener::Get(node.get()))
                listener->onClick.Append(EventTriggerListener::VoidDelegate::FromCallable([self, k](engine::SceneObject*) {
                    if (self) self->GetDailyReward(k);
                }));
    }
}

// Requests the effect that AddShine later fetches by the same name.
void WindowSignin::OnPreLoad(IAsyncRequestLoad& request) { request.AddEffect(m_EffectShineName); }

void WindowSignin::Init() {
    if (!m_IsCheck) EventNote::Invoke(EventKeys::CHECK_LOGIN_REWARD);
    // The toggles only display a state; taps come in through the listener bound in GetChilds.
    for (Day& d : m_Days)
        if (d.toggle) d.toggle->SetInteractable(false);
    // The parameter decides the group on every Init and replaces the value stored by SetGroupID.
    m_GroupID = Util::IntParameter(EParamIndex::e205_ThisMonthLoginReward);
    const LoginRewardQueryTable* table = QueryDB::LoginReward();
    loginRewardData = table != nullptr ? table->GetLoginRewardByGroupID(m_GroupID) : nullptr;
    // Without a reward table entry the day states are not drawn either.
    if (loginRewardData == nullptr) return;
    std::shared_ptr<CharData> me = mall::Me();
    const int loginDays = me ? me->ThisWeekLoginTimes() : 0;
    if (m_NumDays) {
        if (m_NumDays->GetComponent<ReadTextIndex>()) Util::SetReadTextIndexWithFormatText(m_NumDays.get(), loginDays);
        else m_NumDays->SetText(std::to_string(loginDays));
    }
    InitDailyItems(loginDays);
    for (int d = 1; d <= kDays; ++d) {
        engine::Text* label = m_Days[static_cast<std::size_t>(d - 1)].label.get();
        if (label == nullptr) continue;
        // With a ReadTextIndex the format is read anew on each Init; without one, the label's
        // current text serves as the format.
        if (engine::Ref<ReadTextIndex> format = label->GetComponent<ReadTextIndex>())
            label->SetText(engine::Format(format->GetTextIndex(), d));
        else label->SetText(engine::Format(label->text(), d));
    }
}

void WindowSignin::InitDailyItems(int LoginDays) {
    std::shared_ptr<CharData> me = mall::Me();
    const int mask = me ? me->RewardStatus() : 0;
    const int r = LoginDays % 7;
    for (int d = 1; d <= kDays && d <= static_cast<int>(m_Days.size()); ++d) {
        Day& day = m_Days[static_cast<std::size_t>(d - 1)];
        // A full week leaves remainder 0 and counts as seven reached days, so it needs its own
        // case. With 10 logins r is 3 and days 1 to 3 are reached; with 14 all seven are; with 0
        // the first test keeps every day unreached.
        const bool reached = LoginDays >= 1 && (r == 0 || d <= r);
        if (!reached) {
            if (day.toggle) day.toggle->SetIsOnWithoutNotify(false);
            Show(day.shineAnchor, false);
            continue;
        }
        if (day.toggle) day.toggle->SetIsOnWithoutNotify(true);
        Show(day.reached, true);
        // Bit d - 1 stands for day d, so a mask of 5 (binary 101) marks days 1 and 3 as claimed.
        const bool claimed = (mask & (1 << (d - 1))) != 0;
        Show(day.got, claimed);
        if (claimed) {
            Show(day.shineAnchor, false);
            if (day.shine) engine::Object::Destroy(day.shine.get());
            // The reference is emptied along with the object, because AddShine creates a shine
            // only where none is held.
            day.shine = engine::Ref<engine::SceneObject>();
        } else {
            AddShine(day);
            Show(day.shineAnchor, true);
        }
    }
    if (loginRewardData == nullptr) return;
    const ItemQueryTable* items = QueryDB::Item();
    const HeroQueryTable* heroes = QueryDB::Hero();
    ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader();
    std::size_t slot = 0;
    for (const auto& [weekDay, row] : loginRewardData->m_LoginRewardDayData) {
        (void)weekDay;
        if (slot >= m_Days.size()) break;  // seven day slots; further rows have no place
        // Rows fill the slots in the order of the container, not by their weekDay key. The slot
        // advances before the null check, so an empty row leaves its place unfilled and later rows
        // keep theirs.
        Day& day = m_Days[slot++];
        if (row == nullptr) continue;
        const ItemQueryRow* item = items != nullptr ? items->GetDataByID(row->m_RewardID) : nullptr;
        std::string icon;
        // The same reward id is looked up in the item table for type 1 and in the hero table for
        // any other type.
        if (row->m_RewardType == 1) {
            if (item != nullptr) icon = item->m_Icon.str();
        } else if (const HeroQueryRow* hero = heroes != nullptr ? heroes->GetDataByID(row->m_RewardID) : nullptr) {
            icon = hero->m_HeroIcon.str();
        }
        if (loader != nullptr && day.icon && !icon.empty()) loader->RequestIcon(icon, day.icon);
        mall::SetText(day.amount.get(), std::to_string(row->m_RewardAmount));
        if (item != nullptr) mall::SetText(day.name.get(), item->m_Name.str());
    }
}

void WindowSignin::AddShine(Day& day) {
    // An existing shine is kept, which lets InitDailyItems call this on every pass.
    if (day.shine || !day.shineAnchor) return;
    engine::Ref<engine::SceneObject> effect;
    // A valid effect manager supplies the effect itself; otherwise the loader's asset is only a
    // template and must be instantiated.
    if (EffectManager::IsValid()) effect = EffectManager::instance()->FetchEffect(m_EffectShineName);
    else if (ILoadAdapter* loader = IALoader != nullptr ? IALoader : MainUI::CommonLoader())
        if (auto asset = loader->FetchEffect(m_EffectShineName)) effect = engine::ObjectTemplate::Instantiate(*asset);
    if (!effect) return;
    EffectManager::SetEffectAttach(effect->transform(), day.shineAnchor->transform(), nullptr, engine::Vector3());
    day.shine = effect;
}

engine::SceneObject* WindowSignin::Shine(int day) const {
    return day >= 0 && day < static_cast<int>(m_Days.size()) ? m_Days[static_cast<std::size_t>(day)].shine.get() : nullptr;
}

bool WindowSignin::CheckGetDailyReward(int day) {
    std::shared_ptr<CharData> me = mall::Me();
    if (!me) return false;
    const int n = me->ThisWeekLoginTimes();
    // The day is zero-based here, hence >= where InitDailyItems compares one-based days with <=.
    // With 10 logins the remainder is 3, so days 0, 1 and 2 pass and day 3 does not.
    if (n < 1 || (n % 7 != 0 && day >= n % 7)) return false;
    return (me->RewardStatus() & (1 << day)) == 0;
}

void WindowSignin::GetDailyReward(int day) {
    if (day < 0 || day >= kDays || !CheckGetDailyReward(day)) return;
    const Day& d = m_Days[static_cast<std::size_t>(day)];
    // The day shows claimed at once, so it is not asked for twice.
    const bool gotShown = d.got && d.got->activeSelf();
    if (d.toggle && d.toggle->isOn() && !gotShown) {
        Show(d.got, true);
        Show(d.reached, true);
        // The request carries the one-based day number, so index 0 is sent as 1.
        SendData::luaGetLoginReward(day + 1);
    }
    // The shine is only hidden here; InitDailyItems destroys it once the mask reports the day as
    // claimed.
    Show(d.shineAnchor, false);
}

}  // namespace TzUI
