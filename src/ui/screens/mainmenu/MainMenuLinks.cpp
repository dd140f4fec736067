/*
 * Forwards requests from lower layers to the hub, looking it up afresh on each call, so no pointer
 * to it is kept here and a request without a hub is dropped.
 */
#include "ui/screens/mainmenu/MainMenuLinks.h"

#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

void MainMenuEffectsLink::ShowGainKeyEffect() {
    if (MainMenu* hub = MainMenu::Hub()) hub->ShowGainKeyEffect();
}

void MainMenuEffectsLink::SetPointUI() {
    if (MainMenu* hub = MainMenu::Hub()) hub->SetPointUI();
}

// The scene is static on MainMenu, so the hub check is what yields -1 without one.
int MainMenuEffectsLink::HomeScene() { return MainMenu::Hub() != nullptr ? MainMenu::m_nowScene() : -1; }

void MainMenuEffectsLink::ReKey() {
    if (MainMenu* hub = MainMenu::Hub()) hub->ReKey(0);
}

void MainMenuEffectsLink::ChannelPushMsg(std::shared_ptr<ChatData> line) {
    if (MainMenu* hub = MainMenu::Hub()) hub->ChannelPushMsg(std::move(line));
}

void MainMenuEffectsLink::OpenAbyssUI() {
    if (MainMenu* hub = MainMenu::Hub()) hub->OpenAbyssUI();
}

void MainMenuEffectsLink::HomeBtnClick() {
    if (MainMenu* hub = MainMenu::Hub()) hub->HomeBtnClick();
}

}  // namespace TzUI
