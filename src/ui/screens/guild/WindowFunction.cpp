/*
 * Shows the own guild's join mode as two toggles and sends a change on confirm. Init sets the
 * toggles from FreeApply, and ClickAdmitBtn compares them with it again before closing.
 */
#include "ui/screens/guild/WindowFunction.h"

#include "data/player/GuildData.h"
#include "engine/SceneObject.h"
#include "net/bridge/SendData.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

void WindowFunction::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_Join = mall::Find<engine::Toggle>(root, "window/area_select/guild_join/join");
    m_Apply = mall::Find<engine::Toggle>(root, "window/area_select/guild_join/apply");
    m_BtnAdmit = mall::Find<engine::Button>(root, "window/buttons/btn_admit");
    m_Title = mall::Find<engine::Text>(root, "window/txt_title");
    if (m_BtnAdmit) m_BtnAdmit->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowFunction::ClickAdmitBtn));
}

void WindowFunction::Init() {
    mall::SetText(m_Title.get(), guild::Text(ETextIndex::eTI_244_GuildRecruitLimit));
    std::shared_ptr<::GuildData> own = guild::Own();
    // Without a guild the window shows by application.
    const bool free = own && own->FreeApply();
    if (m_Join) m_Join->SetIsOn(free);
    if (m_Apply) m_Apply->SetIsOn(!free);
}

void WindowFunction::ClickAdmitBtn() {
    // Free join needs join on and apply off; both on, both off or a missing join toggle all count
    // as by application.
    const bool wanted = m_Join && m_Join->isOn() && !(m_Apply && m_Apply->isOn());
    std::shared_ptr<::GuildData> own = guild::Own();
    if (own && wanted != own->FreeApply()) SendData::luaAutoJoin(wanted ? 1 : 0);
    ClickWindowOutSide();
}

}  // namespace TzUI
