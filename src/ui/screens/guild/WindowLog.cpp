/*
 * Shows one page of the war log at a time and keeps the unread dots in step with the entries' read
 * state. GetChilds finds the nodes and wires the tabs; the opening, a click on another tab and an
 * update notice then each rebuild the list. The page is held twice, in m_NowPage here and in
 * m_Page of the list, so both are set together before the list's Init. SetLogPoint derives the
 * dots afresh from the guild store, and therefore has to follow a change of read state.
 */
#include "ui/screens/guild/WindowLog.h"

#include <string>

#include "data/local/GlobalPlayerSetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GWarGameUI.h"
#include "ui/screens/guild/GWarLogTableViewController.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

namespace {
// The tabs of the pages Self, Army, Enemy and All.
const char* const kTabs[] = {"tab_vip", "tab_novice", "tab_guild", "tab_world"};
}  // namespace

void WindowLog::GetChilds() {
    engine::SceneObject* root = gameObject();
    m_List = mall::Ensure<GWarLogTableViewController>(mall::Node(root, "window/scrollview"));
    if (m_List) {
        engine::Ref<engine::SceneObject> cell = mall::Node(root, "window/scrollview/viewport/content/element_log");
        mall::Ensure<GWarLogTableViewCell>(cell);
        mall::Ensure<ElementGWarLog>(cell);
        if (cell) m_List->cellBase = cell;
    }
    engine::Ref<WindowLog> self(this);
    for (int k = 0; k < 4; ++k) {
        const std::string tab = std::string("window/area_tabs/") + kTabs[k];
        m_IconPoints[static_cast<std::size_t>(k)] = mall::Node(root, tab + "/icon_point");
        Show(m_IconPoints[static_cast<std::size_t>(k)], false);
        // The index k is cast straight to the page, so kTabs must keep the order of
        // EGWarLogPageType: tab_guild, at k = 2, opens page 2.
        if (engine::Ref<engine::SceneObject> node = mall::Node(root, tab))
            mall::Ensure<engine::EventTrigger>(node)->Add(engine::EventTriggerType::PointerClick,
                                                         [self, k](engine::BaseEventData&) {
                                                             if (self) self->SetTabType(static_cast<EGWarLogPageType>(k));
                                                         });
    }
    if (engine::Ref<engine::Button> close = mall::Find<engine::Button>(root, "window/btn_log"))
        close->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &WindowLog::CloseWindow));
}

void WindowLog::Init() {
    m_NowPage = eGLP_All;
    SetLogPoint();
    if (m_List) {
        m_List->m_Page = m_NowPage;
        m_List->Init();
    }
}

void WindowLog::Refresh(ERefresh code) {
    if (code != ERefresh::eER_GWarLog_Update) return;
    SetLogPoint();
    // The page is not passed again: the list still holds the one set by Init or SetTabType, so an
    // update leaves the player on the open page.
    if (m_List) m_List->Init();
}

void WindowLog::SetTabType(EGWarLogPageType page) {
    if (page == m_NowPage) return;
    m_NowPage = page;
    if (m_List) {
        m_List->m_Page = page;
        m_List->Init();
    }
    // The page of all fights has no read mark of its own, so opening it changes neither the read
    // state nor the dots.
    if (page == eGLP_All) return;
    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance()) setting->SetGWarLogRead(page);
    SetLogPoint();
}

void WindowLog::SetLogPoint() {
    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance()) setting->InitGWarLogRead();
    GuildDB* store = guild::Store();
    // Stops at 3 because the fourth dot stays as GetChilds left it, hidden. Without a store the
    // first three are hidden too.
    for (int k = 0; k < 3; ++k) {
        const engine::Ref<engine::SceneObject>& dot = m_IconPoints[static_cast<std::size_t>(k)];
        Show(dot, false);
        if (store == nullptr) continue;
        const std::shared_ptr<GuildDB::LogList> page = store->GetGWarLogDataByType(static_cast<EGWarLogPageType>(k));
        bool unread = false;
        if (page)
            for (const std::shared_ptr<GWarLogData>& entry : *page) unread = unread || (entry && !entry->IsRead());
        Show(dot, unread);
    }
    if (GWarGameUI* map = MainUI::GetUI<GWarGameUI>(UIName::EUI::ui_gwar_game)) map->SetLogPoint();
}

void WindowLog::CloseWindow() { MainUI::OnDestroyWindowUI(gameObject()); }

}  // namespace TzUI
