/*
 * Runs the guild list screen: Awake binds the buttons and prepares the list's templates, Init and
 * UpdateSort fold the open row, take the stored filter and rebuild the list, and Refresh rebuilds
 * it when the guild list changes. The filter travels by way of this screen: TakeShowFilter stores
 * it in ShowSequenceType, and the list's SetData reads it back from there. Search and sort happen
 * in windows of their own that are set up here as they open.
 */
#include "ui/screens/guild/GuildJoinUI.h"

#include "data/local/GlobalPlayerSetting.h"
#include "engine/SceneObject.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/WindowSort.h"
#include "ui/lists/WindowInput.h"
#include "ui/screens/guild/ElementGuild.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

void GuildJoinUI::SetAllowJoin(UI& screen, bool allowJoin) {
    if (auto* join = dynamic_cast<GuildJoinUI*>(&screen)) join->m_AllowJoin = allowJoin;
}

// The request goes out before the screen opens. The callback turns joining off on the arriving
// screen, so Init then hides the create button.
void GuildJoinUI::OpenToBrowse(engine::Ref<engine::Component> owner) {
    SendData::luaGetFamilyJoin("", 1, 0);
    mall::OpenScreenFor(std::move(owner), EUI::ui_guild_join, [](UI& screen) { SetAllowJoin(screen, false); });
}

void GuildJoinUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    using L = engine::UIEvent<void()>::Listener;
    // A missing button gives an empty Ref and no listener; the rest of the screen is still wired.
    const auto button = [&](const char* path, void (GuildJoinUI::*click)()) {
        engine::Ref<engine::Button> b = mall::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b;
    };
    m_BtnSearch = button("top/btn_search", &GuildJoinUI::LoadGuildSearchUI);
    m_BtnOrganize = button("top/btn_organize", &GuildJoinUI::LoadGuildSortUI);
    m_BtnCreate = button("bottom/btn_creat", &GuildJoinUI::CreateGuildBtnClick);
    if (engine::Ref<engine::SceneObject> list = mall::Node(root, "bottom/scrollview")) {
        m_GuildList = mall::Ensure<GuildItemTableViewController>(list);
        if (engine::Ref<engine::SceneObject> cell = mall::Node(root, "bottom/scrollview/viewport/content/element_guild")) {
            // The template needs both components: the list's cell type, and the ElementGuild that
            // the cell looks up to show its guild.
            mall::Ensure<GuildItemTableViewCell>(cell);
            mall::Ensure<ElementGuild>(cell);
            m_GuildList->cellBase = cell;
        }
        if (engine::Ref<engine::SceneObject> panel = mall::Node(root, "bottom/scrollview/viewport/content/element_post")) {
            m_WindowGuild = mall::Ensure<WindowGuild>(panel);
            m_GuildList->windowItem = panel;
        }
    }
    SetMenuShow(false, false, false, true, true);
}

// Without settings the last filter stays, which on a fresh screen is eGUST_AllShow.
void GuildJoinUI::TakeShowFilter() {
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) ShowSequenceType = settings->GuildShowSequenceType();
}

bool GuildJoinUI::Init(IRequestAsset& request) {
    (void)request;
    Show(m_BtnCreate, m_AllowJoin);
    // The detail panel is folded and hidden before the rebuild, since it would otherwise stay open
    // from the last visit under a row that may have changed.
    if (m_GuildList && m_GuildList->windowItem) {
        m_GuildList->preClickListID = -1;
        m_GuildList->SetClickListID(-1);
        Show(m_GuildList->windowItem, false);
    }
    // This must come before the list's Init, whose SetData reads ShowSequenceType from this
    // screen; the other way round the list would use the previous filter.
    TakeShowFilter();
    if (m_GuildList) m_GuildList->Init();
    return true;
}

void GuildJoinUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_GuildJoin_Change && m_GuildList) m_GuildList->Init();
}

void GuildJoinUI::LoadGuildSearchUI() {
    engine::Ref<engine::Component> self(this);
    mall::OpenWindowFor(self, EUI::window_input, [](WindowUI& window) {
        auto* input = dynamic_cast<WindowInput*>(&window);
        if (input == nullptr) return;
        // The input type is set before the window's Init, the search mode after it.
        input->WindowInputType = WindowInput::EWindowInputType::EWI_Search;
        input->Init();
        input->SetSearchMode(WindowInput::EWindowSearchType::eWST_Guild);
    });
}

void GuildJoinUI::LoadGuildSortUI() {
    engine::Ref<engine::Component> self(this);
    mall::OpenWindowFor(self, EUI::window_organize, [](WindowUI& window) {
        auto* sort = dynamic_cast<WindowSort*>(&window);
        if (sort == nullptr) return;
        sort->LinkUIType = EUI::ui_guild_join;
        sort->ClassSort = static_cast<int>(m_ClassSort());
        sort->SequenceSort = static_cast<int>(m_SequenceSort());
        sort->Init();
    });
}

// A new order moves guilds to other places, so the clicked row is given up first; then the filter
// is taken again, as a confirmed sort may have changed it too.
void GuildJoinUI::UpdateSort() {
    if (!m_GuildList) return;
    m_GuildList->SetClickListID(-1);
    TakeShowFilter();
    m_GuildList->Init();
}

void GuildJoinUI::CreateGuildBtnClick() { MainUI::LoadUI<UI>(EUI::ui_guild_create, true); }

}  // namespace TzUI
