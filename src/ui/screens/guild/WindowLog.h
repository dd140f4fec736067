#pragma once
// TzUI::WindowLog: the guild war log "window_log", opened from the war map:
// the fights of the war, newest first, on four pages (the player's own
// attacks, the own guild's, the enemy's, all). A dot on the tabs of the
// first three marks unread entries; opening one of those pages marks its
// entries read (kept on the device per character, "#attacker|time|1"), and
// the war map's own dot follows.
#include <array>

#include "data/player/GWarLogData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"
#include "ui/screens/guild/GWarLogTableViewController.h"

namespace TzUI {

class WindowLog : public WindowUI {
public:
    WindowLog() = default;
    WindowLog(const WindowLog& other) : WindowUI(other) {}

    EGWarLogPageType m_NowPage = eGLP_All;
    engine::Ref<GWarLogTableViewController> m_List;
    std::array<engine::Ref<engine::SceneObject>, 4> m_IconPoints;

    void GetChilds() override;
    void Init() override;
    void Refresh(ERefresh code) override;

    void SetTabType(EGWarLogPageType page);
    void SetLogPoint();
    void CloseWindow();
};

}  // namespace TzUI
