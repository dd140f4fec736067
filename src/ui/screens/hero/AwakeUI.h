#pragma once
// TzUI::AwakeUI: the awakening screen "ui_awake" the awakening show opens
// while its cutscene plays: the effect "s70078" shown, every part of the
// menu bar hidden. When the show raises eER_HeroAwake it has the show
// destroyed, which removes this screen and shows the top screens again.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class AwakeUI : public MainMenu {
public:
    AwakeUI() = default;
    AwakeUI(const AwakeUI&) = default;

    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> m_Effect;
};

}  // namespace TzUI
