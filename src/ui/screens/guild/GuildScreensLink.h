#pragma once
// TzUI::GuildScreensLink: the guild receivers' IGuildScreens served by the
// guild screens: the search result goes to the open input window (which
// reads the guild store's search record itself); a guild made reports the
// diamonds its creation cost, a donation made the gems it cost.
#include "net/receive/IGuildScreens.h"

namespace TzUI {

class GuildScreensLink : public IGuildScreens {
public:
    void ClearSearchGuildData() override;
    void SetSearchGuildData(std::shared_ptr<GuildBaseData> guild) override;
    void GuildCreated() override;
    void DonationDone() override;
};

}  // namespace TzUI
