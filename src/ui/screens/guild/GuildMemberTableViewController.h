#pragma once
// TzUI::GuildMemberTableViewController: the member list of the guild war
// screens. Its show type (MemberType) decides which members it gathers and
// how it orders them:
// - the war ranking: the members of the personal scores who joined the war,
//   best score first, then kills, then attack force;
// - the war member screen: the members (no applicants) whose two war teams
//   are set, strongest attack team first, then defence team, then the
//   earlier to join;
// - the defence settings of the target pop-up: the same among those who
//   joined the war, members without a (pending) castle first, then defence
//   team power, then the earlier to join;
// - one target's defenders: the target's members from the last to the
//   first, on the own or the enemy side, as they are.
// The order is total: rows without a member go last, and rows equal on every
// key go by character id. Team powers are summed once per row per sort.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/GWarPersonalScore.h"
#include "data/player/GWarTargetData.h"
#include "data/player/GuildDB.h"
#include "data/player/GuildMemberData.h"
#include "data/tables/EGWarPageType.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/lists/TableViewCell.h"
#include "ui/lists/TableViewController.h"
#include "ui/screens/guild/ElementMember.h"

namespace TzUI {

struct ElementGuildMemberData {
    int m_TempleID = 0;  // 1-based place after sorting
    std::shared_ptr<GuildMemberData> m_MemberData;
    EGWarTeamType m_TeamDataType = EGWarTeamType::eGTT_Attack;
    EMemberShowType m_MemberShowType = EMemberShowType::EMST_Playerwar;
    std::shared_ptr<GWarPersonalScore> m_Score;
    engine::Ref<engine::SceneObject> ElementAvatarPrefab, ElementCrewPrefab;
    int m_Rank = 0;
};

class ElementGuildMemberDataComparer {
public:
    EMemberShowType ShowType = EMemberShowType::EMST_Playerwar;

    // Negative: left first; 0 only for the same character, two rows without
    // a member, or a show type that keeps the gathered order.
    int Compare(const ElementGuildMemberData& left, const ElementGuildMemberData& right) const;
    // Sorts the rows (stable, so the types without keys keep their order).
    void Sort(std::vector<ElementGuildMemberData>& rows) const;

    // The sorting keys of a row, in order, each to be taken lowest first.
    struct Key {
        bool missing = true;
        std::int64_t k[3] = {0, 0, 0};
        int id = 0;
    };
    Key KeyOf(const ElementGuildMemberData& row) const;
    // The summed hero power of a war team list.
    static int TeamPower(const std::vector<std::shared_ptr<IBioData>>& team);

private:
    bool Keyed() const;
    int CompareKeys(const Key& a, const Key& b) const;
};

class GuildMemberTableViewCell : public TableViewCell<ElementGuildMemberData> {
public:
    GuildMemberTableViewCell() = default;
    GuildMemberTableViewCell(const GuildMemberTableViewCell&) = default;

    void UpdateContent(ElementGuildMemberData itemData) override;
};

class GuildMemberTableViewController : public TableViewController<ElementGuildMemberData> {
public:
    GuildMemberTableViewController() = default;
    GuildMemberTableViewController(const GuildMemberTableViewController&) = default;

    EMemberShowType MemberType = EMemberShowType::EMST_Playerwar;
    EGWarPageType PageType = EGWarPageType::eGPT_Army;
    engine::Ref<engine::SceneObject> ElementAvatarPrefab, ElementCrewPerfab;
    std::shared_ptr<GWarTargetData> TargetData;
    ElementGuildMemberDataComparer ComparerFunc;

    void Init() { SetData(); }
    void SetData();
    void SetAllState(EGWarTeamType type);
    // The rows of the show type, gathered, sorted and numbered.
    std::vector<ElementGuildMemberData> Rows() const;
};

}  // namespace TzUI
