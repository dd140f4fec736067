/*
 * Passes guild events on to the screens that show them. The search and donation calls look up
 * their window each time and do nothing when none is found, while a created guild goes through a
 * static call.
 */
#include "ui/screens/guild/GuildScreensLink.h"

#include "ui/framework/MainUI.h"
#include "ui/lists/WindowInput.h"
#include "ui/screens/guild/GuildCreateUI.h"
#include "ui/screens/guild/WindowDonate.h"

namespace TzUI {

void GuildScreensLink::ClearSearchGuildData() {
    if (auto* window = MainUI::GetWindowUI<WindowInput>(UIName::EUI::window_input)) window->ClearSearchGuildData();
}

void GuildScreensLink::SetSearchGuildData(std::shared_ptr<GuildBaseData>) {
    if (auto* window = MainUI::GetWindowUI<WindowInput>(UIName::EUI::window_input)) window->SetSearchGuildData();
}

void GuildScreensLink::GuildCreated() { GuildCreateUI::Created(); }

void GuildScreensLink::DonationDone() {
    if (auto* window = MainUI::GetWindowUI<WindowDonate>(UIName::EUI::window_donate)) window->Answered();
}

}  // namespace TzUI
