#pragma once
// TzUI::WindowDonate: the guild donation window "window_donate". Three offers
// (the member record's donation rows of groups 1 to 3: contribution earned,
// price in gold or diamonds, a cover on a closed offer), the player's
// contribution, gold and diamonds, and the cooldown left in whole minutes,
// rounded up (text 440, hours and minutes), red while it is above the limit
// of parameter 81 or the server marks the member limited.
//
// Donating checks, in order: the cooldown (over the limit: offer to clear it
// for parameter 82 diamonds), the contribution cap (3030), the price (gold
// 3002 or diamonds 3001, with the store's currency tab); then
// "UIExchangeDonate" with the group. The analytics event for diamonds spent
// follows the server's answer that the donation was made (Answered). Refresh
// 50 redraws, and tells once when a cooldown seen has ended (3116).
#include <array>
#include <optional>

#include "data/player/GuildMemberData.h"
#include "data/tables/EItemPrice.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowDonate : public WindowUI {
public:
    WindowDonate() = default;
    WindowDonate(const WindowDonate& other) : WindowUI(other) {}

    int m_LastTime = 0;
    int ParameterLimitTime = 0;
    int m_NowDonateCD = 0;
    engine::OrderedMap<EGuildDonateGroup, int> m_DonateList;

    // Whole minutes, rounded up, of a cooldown ending at `end` seen at `now`; 0 when over.
    static int MinutesLeft(int end, int now) { return end > now ? (end - now) / 60 + ((end - now) % 60 != 0 ? 1 : 0) : 0; }

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh refreshType) override;
    void CheckDonateCd();
    void ClickDonateBtn(int group);
    bool IsDonateTimeLimit(bool isDonateLimit);
    bool IsReachMaxDonateCurrency(int earn);
    bool IsCurrencyEnough(EItemPrice priceUnit, int price);
    void CleanDonateTime();
    void OpenGuildShop();
    // The server made the last donation asked for: a gem price reaches analytics.
    void Answered();

private:
    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon, coin, diamond;
        engine::Ref<engine::Text> number, money;
        engine::Ref<engine::SceneObject> lock;
    };
    std::array<Slot, 3> m_Slots;
    engine::Ref<engine::Text> m_NumDonate, m_NumCoin, m_NumDiamond, m_NumTime;
    engine::Ref<engine::Button> m_BtnAdmit;
    // The gem price of the donation waiting for the server's answer.
    std::optional<std::pair<EItemPrice, int>> m_Spending;
};

}  // namespace TzUI
