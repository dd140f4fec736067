/*
 * Shows the guild's members in foldable rank groups, placed by hand, and lets a picked member be
 * given a job. Awake finds the nodes and hooks up the toggles and job buttons, SetData fills
 * titles, counts and job names, UpdateElementMembers makes or reuses the rows of one group, and
 * UpdatePosY stacks the groups. The rank number, 0 to 5, indexes all the per-rank arrays.
 * UpdatePosY takes its counts from m_MemberSize, so SetData has to run before it whenever the
 * members change.
 */
#include "ui/screens/guild/GuildMemberUI.h"

#include <string>

#include "assets/IAsyncRequestLoad.h"
#include "assets/IRequestAsset.h"
#include "data/player/GuildData.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "net/bridge/SendData.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;

namespace {

// Title texts by rank, applicants first.
constexpr ETextIndex kRankTitle[GuildMemberUI::kRanks] = {
    ETextIndex::eTI_711_GuildRankTitle6, ETextIndex::eTI_709_GuildRankTitle5, ETextIndex::eTI_708_GuildRankTitle4,
    ETextIndex::eTI_707_GuildRankTitle3, ETextIndex::eTI_706_GuildRankTitle2, ETextIndex::eTI_705_GuildRankTitle1};

// May return null for a rank without an entry; both callers treat that as an empty group.
const ::GuildData::MemberMap* MembersOf(const ::GuildData& g, int rank) {
    return g.MemberDic().get(static_cast<EGuildMemberRank>(rank));
}

}  // namespace

void GuildMemberUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    const std::string content = "bottom/scrollview/viewport/content/";
    m_Content = mall::Node(root, "bottom/scrollview/viewport/content");
    for (int i = 0; i < kRanks; ++i) {
        // List index i is the template's group 6 - i: "01" the owner's, "06" the applicants'.
        const std::string group = content + engine::Format("element_rank0{0}", kRanks - i);
        const std::size_t k = static_cast<std::size_t>(i);
        m_ElementRank[k] = mall::Node(root, group);
        m_TxtRankTitle[k] = mall::Find<engine::Text>(root, group + "/txt_ranktitle");
        m_RankNumMembers[k] = mall::Find<engine::Text>(root, group + "/num_member");
        m_ToggleRank[k] = mall::Find<engine::Toggle>(root, group + "/expansion");
        m_MembersDummyTs[k] = mall::Node(root, group + "/members");
        Show(m_MembersDummyTs[k], false);
        if (m_ToggleRank[k]) {
            engine::Ref<GuildMemberUI> self(this);
            // The new toggle value is ignored because UpdateElementMembers reads isOn() itself.
            // The index is captured by value, as the loop variable is gone by the time of a click.
            m_ToggleRank[k]->onValueChanged.AddListener([self, i](bool) {
                if (self) self->ClickMemberToggle(i);
            });
        }
    }
    for (int j = 0; j < kJobs; ++j) {
        const std::string job = engine::Format("top/area_class/class0{0}", j + 1);
        const std::size_t k = static_cast<std::size_t>(j);
        m_BtnGuildJobs[k] = mall::Find<engine::Button>(root, job);
        // For j = 0 this is "top/area_class/class01/txt_name01". Node names count from 1, while
        // the job number passed to ClickJobBtn counts from 0.
        m_TxtJobMemberName[k] = mall::Find<engine::Text>(root, engine::Format("{0}/txt_name0{1}", job, j + 1));
        if (m_BtnGuildJobs[k]) {
            engine::Ref<GuildMemberUI> self(this);
            m_BtnGuildJobs[k]->onClick.AddListener([self, j] {
                if (self) self->ClickJobBtn(j);
            });
        }
    }
    m_TweenerJobSelected = mall::Node(root, "top/area_tweener");
    SetMenuShow(false, false, false, true, true);
}

void GuildMemberUI::OnPreLoad(IAsyncRequestLoad& request) { request.AddUI(EUI::element_member); }

bool GuildMemberUI::Init(IRequestAsset& request) {
    // The item is there because OnPreLoad asked for it. Without it no new rows can be made, but
    // titles, counts and headings still work.
    if (std::shared_ptr<RequestItem> item = request.Item(EUI::element_member)) m_ElementMemberPrefab = item->Prefab();
    SetData();
    UpdatePosY();
    return true;
}

void GuildMemberUI::Refresh(ERefresh refreshType) {
    if (refreshType != ERefresh::eER_GuildMember_Change) return;
    SetData();
    UpdateAllMemberToggles();
}

void GuildMemberUI::SetData() {
    std::shared_ptr<::GuildData> g = guild::Own();
    // Cleared before the guild is tested, so that without a guild the layout counts every group as
    // empty instead of using old numbers.
    m_MemberSize.clear();
    if (!g) return;
    const std::string name = guild::Plain(g->Name());
    for (int rank = 0; rank < kRanks; ++rank) {
        const std::size_t k = static_cast<std::size_t>(rank);
        mall::SetText(m_TxtRankTitle[k].get(), engine::Format(guild::Text(kRankTitle[k]), name));
        const ::GuildData::MemberMap* members = MembersOf(*g, rank);
        const int count = members != nullptr ? static_cast<int>(members->size()) : 0;
        // Pushed for empty ranks as well, which keeps the position in the vector equal to the
        // rank.
        m_MemberSize.push_back(count);
        mall::SetText(m_RankNumMembers[k].get(), engine::Format(guild::Text(ETextIndex::eTI_979_GuildNum), std::to_string(count)));
    }
    for (int job = 0; job < kJobs; ++job) {
        // Stays empty when the job has no holder or the holder's id is not found in the guild,
        // which wipes a former name from the label.
        std::string holder;
        if (const int* id = g->Job().get(job))
            if (std::shared_ptr<GuildMemberData> m = g->GetMemberData(*id)) holder = guild::Plain(m->Name);
        mall::SetText(m_TxtJobMemberName[static_cast<std::size_t>(job)].get(), holder);
    }
    // While the player's own record is absent the right cannot be judged, so the toggle is left as
    // it is.
    if (guild::MyMember() && !guild::MayUse(EGP_AcceptApply)) ShowOf(m_ToggleRank[0], false);
    Show(m_TweenerJobSelected, m_IsJobSelected);
}

