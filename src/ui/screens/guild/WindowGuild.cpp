/*
 * Looks up the panel's two texts on waking, then hides the panel; SetData fills them from
 * BaseGuildData, which must be set first or the old texts stay.
 */
#include "ui/screens/guild/WindowGuild.h"

#include "data/player/GuildBaseData.h"
#include "engine/SceneObject.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

void WindowGuild::Awake() {
    m_TxtName = mall::Find<engine::Text>(gameObject(), "txt_name");
    m_TxtPost = mall::Find<engine::Text>(gameObject(), "txt_post");
    gameObject()->SetActive(false);
}

void WindowGuild::SetData() {
    if (!BaseGuildData) return;
    mall::SetText(m_TxtPost.get(), guild::Plain(BaseGuildData->Recruit()));
    mall::SetText(m_TxtName.get(), guild::Plain(BaseGuildData->LeaderName()));
}

}  // namespace TzUI
