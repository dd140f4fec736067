/*
 * Fills the guild home page from the client's own guild record and leads on to the guild's other
 * screens. Awake finds the nodes, OnPreLoad orders the log row's prefab, and Init takes that
 * prefab before SetGuildData draws texts, log and emblem. Drawing reads only what the client
 * already holds; RefreshMainData sends the requests for newer data. The button handlers send the
 * requests their screen needs, open it, and mostly clear the notice points that belong to it.
 */
#include "ui/screens/guild/GuildMainUI.h"

#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/ILoadAdapter.h"
#include "assets/IRequestAsset.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/local/PointManager.h"
#include "data/player/GuildData.h"
#include "data/player/GuildMemberData.h"
#include "data/tables/LevelQueryTable.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UtilWindow.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowDonate.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

void GuildMainUI::SetPointShowType(UI& screen, int linkPos) {
    if (auto* main = dynamic_cast<GuildMainUI*>(&screen)) main->PointShowType = linkPos;
}

void GuildMainUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_TxtName = mall::Find<engine::Text>(root, "top/guildname/txt_name");
    m_NumLevel = mall::Find<engine::Text>(root, "bottom/area_info/num_level");
    m_ProgressExp = mall::Find<engine::Slider>(root, "bottom/area_info/exp");
    m_NumPercent = mall::Find<engine::Text>(root, "bottom/area_info/exp/num_percent");
    m_IconRank = mall::Find<engine::Image>(root, "bottom/area_info/camp_rank/icon_rank");
    m_TxtLeader = mall::Find<engine::Text>(root, "bottom/area_info/txt_leader");
    m_TxtMember = mall::Find<engine::Text>(root, "bottom/area_info/num_member");
    m_NumCoin = mall::Find<engine::Text>(root, "bottom/area_info/num_coin");
    m_NumForce = mall::Find<engine::Text>(root, "bottom/area_info/num_force");
    m_TxtAnnounce = mall::Find<engine::Text>(root, "bottom/area_announce/txt_announce");
    m_ScrollviewContent = mall::Node(root, "bottom/area_notice/scrollview/viewport/content");
    m_Emblem.clear();
    // The number stands in both parts of the path: "02" with "icon_frame" gives
    // "flag02/icon_frame02". A missing image is still pushed, as an empty Ref, because GetIcon
    // tells the part from the index.
    for (const char* copy : {"01", "02"})
        for (const char* part : {"icon_backplane", "icon_frame", "icon_pattern"})
            m_Emblem.push_back(mall::Find<engine::Image>(root, engine::Format("flag{0}/{1}{0}", copy, part)));
    m_GuildBannerLoop =
        mall::Ensure<GuildBannerLoopTableViewController>(mall::Node(root, "bottom/area_activity/scroll_activity"));
    // The template gets its banner and cell components before the list receives it as m_CellBase.
    engine::Ref<engine::SceneObject> cell = mall::Node(root, "bottom/area_activity/scroll_activity/container/cell");
    mall::Ensure<ElementGuildBanner>(cell);
    mall::Ensure<GuildBannerLoopTableViewCell>(cell);
    if (m_GuildBannerLoop && cell) m_GuildBannerLoop->m_CellBase = cell;
    using L = engine::UIEvent<void()>::Listener;
    // A path that isn't in the template gives an empty Ref and no listener, and the other buttons
    // are still bound.
    const auto button = [&](const char* path, void (GuildMainUI::*click)()) {
        engine::Ref<engine::Button> b = mall::Find<engine::Button>(root, path);
        if (b) b->onClick.AddListener(L(this, click));
        return b;
    };
    m_BtnMember = button("bottom/btn_member", &GuildMainUI::GuildMember);
    m_BtnTechnology = button("bottom/btn_technology", &GuildMainUI::GuildTechnology);
    m_BtnManagement = button("bottom/btn_management", &GuildMainUI::GuildManagement);
    m_BtnDonate = button("bottom/btn_donate", &GuildMainUI::GuildDonate);
    SetMenuShow(false, false, false, true, true);
}

