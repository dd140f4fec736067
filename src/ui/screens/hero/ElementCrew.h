#pragma once
// TzUI::ElementCrew / ElementCrewNew: a row of four hero avatars showing one
// team without editing it, chosen by TeamShowType: an own team record
// (TeamID), a friend's team (the FriendData in OutSideData), a guild
// member's guild war teams (the GuildMemberData in OutSideData), the PvP
// teams, a stored PvP replay's teams (TeamID is the replay's index) or an
// abyss rival. ElementCrew is built on ElementAvatar, ElementCrewNew on
// ElementAvatarNew (whose own taps it switches off); they differ in how they
// read the PvP lists (guild war avatars against PvP avatars) and in that the
// newer row shows replays and rivals as empty avatars.
//
// Set TeamID, ElementAvatarPrefab, AvatarShowType, TeamShowType (and
// OutSideData, m_GetExp), then Init; RefreshElement redraws from the source.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/framework/IElement.h"
#include "ui/screens/hero/ElementAvatar.h"

namespace TzUI {

enum class ETeamShowType : std::int32_t {
    eTST_Self = 0,
    eTST_Friend = 1,
    eTST_GWarAttack = 2,
    eTST_GWarDefend = 3,
    eTST_PvpAttack = 4,
    eTST_PvpDefend = 5,
    eTST_PvpReviewAttack = 6,
    eTST_PvpReviewDefend = 7,
    eTST_AbyssEnemy = 8,
};

class ElementCrew : public IElement {
public:
    static constexpr int TEAM_AVATAR_NUM = 4;

    ElementCrew() = default;
    ElementCrew(const ElementCrew&) = default;

    int TeamID = 0;
    engine::Ref<engine::SceneObject> ElementAvatarPrefab;
    EAvatarShowType AvatarShowType = EAvatarShowType::eAST_None;
    ETeamShowType TeamShowType = ETeamShowType::eTST_Self;
    std::any OutSideData;
    uint32_t m_GetExp = 0;

    using IElement::Init;
    // IElement::Init with the common loader.
    bool Init() { return IElement::Init(nullptr); }
    bool SetData() override;
    void RefreshElement() { SetAllHero(); }
    void RefreshData() { SetAllHero(); }
    void SetAllHero();

    const std::vector<engine::Ref<ElementAvatar>>& Avatars() const { return m_elementAvatarList; }

protected:
    // The newer row (ElementAvatarNew avatars, PvP records as PvP, replays
    // and rivals empty).
    virtual bool IsNewRow() const { return false; }
    // Clones the four avatars; `isNew` makes them ElementAvatarNew.
    bool BuildAvatars(bool isNew);

    std::vector<engine::Ref<ElementAvatar>> m_elementAvatarList;
};

class ElementCrewNew : public ElementCrew {
public:
    ElementCrewNew() = default;
    ElementCrewNew(const ElementCrewNew&) = default;

protected:
    bool IsNewRow() const override { return true; }
};

}  // namespace TzUI
