#pragma once
// TzUI::GuildMemberUI: the own guild's members "ui_guild_member", on the
// hub's menu bar (back and menu buttons). Six rank groups from the owner at
// the top to the applicants at the bottom (template groups "element_rank01"
// to "06"), each with its title (the guild's name in it), member count and
// fold toggle; an unfolded group lists its members as ElementMember rows
// made from "element_member" and reused by place. The headings are laid out
// from the top: 30 units down, 176 a heading and 263 a member of an
// unfolded group; the content is as tall as all of it. The applicants' group
// cannot be unfolded by a rank that may not accept applications.
//
// Jobs: a row's job button picks its member (or drops the pick), a job
// button then sends the pick ("UISetJob") and drops it; the names change
// when the guild's data comes back. Refresh 47 redraws everything.
#include <map>
#include <vector>

#include "assets/RequestItem.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/guild/ElementMember.h"
#include "ui/screens/mainmenu/MainMenu.h"

namespace TzUI {

class GuildMemberUI : public MainMenu {
public:
    static constexpr int kRanks = 6;
    static constexpr int kJobs = 4;

    GuildMemberUI() = default;
    GuildMemberUI(const GuildMemberUI& other) : MainMenu(other) {}

    float defaultY = -30.0f;
    float m_elementMemberHeight = -263.0f;
    float m_elementRankHeight = -176.0f;
    bool m_IsJobSelected = false;
    int m_JobSelectedMemberID = 0;
    std::vector<int> m_MemberSize;
    std::map<int, std::vector<engine::Ref<ElementMember>>> m_ElementMembers;

    void OnPreLoad(IAsyncRequestLoad& request) override;
    bool Init(IRequestAsset& request) override;
    void Refresh(ERefresh refreshType) override;

    void SetData();
    void UpdatePosY();
    void UpdateAllMemberToggles();
    void UpdateElementMembers(int rank);
    void ClickMemberToggle(int rank);
    std::vector<engine::Ref<ElementMember>>& GetElementMembers(int rank);
    void SetJobToggle();
    void ClickJobBtn(int job);

    // Nodes of the rank (0 applicants to 5 owner).
    engine::SceneObject* Heading(int rank) const { return m_ElementRank[static_cast<std::size_t>(rank)].get(); }
    engine::Toggle* Fold(int rank) const { return m_ToggleRank[static_cast<std::size_t>(rank)].get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> m_ElementRank[kRanks], m_MembersDummyTs[kRanks];
    engine::Ref<engine::Text> m_TxtRankTitle[kRanks], m_RankNumMembers[kRanks], m_TxtJobMemberName[kJobs];
    engine::Ref<engine::Toggle> m_ToggleRank[kRanks];
    engine::Ref<engine::Button> m_BtnGuildJobs[kJobs];
    engine::Ref<engine::SceneObject> m_TweenerJobSelected, m_Content;
    ObjectTemplatePtr m_ElementMemberPrefab;
};

}  // namespace TzUI