// Init can pick up the row prefab from its request only because it is asked for here.
void GuildMainUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddUI(EUI::element_text); }

bool GuildMainUI::Init(IRequestAsset& request) {
    bInit = true;
    // The prefab must be in hand before SetGuildData, since LoadGuildMessage makes new log rows
    // from it; without it only rows that already exist can be filled.
    if (std::shared_ptr<RequestItem> item = request.Item(EUI::element_text)) m_ElementMessageText = item->Prefab();
    if (m_GuildBannerLoop) m_GuildBannerLoop->Init();
    // This runs before SetGuildData because drawing the log ends in KeepReadGuildLogRemind on the
    // same settings.
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance()) settings->InitReadGuildLogRemind();
    SetGuildData();
    // The donation window comes last, so that it opens over a page already drawn.
    if (PointShowType == eHT_GuildDonate) GuildDonate();
    return true;
}

void GuildMainUI::Refresh(ERefresh refreshType) {
    if (refreshType == ERefresh::eER_GuildMain_Change) {
        SetGuildData();
    } else if (refreshType == ERefresh::eER_BackRefresh) {
        // The requests go out first, then the page is drawn from the data held at that moment.
        RefreshMainData();
        SetGuildData();
    }
}

void GuildMainUI::RefreshMainData() {
    GuildDB* store = guild::Store();
    std::shared_ptr<::GuildData> own = guild::Own();
    // With the player's guild already fetched an update is enough; otherwise the whole record is
    // requested. The log below follows the same pattern, where holding at least one line decides.
    // Members are always requested in full.
    if (store != nullptr && store->GetPlayerGuild) SendData::luaGetUpdateFamilyData();
    else SendData::luaGetFamilyData();
    SendData::luaGetFamilyMember();
    if (own && !own->Message().empty()) SendData::luaGetUpdateFamilyLog();
    else SendData::luaGetFamilyLog();
}

void GuildMainUI::SetGuildData() {
    std::shared_ptr<::GuildData> g = guild::Own();
    // Without a guild of one's own the page keeps what it last showed.
    if (!g) return;
    // The helper is given the name text as well, so the plain name must be set after it to be the
    // one that stays.
    Util::SetGuildInfoUI(*g, m_TxtName.get(), m_NumLevel.get(), m_ProgressExp.get(), m_NumPercent.get());
    mall::SetText(m_TxtName.get(), guild::Plain(g->Name()));
    const LevelQueryRow* level = guild::LevelRow(g->Lv());
    mall::SetText(m_TxtLeader.get(), guild::Plain(g->LeaderName()));
    // With 12 members and a level cap of 30 this reads "12/30"; if the level has no table row,
    // "12/0".
    mall::SetText(m_TxtMember.get(), engine::Format("{0}/{1}", g->MemberNum(), level != nullptr ? level->m_FamilyNumber : 0));
    mall::SetText(m_NumCoin.get(), std::to_string(g->Gold()));
    mall::SetText(m_NumForce.get(), std::to_string(g->Force()));
    mall::SetText(m_TxtAnnounce.get(), guild::Plain(g->Info()));
    // The three names go into fields because GetIcon reads them from there; they must be set
    // before it is called.
    BackPlaneName = g->GetFlagImgName(EGuildFlag::EGF_BackPlane);
    FrameName = g->GetFlagImgName(EGuildFlag::EGF_Frame);
    PatternName = g->GetFlagImgName(EGuildFlag::EGF_Pattern);
    LoadGuildMessage();
    GetIcon();
}

void GuildMainUI::GetIcon() {
    std::shared_ptr<::GuildData> g = guild::Own();
    // Without a guild the earlier rank name stays and is requested again.
    if (g) RankName = g->GetGuildWarRankLevelImgName();
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (loader == nullptr) return;
    const std::string* names[] = {&BackPlaneName, &FrameName, &PatternName};
    // The index modulo 3 picks the part: images 0 and 3 take the back plane, 1 and 4 the frame, 2
    // and 5 the pattern. An empty name sends no request, so that image keeps its present picture.
    for (std::size_t i = 0; i < m_Emblem.size(); ++i)
        if (m_Emblem[i] && !names[i % 3]->empty()) loader->RequestIcon(*names[i % 3], m_Emblem[i]);
    if (m_IconRank && !RankName.empty()) loader->RequestIcon(RankName, m_IconRank);
}

