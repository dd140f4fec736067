#pragma once
// TzUI::WindowDisplay: the display window (template "window_display"): one
// page per content type ("page_text", "page_mail", "page_treasure",
// "page_friend", "page_friendbattle", "page_rank"). Its opener sets the
// content type and what that page shows, then calls Init, which shows the
// page of ContenType and hides the others. What each page lists belongs to
// the screens that open it.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/WindowUI.h"

namespace TzUI {

class WindowDisplay : public WindowUI {
public:
    enum class EDisplayCotentType : int32_t {
        eDCT_Text = 0,
        eDCT_Mail = 1,
        eDCT_Treasue = 2,
        eDCT_Friend = 3,
        eDCT_FriendBattle = 4,
        eDCT_Rank = 5,
    };
    enum class EDisplayTextType : int32_t {
        eDTT_GwarMore = 0,
        eDTT_GwarGift = 1,
        eDTT_GuildRaidMore = 2,
        eDTT_GuildRaidGift = 3,
        eDTT_Pvp = 4,
        eDTT_MailGuildMore = 5,
        eDTT_MailActivityMore = 6,
        eDTT_MailSystemMore = 7,
        eDTT_Unnamed8 = 8,
        eDTT_Rank = 9,
        eDTT_GwarLeaderMore = 10,
        eDTT_AbyssMore = 11,
    };

    WindowDisplay() = default;
    WindowDisplay(const WindowDisplay& other) : WindowUI(other) {}

    EDisplayCotentType ContenType = EDisplayCotentType::eDCT_Text;
    EDisplayTextType TextContenType = EDisplayTextType::eDTT_GwarMore;
    int ActivityID = 0;
    int64_t EndTime = 0;
    int DisplayID = 0;

    // The page node of a content type, or null.
    engine::SceneObject* Page(EDisplayCotentType type) const;

    void GetChilds() override;
    void Init() override;

private:
    engine::Ref<engine::SceneObject> m_Pages[6];
};

}  // namespace TzUI