// Creates an empty list on first use. It returns a reference, so changes reach the stored list,
// and in a std::map it stays valid when other ranks are added.
std::vector<engine::Ref<ElementMember>>& GuildMemberUI::GetElementMembers(int rank) { return m_ElementMembers[rank]; }

void GuildMemberUI::UpdateElementMembers(int rank) {
    if (rank < 0 || rank >= kRanks) return;
    const std::size_t k = static_cast<std::size_t>(rank);
    engine::Toggle* fold = m_ToggleRank[k].get();
    // The toggle being on means folded. Folding only hides the group: its rows are kept and filled
    // anew at the next unfolding.
    const bool folded = fold != nullptr && fold->isOn();
    // Shown first, so that the rows made in it wake up before they are filled.
    Show(m_MembersDummyTs[k], !folded);
    if (!folded) {
        std::vector<engine::Ref<ElementMember>>& rows = GetElementMembers(rank);
        std::shared_ptr<::GuildData> g = guild::Own();
        const ::GuildData::MemberMap* members = g ? MembersOf(*g, rank) : nullptr;
        std::size_t n = 0;
        if (members != nullptr) {
            for (const auto& [id, m] : *members) {
                // Rows belong to places, not members: the n-th row is refilled with whoever now
                // comes n-th. A slot whose row is gone gets a new one in the same position.
                if (n >= rows.size() || !rows[n]) {
                    // Stopping here keeps the rows filled so far; n counts only those, so the
                    // clean-up below stays correct.
                    if (!m_ElementMemberPrefab || !m_MembersDummyTs[k]) break;
                    engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(
                        *m_ElementMemberPrefab, m_MembersDummyTs[k]->transform(), false);
                    if (!copy) break;
                    engine::Ref<ElementMember> row = mall::Ensure<ElementMember>(copy);
                    if (n < rows.size()) rows[n] = row;
                    else rows.push_back(row);
                }
                ElementMember& row = *rows[n];
                row.GuildMemberData = m;
                row.m_MemeberShowType = EMemberShowType::EMST_Guild;
                row.SetGuildMember();
                row.Init(nullptr);
                ++n;
            }
        }
        // Rows left over from a longer list are destroyed before their slots are dropped: with 5
        // rows and 3 members, rows 3 and 4 go and the list shrinks to 3.
        for (std::size_t i = n; i < rows.size(); ++i)
            if (rows[i]) engine::Object::Destroy(rows[i]->gameObject());
        rows.resize(n);
    }
}

void GuildMemberUI::UpdateAllMemberToggles() {
    for (int rank = 0; rank < kRanks; ++rank) UpdateElementMembers(rank);
    // Placed once after all groups, since a change in one group moves every heading below it.
    UpdatePosY();
}

void GuildMemberUI::ClickMemberToggle(int rank) {
    UpdateElementMembers(rank);
    UpdatePosY();
}

void GuildMemberUI::UpdatePosY() {
    // Holds the height of the unfolded members above the current heading, as a negative number
    // because y falls downwards. With one owner unfolded, the first heading is at -30 and the next
    // at -263 - 30 - 176 = -469.
    float sum = 0.0f;
    for (int p = 0; p < kRanks; ++p) {
        // Places run from the top and ranks from the bottom, so place 0 is rank 5, the owner.
        const int rank = kRanks - 1 - p;
        const std::size_t k = static_cast<std::size_t>(rank);
        if (m_ElementRank[k])
            m_ElementRank[k]->transform()->SetLocalPosition(
                engine::Vector3(0.0f, sum + defaultY + static_cast<float>(p) * m_elementRankHeight, 0.0f));
        const bool unfolded = m_ToggleRank[k] && !m_ToggleRank[k]->isOn();
        const int count = k < m_MemberSize.size() ? m_MemberSize[k] : 0;
        if (unfolded) sum += m_elementMemberHeight * static_cast<float>(count);
    }
    if (!m_Content) return;
    if (engine::Ref<engine::RectTransform> rect = m_Content->GetComponent<engine::RectTransform>()) {
        const engine::Vector2 size = rect->sizeDelta();
        // The sum and heading height are negative, so the sign is turned for a positive size: all
        // folded gives 6 * 176 = 1056, and two unfolded members add 526 to make 1582.
        rect->SetSizeDelta(engine::Vector2(size.x, -(sum + static_cast<float>(kRanks) * m_elementRankHeight)));
    }
}

void GuildMemberUI::SetJobToggle() { Show(m_TweenerJobSelected, m_IsJobSelected); }

void GuildMemberUI::ClickJobBtn(int job) {
    // Without a pick a click sends nothing. The id is used before it is reset below, and dropping
    // the pick keeps a second click from sending it again.
    if (m_IsJobSelected) SendData::luaSetJob(m_JobSelectedMemberID, job);
    m_IsJobSelected = false;
    m_JobSelectedMemberID = 0;
    SetJobToggle();
}

}  // namespace TzUI