void GuildMainUI::LoadGuildMessage() {
    std::shared_ptr<::GuildData> g = guild::Own();
    if (!g) return;
    // Counts the rows filled, not the log lines: a null line or a row that couldn't be made uses
    // up no place, so the rows stay without gaps.
    std::size_t i = 0;
    std::vector<int> dates;
    for (const std::shared_ptr<GuildLogMessage>& line : g->Message()) {
        if (!line) continue;
        // The date is noted before the row is made, so a line that can't be drawn still keeps its
        // reminder.
        dates.push_back(line->m_Date);
        // Rows are reused by place: with 3 rows present and 5 lines, the first three are given new
        // text and two more are made.
        if (i < m_Messages.size() && m_Messages[i]) {
            m_Messages[i]->Message = line;
            m_Messages[i]->SetText();
        } else if (m_ElementMessageText && m_ScrollviewContent) {
            engine::Ref<engine::SceneObject> row =
                engine::ObjectTemplate::Instantiate(*m_ElementMessageText, m_ScrollviewContent->transform(), false);
            if (!row) continue;
            engine::Ref<ElementText> text = mall::Ensure<ElementText>(row);
            text->Message = line;
            text->SetText();
            // A place whose Ref has become empty is filled again where it is; only a place past
            // the end is appended.
            if (i < m_Messages.size()) m_Messages[i] = text;
            else m_Messages.push_back(text);
        } else {
            continue;
        }
        ++i;
    }
    // The reminders shown are kept only for lines the log still holds.
    if (GlobalPlayerSetting* settings = GlobalPlayerSetting::instance(); settings != nullptr && !dates.empty())
        settings->KeepReadGuildLogRemind(dates);
}

void GuildMainUI::GuildMember() {
    SendData::luaGetFamilyMember();
    SendData::luaGetUpdateFamilyMember();
    MainUI::LoadUI<UI>(EUI::ui_guild_member, true);
    guild::ClearPoints({eHT_Guild});
}

void GuildMainUI::GuildTechnology() {
    // The request carries the skill version the client holds, or 0 when there is no guild record.
    std::shared_ptr<::GuildData> g = guild::Own();
    SendData::luaGetFamilySkill(g ? g->SkillVersion() : 0);
    MainUI::LoadUI<UI>(EUI::ui_guild_skill, true);
    guild::ClearPoints({eHT_GuildScienceResearch, eHT_GuildScienceLevelUp, eHT_GuildScienceCD});
}

void GuildMainUI::GuildManagement() { MainUI::LoadUI<UI>(EUI::ui_guild_manage, true); }

void GuildMainUI::OpenGuildRaidUI() { guild::OpenGuildRaid(); }

void GuildMainUI::OpenGuildWarUI() {
    std::shared_ptr<GuildMemberData> member = guild::MyMember();
    // A missing member record counts as no score to show and leads to the war's main screen, for
    // which guild, members and war data are requested first. The result screen needs only the
    // scores. Either way the war's notice point is cleared.
    if (member && member->ShowScore()) {
        SendData::luaGetFamilyWarScore();
        MainUI::LoadUI<UI>(EUI::ui_gwar_result, true);
    } else {
        SendData::luaGetFamilyData();
        SendData::luaGetFamilyMember();
        SendData::luaGetFamilyWarData();
        MainUI::LoadUI<UI>(EUI::ui_gwar_main, true);
    }
    guild::ClearPoints({eHT_GuildWar});
}

// Serves both the button and Init's direct entry. The window's Init runs in the callback, once
// there is a window to work on, while the notice point is cleared without waiting for a donation.
void GuildMainUI::GuildDonate() {
    mall::OpenWindowFor(engine::Ref<engine::Component>(this), EUI::window_donate, [](WindowUI& window) { window.Init(); });
    guild::ClearPoints({eHT_GuildDonate});
}

}  // namespace TzUI
