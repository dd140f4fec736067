#pragma once
// TzUI::WindowGuild: the detail panel that unfolds under a guild row: the
// leader's name ("txt_name") and the recruitment text ("txt_post"). A plain
// component of the list's panel object, hidden when it is created.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class GuildBaseData;

namespace TzUI {

class WindowGuild : public engine::Component {
public:
    WindowGuild() = default;
    WindowGuild(const WindowGuild&) : engine::Component() {}

    std::shared_ptr<GuildBaseData> BaseGuildData;

    // Writes the guild's leader and recruitment text; nothing without a guild.
    void SetData();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_TxtName;
    engine::Ref<engine::Text> m_TxtPost;
};

}  // namespace TzUI
