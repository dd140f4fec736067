/*
 * Gathers guild members into rows for the war lists, sorts and numbers them, and hands them to the
 * table. SetData asks Rows for the list, Rows picks its source by MemberType and sorts through the
 * comparer, and each cell copies its row into an ElementMember. The comparer reduces a row to a
 * Key of plain numbers, so one comparison serves all the show types. Nothing here watches
 * MemberType, PageType or TargetData: call SetData after changing them.
 */
#include "ui/screens/guild/GuildMemberTableViewController.h"

#include <algorithm>
#include <utility>

#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/GuildData.h"
#include "ui/framework/MainUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowGwar.h"

namespace TzUI {

using S = EMemberShowType;

// ---------------------------------------------------------------- order

int ElementGuildMemberDataComparer::TeamPower(const std::vector<std::shared_ptr<IBioData>>& team) {
    // An empty list gives 0, and entries that are null or not BioHeroData add nothing, as the cast
    // yields null for both.
    int sum = 0;
    for (const std::shared_ptr<IBioData>& bio : team)
        if (const auto* hero = dynamic_cast<const BioHeroData*>(bio.get())) sum += hero->Power();
    return sum;
}

bool ElementGuildMemberDataComparer::Keyed() const {
    return ShowType == S::EMST_GWarResultRanking || ShowType == S::EMST_Playerwar ||
           ShowType == S::EMST_Playerwar_WindowSet || ShowType == S::EMST_Playerwar_TempWindowSet;
}

// Values that should come highest first are negated: scores 500 and 300 become -500 and -300, and
// the lower key wins. They are widened to 64 bits before the sign changes, so negating the
// smallest int cannot overflow.
ElementGuildMemberDataComparer::Key ElementGuildMemberDataComparer::KeyOf(const ElementGuildMemberData& row) const {
    Key key;
    if (!row.m_MemberData) return key;
    const GuildMemberData& m = *row.m_MemberData;
    key.missing = false;
    key.id = m.ID;
    const std::shared_ptr<BioHeroPlayerData>& teams = m.GWarTeamData();
    const auto power = [&teams](bool attack) -> std::int64_t {
        // A member without team data counts as power 0 and so sorts behind any positive power.
        if (!teams) return 0;
        return TeamPower(attack ? teams->m_BioHeroData : teams->m_ExBioHeroData);
    };
    switch (ShowType) {
        case S::EMST_GWarResultRanking:
            key.k[0] = row.m_Score ? -static_cast<std::int64_t>(row.m_Score->Score()) : 0;
            key.k[1] = row.m_Score ? -static_cast<std::int64_t>(row.m_Score->KillNum()) : 0;
            key.k[2] = -static_cast<std::int64_t>(m.AttackForce());
            break;
        case S::EMST_Playerwar:
            key.k[0] = -power(true);
            key.k[1] = -power(false);
            key.k[2] = m.AddGuildTime();
            break;
        case S::EMST_Playerwar_WindowSet:
        case S::EMST_Playerwar_TempWindowSet: {
            const int target = ShowType == S::EMST_Playerwar_WindowSet ? m.WarFightDefendTarget : m.TempWarFightDefendTarget;
            // This key outranks power: a member without a target and with power 100 comes before
            // one with a target and power 900.
            key.k[0] = target != 0 ? 1 : 0;
            key.k[1] = -power(false);
            key.k[2] = m.AddGuildTime();
            break;
        }
        default: break;
    }
    return key;
}

int ElementGuildMemberDataComparer::CompareKeys(const Key& a, const Key& b) const {
    // Missing rows are settled first because their ids and keys are only defaults.
    if (a.missing || b.missing) return a.missing == b.missing ? 0 : (a.missing ? 1 : -1);
    // For a show type without keys any two present rows compare equal, which lets the stable sort
    // leave them as gathered.
    if (a.id == b.id || !Keyed()) return 0;
    for (int k = 0; k < 3; ++k)
        if (a.k[k] != b.k[k]) return a.k[k] < b.k[k] ? -1 : 1;
    // The id settles full ties: with all three keys equal, character 12 comes before character 40,
    // so the order does not depend on how the rows were gathered.
    return a.id < b.id ? -1 : 1;
}

int ElementGuildMemberDataComparer::Compare(const ElementGuildMemberData& left, const ElementGuildMemberData& right) const {
    return CompareKeys(KeyOf(left), KeyOf(right));
}

void ElementGuildMemberDataComparer::Sort(std::vector<ElementGuildMemberData>& rows) const {
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(rows.size());
    // Each key travels with its row's original index. The rows themselves stay put until the order
    // is known, and since each index occurs once, no row is moved twice.
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(KeyOf(rows[i]), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [this](const auto& a, const auto& b) { return CompareKeys(a.first, b.first) < 0; });
    std::vector<ElementGuildMemberData> sorted;
    sorted.reserve(rows.size());
    for (const auto& [key, i] : keys) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

// ---------------------------------------------------------------- cell

void GuildMemberTableViewCell::UpdateContent(ElementGuildMemberData itemData) {
    engine::Ref<ElementMember> row = GetComponent<ElementMember>();
    if (!row) return;
    row->TempID = itemData.m_TempleID;
    // The item came by value, so moving out of it leaves the table's own row intact.
    row->GuildMemberData = std::move(itemData.m_MemberData);
    row->m_EGWType = itemData.m_TeamDataType;
    row->m_MemeberShowType = itemData.m_MemberShowType;
    row->ElementAvatarPrefab = itemData.ElementAvatarPrefab;
    row->ElementCrewPrefab = itemData.ElementCrewPrefab;
    row->m_Rank = itemData.m_Rank;
    // Init comes last, once the fields above describe the new member; a reused cell would
    // otherwise still hold the former one.
    row->Init(nullptr);
}

// ---------------------------------------------------------------- list

std::vector<ElementGuildMemberData> GuildMemberTableViewController::Rows() const {
    std::vector<ElementGuildMemberData> rows;
    GuildDB* store = guild::Store();
    std::shared_ptr<::GuildData> own = guild::Own();
    // Without the store or an own guild the list is empty, which SetData passes on like any other.
    if (store == nullptr || !own) return rows;
    const auto row = [this](std::shared_ptr<GuildMemberData> m) {
        ElementGuildMemberData r;
        r.m_MemberData = std::move(m);
        r.m_MemberShowType = MemberType;
        r.ElementAvatarPrefab = ElementAvatarPrefab;
        r.ElementCrewPrefab = ElementCrewPerfab;
        return r;
    };
    switch (MemberType) {
        case S::EMST_GWarResultRanking:
            // The scores lead here, not the member list: a member without a score entry is not
            // ranked, and a score whose id is not in the own guild is skipped.
            for (const auto& [id, score] : store->PersonalScore()) {
                std::shared_ptr<GuildMemberData> m = own->GetMemberData(id);
                if (!m || !m->JoinWar()) continue;
                ElementGuildMemberData r;
                r.m_MemberData = m;
                r.m_Score = score;
                r.m_MemberShowType = MemberType;
                rows.push_back(std::move(r));
            }
            break;
        case S::EMST_Playerwar:
        case S::EMST_Playerwar_WindowSet:
        case S::EMST_Playerwar_TempWindowSet: {
            const bool mustJoin = MemberType != S::EMST_Playerwar;
            // Starting at EGM_R1 leaves out the applicants (EGM_WaitToJoin). Going rank by rank
            // does not shape the result, as the sort below reorders these types completely.
            for (int rank = EGM_R1; rank <= EGM_Owner; ++rank) {
                const ::GuildData::MemberMap* members = own->MemberDic().get(static_cast<EGuildMemberRank>(rank));
                if (members == nullptr) continue;
                for (const auto& [id, m] : *members)
                    if (m && m->IsFamilyWarVaild() && (!mustJoin || m->JoinWar())) rows.push_back(row(m));
            }
            break;
        }
        case S::EMST_GWarGame: {
            const ::GuildData* side = PageType == EGWarPageType::eGPT_Army    ? own.get()
                                      : PageType == EGWarPageType::eGPT_Enemy ? store->GWarEnemyData().get()
                                                                              : nullptr;
            // Any other page type leaves the side null and, like a missing target, gives an empty
            // list.
            if (side == nullptr || !TargetData) break;
            const std::vector<int>& team = TargetData->MemberTeam();
            // This type has no sorting keys, so the backward walk fixes the places: a team of 11,
            // 22, 33 whose members all qualify is numbered 33, 22, 11.
            for (auto it = team.rbegin(); it != team.rend(); ++it) {
                std::shared_ptr<GuildMemberData> m = side->GetMemberData(*it);
                if (m && m->JoinWar() && m->IsFamilyWarVaild()) rows.push_back(row(m));
            }
            break;
        }
        default: break;
    }
    // Rows is const, so it sorts with a copy; setting the type on it keeps the result independent
    // of what ComparerFunc last held.
    ElementGuildMemberDataComparer comparer = ComparerFunc;
    comparer.ShowType = MemberType;
    comparer.Sort(rows);
    int place = 0;
    // Numbering has to follow the sort, since both fields hold the final place, counted from 1.
    for (ElementGuildMemberData& r : rows) r.m_TempleID = r.m_Rank = ++place;
    return rows;
}

void GuildMemberTableViewController::SetData() {
    ComparerFunc.ShowType = MemberType;
    m_tableData = Rows();
    UpdateContents(false);
    // The defence editor's slot tags follow the list of the members it may place.
    if (MemberType == S::EMST_Playerwar_WindowSet)
        if (WindowGwar* popup = MainUI::GetWindowUI<WindowGwar>(UIName::EUI::window_gwar)) popup->UpdateTopNum();
}

void GuildMemberTableViewController::SetAllState(EGWarTeamType type) {
    // Changes only the rows gathered so far. The next SetData builds new ones, which start again
    // at eGTT_Attack.
    for (ElementGuildMemberData& r : m_tableData) r.m_TeamDataType = type;
    UpdateContents(false);
}

}  // namespace TzUI
