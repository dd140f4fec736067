/*
 * Marks the player's own rank on the guild permissions page: Awake collects the rank headings it
 * finds, and Init colours them by comparing each with the member's rank.
 */
#include "ui/screens/guild/GuildPowerUI.h"

#include <string>

#include "engine/EnumNames.h"
#include "engine/SceneObject.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

void GuildPowerUI::Awake() {
    MainMenu::Awake();
    m_Text.clear();
    // EGM_WaitToJoin is not among these, so for an applicant every heading gets kOtherRank.
    for (EGuildMemberRank rank : {EGM_R1, EGM_R2, EGM_R3, EGM_R4, EGM_Owner})
        if (engine::Ref<engine::Text> heading =
                mall::Find<engine::Text>(gameObject(), "bottom/area_heading/txt_r" + std::string(engine::EnumName(rank))))
            m_Text[rank] = heading;
    SetMenuShow(false, false, false, true, true);
}

bool GuildPowerUI::Init(IRequestAsset& request) {
    (void)request;
    std::shared_ptr<GuildMemberData> member = guild::MyMember();
    // Without a member record the headings keep the colours they had.
    if (!member) return true;
    for (auto& [rank, heading] : m_Text)
        if (heading) heading->color = rank == member->Rank() ? kOwnRank : kOtherRank;
    return true;
}

}  // namespace TzUI
