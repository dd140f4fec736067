#pragma once
// What the parts below the screens ask of the hub, answered by the hub on
// the screen stack (nothing without one): the countdowns' and the receivers'
// IMainMenuEffects. The shell wires it.
#include <memory>

#include "data/local/IMainMenuEffects.h"

namespace TzUI {

class MainMenuEffectsLink : public IMainMenuEffects {
public:
    void ShowGainKeyEffect() override;
    void SetPointUI() override;
    int HomeScene() override;
    void ReKey() override;
    void ChannelPushMsg(std::shared_ptr<ChatData> line) override;
    void OpenAbyssUI() override;
    void HomeBtnClick() override;
};

}  // namespace TzUI
